#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text/BitmapText.h"
#include "toolkit/Button.h"

namespace plimble {

class TrackedScene;

/// The eight attractions, with their visitors and the other sights. They spread out to fill the screen, and every few
/// seconds one of them glows to draw the eye. Each is a button whose id is its section's.
class FunPark : public Group {
public:
    // The two attractions that lead to no section of the catalogue.
    static constexpr const char* kDaily = "Daily";
    static constexpr const char* kStickers = "Stickers";

    FunPark() = default;
    FunPark(Group& parent, std::function<void(const std::string& section)> onChosen);

    void addLabels(TrackedScene& scene);
    /// For the screen's present shape.
    void arrange();

private:
    struct Attraction {
        Ref<UiButton> button;
        Ref<> companion;
        Ref<BitmapText> msg;
    };

    void beckon();

    std::vector<Ref<>> decorations_;
    std::vector<Attraction> attractions_;
};

}  // namespace plimble
