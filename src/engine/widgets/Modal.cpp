/*
 * Keeps a dialog in front of the app. The constructor dims the window, resizes the dimmer whenever
 * the window does and starts holding the keys, which `onRemove` gives back. In between, a task
 * moves the modal above newer siblings frame by frame.
 */
#include "engine/widgets/Modal.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr double kCardRadius = 32;
constexpr double kCardShadowDrop = 8;

}  // namespace

Modal::Modal(Group& stage, double dimming) : Group(stage) {
    setPosition(engine().screen().center());
    const auto dimmer = add<Rect>(engine().screen().visible().size(), Color::gray(0, dimming));
    engine().resized.connect(*this, [this, dimmer] { dimmer->setSize(engine().screen().visible().size()); });
    swallowInput();
    engine().input().holdKeys(*this);
    eachFrame([this] { stayOnTop(); });
}

Ref<Group> Modal::addCard(Size size) {
    const Ref<Group> card = add();
    card->add<RoundedRect>(size, kCardRadius, Color::gray(0, 0.22)).at(0, kCardShadowDrop);
    card->add<RoundedRect>(size, kCardRadius, theme::kPaper);
    card->tween({.scale = 0.9, .time = 180ms, .ease = Ease::OutBack, .from = true});
    return card;
}

// Moves what lies above to just below, in its order: from modal, a, b come a, modal, b and then a,
// b, modal. The count of children stays the same, so `above` still points at the next one. Other
// modals are passed over, so a later dialog stays above an earlier one.
void Modal::stayOnTop() {
    for (std::size_t above = *parent()->indexOf(this) + 1; above < parent()->children().size(); ++above) {
        const Ref<> sibling = parent()->children()[above];
        if (!sibling.as<Modal>()) parent()->insert(sibling, parent()->indexOf(this));
    }
}

void Modal::onKey(Key key) {
    // A copy, as the listener may remove this.
    if (const auto listener = keyListener_) listener(key);
}

void Modal::onRemove() {
    engine().input().releaseKeys(*this);
    keyListener_ = nullptr;
}

}  // namespace plimble
