#pragma once

#include <cstddef>
#include <string_view>

#include "engine/input/Touch.h"

namespace plimble {

/// A widget that has the keyboard to itself for a while; see `Input::holdKeys`.
class KeyHolder {
public:
    virtual void onKey(Key key) = 0;
    virtual void onText(std::string_view /*typed*/) {}
    /// What the input method has put together so far and not yet committed, with the caret's byte in it. It is
    /// committed by `onText`; an empty one ends the composition.
    virtual void onComposition(std::string_view /*text*/, std::size_t /*caret*/) {}

protected:
    ~KeyHolder() = default;
};

}  // namespace plimble
