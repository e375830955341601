#pragma once

#include <functional>
#include <vector>

#include "engine/display/Group.h"

namespace plimble {

class PagedStrip;
class PhotoCard;

struct ProfileViewOptions {
    double centerY = 0;
    int rows = 1;
    int cols = 3;
    bool allowRemove = false;
    std::function<void(int position)> onSelect;
};

/// A card for each child, on pages that turn with a swipe. Positions count from 1, as in the list of profiles. One card
/// is selected, at first the current child's; selecting another does not make that child current.
class ProfileView : public Group {
public:
    ProfileView();
    ProfileView(Group& parent, ProfileViewOptions options);
    ~ProfileView() override;

    /// Gives the profile that was appended last its card.
    void addNewest();
    /// Fills the selected card again.
    void update();
    /// Removes the profile too, unless it is the only one.
    void removeProfile(int position);

private:
    struct Card {
        Ref<Group> item;      ///< Moves and fades.
        Ref<PhotoCard> face;  ///< Grows when it is selected.
    };

    void addCard();
    void fill(int position);
    void closeRanks();
    void select(int position);
    void highlight(int position, Millis time);
    /// 0 for a card that is fading away.
    int positionOf(const Node& face) const;
    Vec2 placeOf(int position) const;
    int pageOf(int position) const;
    int cardCount() const { return static_cast<int>(cards_.size()); }

    ProfileViewOptions options_;
    Ref<PagedStrip> strip_;
    std::vector<Card> cards_;
    int selected_ = 1;
    Task announcement_;
};

}  // namespace plimble
