/*
 * Calls the planner of each content stage in turn on one shared plan, so a planner can find there
 * only what the calls before it have added; an exception from one keeps the later ones from
 * running.
 */
#include "content/Stages.h"

#include "content/art/ArtStage.h"
#include "content/art/Emitters.h"
#include "content/boards/BoardsStage.h"
#include "content/fonts/FontStage.h"
#include "content/languages/LanguagesStage.h"
#include "content/letters/LettersStage.h"
#include "content/packs/PacksStage.h"
#include "content/sound/SoundStage.h"
#include "content/words/WordsStage.h"

namespace plimble::content {

void planAllStages(Plan& plan) {
    // A stage that takes another's outputs as inputs comes after it.
    planSound(plan);
    planArt(plan);
    planEmitters(plan);
    planFonts(plan);
    planLanguages(plan);
    planPacks(plan);
    planBoards(plan);
    planLetters(plan);
    planWords(plan);
}

}  // namespace plimble::content
