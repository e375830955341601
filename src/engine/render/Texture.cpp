#include "engine/render/Texture.h"

#include "engine/render/DrawList.h"

namespace plimble {

Texture::Texture(std::shared_ptr<TextureLedger> ledger, Size pixelSize, double density)
    : ledger_(std::move(ledger)), pixelSize_(pixelSize), density_(density) {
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

const Bitmap& Texture::decoded() {
    if (!pixels_) pixels_ = Bitmap::load(path_).value_or(Bitmap{});
    return *pixels_;
}

}  // namespace plimble
