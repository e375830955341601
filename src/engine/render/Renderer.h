#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/motion/Time.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

namespace plimble {

class DrawList;
class Engine;
class Gpu;
class SharedFrame;
class Texture;

struct CaptureOptions {
    std::optional<Bounds> area;  ///< On the screen; by default the object's bounds.
    std::optional<int> width;    ///< In pixels; by default as many as the display would use.
    Color background = kTransparent;
};

/// The cost of the frame that was drawn last.
struct RenderStats {
    int drawCalls = 0;
    double pixelsDrawn = 0;  ///< Of the window: none if nothing has changed.
    std::size_t textureBytes = 0;
    Millis drawTime{};  ///< Real time, less the graphics driver's.
};

/// Draws the stage in the window, and any object into a bitmap. The graphics driver is started by the first of these.
///
/// A frame is drawn over the one before it, only where the two differ, in a window whose driver can keep its buffer;
/// there, what lies under all that changes is kept on a backdrop while it stays the same, and copied from it.
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();

    /// What shows where no object is; black at first.
    void setBackground(Color color);

    /// Draws the stage and shows it in the window, if there is one. Where nothing has changed, nothing is drawn or
    /// shown.
    void drawFrame();
    /// Draws the next frame whole, for a window whose pixels may have been lost.
    void forgetFrame();
    /// Headless, each frame is drawn whole on a texture of its own, unless this has it drawn over the last one as a
    /// window that keeps its buffer does.
    void setKeepsFrames(bool keeps) { keepsFrames_ = keeps; }
    const RenderStats& stats() const { return stats_; }

    /// The whole window, drawn afresh.
    Bitmap screenshot();
    /// What the frames drawn so far have left in the window, or on the texture that stands in for it; a screenshot
    /// where none is kept.
    Bitmap lastFrame();
    /// An object alone, as large and as turned as it is on the screen, even if it is hidden or lies outside the window.
    /// Empty for one that is removed or has no size. For a file: `capture(picture).encode(ImageFormat::Jpeg)`.
    Bitmap capture(const Ref<>& object, const CaptureOptions& options = {});

private:
    Gpu& gpu();
    DrawList recordStage();
    std::shared_ptr<Texture> drawStageOffscreen();
    /// Where the kept frame differs from the stage.
    std::span<const Bounds> damageBy(const DrawList& list);
    /// The window's, where the driver can read frames into it.
    SharedFrame* sharedFrame();
    /// What has changed of the kept frame.
    void show(SharedFrame& shared, std::span<const Bounds> areas);

    Engine& engine_;
    Color background_ = kBlack;
    RenderStats stats_;
    std::vector<Batch::Vertex> vertices_;  ///< The memory of the stage's largest batch, for the next frame.
    Damage damage_;
    Backdrop backdrop_;
    bool keepsFrames_ = false;
    std::shared_ptr<Texture> frame_;  ///< What a headless engine shows, if it keeps its frames.
    std::unique_ptr<Gpu> gpu_;
};

}  // namespace plimble
