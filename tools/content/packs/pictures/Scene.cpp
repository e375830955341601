#include "content/packs/pictures/Scene.h"

namespace plimble::content {

namespace {

void addFigures(Key& key, const std::vector<SharedFigure>& figures) {
    for (const SharedFigure& figure : figures) key.add(figure->key);
}

void addLayer(Key& key, const Layer& layer) {
    key.add(layer.backdrop.key());
    for (const Scatter& scatter : layer.scatters) {
        key.add(scatter.count).add(scatter.foot.from).add(scatter.foot.to).add(scatter.size.from).add(scatter.size.to);
        addFigures(key, scatter.figures);
    }
}

}  // namespace

Key Scene::key() const {
    Key key = Key().add(seed).add(wash).add(zone).add(prominence);
    for (const auto& [place, band] : bands) key.add(static_cast<int>(place)).add(band.from).add(band.to);
    addLayer(key, sky);
    addLayer(key, setting);
    addFigures(key, cast);
    // The whole picture is the stage of most scenes, whose keys stay as they were before stages.
    if (stage != Stage{}) key.add(stage.across.from).add(stage.across.to).add(stage.top);
    return key;
}

}  // namespace plimble::content
