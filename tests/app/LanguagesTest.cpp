/*
 * Checks how texts are looked up, how the language is chosen and how language files are
 * downloaded, replaced and exported. The fixture writes a full English table, a partial German one
 * and two empty Chinese ones before the app starts. Tests then choose languages by index and often
 * restart, which separates what was saved from what was merely in memory.
 */
#include "CoreTest.h"
#include "app/language/I10l.h"

namespace plimble {
namespace {

using testing::ElementsAre;

// Languages are numbered from 1, which is English.
constexpr int kGerman = 2;
constexpr int kFrench = 4;

class Languages : public CoreTest {
protected:
    Languages() {
        // The blank text, the ampersand and the angle brackets are there for the XML round trip in
        // the last test.
        resources.write("res/languages/en.json",
                        R"({"fileVersion": 1, "hi": "Hello", "bye": "Bye", "gap": " ", "numbers": ["one", "two"],
            "toys": {"duck": "Duck", "kite": "Kite & <string>"}, "credits": [["Art", "Us"]]})");
        resources.write(
            "res/languages/de.json",
            R"({"fileVersion": 1, "hi": "Hallo", "bye": false, "numbers": ["eins"], "toys": {"duck": "Ente"}})");
        for (const char* id : {"zhCN", "zhTW"}) resources.write(std::string{"res/languages/"} + id + ".json", "{}");
    }

    I10l& i10l() { return app().i10l(); }
    std::vector<bool> choose(int index) {
        // Collects every call of the listener, so an empty list means that the choice was not
        // answered at all, as opposed to refused with false.
        std::vector<bool> answers;
        Owner screen{engine()};
        i10l().userSetLanguage(index, screen, [&](bool inUse) { answers.push_back(inUse); });
        wait();
        return answers;
    }
};

TEST_F(Languages, ALookupFallsBackToEnglishAndThenToTheKey) {
    start();
    // German has not been chosen yet, and asking for it by name still gives English.
    EXPECT_EQ(i10l().getString("hi", "de"), "Hello");
    EXPECT_THAT(choose(kGerman), ElementsAre(true));
    EXPECT_EQ(i10l().getString("hi"), "Hallo");
    EXPECT_EQ(i10l().getString("hi", "en"), "Hello");
    // The German table has false here, which is no text and so counts as absent.
    EXPECT_EQ(i10l().getString("bye"), "Bye");
    // Items count from 1. The German list has just one, so the second comes from English.
    EXPECT_EQ(i10l().getListItem("numbers", 1) + i10l().getListItem("numbers", 2), "einstwo");
    EXPECT_EQ(i10l().getMapItem("toys", "duck"), "Ente");
    EXPECT_THAT(i10l().getRows("credits"), ElementsAre(ElementsAre("Art", "Us")));
    EXPECT_EQ(i10l().getString("absent"), "absent");
    EXPECT_THAT(engine().missing(), testing::Contains("string absent"));
    // Characters are counted, not bytes: 7 and 3 make 10, where UTF-8 takes 8 and 9 bytes.
    EXPECT_EQ(I10l::len("Español") + I10l::len("日本語"), 10);
}

TEST_F(Languages, TheDeviceDecidesUntilTheUserDoes) {
    // Hong Kong gets the zhTW table, and Austria the general German one. Swedish and French have
    // no file here, so they fall back to English.
    const std::pair<const char*, const char*> locales[] = {
        {"zh-CN", "zhCN"}, {"zh-HK", "zhTW"}, {"sv-SE", "en"}, {"fr-FR", "en"}, {"de-AT", "de"}};
    for (const auto& [locale, language] : locales) {
        options.locale = locale;
        start();
        EXPECT_EQ(i10l().currentLanguage(), language) << locale;
    }
    saveAndRestart();
    // The language that came from the device is not saved, so it can still follow the device
    // later.
    EXPECT_FALSE(document("plimbleDB.json")["langIndex"]);

    choose(1);
    saveAndRestart();
    EXPECT_EQ(i10l().currentLanguage(), "en");
    EXPECT_THAT(choose(99), testing::IsEmpty());
    // An index that no language has drops the choice of English, and the device's de-AT decides
    // again.
    EXPECT_EQ(i10l().currentLanguageIndex(), kGerman);
    EXPECT_THAT(server.requestedPaths(), testing::IsEmpty());
}

TEST_F(Languages, OneWithoutAFileIsDownloaded) {
    start();
    choose(kGerman);
    EXPECT_THAT(choose(kFrench), ElementsAre(false));
    EXPECT_EQ(i10l().currentLanguage(), "de");
    saveAndRestart();
    // The failed change to French must not have replaced the saved choice.
    EXPECT_EQ(document("plimbleDB.json")["langIndex"].text(), std::to_string(kGerman));

    // What failed can be tried again.
    server.route("/data/languages/fr.json", {.body = R"({"fileVersion": 1, "hi": "Salut"})"});
    EXPECT_THAT(choose(kFrench), ElementsAre(true));
    saveAndRestart();
    EXPECT_EQ(i10l().getString("hi"), "Salut");
    // One request failed and one succeeded; after the restart French comes from the disk.
    EXPECT_THAT(server.requestedPaths(), testing::SizeIs(2));
}

TEST_F(Languages, ANewerFileIsKeptOnlyIfItDecodes) {
    start();
    choose(kGerman);
    // Each offer ends with a restart, so the greeting it returns comes from the file that was
    // kept, not from memory.
    const auto offer = [&](const char* body) {
        server.route("/new/languages/de.json", {.body = body});
        i10l().updateAvailableLanguageFiles({{"en", 1}, {"de", 2}, {"../character", 5}}, server.url("/new/"));
        wait();
        saveAndRestart();
        return i10l().getString("hi");
    };
    EXPECT_EQ(offer("<html>Please sign in to the hotel's network</html>"), "Hallo");
    EXPECT_FALSE(documents.has("languages/de.json"));
    EXPECT_EQ(offer(R"({"fileVersion": 2, "hi": "Servus"})"), "Servus");
    // Version 2 is already installed, so this body is never taken, although it would decode.
    EXPECT_EQ(offer(R"({"fileVersion": 2, "hi": "Not asked for"})"), "Servus");
    EXPECT_THAT(i10l().supportLangs(), testing::SizeIs(2));
}

TEST_F(Languages, ATableSurvivesTheTranslatorsRoundTrip) {
    start();
    i10l().transform();
    // The exported English strings are passed off as a Swedish translation, so the table that
    // comes back must equal the English one.
    documents.write("translations/sv.xml", documents.read("strings.xml"));
    i10l().transformBack();
    i10l().exportLangData();
    // The version is set to that of the English file, which leaves the texts to decide the
    // comparison.
    EXPECT_THAT(document("translations.json")["sv"].set("fileVersion", encode(1)),
                IsJson(document("strings.json")["en"].text()));
}

}  // namespace
}  // namespace plimble
