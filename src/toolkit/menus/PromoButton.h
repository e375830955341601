#pragma once

#include <string>

#include "app/App.h"
#include "engine/display/Group.h"

namespace plimble::utilsUI {

struct PromoButtonOptions {
    std::string image;
    bool isCustom = false;  ///< The image is a file among the user's documents, under `customPath`.
    std::string customPath;
    std::string textKey;  ///< Of the caption, if any. A text that is no key is shown as it is.
    bool gated = false;
    Callback onTap;
};

/// A tile of the old main screen: a picture to press, on a plate of 216 by 160 around the group's origin.
Ref<Group> createMenuPromoButton(App& app, const Ref<Group>& parent, PromoButtonOptions options);

}  // namespace plimble::utilsUI
