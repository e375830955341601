/*
 * Maps sound ids to file paths and loads the sounds on demand. The constructor fills assets_
 * through the add functions, which put folder, name and extension together. load looks an id up
 * there, lets replace read the file and store the result in cache_, and answers from the cache. An
 * id that was given to replace directly needs no row in the table.
 */
#include "media/sound/SoundTable.h"

#include <cctype>
#include <initializer_list>

#include "app/consts/Names.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace plimble {
namespace {

using Assets = SoundTable::Assets;
using Ids = std::initializer_list<const char*>;

// A second row with the same id overwrites the first.
void add(Assets& assets, const std::string& id, const std::string& stem) { assets[id] = stem + consts::audioExt; }

// The id is also the file's name: raptor in items/ becomes items/raptor plus the extension.
void addNamed(Assets& assets, const std::string& folder, Ids ids) {
    for (const char* id : ids) add(assets, id, folder + id);
}

// Both ends are included, and nothing is added when last is below first.
void addNumbered(Assets& assets, const std::string& id, const std::string& stem, int first, int last) {
    for (int n = first; n <= last; ++n) add(assets, id + std::to_string(n), stem + std::to_string(n));
}

void addEffects(Assets& assets) {
    // clang-format off
    addNamed(assets, "", {
        "jump", "bite", "select", "fireworks", "hehe", "pop", "treerustle", "cheer", "partPick", "partReturn",
        "partSnap", "draw", "draw1", "draw2", "bounce", "blup1", "blup2", "blup3", "eqPop", "conveyor", "blender",
        "punch", "punchMiss", "beep", "count", "coin", "appear", "hide", "scratchCard", "scratchMe", "trash", "tick",
        "ohoh1", "ohoh2", "bump", "timer", "invisible", "mess", "fly"});
    // clang-format on
    add(assets, "treasure", "treasure_found");
    // The id differs from the file's name here, so the row is written out.
    add(assets, "buttonSelect", "select2");
    addNamed(assets, "items/", {"zubo1", "zubo2", "zubo3", "raptor"});
}

void addSentences(Assets& assets) {
    // clang-format off
    addNamed(assets, "sentences/", {
        "howMuchIs", "FindThe", "WhereIsThe", "popAll", "plus", "letsCount", "howManyFruitsAreThere", "whichCardHas",
        "items", "whichNumberIs", "whichToyIs", "whichShapeIs", "WhatNext", "WhatMissing", "findMissingNumber",
        "WhatItemMissing", "whichToolIs", "item", "TouchAllThe", "minus", "oclock", "halfPast", "divide",
        "sweetsEqually", "TouchThe", "StacksTheBoxesInOrder", "orderNumbers", "orderThe", "bySize", "sweets",
        "toysText"});
    // These ids begin with a capital but their files with a small letter: Less is read from
    // sentences/less.
    const Ids withLowerCaseFiles = {
        "Less", "More", "Least", "Most", "Greater", "Greatest", "Smaller", "Smallest", "Bigger", "Biggest", "Larger",
        "Largest", "Longer", "Longest", "Shorter", "Shortest", "Taller", "Tallest", "WhatIsTheTime", "WhichClockShows"};
    // clang-format on
    for (const std::string id : withLowerCaseFiles) {
        add(assets, id, "sentences/" + (static_cast<char>(std::tolower(id.front())) + id.substr(1)));
    }
    add(assets, "introMessage", "sentences/iamzubo");
    add(assets, "altQ1", "sentences/heresAnotherOne");
    add(assets, "altQ2", "sentences/tryThisOne");
    add(assets, "altQ3", "sentences/howAboutNow");
    add(assets, "altQ4", "sentences/giveThisAShot");
    add(assets, "altQ5", "sentences/whyNotTryThis");
}

void addInstruments(Assets& assets) {
    const std::string folder = "musictime/";
    // clang-format off
    addNamed(assets, folder, {
        "sax_tune1", "sax_tune2", "xyl_drum1", "xyl_drum2", "followNotes", "drum", "keyboard", "piano", "saxophone",
        "xylophone", "guitar", "songs", "drum_blue", "drum_green", "drum_hihat1", "drum_hihat2", "drum_pink",
        "drum_purple", "drum_red", "drum_yellow"});
    // clang-format on
    const std::pair<const char*, int> series[] = {
        {"guitar_button", 6}, {"drum_button", 6}, {"piano_button", 4}, {"guitar", 8},
        {"piano", 8},         {"sax", 8},         {"xyl", 8}};
    // Each series counts from 1, so sax gives sax1 to sax8 in musictime/.
    for (const auto& [id, count] : series) addNumbered(assets, id, folder + id, 1, count);
}

}  // namespace

// The two counts set how many feedback rows there are, and a count of 0 adds none.
SoundTable::SoundTable(Engine& engine, int praiseCount, int encouragementCount) : engine_(engine) {
    addEffects(assets_);
    addSentences(assets_);
    addInstruments(assets_);
    add(assets_, "shapes", "shapes/shapes");
    // This series starts at 0: num0 is numbers/nm0, and num20 is numbers/nm20.
    addNumbered(assets_, "num", "numbers/nm", 0, 20);
    addNumbered(assets_, "abc", "abc/abc", 1, 26);
    addNumbered(assets_, "positiveFeedback", "feedback/fpos", 1, praiseCount);
    addNumbered(assets_, "negativeFeedback", "feedback/fneg", 1, encouragementCount);
}

Sound SoundTable::load(std::string_view id) {
    // loaded is also null after an attempt that failed, so such a file is tried again at each
    // call.
    if (const auto row = assets_.find(id); row != assets_.end() && !loaded(id)) {
        replace(id, File::resource(consts::soundDir + row->second));
    }
    // An item sound that did not load is in the cache too, and was reported then if it had to be.
    if (!cache_.contains(id)) engine_.reportMissing("can't find sound: " + std::string{id});
    return loaded(id);
}

// Null stands both for an id that was never loaded and for one whose load failed; load tells them
// apart with contains.
Sound SoundTable::loaded(std::string_view id) const {
    const auto found = cache_.find(id);
    return found == cache_.end() ? nullptr : found->second;
}

// The result is stored even when it is null, and takes the place of an earlier sound. The paths in
// assets_ stay as they are.
void SoundTable::replace(std::string_view id, const File& file) { cache_[std::string{id}] = loadFile(file); }

Sound SoundTable::loadFile(const File& file) const {
    Sound sound = engine_.audio().load(file);
    // For a file from another base folder, the null result is the only sign of failure here.
    if (!sound && file.base == BaseFolder::Resources) engine_.reportMissing(file.path);
    return sound;
}

}  // namespace plimble
