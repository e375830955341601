#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/storage/File.h"
#include "engine/widgets/Modal.h"

namespace plimble {

class ScrollView;

/// A grid of the pictures and folders in the user's pictures folder. It needs no words of its own. Made by `Photos`.
class PhotoPicker : public Modal {
public:
    /// Thumbnails are read one at a time, as they come into view, in the way that `loading` says. `onDone` is given the
    /// chosen photo, or an empty one.
    PhotoPicker(Group& stage, std::launch loading, std::function<void(Bitmap)> onDone);

private:
    struct Tile {
        Ref<Group> view;
        File file;
    };

    void open(const File& folder);
    void goBack();
    void addHeader();
    void addTile(int position, const File& file);
    void loadThumbnails();

    std::launch loading_;
    std::function<void(Bitmap)> onDone_;
    File folder_;
    Ref<Group> card_;
    Ref<Group> page_;
    Ref<ScrollView> grid_;
    std::vector<Tile> waiting_;  ///< For their thumbnails.
    Ref<Group> served_;          ///< The tile whose thumbnail is being read.
    std::future<Bitmap> thumbnail_;
};

}  // namespace plimble
