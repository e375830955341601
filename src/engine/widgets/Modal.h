#pragma once

#include <functional>

#include "engine/display/Group.h"
#include "engine/input/KeyHolder.h"

namespace plimble {

/// A group on the stage that dims the whole window, stays above all that the app shows, and takes every touch and key
/// until it is removed. Its origin is the centre of the screen.
class Modal : public Group, private KeyHolder {
public:
    Modal() = default;
    Modal(Group& stage, double dimming);

    void whenKeyPressed(std::function<void(Key)> listener) { keyListener_ = std::move(listener); }
    /// Adds a card of paper, which pops up. What is put into it is laid out around its centre.
    Ref<Group> addCard(Size size);

    Description describe() const override { return {.kind = "modal"}; }

protected:
    void onRemove() override;

private:
    void onKey(Key key) override;
    void stayOnTop();

    std::function<void(Key)> keyListener_;
};

}  // namespace plimble
