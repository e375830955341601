#pragma once

#include <string_view>

#include "engine/input/Touch.h"

namespace plimble {

/// A widget that has the keyboard to itself for a while; see `Input::holdKeys`.
class KeyHolder {
public:
    virtual void onKey(Key key) = 0;
    virtual void onText(std::string_view /*typed*/) {}

protected:
    ~KeyHolder() = default;
};

}  // namespace plimble
