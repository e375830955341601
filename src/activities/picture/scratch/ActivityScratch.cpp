/*
 * Lays a cover over the finished picture and ends the level when the cover is gone. Both
 * activities share the building and the start; they differ only in drawFace(), which supplies the
 * cover's look.
 */
#include "activities/picture/scratch/ActivityScratch.h"

namespace plimble {

bool ActivityScratch::build(const LevelPicture& picture) {
    addTableTop();
    const Ref<> image = picture.draw(app(), view());
    addMount(image->size());
    const ScratchCoverOptions options{
        .onGivingWay = [this] { tween(backControl(), {.alpha = 0, .time = 300ms, .delay = 500ms}); },
        .onGone = [this, image] { endLevel(image); }};
    // Added after the picture, so it lies on top, and at the same position, so the two line up.
    cover_ = view()->add<ScratchCover>(drawFace(picture), options).at(image->position());
    return true;
}

void ActivityScratch::begin() {
    // The cover's prompt is wanted only when the level has no voice of its own to play.
    if (!playLevelVoice()) cover_->promptSoon();
}

Ref<> ActivityScratch::drawFace(const LevelPicture& picture) {
    // In its own blue, the card could not be told from the sky under it.
    constexpr Filter kViolet = Filter::duotone(Color::hex(0x4a0f8f), Color::hex(0xffd6ff));
    const Ref<> card = app().assetLoader().NewImageRect(view(), "bgPreScene", picture.size);
    card->setFilter(kViolet);
    return card;
}

Ref<> ActivityColorize::drawFace(const LevelPicture& picture) {
    const Ref<> copy = picture.draw(app(), view());
    copy->setFilter(Filter::grayscale());
    return copy;
}

}  // namespace plimble
