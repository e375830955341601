#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/consts/FileTypes.h"
#include "engine/display/Group.h"

namespace plimble {

class Owner;
class ScrollView;

/// A picture that a library panel offers: an asset id, with a frame where it is one of a sheet's; for one of the
/// user's photos, the photo's id.
struct LibraryPicture {
    std::string id;
    std::optional<int> frame;

    bool operator==(const LibraryPicture&) const = default;
};

/// One cell of a library panel.
class LibraryCell : public Group {
public:
    static constexpr const char* kAddPhoto = "userAdd";

    LibraryCell() = default;
    explicit LibraryCell(Group& parent) : Group(parent) {}

    LibraryPicture picture;
    /// True for a photo of the user's, false for a built-in picture of the file type, absent for the caller's own
    /// pictures and the add-photo slot.
    std::optional<bool> isCustom;
    std::string customPath;  ///< The photo's folder, ending in "/".
    int index = 0;           ///< Its place in the panel, from 1.
    Ref<> item;              ///< The picture shown.

    bool isAddPhoto() const { return picture.id == kAddPhoto && !isCustom; }
};

struct LibraryOptions {
    const FileType* type = nullptr;    ///< Whose built-in pictures and user's photos it shows.
    std::vector<LibraryPicture> list;  ///< The caller's own pictures, after the add-photo slot.
    std::function<void(LibraryCell& cell)> onSelect;
    Owner* owner = nullptr;      ///< Whose tweens the deletions are.
    double top = 0, bottom = 0;  ///< Kept free above and below the scrolling grid.
};

/// A scrolling grid of picture cells from which the page editor chooses backgrounds and stickers: the add-photo slot,
/// the caller's pictures, the file type's built-in pictures, then the user's photos of that type, each of which has a
/// trash button that deletes its file. What a tap means, and importing a photo, are the caller's affair. Its origin
/// is the middle of its top edge.
class LibraryItemView : public Group {
public:
    LibraryItemView() = default;
    LibraryItemView(Group& parent, LibraryOptions options);

    /// A new cell after the last; a photo of the user's (`isCustom`) gets a trash button.
    Ref<LibraryCell> addItemToPanel(Ref<> picture, LibraryPicture id, std::optional<bool> isCustom,
                                    std::string customPath = {});

    const std::vector<Ref<LibraryCell>>& items() const { return items_; }
    const Ref<ScrollView>& scrollView() const { return scrollView_; }
    Size itemSize() const { return {itemW_, itemH_}; }
    int columns() const { return colNum_; }
    /// How many cells were made at first.
    int itemNum() const { return itemNum_; }

private:
    Vec2 placeOf(int index) const;
    Ref<> pictureFor(const Ref<LibraryCell>& cell, Ref<> picture) const;
    void deleteItem(const Ref<LibraryCell>& cell);

    LibraryOptions options_;
    double itemW_ = 0, itemH_ = 0, offX_ = 0, offY_ = 0;
    int itemNum_ = 0, colNum_ = 1;
    Ref<ScrollView> scrollView_;
    std::vector<Ref<LibraryCell>> items_;
};

}  // namespace plimble
