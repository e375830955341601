/*
 * Turns the stage into a list of batches and has the graphics driver draw it on a texture or in
 * the window. Where the last frame is kept, the list is first compared with it, and only the areas
 * that differ are drawn. Screenshots draw the whole stage on a texture of their own instead, and a
 * capture records one object alone. The stage's recordings share one vertex buffer, lent to the
 * list and taken back after drawing.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/SharedFrame.h"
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

/// A window has no transparency: what was erased from the stage is black there.
Bitmap opaque(Bitmap picture) {
    for (Pixel& pixel : picture.pixels()) pixel.a = Pixel::of(kBlack).a;
    return picture;
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

// Defined here, where `Gpu` is a complete type, as the `unique_ptr` to it needs.
Renderer::~Renderer() = default;

void Renderer::setBackground(Color color) {
    background_ = color;
    engine_.invalidate();
}

void Renderer::drawFrame() {
    const bool headless = engine_.window().headless();
    if (headless && !keepsFrames_) {
        drawStageOffscreen();
        stats_.pixelsDrawn = engine_.screen().pixels.width * engine_.screen().pixels.height;
        return gpu_->finish();
    }
    DrawList list = recordStage();
    SharedFrame* const shared = sharedFrame();
    // Headless, or shown through shared memory, the frame is kept on a texture.
    const bool onTexture = headless || shared;
    // A new texture holds nothing of the last frame, so the damage must forget that frame too, or
    // unchanged parts would stay blank.
    if (onTexture && (!frame_ || frame_->pixelSize() != list.target())) {
        frame_ = engine_.textures().blank(list.target());
        damage_.forget();
    }
    const bool keeps = onTexture || engine_.window().keepsFrames();
    // Empty areas mean two things: nothing has changed if the frame is kept, but the whole window
    // is to be drawn if it is not. Hence the early return below tests `keeps` as well.
    const std::span<const Bounds> areas = keeps ? damageBy(list) : std::span<const Bounds>{};
    stats_.drawCalls = 0;
    stats_.pixelsDrawn = keeps ? 0 : list.bounds().width() * list.bounds().height();
    // Two areas of 10 by 10 and 20 by 5 pixels count as 200.
    for (const Bounds& area : areas) stats_.pixelsDrawn += area.width() * area.height();
    if (keeps && areas.empty()) {
        vertices_ = list.takeVertices();
        return;
    }
    if (keeps) stats_.drawCalls = backdrop_.standIn(gpu(), engine_.textures(), list, damage_.batches(), areas);
    if (onTexture) {
        stats_.drawCalls += gpu().drawOn(*frame_, list, areas);
        vertices_ = list.takeVertices();
        if (shared) return show(*shared, areas);
        return gpu_->finish();
    }
    stats_.drawCalls += gpu().drawInWindow(list, areas);
    vertices_ = list.takeVertices();
    engine_.window().present();
}

SharedFrame* Renderer::sharedFrame() {
    SharedFrame* const shared = engine_.window().sharedFrame();
    // Without a shared frame the test ends before `gpu()`, so the driver is not started just to
    // ask.
    if (!shared || gpu().readsIntoMemory()) return shared;
    engine_.window().stopSharing();
    return nullptr;
}

void Renderer::show(SharedFrame& shared, std::span<const Bounds> areas) {
    const std::span<std::byte> rows = shared.rows(frame_->pixelSize());
    if (rows.empty()) {
        // The display no longer takes our memory: from the next frame on, the driver shows them.
        engine_.window().stopSharing();
        frame_.reset();
        return forgetFrame();
    }
    gpu().readInto(*frame_, areas, rows, shared.rowLength());
    shared.show(areas);
}

void Renderer::forgetFrame() {
    damage_.forget();
    engine_.invalidate();
}

// Leaves `frame_` and `damage_` alone, so the next frame is still compared with the last one
// drawn.
Bitmap Renderer::screenshot() {
    const TextureRef target = drawStageOffscreen();
    return opaque(gpu_->read(*target));
}

Bitmap Renderer::lastFrame() {
    if (!engine_.window().headless() && !engine_.window().sharedFrame())
        return opaque(gpu().readWindow(engine_.screen().pixels));
    return frame_ ? opaque(gpu().read(*frame_)) : screenshot();
}

Bitmap Renderer::capture(const Ref<>& object, const CaptureOptions& options) {
    const Bounds area = options.area.value_or(object->bounds());
    if (!object || area.empty()) return {};
    const double wanted = options.width ? *options.width / area.width() : engine_.screen().scale();
    // A width of 800 for an area of 400 by 4000 asks for a density of 2, but the longer side
    // limits it to 4096 / 4000 = 1.024, and the bitmap comes out about 410 wide.
    const double density = std::min(wanted, kLongestCaptureSide / std::max(area.width(), area.height()));

    const TextureRef target = engine_.textures().blank(area.size() * density);
    DrawList& list = target->drawing() = DrawList(target->pixelSize(), options.background);
    // The painter applies the object's own transform itself, so only the parent's is given here.
    // The parents' alpha, masks and clips play no part.
    const Transform toScreen = object->parent() ? object->parent()->screenTransform() : Transform{};
    Painter(engine_.textures(), list, Transform::mapping(area, list.bounds()) * toScreen).nodeEvenIfHidden(*object);
    gpu().drawPending(*target);
    return gpu_->read(*target);
}

// Makes the window's context current before the driver is created or used. Code that uses `gpu_`
// directly relies on an earlier call of this in the same operation.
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
    // Sets the time afresh, while `damageBy` adds to it, so the recording has to come first.
    stats_.drawTime = std::chrono::steady_clock::now() - start;
    stats_.textureBytes = engine_.textures().bytes();
    return list;
}

std::span<const Bounds> Renderer::damageBy(const DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Bounds>& areas = damage_.update(list);
    stats_.drawTime += std::chrono::steady_clock::now() - start;
    return areas;
}

std::shared_ptr<Texture> Renderer::drawStageOffscreen() {
    DrawList list = recordStage();
    TextureRef target = engine_.textures().blank(list.target());
    stats_.drawCalls = gpu().drawOn(*target, list);
    vertices_ = list.takeVertices();
    return target;
}

}  // namespace plimble
