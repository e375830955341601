#pragma once

#include "engine/display/Group.h"
#include "home/playroom/Catalogue.h"

namespace plimble {

class UiButton;

/// One offer of the star shop: the item's picture and name, its price, and the button that gets it.
class ShopCard : public Group {
public:
    ShopCard() = default;
    /// The picture of an item without a name fills the room that this leaves, whatever `thumbScale` is.
    ShopCard(Group& parent, const SaleItem& item, double thumbScale);

    const SaleItem& item() const { return item_; }
    double pictureScale() const { return picture_->xScale(); }
    void whenChosen(Callback action);
    /// Enables the button if so many stars pay for the item.
    void setBalance(int balance);
    /// The card jumps and falls away in a burst of stars, and leaves the picture hovering at its centre.
    Sequence releaseItem(Owner& owner);

private:
    void addPicture(double thumbScale);
    void addName();
    void addPrice();

    SaleItem item_;
    Ref<Group> board_;  ///< All but the picture.
    Ref<> picture_;
    Ref<UiButton> button_;
};

}  // namespace plimble
