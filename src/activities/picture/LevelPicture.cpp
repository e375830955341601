/*
 * Settles which picture the current level uses, the user's own or the pack's, and loads its
 * pixels. `current()` turns a picture down for its size before it reads the file, and `draw()`
 * then relies on the id, options and size found there.
 */
#include "activities/picture/LevelPicture.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/documents/BgManager.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"

namespace plimble {
namespace {

constexpr double kShortestSide = 64;
constexpr double kLongestSide = 2048;

LevelPicture usersPicture(App& app) {
    const FileType& type = app.consts().fileTypes.puzzle;
    return {.id = BgManager::getFileName(type, app.character().GetLevelID()),
            .options = {.isCustom = true, .customPath = BgManager::getFilePath(type)},
            .size = {type.width, type.height}};
}

LevelPicture packsPicture(App& app) {
    const PackData* pack = app.packManager().GetCurrentPackData();
    return {.id = app.character().GetLevelName(), .size = pack ? Size{pack->width, pack->height} : Size{}};
}

}  // namespace

std::optional<LevelPicture> LevelPicture::current(App& app) {
    LevelPicture picture = app.character().IsCustomLevel() ? usersPicture(app) : packsPicture(app);
    const auto [shorter, longer] = std::minmax(picture.size.width, picture.size.height);
    // The limits themselves pass: 64 by 2048 is accepted, while 63 by 500 and 500 by 2049 are not.
    if (shorter < kShortestSide || longer > kLongestSide) return {};
    picture.pixels = app.assetLoader().getFrame(picture.id, picture.options);
    // A missing frame gives no picture at all, so callers need not check `pixels`.
    if (!picture.pixels) return {};
    return picture;
}

Ref<Image> LevelPicture::draw(App& app, const Ref<Group>& parent) const {
    return app.assetLoader().NewImageRect(parent, id, size, options).at(app.state().center);
}

}  // namespace plimble
