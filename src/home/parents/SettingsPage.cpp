/*
 * Fills two sheets with rows bound directly to fields of the app's state, so a control changes the
 * state itself and a callback carries the change further where that is needed. Saving happens on
 * leaving the page, and also right after a confirmed reset. A change of language may finish later,
 * so its callback asks which scene is current then and does not rely on this page.
 */
#include "home/parents/SettingsPage.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "app/saves/DBManager.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "home/parents/SettingsColumn.h"
#include "media/Music.h"
#include "toolkit/Buttons.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Notices.h"
#include "toolkit/Texts.h"
#include "toolkit/menus/LangDropMenu.h"

namespace plimble {
namespace {

// The two sheets have the same top and bottom, which keeps their rows and choices level; the right
// one is wider, 516 against 460.
constexpr Bounds kLeftSheet{16, 98, 476, 550};
constexpr Bounds kRightSheet{492, 98, 1008, 550};
constexpr double kResetY = 598;

/// The language may have to be downloaded first, and by then the child may be playing.
void chooseLanguage(App& app, int index) {
    I10l& i10l = app.i10l();
    // Choosing the language already set would only cause a needless load.
    if (index == i10l.userDefinedLanguageIndex()) return;
    // The index counts from one, so 1 takes the first language in the list. The name is copied and
    // the app captured, not the page, since the page may be gone when the answer comes.
    i10l.userSetLanguage(index, app, [&app, name = i10l.supportLangs().at(index - 1).englishName](bool inUse) {
        TrackedScene& scene = *app.navigation().currentScene();
        if (!inUse) {
            // Goes to the scene that is current now, so the failure is told wherever the user has
            // got to.
            utils::notify(scene, {"Failed to set language", "Failed to download language pack: " + name});
        } else if (scene.name() == consts::gameSettingsName) {
            // The texts were made in the old language and have to be built anew. Any other scene
            // is left alone, so that a game in progress is not started over.
            app.engine().scenes().reload();
        }
    });
}

}  // namespace

void SettingsPage::create() {
    addFrame({.titleKey = "settingsHeading", .titleSize = consts::headerFontSize});
    addLeftColumn();
    addRightColumn();
    ui::newTextImageButton(app(), view(), "ResetButtonText", {}, [this] { confirmReset(); }, {.scale = 0.75})
        .at(app().state().center.x, kResetY);
    // Comes last, so that the opened list lies over the title, the sheets and their controls.
    addLanguageMenu();
}

void SettingsPage::exit() {
    if (resetBox_) resetBox_->remove();  // a link can end the visit while it is open
    app().dbManager().saveGame();
}

void SettingsPage::addLeftColumn() {
    AppState& state = app().state();
    addSheet(kLeftSheet);
    const SettingsColumn column{app(), view(), kLeftSheet};
    // The effects need no callback, as writing the field is enough here. The voice has a flag
    // besides its volume, which must follow it: 0 turns it off, and anything above turns it on.
    column.addVolumes({
        {"music", state.MusicVolume, [this](double volume) { app().music().setVolumes(volume); }},
        {"sfx", state.SFXVolume},
        {"voiceOver", state.VoiceVolume, [&state](double volume) { state.voiceOver = volume > 0; }},
    });
    column.addChoice(utilsUI::rowFor(state.connectDotsMethod, "connectDotsMethodLabel", "connectDotsMethod"));
}

void SettingsPage::addRightColumn() {
    AppState& state = app().state();
    addSheet(kRightSheet);
    const SettingsColumn column{app(), view(), kRightSheet};
    // setDyslexicFont() is called after the field has been written; the other two switches just
    // write theirs.
    column.addSwitches({
        {"useDyslexicFont", state.useDyslexicFont, [this](bool on) { setDyslexicFont(app(), on); }},
        {"puzzleOverlay", state.showPuzzleOverlay},
        {"packDownloadByKid", state.packDownloadByKid},
    });
    column.addChoice(utilsUI::rowFor(state.currentGameType, "learningModeLabel", "learningModes"));
}

void SettingsPage::addLanguageMenu() {
    const I10l& i10l = app().i10l();
    // With a single language there is nothing to choose, so no menu is made.
    if (i10l.supportLangs().size() < 2) return;
    LangDropMenuOptions options{.currentIndex = i10l.currentLanguageIndex(),
                                .onSelect = [this](int index) { chooseLanguage(app(), index); }};
    for (const LanguageEntry& language : i10l.supportLangs()) options.entries.push_back(language.displayName);
    languageMenu_ = view()->add<LangDropMenu>(std::move(options));
    placeLanguageMenu();
}

void SettingsPage::placeLanguageMenu() {
    // Measured from the right edge of the visible content and the top of the scene, both of which
    // move with the window.
    languageMenu_.at(app().state().maxContentX - consts::gridOffset, app().state().sceneY + consts::gridOffset);
}

void SettingsPage::onDeviceSizeChange() {
    ParentsScene::onDeviceSizeChange();
    placeLanguageMenu();
}

void SettingsPage::confirmReset() {
    // A second press replaces the open box, so there are never two on the page.
    if (resetBox_) resetBox_->remove();
    resetBox_ = utils::messageBox(*this, {.title = getString("ResetActivityTitle"),
                                          .text = getString("ResetActivityText"),
                                          .showButton = true,
                                          .width = 560,
                                          .onok =
                                              [this] {
                                                  app().character().ResetActivity();
                                                  // Saved at once and not left to exit(), so that the
                                                  // reset holds even if the app is closed from this
                                                  // page.
                                                  app().dbManager().saveGame();
                                              },
                                          .oncancel = [] {}});
}

}  // namespace plimble
