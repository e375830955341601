#include "home/HomeScene.h"

#include <cctype>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "media/Music.h"
#include "toolkit/Loading.h"

namespace plimble {

bool HomeScene::leaveFor(std::string_view scene, std::string_view voice, SceneParams params) {
    Navigation& navigation = app().navigation();
    if (!navigation.hasScene(scene) || !startLeaving()) return false;
    if (!voice.empty()) say(voice);
    params.fromScene = name();
    return navigation.gotoScene(scene, std::move(params));
}

bool HomeScene::goBackTo(std::string_view scene) {
    if (!startLeaving()) return false;
    app().navigation().returnTo(scene);
    return true;
}

void HomeScene::showLeaving() {
    constexpr double kBelowCentre = 320;
    utils::showLoading(app(), view(), {.centred = true, .yOffset = kBelowCentre});
}

void HomeScene::say(std::string_view voice) {
    app().music().speak(app(), {SpokenLine::file("buttons", std::string{voice})});
}

std::string soundNameOf(std::string section) {
    for (char& letter : section) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return section;
}

}  // namespace plimble
