/*
 * Works the settings page by touch and checks that a change reaches the app's state, the widgets
 * and the stored files. The fixture reads sliders, segments and check boxes by id, and can offer
 * an extra language whose file comes from a local HTTP server that each test has to itself.
 * Choosing a language may rebuild the scene, so nodes are looked up again after it, and a
 * reference kept from before tells whether a rebuild took place.
 */
#include "ParentsTest.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "app/saves/DBManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"
#include "support/HttpServer.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Controls.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::Field;

class SettingsTest : public ParentsTest {
protected:
    Ref<Slider> slider(std::string_view id) { return find({.id = id}).as<SliderControl>()->slider(); }
    int segment(std::string_view id) { return find({.id = id}).as<SegmentedControl>()->selected(); }
    bool ticked(std::string_view id) { return find({.id = id}).as<UiCheckBox>()->State(); }

    /// To a share of the slider's width.
    void slide(std::string_view id, double share) {
        // The target is measured from the bar's left edge: with the edge at 200 and a width of
        // 400, a share of 0.5 means x = 400.
        const Bounds bar = slider(id)->bounds();
        drag(slider(id), {bar.left + share * bar.width(), bar.center().y}, 100ms);
    }

    void chooseLanguage(std::string_view name) {
        tapOn({.id = "dropMenu"});
        // The names can be tapped only when the menu has finished opening.
        wait(600ms);
        tapOn({.text = name});
    }

    /// Adds a language that has no file on the device.
    void offerLatin() {
        // A copy of the list is extended and handed back. The scene is opened after that, so its
        // menu is built with the new name in it.
        auto languages = app().i10l().supportLangs();
        languages.push_back({.id = "la", .englishName = "Latin", .displayName = "Latina"});
        app().i10l().updateAvailableLanguageFiles(languages, server.url("/"));
        gotoScene(consts::gameSettingsName);
    }

    HttpServer server;
};

TEST_F(SettingsTest, EachChineseIsNamedInItsOwnCharacters) {
    gotoScene(consts::gameSettingsName);
    // The second choice is made while the page is in the first kind of Chinese, so the names must
    // not change with the language in force.
    chooseLanguage("漢語 (TW)");
    EXPECT_EQ(app().i10l().currentLanguage(), "zhTW");
    chooseLanguage("中文 (CN)");
    EXPECT_EQ(app().i10l().currentLanguage(), "zhCN");
}

TEST_F(SettingsTest, EverySettingTakesEffectAndSurvivesARestart) {
    walkToHub();
    tapOn({.id = "settings"});
    slide("music", 1);
    slide("sfx", 0.5);
    slide("voiceOver", 0);
    for (const char* box : {"useDyslexicFont", "puzzleOverlay", "packDownloadByKid"}) tapOn({.id = box});
    // Both segments are found by their English labels, so they have to be tapped before the
    // language changes.
    tapOn({.text = "Tap"});
    tapOn({.text = "Test"});
    chooseLanguage("Deutsch");

    // Run twice, once right after the changes and once after a restart, it compares the state as
    // well as the widgets: either could be right while the other is not.
    const auto expectAllChanged = [this] {
        const AppState& state = app().state();
        EXPECT_EQ(state.MusicVolume, 1);
        EXPECT_EQ(state.SFXVolume, 0.5);
        EXPECT_EQ(state.VoiceVolume, 0);
        // Pulling the voice volume down to zero also switches voiceOver off; the last lines of the
        // test show that raising it switches it on again.
        EXPECT_FALSE(state.voiceOver || state.showPuzzleOverlay || state.packDownloadByKid);
        EXPECT_EQ(state.connectDotsMethod, ConnectDotMethod::Tap);
        EXPECT_EQ(state.currentGameType, PlayState::Test);
        EXPECT_EQ(app().consts().fontName, "OpenDyslexic");

        EXPECT_TRUE(find({.text = "Einstellungen"}));
        // The slider counts from 0 to 100 where the state counts from 0 to 1.
        EXPECT_EQ(slider("sfx")->value(), 50);
        EXPECT_EQ(segment("connectDotsMethod"), 2);
        EXPECT_EQ(segment("learningModes"), 3);
        EXPECT_TRUE(ticked("useDyslexicFont"));
        EXPECT_FALSE(ticked("puzzleOverlay") || ticked("packDownloadByKid"));
    };
    expectAllChanged();

    start();
    walkToHub();
    tapOn({.id = "settings"});
    expectAllChanged();
    slide("voiceOver", 0.5);
    EXPECT_TRUE(app().state().voiceOver);
}

TEST_F(SettingsTest, LeavingWritesTheFileAndTheNextSoundHasTheNewVolume) {
    gotoScene(consts::gameSettingsName);
    slide("sfx", 0.5);
    // Drops the events of the slide, so the sound found below was played by the tap on the back
    // button.
    driver().takeEvents();
    tapOn({.id = "back"});
    EXPECT_THAT(take<DriverEvent::SoundPlayed>(), Contains(Field(&DriverEvent::SoundPlayed::volume, 0.5)));
    EXPECT_THAT(engine().storage().read(DBManager::settingsFile()).value_or(""),
                testing::ContainsRegex("\"SFXVolume\": ?0.5"));
}

TEST_F(SettingsTest, OnlyAConfirmedResetClearsTheLevelsAndOnlyTheCurrentChilds) {
    Character& character = app().character();
    character.New("Ben").activities["Colors"].lastLevelId = 2;
    // Both children have progress in the same pack, which shows whether a reset reaches beyond the
    // current one.
    character.GetCurrent().activities["Colors"].lastLevelId = 2;
    character.GetCurrent().coins = 9;
    gotoScene(consts::gameSettingsName);

    tapOn({.id = "ResetButtonText"});
    // Cancelling comes first, while there is still progress to lose.
    tapOn({.id = "CancelButtonText"});
    EXPECT_FALSE(character.GetCurrent().activities.empty());

    character.SetCompletedItem();
    const std::string pack = app().packManager().GetCurrentPackName();
    ASSERT_EQ(character.GetPackNumCompletedItems(pack), 1);
    tapOn({.id = "ResetButtonText"});
    EXPECT_TRUE(shows("ResetActivityText"));
    tapOn({.id = "OKButtonText"});
    EXPECT_TRUE(character.GetCurrent().activities.empty());
    EXPECT_EQ(character.GetPackNumCompletedItems(pack), 0);  // or the badges and the level stars would stay
    EXPECT_EQ(character.GetCurrent().coins, 9);
    EXPECT_FALSE(character.GetList().back().activities.empty());
    // At once, whatever becomes of the app next.
    EXPECT_THAT(documents.read("character.json"), testing::HasSubstr(R"("completedItems":{})"));
}

TEST_F(SettingsTest, TheLanguageInForceIsRecordedOnceAsTheUsersChoice) {
    gotoScene(consts::gameSettingsName);
    for (const bool rebuilds : {true, false}) {
        const Ref<> before = find({.id = "music"});
        chooseLanguage("English");
        // A reference becomes empty when its node is gone. The first choice of English turns the
        // language in force into the user's own and rebuilds the page; the second changes nothing
        // and must leave the node alive.
        EXPECT_EQ(!before, rebuilds);
        EXPECT_EQ(app().i10l().userDefinedLanguageIndex(), app().i10l().currentLanguageIndex());
    }
}

TEST_F(SettingsTest, ALanguageThatCannotBeFetchedIsReported) {
    // The server has no route for this language, so the download fails and English stays in force.
    offerLatin();
    chooseLanguage("Latina");
    EXPECT_TRUE(waitFor({.text = "Failed to download language pack: Latin"}));
    EXPECT_EQ(app().i10l().currentLanguage(), "en");
}

TEST_F(SettingsTest, ALanguageThatArrivesLateRebuildsNoOtherScene) {
    server.route("/languages/la.json", {.body = R"({"fileVersion": 1, "settingsHeading": "Optiones"})"});
    offerLatin();
    tapOn({.id = "dropMenu"});
    wait(600ms);
    // Without a frame after it, as the download would be over within one.
    const Vec2 latin = find({.text = "Latina"})->bounds().center();
    engine().input().fingerDown(1, latin);
    engine().input().fingerUp(1, latin);
    app().navigation().gotoScene(consts::aboutName);
    const Ref<> credits = find({.id = "credits"});
    // The download must still be under way here, or the rest would prove nothing.
    ASSERT_EQ(app().i10l().currentLanguage(), "en");

    ASSERT_TRUE(waitUntil([this] { return app().i10l().currentLanguage() == "la"; }));
    wait(100ms);
    // The credits found before the language arrived are still the same node, so the scene the user
    // had moved on to was not rebuilt.
    EXPECT_TRUE(credits);
}

}  // namespace
}  // namespace plimble
