#pragma once

#include "play/levels/LevelSelectView.h"

namespace plimble {

class App;

/// A story pack's level page: its title, and the choice between having the story read aloud and reading it alone.
/// Either starts the story at its first page.
namespace StoryItemSelectView {

/// An empty group: the title and the buttons go straight into the parent.
Ref<Group> create(App& app, const LevelViewParams& params);

}  // namespace StoryItemSelectView

LevelSelectView storyItemSelectView();

}  // namespace plimble
