#include "engine/render/Texture.h"

#include "engine/render/DrawList.h"
#include "engine/render/FrameHash.h"
#include "engine/render/Together.h"

namespace plimble {

Texture::Texture(std::shared_ptr<TextureLedger> ledger, Size pixelSize, double density)
    : ledger_(std::move(ledger)), pixelSize_(pixelSize), density_(density), contentKey_(FrameHash::unique()) {
    ledger_->bytes += bytes();
}

Texture::~Texture() {
    ledger_->bytes -= bytes();
    if (handle_) ledger_->discarded.push_back(handle_);
}

const Bitmap& Texture::pixels() {
    keepsPixels_ = true;
    return decoded();
}

bool Texture::opaque() {
    if (!opaque_) opaque_ = decoded().opaque();
    return *opaque_;
}

DrawList& Texture::drawing() { return *drawing_; }

std::uint64_t Texture::contentKey() {
    if (!drawing_ || drawing_->empty()) return contentKey_;
    return drawing_->background() ? drawing_->contentKey() : FrameHash{contentKey_}.add(drawing_->contentKey()).value();
}

void Texture::decodeTogether(std::span<Texture* const> textures) {
    shareAmongThreads(textures.size(), [textures](std::size_t i) { textures[i]->decoded(); });
}

const Bitmap& Texture::decoded() {
    if (!pixels_) pixels_ = Bitmap::load(path_).value_or(Bitmap{});
    return *pixels_;
}

}  // namespace plimble
