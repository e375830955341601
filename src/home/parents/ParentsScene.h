#pragma once

#include <string_view>

#include "app/consts/Colors.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "engine/display/Group.h"
#include "home/HomeScene.h"

namespace plimble {

struct PageFrame {
    std::string_view titleKey;
    double titleSize = consts::titleFontSize;
    std::string_view backTo = consts::parentsScreenName;  ///< Empty for the main screen.
    bool loadingOnBack = false;
    bool lowerForDyslexicFont = false;  ///< Whose tall capitals would otherwise touch the top.
};

/// What the pages of the parents' area share: a background, a title and a back button. Only these follow the window.
/// The rest of a page is laid out in the design space, which is always in view.
class ParentsScene : public HomeScene {
public:
    using HomeScene::HomeScene;

    void onDeviceSizeChange() override;

protected:
    void addFrame(const PageFrame& frame);
    /// A pale sheet that keeps the scenery from showing through what is written on it.
    void addSheet(const Bounds& bounds);
    std::string getString(std::string_view key) const;

private:
    void placeTitle();

    Ref<> title_;
    double titleDrop_ = 0;
};

}  // namespace plimble
