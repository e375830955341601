#pragma once

#include <chrono>

#include "engine/display/Group.h"

namespace plimble {

class Text;

/// Shows the frame rate and the memory in use at the top of the screen: `engine.stage()->add<PerformanceMeter>()`.
class PerformanceMeter : public Group {
public:
    PerformanceMeter() = default;
    explicit PerformanceMeter(Group& parent);

private:
    void report();

    Ref<Text> label_;
    int frames_ = 0;
    std::chrono::steady_clock::time_point since_;
};

}  // namespace plimble
