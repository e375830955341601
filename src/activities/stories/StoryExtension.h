#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "app/documents/StoryRecord.h"
#include "engine/display/Group.h"
#include "engine/motion/Owner.h"

namespace plimble {

class App;

/// Scripted actions that one story pack's objects play in place of the usual moves. The page makes it when the pack
/// names it, hands it its objects, and has it act for each object that is tapped or starts with the page.
class StoryExtension {
public:
    virtual ~StoryExtension() = default;
    /// A new page: what moves is started through `page`, so that leaving the page stops it all. `layer` holds the
    /// page's objects in their order, followed by the pictures that actions add.
    virtual void init(Owner& page, Ref<Group> layer) = 0;
    /// An object of the page, with its record, for the actions that address it or fly it.
    virtual void addObject(const Ref<>& object, const StoryObject& record) = 0;
    /// Has the object act as `actionEffect` of its record says. Nothing happens while it acts already, or for a name
    /// that is none of the extension's actions.
    virtual void performObjAction(const Ref<>& object) = 0;
    /// Whether the object is in the middle of an action, or is done acting for good.
    virtual bool isRunning(const Ref<>& object) const = 0;
};

namespace storyExtension {

/// The extension that a story names, from the app's own table; none for a name it does not hold, so that a downloaded
/// story never chooses code of its own.
std::unique_ptr<StoryExtension> make(App& app, std::string_view name);
/// The actions of the extension of that name; empty for an unknown one.
std::span<const std::string_view> actionsOf(std::string_view name);

}  // namespace storyExtension
}  // namespace plimble
