#pragma once

#include <string_view>
#include <vector>

#include "media/assets/AssetLoader.h"

namespace plimble {

/// The picture that the jigsaw layouts were drawn on.
inline constexpr Size kJigsawLayoutSize{720, 640};

struct JigsawPiece {
    Ref<Image> view;
    /// Its centre when in place, from the picture's top left corner, with the width of the pool added across.
    Vec2 target;
};

/// Cuts a picture of the current pack's size into the pieces of a layout, such as "P3x2", in layout order. `offset`
/// places the layout in a larger picture. An unknown layout or picture gives no pieces.
std::vector<JigsawPiece> loadImageJigsawParts(App& app, const Ref<Group>& parent, std::string_view layout,
                                              std::string_view pictureId, const ImageOptions& options = {},
                                              Vec2 offset = {});

/// A picture cut into equal tiles.
struct SwipeParts {
    std::vector<Ref<Group>> tiles;  ///< Row by row; each one's id is its number, from 1.
    int cols = 0;
    int rows = 0;
    Size tileSize;
    Size pictureSize;  ///< As scaled to fit the screen. What is left of it after whole tiles belongs to none.
};

/// `sizeId` is one of `puzzleSizes`. An unknown picture gives no tiles.
SwipeParts loadImageSwipeParts(App& app, const Ref<Group>& parent, int sizeId, std::string_view pictureId,
                               const ImageOptions& options = {});

}  // namespace plimble
