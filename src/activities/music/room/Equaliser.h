#pragma once

#include <array>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/motion/Owner.h"
#include "engine/motion/Task.h"

namespace plimble {
class Random;
}

namespace plimble::music {

/// The bars on the piano's display, which jump with every note and every loop that starts on it. They are the
/// instrument's; their timers are a part of the scene's, and end with the equaliser too.
class Equaliser {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;

    /// `bars` column by column, each from the bottom; all of them are dark until it runs.
    Equaliser(Owner& scene, std::vector<Ref<>> bars);
    Equaliser(const Equaliser&) = delete;

    /// Lights a few bars of each column, drawn afresh, which rise from the bottom and fall from the top.
    void run(Random& random);

    bool isLit(int column, int row) const;

private:
    struct Bar {
        Ref<> image;
        Task lightUp;
        Task switchOff;  ///< While it is lit or about to light.
    };

    static void light(Bar& bar, int row, bool on);

    Owner timers_;
    std::vector<Bar> bars_;
};

}  // namespace plimble::music
