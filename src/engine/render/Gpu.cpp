/*
 * Carries out draw lists with OpenGL ES, on the window or on textures that have framebuffers. A
 * list's textures are prepared first, which may draw other lists in turn; then a bottom batch is
 * copied if it can be, and the rest is drawn area by area, leaving out what opaque rectangles
 * hide. Textures are found by their GL names in a table of framebuffers, and discarded ones wait
 * there as spares for targets of the same size. The GL context must be current throughout.
 */
#include "engine/render/Gpu.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
// After those, for the few calls of OpenGL ES 3 that are used where the driver offers them.
#include <GLES3/gl3.h>

#include "engine/render/Cover.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameHash.h"

namespace plimble {
namespace {

constexpr GLuint kWindow = 0;

// Drops any fraction, so the coordinates given to it should be whole already.
int whole(double number) { return static_cast<int>(number); }

/// From OpenGL ES 3 on, a driver copies between framebuffers, which a software one does as plain memory.
bool offersCopies() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    // A version such as "OpenGL ES 3.2" gives 3; text of another form, or none, counts as no
    // support.
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(name) != std::string_view::npos;
}

// Serves both ways, since swapping twice restores the order: for pixels read back as RGBA, and for
// uploads where the driver takes no BGRA.
Bitmap withRedAndBlueSwapped(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels()) std::swap(pixel.r, pixel.b);
    return bitmap;
}

/// All colours are premultiplied.
void setBlend(Blend blend) {
    // The first factor scales the new colour and the second what is there. In Normal, red at half
    // alpha is stored as 0.5, and over white gives 0.5 + 1 * (1 - 0.5) = 1 in red and 0.5 in green
    // and blue.
    switch (blend) {
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::DestinationIn: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

GLint toGl(Wrap wrap) {
    if (wrap == Wrap::Clamp) return GL_CLAMP_TO_EDGE;
    // MirrorDown comes out as mirrored, which suits only the vertical direction; the caller swaps
    // it for Repeat across.
    return wrap == Wrap::Repeat ? GL_REPEAT : GL_MIRRORED_REPEAT;
}

/// Where each pixel shows one texel whole, the nearest gives the same for about two thirds of the work.
void setFilter(bool mipmapped, bool filtered = true) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_NEAREST : (filtered ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered || mipmapped ? GL_LINEAR : GL_NEAREST);
}

/// It is left bound. The driver tells by the filter how much room to take.
GLuint createTexture(bool mipmapped) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    setFilter(mipmapped);
    return texture;
}

/// Within the scissor.
void clear(Color color) {
    // A level of 0.8 at alpha 0.5 is cleared to 0.4, and a level of 1 gives the alpha itself.
    const auto premultiplied = [&](double level) { return static_cast<float>(level * color.a); };
    glClearColor(premultiplied(color.r), premultiplied(color.g), premultiplied(color.b), premultiplied(1));
    glClear(GL_COLOR_BUFFER_BIT);
}

/// All that a batch samples; some may be null.
std::array<Texture*, 3> texturesOf(const Batch& batch) {
    const Material& material = batch.material;
    if (!material.effects) return {material.texture};
    return {material.texture, material.effects->mask.frame.texture.get(), material.effects->softLight.get()};
}

/// The opaque rectangles of a list's batches, each with the place of its batch, the last first.
std::vector<std::pair<std::size_t, Cover>> coversOf(const DrawList& list) {
    std::vector<std::pair<std::size_t, Cover>> covers;
    const std::vector<Batch>& batches = list.batches();
    // The covers point into the vertices of the list, which must stay unchanged for as long as
    // they are used.
    for (std::size_t i = batches.size(); i-- > 0;) {
        const Batch& batch = batches[i];
        if (!Cover::mayHide(batch)) continue;
        // Tries every triangle as a start, since rectangles need not begin at multiples of six
        // vertices.
        for (std::size_t first = 0; first + 2 < batch.vertices.size(); first += 3) {
            if (const std::optional<Cover> cover = Cover::at(batch, first)) covers.emplace_back(i, *cover);
        }
    }
    return covers;
}

/// The last batch that hides all of the area under an opaque rectangle: none before it need be drawn there.
std::size_t firstShown(const DrawList& list, std::span<const std::pair<std::size_t, Cover>> covers,
                       const Bounds& area) {
    for (const auto& [batch, cover] : covers) {
        // The covers run from the last batch to the first, so the first match leaves out the most.
        // Its own batch is still drawn.
        if (cover.hides(list.batches()[batch], area)) return batch;
    }
    return 0;
}

/// The runs of the batch's vertices whose pieces reach the area: the rest draw nothing there, though each of their
/// triangles would cost the driver its setting up.
std::vector<Gpu::Run> runsWithin(const Batch& batch, const Bounds& area) {
    std::vector<Gpu::Run> runs;
    const auto count = static_cast<GLint>(batch.vertices.size());
    // Without one start for each extent, the pieces cannot be told apart, so the batch is drawn
    // whole or not at all.
    if (batch.starts.size() != batch.extents.size()) {
        const auto reaches = [&](const Bounds& extent) { return extent.overlaps(area); };
        if (std::ranges::any_of(batch.extents, reaches)) runs.push_back({0, count});
        return runs;
    }
    for (std::size_t i = 0; i < batch.extents.size(); ++i) {
        if (!batch.extents[i].overlaps(area)) continue;
        const auto first = static_cast<GLint>(batch.starts[i]);
        const GLint end = i + 1 < batch.starts.size() ? static_cast<GLint>(batch.starts[i + 1]) : count;
        if (end <= first) continue;
        // Neighbouring pieces become one call. With starts 0, 6 and 12 among 18 vertices, reaching
        // all three gives one run of 18, and missing the middle one gives two runs of 6.
        if (!runs.empty() && runs.back().first + runs.back().count == first) {
            runs.back().count = end - runs.back().first;
        } else {
            runs.push_back({first, end - first});
        }
    }
    return runs;
}

}  // namespace

// The queries need a current context. Members are initialised in the order of their declaration,
// so takesBgra_ must be declared before readsBgra_, which uses it.
Gpu::Gpu(std::shared_ptr<TextureLedger> ledger)
    : ledger_(std::move(ledger)),
      takesBgra_(hasExtension("GL_EXT_texture_format_BGRA8888")),
      mipmapsAnySize_(hasExtension("GL_OES_texture_npot")),
      copiesFramebuffers_(offersCopies()),
      readsBgra_(takesBgra_ && hasExtension("GL_EXT_read_format_bgra")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);
    glDisable(GL_DITHER);
    // Enabled once for good: each batch then sets only the pointers.
    for (const auto attribute : {Shaders::kPosition, Shaders::kFraction, Shaders::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
}

int Gpu::drawInWindow(const DrawList& list, std::span<const Bounds> areas) { return draw(list, kWindow, areas); }

int Gpu::drawPending(Texture& target) {
    // Done even when there is nothing to draw, so that the texture has a handle to be sampled by.
    if (!target.handle_) giveFramebuffer(target);
    if (target.drawing().empty()) return 0;
    // The list is swapped for an empty one without a background, so later drawing adds to what the
    // target holds. When several batches sample the same texture, the calls after the first find
    // nothing pending and return 0.
    return drawOn(target, std::exchange(target.drawing(), DrawList(target.pixelSize(), std::nullopt)));
}

int Gpu::drawOn(Texture& target, const DrawList& list, std::span<const Bounds> areas) {
    if (!target.handle_) giveFramebuffer(target);
    if (list.empty()) return 0;
    // Only the base level is about to be drawn, which makes the smaller ones stale. The next
    // minified use generates them again.
    target.hasMipmaps_ = false;
    // As `Texture::contentKey` foretold it, where a list was hashed.
    const std::optional<std::uint64_t>& key = list.knownKey();
    // Nobody has asked for the list's key, so rather than hash all its vertices the texture gets a
    // key that no other has.
    if (!key) {
        target.contentKey_ = FrameHash::unique();
    } else {
        // With a background the list alone decides the pixels. Without one they also depend on
        // what was there, so the old key is hashed together with the list's.
        target.contentKey_ = list.background() ? *key : FrameHash{target.contentKey_}.add(*key).value();
    }
    return draw(list, framebuffers_.at(target.handle_).handle, areas);
}

Bitmap Gpu::read(const Texture& target) {
    Bitmap bitmap(whole(target.pixelSize().width), whole(target.pixelSize().height));
    // The target must have been given a framebuffer before, or the lookup throws. Its rows already
    // run from the top, so none are turned over.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_.at(target.handle_).handle);
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return withRedAndBlueSwapped(std::move(bitmap));
}

Bitmap Gpu::readWindow(Size size) {
    Bitmap rows(whole(size.width), whole(size.height));
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    glReadPixels(0, 0, rows.width(), rows.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.pixels().data());
    Bitmap bitmap(rows.width(), rows.height());
    const auto row = [width = rows.width()](std::span<Pixel> pixels, int y) {
        return pixels.subspan(static_cast<std::size_t>(y * width), static_cast<std::size_t>(width));
    };
    // GL gives the window's bottom row first: of three rows, the last one read becomes row 0.
    for (int y = 0; y < rows.height(); ++y)
        std::ranges::copy(row(rows.pixels(), rows.height() - 1 - y), row(bitmap.pixels(), y).begin());
    return withRedAndBlueSwapped(std::move(bitmap));
}

void Gpu::readInto(const Texture& target, std::span<const Bounds> areas, std::span<std::byte> rows, int rowLength) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_.at(target.handle_).handle);
    // Counted in pixels, not bytes. It lets each area land in its place within the rows of the
    // larger picture.
    glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    const Bounds all = Bounds::at({}, target.pixelSize());
    for (const Bounds& area : areas) {
        const Bounds box = area.intersected(all);
        if (box.empty()) continue;
        // Byte offsets at four bytes a pixel. With rows of 100, a box at left 10 and top 2, 20
        // wide and 3 high, starts at (200 + 10) * 4 = 840 and ends at 840 + (200 + 20) * 4 = 1720.
        const auto first = (static_cast<std::size_t>(box.top) * rowLength + static_cast<std::size_t>(box.left)) * 4;
        const auto last =
            first +
            ((static_cast<std::size_t>(box.height()) - 1) * rowLength + static_cast<std::size_t>(box.width())) * 4;
        // An area that would run past the end of the memory is left out, and the others are still
        // read.
        if (last > rows.size()) continue;
        glReadPixels(whole(box.left), whole(box.top), whole(box.width()), whole(box.height()), GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, rows.subspan(first).data());
    }
    // This is state of the context, and the other reads expect their rows packed without gaps.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

void Gpu::finish() const { glFinish(); }

void Gpu::collect() {
    // Spares that no target took since the last call are deleted before new ones are added, so
    // each one stays on offer from one call to the next. The other order would delete them at
    // once.
    for (const Framebuffer& unwanted : std::exchange(spare_, {})) {
        glDeleteFramebuffers(1, &unwanted.handle);
        glDeleteTextures(1, &unwanted.texture);
    }
    for (const GLuint texture : std::exchange(ledger_->discarded, {})) {
        // Taking the entry out also keeps a later texture, to which GL may give the same name,
        // from being taken for one with a framebuffer.
        if (const auto entry = framebuffers_.extract(texture)) {
            spare_.push_back(entry.mapped());
        } else {
            glDeleteTextures(1, &texture);
        }
    }
}

int Gpu::draw(const DrawList& list, unsigned framebuffer, std::span<const Bounds> areas) {
    // Must come before the framebuffer is bound, as drawing the pending textures binds others and
    // sets their viewports.
    int calls = prepare(list, areas);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, whole(list.target().width), whole(list.target().height));
    glEnable(GL_SCISSOR_TEST);
    // A window's rows count from the bottom, and a texture's from the top.
    const auto scissor = [&](const Bounds& box) {
        // In a window 600 high, a box whose bottom is at 100 starts at row 500.
        const double firstRow = framebuffer == kWindow ? list.target().height - box.bottom : box.top;
        glScissor(whole(box.left), whole(firstRow), whole(box.width()), whole(box.height()));
    };
    // The top of the list goes to 1 in a window and to -1 in a texture, whose first row is thus
    // its top one.
    const double up = framebuffer == kWindow ? 1 : -1;
    const Transform toClipSpace = Transform::mapping(list.bounds(), {-1, up, 1, -up});

    const Bounds all = list.bounds();
    // No areas means the whole target, as one area.
    const std::span<const Bounds> drawn = areas.empty() ? std::span{&all, 1} : areas;
    // A copied bottom goes into every area at once, before anything is drawn over it, and leaves nothing to clear.
    std::size_t bottom = 0;
    // Asked after the preparation, which may only then have given the texture its framebuffer.
    // Only the first batch can be copied, since a copy replaces what lies under it.
    if (!list.batches().empty() && canCopy(list.batches().front())) {
        calls += copy(list.batches().front(), framebuffer, list.target(), drawn);
        bottom = 1;
    }
    const auto covers = coversOf(list);
    for (const Bounds& area : drawn) {
        // If batch 3 hides the area, batches 0 to 2 are skipped, and so is the clearing below. A
        // copied bottom likewise makes it start from 1 at least.
        const std::size_t first = std::max(firstShown(list, covers, area), bottom);
        if (list.background() && first == 0) {
            scissor(area);
            clear(*list.background());
        }
        for (const Batch& batch : std::span{list.batches()}.subspan(first)) {
            if (areas.empty()) {
                scissor(batch.material.clip);
                calls += draw(batch, toClipSpace, {});
                continue;
            }
            const Bounds clip = batch.material.clip.intersected(area);
            if (clip.empty()) continue;
            const std::vector<Run> runs = runsWithin(batch, area);
            // Needed for more than speed: the call below takes an empty set of runs to mean all
            // the vertices.
            if (runs.empty()) continue;
            scissor(clip);
            calls += draw(batch, toClipSpace, runs);
        }
    }
    return calls;
}

bool Gpu::canCopy(const Batch& batch) const {
    // The flag is tested before the texture is looked at. A texture that was only uploaded has no
    // framebuffer to copy from.
    return copiesFramebuffers_ && batch.copies && framebuffers_.contains(batch.material.texture->handle_);
}

int Gpu::copy(const Batch& batch, unsigned framebuffer, Size target, std::span<const Bounds> areas) {
    int calls = 0;
    // A copy heeds the scissor, and is as quick as plain memory only without it.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_.at(batch.material.texture->handle_).handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    for (const Bounds& area : areas) {
        const Bounds box = area.intersected(batch.material.clip);
        if (box.empty()) continue;
        const int left = whole(box.left), right = whole(box.right), top = whole(box.top), bottom = whole(box.bottom);
        // Into a window, whose rows count from the bottom, the rows are turned over.
        const int height = whole(target.height);
        // In a window 600 high, rows 100 to 150 go to 500 down to 450. Giving the ends in falling
        // order is what makes the copy turn the rows over.
        const int toTop = framebuffer == kWindow ? height - top : top;
        const int toBottom = framebuffer == kWindow ? height - bottom : bottom;
        glBlitFramebuffer(left, top, right, bottom, left, toTop, right, toBottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        ++calls;
    }
    // This binds the target for both reading and drawing again, and the draws that follow rely on
    // the scissor.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    return calls;
}

int Gpu::draw(const Batch& batch, const Transform& toClipSpace, std::span<const Run> runs) {
    const Material& material = batch.material;
    shaders_.use(batch, toClipSpace);
    if (material.effects) {
        bind(Shaders::kMask, material.effects->mask.frame.texture.get(), Wrap::Clamp, batch.minified);
        bind(Shaders::kSoftLight, material.effects->softLight.get(), Wrap::Clamp, batch.minified);
    }
    bind(Shaders::kPicture, material.texture, material.wrap, batch.minified, batch.filtered);

    // Where every vertex and the texture are opaque, blending would give the new colour anyway, so
    // what is there need not be read.
    if (!batch.translucent && material.opaque()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        setBlend(material.blend);
    }

    // The attributes point straight into the batch's own memory, with no buffer object bound. The
    // batch must have at least one vertex, and its memory must stay put until the calls below
    // return.
    const Batch::Vertex& first = batch.vertices.front();
    glVertexAttribPointer(Shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(Shaders::kFraction, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(Shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    if (runs.empty()) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
        return 1;
    }
    for (const Run& run : runs) glDrawArrays(GL_TRIANGLES, run.first, run.count);
    return static_cast<int>(runs.size());
}

/// Layers and canvases are drawn first, so that the list's own target is drawn in one go: those that are to be seen.
int Gpu::prepare(const DrawList& list, std::span<const Bounds> areas) {
    const auto seen = [areas](const Batch& batch) {
        return areas.empty() || std::ranges::any_of(areas, [&](const Bounds& area) {
                   return std::ranges::any_of(batch.extents,
                                              [&](const Bounds& extent) { return extent.overlaps(area); });
               });
    };
    // Each picture is listed once, however many batches share it, so that all of them are decoded
    // together before the uploads begin.
    std::vector<Texture*> unread;
    for (const Batch& batch : list.batches()) {
        if (!seen(batch)) continue;
        for (Texture* texture : texturesOf(batch)) {
            if (texture && !texture->handle_ && !texture->pixels_ && !std::ranges::count(unread, texture))
                unread.push_back(texture);
        }
    }
    Texture::decodeTogether(unread);

    int calls = 0;
    for (const Batch& batch : list.batches()) {
        if (!seen(batch)) continue;
        for (Texture* texture : texturesOf(batch)) {
            if (!texture) continue;
            // Tested before the handle, since a texture drawn earlier may have more pending. The
            // call comes back here for that texture's own list, so the innermost layers are drawn
            // first.
            if (texture->drawing_) {
                calls += drawPending(*texture);
            } else if (!texture->handle_) {
                // If a later batch is the first to show it minified, the mipmaps are generated
                // when it is bound.
                upload(*texture, batch.minified && mipmapsAnySize_);
            }
        }
    }
    return calls;
}

void Gpu::upload(Texture& texture, bool withMipmaps) {
    texture.opaque();  // Settled while the pixels are at hand.
    const Bitmap* source = &texture.decoded();
    Bitmap converted;
    // An empty picture becomes one pixel each way. A large one is limited on each side separately:
    // with a limit of 4096, 5000 by 1000 becomes 4096 by 1000. Vertices address textures in
    // fractions, so they still fit.
    if (source->empty() || std::max(source->width(), source->height()) > largestTexture_) {
        converted = source->resized(std::clamp(source->width(), 1, largestTexture_),
                                    std::clamp(source->height(), 1, largestTexture_));
        source = &converted;
    }
    if (!takesBgra_) {
        converted = withRedAndBlueSwapped(*source);
        source = &converted;
    }
    texture.handle_ = createTexture(withMipmaps);
    setLevel(0, source->size(), source->pixels().data());
    // A software driver takes several times as long over these, and compiles code for them first.
    for (int level = 1; withMipmaps && source->pixels().size() > 1; ++level) {
        converted = source->halved();
        source = &converted;
        setLevel(level, source->size(), source->pixels().data());
    }
    texture.hasMipmaps_ = withMipmaps;
    // Comes last, because the source may point at these pixels until the levels are set.
    if (!texture.keepsPixels_) texture.pixels_.reset();
}

void Gpu::setLevel(int level, Size size, const Pixel* pixels) const {
    // OpenGL ES 2 wants the same format for the storage and for the data. Null pixels reserve the
    // room without filling it.
    const GLint format = takesBgra_ ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, level, format, whole(size.width), whole(size.height), 0, format, GL_UNSIGNED_BYTE,
                 pixels);
}

void Gpu::giveFramebuffer(Texture& target) {
    Framebuffer framebuffer{.size = target.pixelSize()};
    // Only a spare of exactly the same size will do, and it saves creating both the texture and
    // its framebuffer.
    if (const auto spare = std::ranges::find(spare_, framebuffer.size, &Framebuffer::size); spare != spare_.end()) {
        framebuffer = *spare;
        spare_.erase(spare);
    } else {
        framebuffer.texture = createTexture(/*mipmapped=*/false);
        setLevel(0, framebuffer.size, nullptr);
        glGenFramebuffers(1, &framebuffer.handle);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.handle);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, framebuffer.texture, 0);
    }
    target.handle_ = framebuffer.texture;
    // Filed under the texture's name, by which drawing, reading, copying and collecting find it.
    framebuffers_[framebuffer.texture] = framebuffer;
}

void Gpu::bind(Shaders::Unit unit, Texture* texture, Wrap wrap, bool minified, bool filtered) const {
    if (!texture) return;
    const bool mipmapped = minified && mipmapsAnySize_;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture->handle_);
    // The flag is set as it is read, so the levels are generated once and not again until the
    // texture is next drawn on.
    if (mipmapped && !std::exchange(texture->hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    // Filter and wrap belong to the texture, not to the unit, and batches that share it may want
    // different ones, so they are set at each use.
    setFilter(mipmapped, filtered);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(wrap == Wrap::MirrorDown ? Wrap::Repeat : wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(wrap));
}

}  // namespace plimble
