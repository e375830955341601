#pragma once

#include <functional>
#include <optional>

#include "engine/display/Group.h"

namespace plimble {

struct ScrollViewOptions {
    Size size;
    std::optional<double> scrollHeight;  ///< Down to the lowest of the content when absent.
    double padding = 0;                  ///< Kept free above and below the content.
    bool bounces = true;                 ///< Lets the content be pulled past its ends, to spring back.
    Color background = kTransparent;
    /// The finger that the view was following has lifted.
    std::function<void(const Touch&)> onRelease;
};

/// A window onto taller content, which follows a finger up and down and glides on. It is placed by its centre, like
/// any container; things go into `content()`, whose origin is the top-left corner.
///
/// The content gets touches first. Once a finger has clearly moved up or down the view takes it over: what had it is
/// told that the touch was cancelled, and no tap follows.
class ScrollView : public Container {
public:
    ScrollView() = default;
    ScrollView(Group& parent, ScrollViewOptions options);

    const Ref<Group>& content() const { return content_; }
    void setScrollHeight(double height);

    /// How far the content has been scrolled: 0 at the top, `maxOffset` at the bottom.
    double offset() const { return offset_; }
    double maxOffset() const;
    /// Stays within the ends. A finger interrupts it.
    void scrollTo(double offset, Millis time = {}, Ease ease = Ease::InOutQuad);

    Description describe() const override { return {.kind = "scrollView"}; }

private:
    /// The finger that is down on the view.
    struct Grip {
        int finger = 0;
        double lastY = 0;
        double pulledTo = 0;  ///< The offset if the ends did not hold it back.
    };

    void watch(const Touch& touch);
    bool isMine(const Touch& touch) const;
    void grab(const Touch& touch);
    bool follow(const Touch& touch);
    void release(const Touch& touch);
    void glide();
    void setOffset(double offset);
    void showScrollBar();
    double withinEnds(double offset) const;

    ScrollViewOptions options_;
    Ref<Group> content_;
    Ref<> scrollBar_;
    double offset_ = 0;
    double velocity_ = 0;  ///< Units a second.
    std::optional<Grip> grip_;
    Task motion_;
};

}  // namespace plimble
