#pragma once

#include "app/consts/Activities.h"
#include "play/levels/PagedStrip.h"

namespace plimble {

class App;

namespace ItemSelectView {

/// A card for each activity of a type, in their order and nine to a page. A card has its activity's id.
Ref<PagedStrip> create(App& app, const Ref<Group>& parent, ActivityType type,
                       std::function<void(const ActivityEntry&)> onChosen);

}  // namespace ItemSelectView
}  // namespace plimble
