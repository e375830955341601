#pragma once

#include <functional>
#include <string_view>

#include "app/consts/Enums.h"
#include "engine/display/Group.h"

namespace plimble {

class Text;

/// What lies over the garden: the cards of the shop's categories, the balance, and the arrow that slides both on and
/// off the screen. It is closed at first.
class RoomHud : public Group {
public:
    /// `title` is a string key, and names the clip that says it.
    using OnChosen = std::function<void(SaleCategory category, std::string_view title)>;

    RoomHud() = default;
    RoomHud(Group& parent, OnChosen onChosen);

    /// Opens or closes it, unless it is `busy`.
    void toggle();
    /// Closes it for good.
    void withdraw();
    bool isOpen() const { return open_; }
    bool busy() const { return busy_; }

    void setBalance(int stars);
    /// Fades the cards and the arrow, to make way for a shop, or back in.
    void showCategories(bool shown);
    /// After a resize.
    void layOut();

private:
    void addCategories(const OnChosen& onChosen);
    void addBalanceBox();
    void slide();
    Vec2 categoriesPlace() const;
    Vec2 balancePlace() const;

    Ref<Group> categories_, balanceBox_, balance_;
    Ref<> arrow_;
    Owner slide_{*this}, fade_{*this};
    bool open_ = false;
    bool busy_ = false;
};

}  // namespace plimble
