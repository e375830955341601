#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "play/prizes/Prize.h"

namespace plimble {

/// A card with a prize under a wooden cover, which the child scratches off. Its origin is its centre.
class ScratchView : public Group {
public:
    ScratchView() = default;
    /// `onResult` is told when the cover has gone.
    ScratchView(Group& parent, PrizeItem prize, PrizeListener onResult);

private:
    void addPicture();
    void addPrize();
    void addCover();
    void reveal();

    PrizeItem prize_;
    PrizeListener onResult_;
    std::vector<Ref<>> handful_;
};

}  // namespace plimble
