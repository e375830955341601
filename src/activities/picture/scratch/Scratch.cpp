/*
 * Describes the two rubbing activities, which differ in class, scene name and pack type but show
 * the same level number.
 */
#include "activities/picture/scratch/Scratch.h"

#include "activities/picture/scratch/ActivityScratch.h"
#include "app/consts/SceneNames.h"

namespace plimble {
namespace {

/// A picture of the built-in pack.
constexpr int kShownLevel = 2;

}  // namespace

ActivityDescriptor scratch() {
    return describe<ActivityScratch>({.sceneName = consts::ScratchSceneName,
                                      .packTypes = {"Scratch"},
                                      .showcase = {{consts::ScratchSceneName, consts::DefaultPackName, kShownLevel}}});
}

// The class inherits its building and start from ActivityScratch, so a change to those reaches
// this activity as well.
ActivityDescriptor colourReveal() {
    return describe<ActivityColorize>(
        {.sceneName = consts::ColorizeSceneName,
         .packTypes = {"Colorize"},
         .showcase = {{consts::ColorizeSceneName, consts::DefaultPackName, kShownLevel}}});
}

}  // namespace plimble
