#pragma once

#include <string>
#include <vector>

#include "app/TrackedScene.h"
#include "app/documents/BgManager.h"
#include "toolkit/Button.h"

namespace plimble {

/// The maze maker's picture page: the built-in pictures of one kind (the background, the figure or the home, as the
/// main page asked) and then the child's own photos of it, in the creations grid. A tap chooses one for the maze; a
/// photo's trash button deletes it; "addPicture" leads to the photo page.
class PictureSelectPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    /// The grid is laid out for the screen's width, so the page is built again.
    void onDeviceSizeChange() override;

private:
    void create() override;
    void choose(const std::string& id);
    void erase(const std::string& id);
    void leaveFor(const char* scene);

    const FileType* type_ = nullptr;
    std::vector<Thumbnail> items_;
    bool leaving_ = false;
};

/// The photo page: a new picture of the kind being chosen, from the camera or the photo library. The photo is shown
/// over the whole screen until the child keeps it, which saves it among the kind's pictures, or takes another.
class AddPhotoPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void showPhoto(const Ref<>& photo);
    void showChoice(bool shown);
    void keep();
    void takeAnother();

    BgManager::PhotoListener listener();

    Ref<> photo_;
    Ref<UiButton> keep_, another_;
    bool leaving_ = false;
};

}  // namespace plimble
