/*
 * Lays out the park's attractions as buttons, with companions, decorations and labels, and makes a
 * random one beckon at intervals. Positions come from constant tables and are turned into screen
 * points by arrange, which can run again after a resize. Labels are added separately, so the owner
 * chooses when they appear. A button's id is its section, which names its pictures, supplies its
 * label's text and is what onChosen receives.
 */
#include "home/main/FunPark.h"

#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "app/packs/PackEntry.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Antics.h"
#include "toolkit/Buttons.h"
#include "toolkit/animation/AnimatedText.h"

namespace plimble {
namespace {

// A place is where a picture's centre lies, in fractions of the safe area. The paths that are painted on the hills are
// stretched with the screen, and so lead to the same places.
struct Site {
    const char* section;
    Vec2 place;
    double scale;
    // Unlike the place, the offset is in display units, so a companion keeps its distance from the
    // button on a screen of any size.
    double companionScale = 0;  ///< 0 for none.
    Vec2 companionOffset;
};

// The order here is the order of attractions_, as arrange pairs the two by index.
constexpr std::array kSites{
    Site{PackGroup::Story, {0.878, 0.525}, 0.8, 0.8, {-132, 66}},
    Site{PackGroup::Learn, {0.14, 0.375}, 0.64, 0.64, {-106, 134}},
    Site{PackGroup::Puzzle, {0.6, 0.42}, 0.56, 0.8, {-118, 108}},
    Site{FunPark::kDaily, {0.365, 0.315}, 0.64},
    Site{FunPark::kStickers, {0.335, 0.595}, 0.48},
    Site{PackGroup::Create, {0.122, 0.815}, 0.56, 1, {128, 68}},
    Site{PackGroup::Language, {0.83, 0.845}, 0.48, 0.8, {-198, 46}},
    Site{PackGroup::Games, {0.5, 0.82}, 0.56, 1, {-130, 66}},
};

struct Decoration {
    const char* image;
    Vec2 place;
    double scale;
};

// Paired by index with decorations_.
constexpr std::array kDecorations{
    Decoration{"fun_park3", {0.8, 0.3}, 0.4},
    Decoration{"fun_park4", {0.308, 0.83}, 0.64},
};

constexpr Millis kBeckonInterval = 7s;
constexpr double kLabelWidth = 320;
/// Below its button's centre, as a share of the button's height.
constexpr double kLabelDrop = 0.45;

}  // namespace

FunPark::FunPark(Group& parent, std::function<void(const std::string&)> onChosen) : Group(parent) {
    App& app = App::of(*this);
    AssetLoader& assets = app.assetLoader();
    for (const Decoration& decoration : kDecorations)
        decorations_.push_back(assets.NewImage(this, decoration.image, {.scale = decoration.scale}));
    // The buttons share one group, added before the companions, so each companion is drawn over
    // the buttons.
    const Ref<Group> rides = add();
    for (const Site& site : kSites) {
        const std::string section = site.section;
        Attraction& attraction = attractions_.emplace_back();
        attraction.button =
            ui::newImageButton(app, rides, "fun_park_" + section, [onChosen, section] { onChosen(section); },
                               {.scale = site.scale, .id = section});
        if (site.companionScale > 0)
            attraction.companion = assets.NewImage(this, "fun_kid_" + section, {.scale = site.companionScale});
    }
    arrange();
    every(kBeckonInterval, [this] { beckon(); });
}

void FunPark::addLabels(TrackedScene& scene) {
    for (Attraction& attraction : attractions_)
        attraction.msg = utils::createAnimatedText(scene, this, attraction.button->id(), {.wrapWidth = kLabelWidth});
    arrange();
}

void FunPark::arrange() {
    // With a safe area of 1000 by 600 at the origin, Learn at {0.14, 0.375} lands on (140, 225),
    // and its companion on (34, 359).
    const Transform onScreen = Transform::mapping(kUnitSquare, App::of(*this).state().safeArea());
    for (std::size_t index = 0; index < decorations_.size(); ++index)
        decorations_[index].at(onScreen(kDecorations[index].place));
    for (std::size_t index = 0; index < attractions_.size(); ++index) {
        const auto& [button, companion, msg] = attractions_[index];
        const Vec2 centre = onScreen(kSites[index].place);
        button.at(centre);
        // A companion is empty for Daily and Stickers, and each label is empty until addLabels has
        // run; at() is called on them all the same.
        companion.at(centre + kSites[index].companionOffset);
        msg.at(centre + Vec2{0, kLabelDrop * button->height()});
    }
}

void FunPark::beckon() {
    // Nobody has touched it, so it may be shown at a lower rate.
    const Engine::IdleMotion idle(engine(), true);
    const Attraction& chosen = App::of(*this).random().pick(attractions_);
    utils::bloom(*this, chosen.button->skin(), {.count = 3, .time = 500ms});
    // Before the labels exist, only the button blooms.
    if (chosen.msg)
        chosen.msg->wobble({.time = 3s, .frequency = 100, .scaleRange = 0.1, .rotationRange = 5, .yRange = 2});
}

}  // namespace plimble
