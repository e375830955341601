#pragma once

#include <optional>
#include <string>

#include "media/assets/AssetLoader.h"

namespace plimble {

/// The picture of the current level: one of the current pack's, or one that the user made.
struct LevelPicture {
    std::string id;
    ImageOptions options;
    Size size;
    ImageFrame pixels;  ///< Kept, so that the file is read once however often it is drawn or cut.

    /// Nothing when it cannot be loaded, or is of a size that no game can be made of.
    static std::optional<LevelPicture> current(App& app);

    /// In the middle of the screen.
    Ref<Image> draw(App& app, const Ref<Group>& parent) const;
};

}  // namespace plimble
