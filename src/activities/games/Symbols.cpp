/*
 * Writes a board's values as text: the level's id chooses letters or numbers, and the shared
 * `colorOffset` shifts every colour alike, so that equal values on one board look the same.
 */
#include "activities/games/Symbols.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "play/host/HostedActivity.h"
#include "toolkit/Numerals.h"

namespace plimble {

Symbols Symbols::of(const LevelRange& level, int colorOffset) {
    return {level.id == "ABC" ? SeqMode::EnABC : SeqMode::Numbers, colorOffset};
}

Color Symbols::colorOf(int value) const { return gameColorOf(colorOffset + value); }

Ref<Text> Symbols::write(const Ref<Group>& parent, int value, TextParams params) const {
    App& app = App::of(*parent);
    params.color = colorOf(value);
    params.font = app.consts().gameFontName;
    return ui::newText(app, parent, utils::num2Text(value, mode), params);
}

}  // namespace plimble
