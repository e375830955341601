#pragma once

#include "engine/display/Group.h"
#include "home/playroom/Catalogue.h"

namespace plimble {

class App;

/// The item's picture, at scale 1.
Ref<> addPictureOf(const SaleItem& item, const Ref<Group>& parent);
/// Nothing for an item without a sound.
void playSoundOf(const SaleItem& item, App& app);

/// The blank card on which the playroom offers an item or a category.
inline constexpr Size kCardSize{240, 213};
Ref<> addBlankCard(const Ref<Group>& parent);

}  // namespace plimble
