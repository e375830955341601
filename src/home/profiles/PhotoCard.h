#pragma once

#include <string>

#include "engine/display/Group.h"
#include "engine/render/ImageSheet.h"

namespace plimble {

/// A child's photo in a frame, with a caption across its foot. It is placed by its centre.
class PhotoCard : public Group {
public:
    PhotoCard() = default;
    explicit PhotoCard(Group& parent);

    /// It is enlarged to cover its window, and cut to it. An empty one leaves a silhouette there.
    void setPhoto(const ImageFrame& photo);
    void setCaption(std::string text);
    void setBright(bool bright);

    /// The part of the photo that shows.
    Ref<> photoWindow() const { return window_; }

private:
    Ref<> background_;
    Ref<Container> window_;
    Ref<> caption_;
};

}  // namespace plimble
