#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Window.h"
#include "engine/display/Group.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"
#include "engine/render/Textures.h"

namespace plimble {
namespace {

/// What every graphics driver of today can draw on.
constexpr double kLongestCaptureSide = 4096;

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

void Renderer::setBackground(Color color) {
    background_ = color;
    engine_.invalidate();
}

void Renderer::drawFrame() {
    if (engine_.window().headless()) {
        drawStageOffscreen();
        return gpu_->finish();
    }
    DrawList list = recordStage();
    stats_.drawCalls = gpu().drawInWindow(list);
    vertices_ = list.takeVertices();
    engine_.window().present();
}

Bitmap Renderer::screenshot() {
    const TextureRef target = drawStageOffscreen();
    Bitmap picture = gpu_->read(*target);
    // A window has no transparency: what was erased from the stage is black there.
    for (Pixel& pixel : picture.pixels()) pixel.a = Pixel::of(kBlack).a;
    return picture;
}

Bitmap Renderer::capture(const Ref<>& object, const CaptureOptions& options) {
    const Bounds area = options.area.value_or(object->bounds());
    if (!object || area.empty()) return {};
    const double wanted = options.width ? *options.width / area.width() : engine_.screen().scale();
    const double density = std::min(wanted, kLongestCaptureSide / std::max(area.width(), area.height()));

    const TextureRef target = engine_.textures().blank(area.size() * density);
    DrawList& list = target->drawing() = DrawList(target->pixelSize(), options.background);
    const Transform toScreen = object->parent() ? object->parent()->screenTransform() : Transform{};
    Painter(engine_.textures(), list, Transform::mapping(area, list.bounds()) * toScreen).nodeEvenIfHidden(*object);
    gpu().drawPending(*target);
    return gpu_->read(*target);
}

Gpu& Renderer::gpu() {
    engine_.window().makeCurrent();
    if (!gpu_) gpu_ = std::make_unique<Gpu>(engine_.textures().ledger());
    gpu_->collect();
    return *gpu_;
}

DrawList Renderer::recordStage() {
    const auto start = std::chrono::steady_clock::now();
    DrawList list(engine_.screen().pixels, background_);
    list.reuse(std::move(vertices_));
    Painter(engine_.textures(), list, Transform::mapping(engine_.screen().visible(), list.bounds()))
        .node(*engine_.stage());
    stats_.drawTime = std::chrono::steady_clock::now() - start;
    stats_.textureBytes = engine_.textures().bytes();
    return list;
}

std::shared_ptr<Texture> Renderer::drawStageOffscreen() {
    DrawList list = recordStage();
    TextureRef target = engine_.textures().blank(list.target());
    stats_.drawCalls = gpu().drawOn(*target, list);
    vertices_ = list.takeVertices();
    return target;
}

}  // namespace plimble
