/*
 * Runs the app against its two JSON files, one for settings and one for profiles, and checks what
 * a load and a save make of them. Most tests write the files first, call start() to have them
 * read, and then look at the state in memory or at the text after saveGame(). The later tests
 * damage a file, make it unreadable or let the disk fail, and check that what the child had is
 * still there.
 */
#include <filesystem>

#include <unistd.h>

#include "CoreTest.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/saves/DBManager.h"
#include "app/saves/User.h"
#include "engine/widgets/Alerts.h"
#include "harness/AppTest.h"
#include "support/FailingDisk.h"

namespace plimble {
namespace {

using testing::AnyOf;

constexpr const char* kSettings = "plimbleDB.json";
constexpr const char* kProfiles = "character.json";

using Restart = AppTest;

TEST_F(Restart, BringsBackSettingsProfilesAndProgress) {
    app().state().MusicVolume = 0;
    app().state().currentGameType = PlayState::Test;
    app().character().New("Mia", 4);
    // Mia joins the child the app made by itself, so she stands at position 2.
    app().character().SetCurrent(2);
    app().character().SetActivity("Colors", "Learn", PlayState::Manual);
    app().character().SetActivityLastLevel(2);
    app().character().updateGameResults(1, 1, 3);

    start();
    EXPECT_EQ(app().state().MusicVolume, 0);
    EXPECT_EQ(app().state().currentGameType, PlayState::Test);
    // The app that was already running counted one play and the second start counts another.
    EXPECT_EQ(app().user().playCount, 2);
    EXPECT_EQ(app().character().GetCurrent().name, "Mia");
    // The activity is chosen again but its level is not, so the 2 below has to come from the
    // profile file.
    app().character().SetActivity("Colors", "Learn", PlayState::Manual);
    EXPECT_EQ(app().character().GetActivity().level, 2);
    EXPECT_EQ(app().character().GetCurrActivityLevelAnsweredQuestions(), 1);
}

using SavedFiles = CoreTest;

TEST_F(SavedFiles, EveryKeyOfBothFilesSurvivesALoadAndASave) {
    const char* settings = R"({
        "musicVolume": 0, "SFXVolume": 0.5, "VoiceVolume": 1, "showPuzzleOverlay": false, "difficultyLevel": 2,
        "showNextHint": false, "showMask": true, "voiceOver": false, "seqMode": 2, "connectDotsMethod": 2,
        "dotsNumSize": 3, "mazeSize": 2, "abcOption": 2, "useDyslexicFont": true, "roomTutorialViewed": true,
        "isFirstTime": false, "promos": [null, {"id": 2, "im": "a.png", "android": "a.b", "ios": 7}],
        "promoShown": [null, true], "fixedPromoId": 2, "askReviewResponse": 3, "reviewVersion": 99,
        "publisherID": "p", "publisherURL": "u", "revnotimer": false, "promonotimer": false, "actplayedsession": 5,
        "bonuswheelitemnum": 12, "merch": [{"id": 2}], "merchtitle": "m", "wall": "w", "menupromobuttontype": "t",
        "packversion": 4, "showPacks": false, "storyeditortextsize": 60, "storyeditorcolorindex": 3,
        "showOldStyleMain": true, "packDownloadByKid": false, "currentGameType": 4, "langIndex": 1,
        "supportLangs": [{"id": "en", "version": 1, "englishName": "E", "displayName": "D"}],
        "userRegDate": 1000, "uid": "u-1", "orgid": 42})";
    const char* profiles = R"({
        "characterCurrGame": {"level": 4, "zone": "pack2", "isCustom": true, "customType": 3},
        "characterList": [{"id": 7, "name": "Mia", "startAge": 4, "startTime": 1000, "imageURL": "mia.jpg",
            "totalTime": 60, "toys": {"duck": {"x": 1.5, "y": 2, "scale": 0.4}}, "players": {},
            "playground": {"gtoy1": true}, "xp": 9, "coins": 9, "questions": 3, "correct": 3,
            "activities": {"Colors": {"levels": [null, {"questions": 3, "stars": 9}], "lastLevelId": 2}}}],
        "characterCurrId": 1, "characterLastUID": 7, "characterDiffTypeId": 2, "characterSetId": [2, 5],
        "completedItems": {"vorovavazo": {"L3": true}, "flow": {"pack2": {"L4": true}},
            "zubomaze": [null, {"L1": true}], "balloonPop": {"best": 3, "s2": {"best": 5}}},
        "characterActivityUserEnableState": [true, false, true, false], "storyNames": {"17": "Ours"},
        "characterWinItems": [{"name": "res1", "index": 4}]})";
    // The additional key is put into the file but not into the expected text below, so the save
    // has to drop keys it does not know.
    documents.write(kSettings, Json::parse(settings).set("ofAnOlderVersion", encode(1)).text());
    documents.write(kProfiles, profiles);
    start();
    // The font follows from useDyslexicFont, which shows that a loaded setting is also applied at
    // the start.
    EXPECT_EQ(app().consts().fontName, "OpenDyslexic");
    app().dbManager().saveGame();

    const Json saved = document(kSettings);
    // Two keys are not in the text above. The play count begins at nothing and this start makes it
    // 1; the packs are the app's own list, so they are copied from the result and cannot fail
    // here, and one entry is looked at separately below.
    EXPECT_THAT(saved,
                IsJson(Json::parse(settings).set("userPlayCount", encode(1)).set("packs", saved["packs"]).text()));
    EXPECT_EQ(decoded<int>(saved["packs"]["flow"]["status"]), 1);
    EXPECT_THAT(document(kProfiles), IsJson(profiles));
}

// 9999999999 is more than a 32-bit int can hold. 9007199254740992 is 2 to the power of 53, from
// where a double no longer tells neighbouring whole numbers apart, so an id that passed through a
// double at any point could come out changed.
TEST_F(SavedFiles, IdsBeyondAnIntSurviveALoadAndASaveWithEveryDigit) {
    documents.write(kSettings, R"({"promos": {"9999999999": {"id": 9999999999, "im": "a.png"}},
        "promoShown": {"9007199254740992": true}, "fixedPromoId": 9007199254740992, "merch": [{"id": 9999999999}]})");
    documents.write(kProfiles, R"({"characterCurrId": 1, "characterLastUID": 9007199254740992,
        "characterList": [{"id": 9999999999, "name": "Mia"}]})");
    start();
    EXPECT_EQ(character().GetCurrent().id, 9'999'999'999);
    EXPECT_EQ(state().fixedPromoId, Scalar{std::int64_t{9'007'199'254'740'992}});
    EXPECT_EQ(state().promos.at(9'999'999'999).id, 9'999'999'999);
    // The new child gets the last id plus one, 9007199254740993. A double cannot hold that number
    // and would round it back to the id before.
    character().New("Ada", 4);
    app().dbManager().saveGame();

    // The raw text is searched, since parsing it again could hide digits that were lost in writing
    // or an exponent such as 1e+10.
    const std::string settings = documents.read(kSettings);
    const std::string profiles = documents.read(kProfiles);
    for (const std::string& text : {settings, profiles}) EXPECT_THAT(text, testing::Not(testing::HasSubstr("e+")));
    EXPECT_THAT(settings, testing::HasSubstr(R"("promos":{"9999999999":{"id":9999999999,)"));
    EXPECT_THAT(settings, testing::HasSubstr(R"("promoShown":{"9007199254740992":true})"));
    EXPECT_THAT(settings, testing::HasSubstr(R"("fixedPromoId":9007199254740992)"));
    EXPECT_THAT(settings, testing::HasSubstr(R"("merch":[{"id":9999999999}])"));
    EXPECT_THAT(profiles, testing::HasSubstr(R"("id":9999999999,)"));
    EXPECT_THAT(profiles, testing::HasSubstr(R"("id":9007199254740993,)"));
    EXPECT_THAT(profiles, testing::HasSubstr(R"("characterLastUID":9007199254740993)"));
}

// Bad values are replaced one at a time, and their good neighbours stay: a SFXVolume of 7 is out
// of range and becomes 0.4, while the VoiceVolume of 0.1 beside it is kept. The same goes for a
// child, whose coins survive a name and toys of the wrong type.
TEST_F(SavedFiles, AnIllTypedValueHasItsDefault) {
    documents.write(kSettings,
                    R"({"musicVolume": "loud", "SFXVolume": 7, "VoiceVolume": 0.1, "voiceOver": 0, "packs": false,
        "currentGameType": 9, "mazeSize": 1.5, "actplayedsession": -1, "userPlayCount": [], "langIndex": "de", "supportLangs": 3})");
    documents.write(kProfiles, R"({"characterCurrId": 1, "characterSetId": 12, "characterCurrGame": {"level": 0},
        "characterActivityUserEnableState": [false, false, false],
        "characterList": [{"name": 5, "startAge": "7", "coins": 3, "toys": [1]}]})");
    start();
    EXPECT_EQ(state().MusicVolume, 0.2);
    EXPECT_EQ(state().SFXVolume, 0.4);
    EXPECT_EQ(state().VoiceVolume, 0.1);
    // A 0 is no boolean here, so it does not switch the voice off.
    EXPECT_TRUE(state().voiceOver);
    EXPECT_EQ(state().currentGameType, PlayState::Manual);
    EXPECT_EQ(state().mazeSize, SizeOption::Starter);
    EXPECT_EQ(state().activitiesPlayedInSession, 0);
    EXPECT_EQ(app().user().playCount, 1);
    EXPECT_THAT(app().i10l().supportLangs(), testing::SizeIs(15));
    // A number written as a string is still taken as a number.
    EXPECT_EQ(character().GetCurrent().startAge, 7);
    EXPECT_EQ(character().GetAvailableCoins(), 3);
    EXPECT_EQ(character().GetDiffId(), 3);
    EXPECT_EQ(character().GetLevelIndex(), 1);
    // The file has three entries, all false, and still four activities are enabled, so the short
    // list is not used in part.
    EXPECT_THAT(character().GetUserEnabledActivities(), testing::SizeIs(4));
}

// An empty list, or one whose entries are not objects, yields a new child called Player. A
// position outside the list, such as 5 of 2 or 0, falls back to the first child.
TEST_F(SavedFiles, ThereIsAlwaysACurrentChild) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"characterCurrId": 1, "characterList": []})", "Player"},
        {R"({"characterCurrId": 2, "characterList": [7, "x"]})", "Player"},
        {R"({"characterCurrId": 5, "characterList": [{"name": "A"}, {"name": "B"}]})", "A"},
        {R"({"characterCurrId": 0, "characterList": [{"name": "A"}]})", "A"},
    };
    for (const auto& [file, name] : cases) {
        documents.write(kProfiles, file);
        start();
        EXPECT_EQ(character().GetCurrent().name, name) << file;
    }
}

// A child list in the settings file wins over the one in the profile file. The save has to move it
// across and take it out of the settings, or it would win again at the next start and hide later
// progress. After the restart the name can therefore only come from the profile file.
TEST_F(SavedFiles, ProfilesOfAnOlderVersionComeFromTheSettingsFile) {
    documents.write(kSettings, R"({"characterCurrId": 1, "characterList": [{"name": "Old"}]})");
    documents.write(kProfiles, R"({"characterList": [{"name": "Ignored"}]})");
    start();
    saveAndRestart();
    EXPECT_EQ(character().GetCurrent().name, "Old");
    EXPECT_FALSE(document(kSettings)["characterList"]);
}

// The second round damages the file that the first one saved. Its copy gets a number, so that it
// does not replace the one kept before.
TEST_F(SavedFiles, AFileThatDoesNotParseIsKeptAside) {
    for (const char* damaged : {"{\"characterList\": [{\"na", "second accident"}) {
        documents.write(kProfiles, damaged);
        start();
        // With nothing to load, the app goes on with a fresh child, whose id is 1.
        EXPECT_EQ(character().GetCurrent().id, 1);
        app().dbManager().saveGame();
    }
    EXPECT_EQ(documents.read("character.json.broken"), "{\"characterList\": [{\"na");
    EXPECT_EQ(documents.read("character.json.broken2"), "second accident");
    EXPECT_EQ(decoded<int>(document(kProfiles)["characterLastUID"]), 1);
}

// Only a file that was read and does not parse is moved aside; one that cannot be read may be whole, and is kept.
TEST_F(SavedFiles, AFileThatCannotBeReadIsLeftAsItIsAndNotSavedOver) {
    std::filesystem::create_directory(documents / kProfiles);  // no file can be read there, whoever runs this
    // The file inside shows later that the directory was neither moved, emptied nor replaced.
    documents.write(std::string{kProfiles} + "/inside", "a child's progress");
    documents.write(kSettings, R"({"MusicVolume": 0.5})");
    // Permission bits do not stop root from reading, so the part with the locked settings file is
    // left out there.
    const bool asRoot = geteuid() == 0;
    if (!asRoot) std::filesystem::permissions(documents / kSettings, std::filesystem::perms::none);
    start();
    EXPECT_THAT(engine().alerts().current()->text, testing::HasSubstr("character.json"));
    app().dbManager().saveGame();
    app().dbManager().getAsAttachment();
    EXPECT_EQ(documents.read(std::string{kProfiles} + "/inside"), "a child's progress");
    EXPECT_FALSE(documents.has(std::string{kProfiles} + ".broken"));
    if (!asRoot) {
        // The test itself needs the right to read before it can compare the text.
        std::filesystem::permissions(documents / kSettings, std::filesystem::perms::owner_all);
        EXPECT_EQ(documents.read(kSettings), R"({"MusicVolume": 0.5})");
    }
}

// Lets the first disk operation of a save fail, then the second, and so on, until a save gets
// through without reaching the failing one. After every round each file must hold its complete old
// text or its complete new one; the two may differ in which.
TEST_F(SavedFiles, AFailureAtAnyStepOfASaveLeavesEachFileWhole) {
    start();
    const auto saveWith = [&](int value) {
        // One value goes into each file, so old and new can be told apart in both.
        state().reviewVersion = character().GetCurrent().coins = value;
        app().dbManager().saveGame();
        return std::pair{documents.read(kSettings), documents.read(kProfiles)};
    };
    const auto fresh = saveWith(2);

    int operation = 1, keptOld = 0;
    for (bool failed = true; failed; ++operation) {
        // A whole save with the value 1 sets both files back, whatever the round before left
        // behind.
        const auto old = saveWith(1);
        state().reviewVersion = character().GetCurrent().coins = 2;
        {
            // The disk fails only while this object lives, so its answer is taken inside the block
            // and the reads below work normally.
            const FailingDisk disk(operation);
            app().dbManager().saveGame();
            failed = disk.hasFailed();
        }
        EXPECT_THAT(documents.read(kSettings), AnyOf(old.first, fresh.first)) << operation;
        EXPECT_THAT(documents.read(kProfiles), AnyOf(old.second, fresh.second)) << operation;
        if (documents.read(kSettings) == old.first || documents.read(kProfiles) == old.second) ++keptOld;
    }
    // Four steps for two files make 8. A smaller count would mean that the failures did not reach
    // the save, and the checks above would then prove little.
    EXPECT_GE(keptOld, 8);  // an open, a write, a sync and a rename for each file
}

}  // namespace
}  // namespace plimble
