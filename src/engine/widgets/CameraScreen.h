#pragma once

#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/widgets/Modal.h"

namespace plimble {

class Camera;
class Image;

/// What the camera sees, with a shutter button. The camera is on for as long as this is shown. Made by `Photos`.
class CameraScreen : public Modal {
public:
    /// `onDone` is given the photo, or an empty one: at once where the camera will not start.
    CameraScreen(Group& stage, std::function<void(Bitmap)> onDone);
    ~CameraScreen() override;

private:
    void showLatestFrame();
    void shoot();
    void onRemove() override;

    std::function<void(Bitmap)> onDone_;
    std::unique_ptr<Camera> camera_;
    Bitmap latest_;
    Ref<Image> preview_;
};

}  // namespace plimble
