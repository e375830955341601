#pragma once

#include "engine/display/Group.h"
#include "engine/motion/Owner.h"

namespace plimble {

class App;

/// Moves that the sorting and spelling games make alike.
namespace wordGameMoves {

/// The back button's answer: a tap sound, a turn and a shrink and back again; then `clear`, and a moment later
/// `leave`.
void leaveByBackButton(App& app, Owner& owner, const Ref<>& button, Callback clear, Callback leave);

}  // namespace wordGameMoves
}  // namespace plimble
