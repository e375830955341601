#include "activities/picture/scratch/ActivityScratch.h"

#include "activities/picture/LevelPicture.h"

namespace plimble {

bool ActivityScratch::build() {
    addTableTop();
    const auto picture = LevelPicture::current(app());
    if (!picture) return false;

    const Ref<> image = picture->draw(app(), view());
    const ScratchCoverOptions options{
        .onGivingWay = [this] { tween(backControl(), {.alpha = 0, .time = 300ms, .delay = 500ms}); },
        .onGone = [this, image] { endLevel(image); }};
    cover_ = view()->add<ScratchCover>(drawFace(*picture), options).at(image->position());
    return true;
}

void ActivityScratch::begin() {
    if (!playLevelVoice()) cover_->promptSoon();
}

Ref<> ActivityScratch::drawFace(const LevelPicture& picture) {
    return app().assetLoader().NewImageRect(view(), "bgPreScene", picture.size);
}

Ref<> ActivityColorize::drawFace(const LevelPicture& picture) {
    const Ref<> copy = picture.draw(app(), view());
    copy->setFilter(Filter::grayscale());
    return copy;
}

}  // namespace plimble
