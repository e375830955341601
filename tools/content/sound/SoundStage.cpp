/*
 * Plans one job for each text file in the sound source folders. A reader parses the file at once
 * into a `Batch`, so the output names are known, and mistakes in the text surface, while planning.
 * The costly part waits in `make`, which runs only when the job does. `planFolder` is the same for
 * all four folders; only the reader passed to it differs.
 */
#include "content/sound/SoundStage.h"

#include "content/core/Plan.h"
#include "content/sound/Arrangement.h"
#include "content/sound/Effect.h"
#include "content/sound/Mp3.h"
#include "content/sound/Script.h"
#include "content/sound/Speech.h"

namespace plimble::content {
namespace {

/// The sounds of one source: their paths under res/sound/ without the extension, and how to make them, in that order.
struct Batch {
    std::vector<std::string> names;
    std::function<std::vector<Sound>()> make;
};

Batch scoreBatch(const Source& source) {
    return {{"music/" + fs::path(source.name).stem().string()},
            [score = parseScore(source)] { return std::vector{record(score)}; }};
}

/// A loop is named as the pad that starts it, and lies beside the instruments' notes.
Batch loopBatch(const Source& source) {
    return {{"musictime/" + fs::path(source.name).stem().string()},
            [score = parseScore(source)] { return std::vector{recordLoop(score)}; }};
}

Batch scriptBatch(const Source& source) {
    std::vector<std::string> names;
    std::vector<Phrase> phrases;
    // Names and phrases grow together, so that a name and its sound end up at the same index.
    for (const ScriptLine& line : parseScript(source)) {
        names.push_back(line.name);
        phrases.push_back(line.phrase);
    }
    // The phrases are captured by value because the locals are gone by the time this runs. All of
    // them go to `speak` in one call, which starts its program once for the whole script.
    return {names, [phrases] { return speak(phrases); }};
}

Batch recipeBatch(const Source& source) {
    const std::vector<Recipe> recipes = parseRecipes(source);
    std::vector<std::string> names;
    for (const Recipe& recipe : recipes) names.push_back(recipe.name);
    return {names, [recipes] { return makeEffects(recipes); }};
}

void planFolder(Plan& plan, const std::string& folder, Batch (*read)(const Source&)) {
    const Key code = plan.code("sound");
    for (const fs::path& file : filesUnder(plan.folders().sources / "sound" / folder, ".txt")) {
        const Source source{plan.nameOf(file), readFile(file)};
        const Batch batch = read(source);
        // Copying `code` keeps the text of one file out of the key of the next. A change to the
        // code key or to this text changes the key.
        Job job{.source = source.name, .key = Key(code).add(source.text)};
        for (const std::string& name : batch.names) job.outputs.push_back("res/sound/" + name + ".mp3");
        job.make = [make = batch.make](const JobFiles& files) {
            const std::vector<Sound> sounds = make();
            // Sounds are matched to files by position alone, so `make` must return them in the
            // order of `names` and never more of them.
            for (std::size_t i = 0; i < sounds.size(); ++i) writeFile(files.outputs[i], encodeMp3(sounds[i]));
        };
        plan.add(std::move(job));
    }
}

}  // namespace

void planSound(Plan& plan) {
    planFolder(plan, "speech", scriptBatch);
    planFolder(plan, "effects", recipeBatch);
    planFolder(plan, "music", scoreBatch);
    planFolder(plan, "loops", loopBatch);
}

}  // namespace plimble::content
