#pragma once

#include "app/consts/Activities.h"
#include "app/consts/Enums.h"
#include "toolkit/Texts.h"

namespace plimble {

/// How one board writes its values: as numbers or as letters, and in which colours.
struct Symbols {
    SeqMode mode = SeqMode::Numbers;
    int colorOffset = 0;

    static Symbols of(const LevelRange& level, int colorOffset = 0);

    Color colorOf(int value) const;
    /// The value in its colour and in the games' font.
    Ref<Text> write(const Ref<Group>& parent, int value, TextParams params) const;
};

}  // namespace plimble
