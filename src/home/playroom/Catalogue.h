#pragma once

#include <string_view>
#include <vector>

#include "app/consts/Enums.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Character;

/// A toy, a figure or a facility, in the one shape in which the shop and the garden handle them.
struct SaleItem {
    SaleCategory category = SaleCategory::Toys;
    std::string_view id;  ///< Its key in a profile.
    std::string_view imageName;
    int imageIndex = 1;
    int cost = 0;
    std::string_view name;   ///< A key of the string map "toys"; empty for none.
    std::string_view sound;  ///< In the sound folder "items"; empty for none.
    ToyMove move = ToyMove::horizontal;
    Vec2 place;  ///< Where a facility stands in the garden.
};

/// What the current child has and can have. A profile only counts the stars ever earned, so the balance is worked out
/// from what stands in the garden. A key that no table holds is ignored.
namespace catalogue {

std::vector<SaleItem> owned(const Character& character, SaleCategory category);
/// The rest, the cheapest first.
std::vector<SaleItem> forSale(const Character& character, SaleCategory category);
/// Whether the garden takes no more of that kind.
bool isFull(const Character& character, SaleCategory category);

/// The stars left to spend. A garden that costs more than the child has earned is emptied first.
int settleBalance(Character& character);

}  // namespace catalogue
}  // namespace plimble
