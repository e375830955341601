/*
 * Scrolls a wide scene sideways from one stored offset, the x of the base group, which is 0 at the
 * left end and goes negative as the scene moves on. Layers are made front to back, each with a
 * first picture and perhaps tiles. Each move then shifts the base, derives the x of every layer
 * that has a speed from it, and lets a repeating layer carry a column of tiles from one end to the
 * other.
 */
#include "activities/words/sorting/Parallax.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"

namespace plimble {
namespace {

// Rounds up so that a partly covered stretch still gets a tile: 1000 over tiles of 300 gives 4.
// The fallback of 1 avoids dividing by zero.
int tilesAcross(double span, double tile) { return tile > 0 ? static_cast<int>(std::ceil(span / tile)) : 1; }

}  // namespace

ParallaxScene::ParallaxScene(Group& parent, App& app, const ParallaxOptions& options)
    : Group(parent), app_(app), repeated_(options.repeated) {
    const AppState& state = app.state();
    // The width of the letterbox strip left of content x 0, where the screen is wider than the content.
    marginX_ = -state.sceneOriginX;
    xMin_ = options.left - marginX_;
    xMax_ = options.width + marginX_;
    yMax_ = options.height - state.sceneOriginY;
    prop_ = add();
    prop_->setId("prop");
}

// The margin inside xMax_ cancels the scene origin, which leaves screen width less scene width: a
// scene of 3000 on a screen of 1000 gives -2000.
double ParallaxScene::scrollMin() const { return app_.state().screenFullW - app_.state().sceneOriginX - xMax_; }

const ParallaxLayer& ParallaxScene::newLayer(const ParallaxLayerOptions& options) {
    const AppState& state = app_.state();
    ParallaxLayer layer{.group = add(), .speed = options.speed, .repeated = options.repeated};
    layer.width = options.width;
    layer.height = options.height;
    layer.group->toBack();
    const double left = options.left + xMin_;
    const bool byTop = options.top.has_value();
    const Vec2 corner{left, byTop ? *options.top : options.bottom.value_or(0) + state.sceneOriginY};
    const auto first = layer.group->add<Image>(options.image, Size{options.width, options.height});
    first->setAnchor(byTop ? anchor::kTopLeft : anchor::kBottomLeft);
    first->setPosition(layer.group->toLocal(corner));
    layer.columns.push_back({first});
    if (options.repeated != Tiling::None) addTiles(layer, options, first->position());
    // Set after the picture is placed, so that a layer made in an already scrolled scene falls in
    // step: at base -400 and speed 0.5 its group goes to -200.
    if (layer.speed) layer.group->setX(prop_->x() * *layer.speed);
    layers_.push_back(std::move(layer));
    // The reference holds until the next layer is made, when layers_ may move its elements.
    return layers_.back();
}

void ParallaxScene::addTiles(ParallaxLayer& layer, const ParallaxLayerOptions& options, Vec2 first) {
    const double speed = options.speed.value_or(1);
    const double w = options.width, h = options.height;
    const double down = options.top ? h : -h;  // a layer placed by its bottom piles its tiles upwards
    const auto tile = [&](Vec2 at) {
        const auto made = layer.group->add<Image>(options.image, Size{w, h});
        made->setAnchor(options.top ? anchor::kTopLeft : anchor::kBottomLeft);
        made->setPosition(at);
        made->toBack();
        return made;
    };
    switch (options.repeated) {
        case Tiling::Horizontal: {
            // With xMax_ 2000, speed 0.5 and tiles of 400 this is 3 + 1 = 4 columns: the one
            // already placed and three more.
            const int n = tilesAcross(xMax_ * speed, w) + 1;
            for (int i = 2; i <= n; ++i) layer.columns.push_back({tile({xMin_ + (i - 1) * w, first.y})});
            break;
        }
        case Tiling::Vertical: {
            const int n = tilesAcross(yMax_ * speed, h) + 1;
            for (int j = 2; j <= n; ++j) layer.columns.front().push_back(tile({first.x, first.y + (j - 1) * down}));
            break;
        }
        case Tiling::Both: {
            // A grid of its own, with the first picture kept in the layer beside it.
            const int columns = tilesAcross(xMax_ * speed, w), rows = tilesAcross(yMax_ * speed, h);
            // wrap moves what columns holds, so the first picture, dropped from it here, keeps its
            // place in the group.
            layer.columns.clear();
            for (int i = 1; i <= columns; ++i) {
                std::vector<Ref<Image>> column;
                for (int j = 1; j <= rows; ++j) column.push_back(tile({xMin_ + (i - 1) * w, first.y + (j - 1) * down}));
                layer.columns.push_back(std::move(column));
            }
            break;
        }
        case Tiling::None: break;
    }
    layer.leftMost = 0;
    layer.rightMost = layer.columns.size() - 1;
}

void ParallaxScene::insertObj(const Ref<>& object, std::optional<std::size_t> layer) {
    // Index 2 means layers_[0]; 0, 1 or an index past the last layer falls through to the base.
    if (layer && *layer >= 2 && *layer - 2 < layers_.size()) {
        layers_[*layer - 2].group->insert(object);
    } else {
        prop_->insert(object);
    }
}

void ParallaxScene::move(double dx, double /*dy*/) {
    prop_->setX(prop_->x() + dx);
    if (repeated_ == Tiling::None || repeated_ == Tiling::Vertical) {
        // A scene narrower than the screen has a positive scrollMin; the min with 0 then keeps the
        // bounds in the order that std::clamp requires, and the scene stays at 0.
        prop_->setX(std::clamp(prop_->x(), std::min(scrollMin(), 0.0), 0.0));
    }
    for (ParallaxLayer& layer : layers_) {
        if (!layer.speed) continue;
        // Taken from the base offset instead of adding dx, so the layers cannot drift apart and
        // they stop with the base at a clamped end.
        layer.group->setX(prop_->x() * *layer.speed);
        if (repeated_ != Tiling::None) wrap(layer);
    }
}

void ParallaxScene::wrap(ParallaxLayer& layer) {
    // The layer scrolls only sideways, so a column of tiles stays covered top to bottom; only columns move round.
    if (layer.repeated != Tiling::Horizontal && layer.repeated != Tiling::Both) return;
    const std::size_t count = layer.columns.size();
    if (count < 2) return;
    const auto leftEdge = [&](std::size_t column) { return layer.group->x() + layer.columns[column].front()->x(); };
    const auto shift = [&](std::size_t column, double x) {
        for (const Ref<Image>& tile : layer.columns[column]) tile->setX(x);
    };
    const double screenRight = app_.state().screenFullW + 2 * marginX_;
    if (leftEdge(layer.leftMost) > -marginX_) {
        // The columns form a ring: with columns 0 to 3 in order, a gap at the left puts column 3
        // before column 0, leaving leftMost 3 and rightMost 2.
        shift(layer.rightMost, layer.columns[layer.leftMost].front()->x() - layer.width);
        layer.leftMost = layer.rightMost;
        layer.rightMost = layer.rightMost == 0 ? count - 1 : layer.rightMost - 1;
    } else if (leftEdge(layer.rightMost) + layer.width < screenRight) {
        shift(layer.leftMost, layer.columns[layer.rightMost].front()->x() + layer.width);
        layer.rightMost = layer.leftMost;
        layer.leftMost = layer.leftMost + 1 == count ? 0 : layer.leftMost + 1;
    }
}

}  // namespace plimble
