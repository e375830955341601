#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"

namespace plimble {

/// All in screen coordinates.
struct StripLayout {
    Bounds band;           ///< Where a swipe may start between the items.
    double pageWidth = 0;  ///< How far the items move at a turn.
    int pageCount = 1;
    double dotsY = 0;
    Color dotColor;
    bool dotForOnePage = false;
    std::optional<double> entryOffset;  ///< How far right of their places the items start: half a screen by default.
};

/// How many pages it takes to hold so many items.
constexpr int pagesFor(int items, int itemsPerPage) { return (items + itemsPerPage - 1) / itemsPerPage; }

/// Items that stand side by side on pages, over a row of page dots. A swipe turns the page, and a shorter touch is a
/// tap on the item where it began. It is hidden until `Show`, and its parent must lie at the origin.
class PagedStrip : public Group {
public:
    PagedStrip() = default;
    PagedStrip(Group& parent, const StripLayout& layout);

    /// An empty item to be filled. `place` is where it stands while page 1 shows: beyond the screen for a later page.
    Ref<Group> addItem(Vec2 place, Callback onTap = {});

    /// The items glide in from the right, to the current page.
    void Show();
    /// Slides there without a sound. Pages count from 1.
    void turnTo(int page);
    /// For items that come and go. From a page that is no more, it slides to the last.
    void setPageCount(int count);
    int page() const { return page_; }

private:
    void addDots();
    void listen(const Ref<>& object, Callback onTap);
    void swipe(int pages);

    StripLayout layout_;
    int page_ = 1;
    Ref<Group> items_;
    Ref<Group> dots_;
    std::vector<Ref<>> highlights_;
    Owner slide_{*this};
};

}  // namespace plimble
