#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {

class App;

/// How a layer repeats its picture to stay covered as the scene scrolls.
enum class Tiling { None, Horizontal, Vertical, Both };

struct ParallaxOptions {
    double width = 0, height = 0;
    std::optional<double> top, bottom;  ///< One of them, in content units.
    double left = 0;                    ///< From the visible screen's left edge.
    Tiling repeated = Tiling::None;
};

struct ParallaxLayerOptions {
    ImageFrame image;
    double width = 0, height = 0;
    std::optional<double> top;
    std::optional<double> bottom;  ///< From the top of the visible screen.
    double left = 0;               ///< From the scene's left edge.
    std::optional<double> speed;   ///< Of the base layer's offset that the layer follows; none never moves.
    Tiling repeated = Tiling::None;
};

/// One picture layer of a `ParallaxScene`: its first picture and, when it repeats, its tiles.
struct ParallaxLayer {
    Ref<Group> group;
    std::optional<double> speed;
    Tiling repeated = Tiling::None;
    double width = 0, height = 0;  ///< Of one tile.
    /// The columns of tiles, left to right and read round; each column is one tile unless the layer repeats down.
    std::vector<std::vector<Ref<Image>>> columns;
    std::size_t leftMost = 0, rightMost = 0;  ///< Columns.
};

/// A scene that scrolls sideways under the finger, in layers that follow at their own speeds. The base layer carries
/// what the game puts in and lies in front of every picture layer; each picture layer made later lies behind those
/// made before it. Its owner scrolls it with `move` and reads the scroll from `prop()->x()`.
class ParallaxScene : public Group {
public:
    ParallaxScene(Group& parent, App& app, const ParallaxOptions& options);

    /// A layer of one picture, behind all the layers made before it.
    const ParallaxLayer& newLayer(const ParallaxLayerOptions& options);
    /// Into the base layer, or the picture layer of that index, from 2 in the order of making.
    void insertObj(const Ref<>& object, std::optional<std::size_t> layer = {});
    /// Scrolls by `dx` within the scene's ends, unless it repeats; `dy` is ignored.
    void move(double dx, double dy = 0);

    const Ref<Group>& prop() const { return prop_; }
    const std::vector<ParallaxLayer>& layers() const { return layers_; }
    /// The leftmost scroll; the rightmost is 0.
    double scrollMin() const;

private:
    void addTiles(ParallaxLayer& layer, const ParallaxLayerOptions& options, Vec2 first);
    void wrap(ParallaxLayer& layer);

    App& app_;
    Ref<Group> prop_;
    Tiling repeated_;
    double marginX_;
    double xMin_, xMax_, yMax_;
    std::vector<ParallaxLayer> layers_;
};

}  // namespace plimble
