#pragma once

#include "activities/picture/LevelPicture.h"
#include "activities/picture/PictureActivity.h"
#include "play/scratch/ScratchCover.h"

namespace plimble {

/// The picture lies under a card, which the child rubs off.
class ActivityScratch : public LevelActivity<LevelPicture, PictureActivity> {
public:
    using LevelActivity::LevelActivity;

protected:
    /// What the cover looks like, at the picture's size.
    virtual Ref<> drawFace(const LevelPicture& picture);

private:
    bool build(const LevelPicture& picture) override;
    void begin() override;

    Ref<ScratchCover> cover_;
};

/// The cover is the picture itself in grey, so rubbing brings the colour back.
class ActivityColorize : public ActivityScratch {
public:
    using ActivityScratch::ActivityScratch;

private:
    Ref<> drawFace(const LevelPicture& picture) override;
};

}  // namespace plimble
