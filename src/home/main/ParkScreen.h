#pragma once

#include <optional>
#include <string>

#include "home/main/FunPark.h"
#include "home/main/Intro.h"
#include "home/main/MainScreen.h"

namespace plimble {

/// The app's home: the fun park, whose attractions lead to all that a child can play. Under the old-style main screen
/// it is the chooser of sections, and its corner button leads back there.
class ParkScreen : public MainScreen {
public:
    using MainScreen::MainScreen;

    void onDeviceSizeChange() override;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void addCornerButton();
    std::string ambientEffect() const;
    void visit(const std::string& section);

    Ref<FunPark> park_;
    std::optional<Intro> intro_;
};

}  // namespace plimble
