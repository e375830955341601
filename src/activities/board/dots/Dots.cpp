#include "activities/board/dots/Dots.h"

#include <algorithm>

#include "activities/board/dots/ActivityDots.h"
#include "activities/board/dots/BgManagerDots.h"
#include "app/App.h"
#include "app/consts/SceneNames.h"
#include "play/levels/DotsSelectView.h"

namespace plimble {
namespace {

/// The pictures of the levels of the size that the page's options show.
LevelSelectView dotsLevelView() {
    constexpr Vec2 kOffset{0, 30};
    const auto create = [](App& app, const LevelViewParams& params) -> Ref<> {
        const SizeOption size = app.state().dotsNumSize;
        std::vector<LevelThumbnail> thumbnails;
        for (const DotsLevelItem& item : bgManagerDots::getThumbnails(app, size))
            thumbnails.push_back({item.id, item.thumbnail});
        return dotsSelectView::create(app, params, thumbnails, size);
    };
    return {create, kOffset};
}

}  // namespace

ActivityDescriptor dotToDot() {
    return describe<ActivityDots>({.sceneName = consts::DotsSceneName,
                                   .packTypes = {"Dots"},
                                   .levelView = dotsLevelView(),
                                   .showcase = {{consts::DotsSceneName, "zubodots", 1}}});
}

}  // namespace plimble
