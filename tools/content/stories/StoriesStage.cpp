/*
 * Plans the jobs that turn each story file into its pictures, sounds, narration, levels.json,
 * archives and page proofs. planStories reads one Story at a time and hands it to a planning
 * function for each kind of output. Keys, paths and parsed input are settled while planning; the
 * slow work of speaking and encoding waits in each sound job's `make`, which holds copies of what
 * it needs. Results are matched to output files by position alone, so the loop that lists a job's
 * outputs and the loop that writes them must go in the same order.
 */
#include "content/stories/StoriesStage.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/packs/Archive.h"
#include "content/raster/ImageFile.h"
#include "content/sound/Effect.h"
#include "content/sound/Mp3.h"
#include "content/sound/Speech.h"
#include "content/stories/PageProof.h"

namespace plimble::content {

namespace {

using nlohmann::ordered_json;

/// A card must leave this much of the page showing at each side.
constexpr double kPageMargin = 4;

// Both numbers count from 1, so the second line of the first page is sound/page1l2.mp3, relative
// to the story's folder.
std::string narrationOf(std::size_t page, std::size_t line) { return fmt::format("sound/page{}l{}.mp3", page, line); }

/// What a player may add to a clip's length: an MP3 decoder that keeps the encoder's padding.
constexpr Seconds kPlayerPadding = 0.05;

/// The beats to add to a line of `words` words whose narration lasts `length`, so that it ends before the next line
/// starts.
int beatsFor(std::size_t words, Seconds length) {
    // How far the narration runs past the time that the line's own words and the pause after it
    // take up.
    const Seconds over = length + kPlayerPadding - (kWordTime * static_cast<double>(words) + kLinePause);
    // Rounds up, since the beats must cover the whole overrun: 2.3 word times give 3 beats. The
    // 1e-9 keeps an overrun of exactly 2 from becoming 3 through floating-point error.
    return over > 0 ? static_cast<int>(std::ceil(over / kWordTime - 1e-9)) : 0;
}

void planPictures(Plan& plan, const std::shared_ptr<const Rasteriser>& rasteriser, const Story& story) {
    for (const StoryPicture& picture : story.pictures) {
        plan.add(imageJob(rasteriser, {.source = picture.source,
                                       .path = story.folder() + picture.path,
                                       .frames = picture.frames,
                                       .columns = picture.columns,
                                       .hasTwin = story.hasTwins}));
    }
}

// One job makes all the sounds of the story, so its key takes in the id, words, recipe and level
// of each.
void planSounds(Plan& plan, const Story& story) {
    // The job borrows the first sound's source, so an empty list must leave before front() is
    // called.
    if (story.sounds.empty()) return;
    Job job{.source = story.sounds.front().source, .key = plan.code("sound")};
    std::vector<std::string> said;
    std::vector<Recipe> recipes;
    for (const StorySound& sound : story.sounds) {
        job.key.add(sound.id).add(sound.said).add(sound.recipe).add(sound.level);
        job.outputs.push_back(story.folder() + "sound/" + sound.id + ".mp3");
        if (!sound.said.empty()) {
            said.push_back(sound.said);
            continue;
        }
        // The id and level become a header line above the recipe, so that parseRecipes reads it as
        // an effect file of one recipe.
        const Source source{sound.source, fmt::format("effect {} {}\n{}", sound.id, sound.level, sound.recipe)};
        std::vector<Recipe> parsed = parseRecipes(source);
        recipes.push_back(std::move(parsed.front()));
    }
    job.make = [sounds = story.sounds, said, recipes](const JobFiles& files) {
        const std::vector<std::string> spoken = speakToMp3(said);
        const std::vector<Sound> made = makeEffects(recipes);
        // Speech and effects are made in two batches that keep the sounds' order, and these
        // iterators merge them again: for said, made, said the files take spoken[0], made[0],
        // spoken[1]. The test on `said` below must match the one that split the sounds above.
        auto nextSaid = spoken.begin();
        auto nextMade = made.begin();
        for (std::size_t i = 0; i < sounds.size(); ++i)
            writeFile(files.outputs[i], sounds[i].said.empty() ? encodeMp3(*nextMade++) : *nextSaid++);
    };
    plan.add(std::move(job));
}

/// Throws unless each line of the page's text stands on the page, its card and all, clear of the corner buttons.
void checkFit(const StoryPage& page, const TextBlock& block) {
    const double left = block.left - kCardMargin;
    const double top = block.top - kCardMargin;
    const double right = block.left + block.width + kCardMargin;
    const double bottom = block.top + block.height + kCardMargin;
    // With 24 for the card and 4 for the page margin at each side, the block itself must lie
    // within 28 to 996 across and 28 to 714 down.
    const bool onPage = left >= kPageMargin && top >= kPageMargin && right <= kPageWidth - kPageMargin &&
                        bottom <= kPageHeight - kPageMargin;
    // Two boxes overlap when each starts before the other ends, both across and down. The
    // comparisons are strict, so a card whose left edge is at 85 only touches the first button and
    // passes.
    const bool coversAButton = std::ranges::any_of(kPageButtons, [&](const auto& button) {
        return left < button.right && button.left < right && top < button.bottom && button.top < bottom;
    });
    if (!onPage || coversAButton) {
        throw Error(page.text->source,
                    fmt::format("the text's card, {:.0f} by {:.0f} at {:.0f}, {:.0f}, {}", right - left, bottom - top,
                                left, top, onPage ? "covers a button" : "runs off the page"));
    }
}

/// The narration of every line and the record, whose lines get the beats that their narration needs.
void planNarration(Plan& plan, const Story& story) {
    Job job{.source = story.source, .key = plan.code("sound").add(plan.code("stories")).add(story.rate)};
    std::vector<std::vector<std::string>> shown;
    std::vector<Phrase> phrases;
    for (std::size_t page = 0; page < story.pages.size(); ++page) {
        const std::optional<StoryText>& text = story.pages[page].text;
        // A page without text still gets an empty entry, because record() looks the lines up by
        // page index.
        shown.emplace_back(text ? text->shown : std::vector<std::string>{});
        if (!text) continue;
        for (std::size_t line = 0; line < text->shown.size(); ++line) {
            job.outputs.push_back(story.folder() + narrationOf(page + 1, line + 1));
            phrases.push_back(parsePhrase(text->spoken[line], story.rate));
            job.key.add(text->shown[line]).add(text->spoken[line]);
        }
    }
    // The record goes into the key without the added beats, which are known only once the speech
    // is made; they follow from the lines, the rate and the code that the key already holds.
    job.key.add(story.record(shown).dump());
    // Comes last, so that the outputs before it pair one to one with the phrases and the job finds
    // the record's path at outputs.back().
    job.outputs.push_back(story.folder() + "levels.json");
    // Captures the story by value, since the one in planStories ends with its turn of the loop.
    job.make = [story, shown, phrases](const JobFiles& files) {
        const std::vector<Sound> sounds = speak(phrases);
        std::vector<std::vector<std::string>> texts = shown;
        std::size_t next = 0;
        for (std::vector<std::string>& lines : texts) {
            for (std::string& line : lines) {
                const Sound& sound = sounds.at(next);
                // Beats already written in the line count as words here, so they lessen the number
                // added.
                const int beats = beatsFor(wordsOf(line).size(), sound.duration());
                // A line "The cat sat" that needs two beats becomes "The cat sat $ $".
                for (int i = 0; i < beats; ++i) line += " $";
                writeFile(files.outputs[next++], encodeMp3(sound));
            }
        }
        writeFile(files.outputs.back(), story.record(texts).dump(2));
    };
    plan.add(std::move(job));
}

/// Each page as the app shows it, for contact sheets; they do not ship.
void planProofs(Plan& plan, const std::shared_ptr<const Rasteriser>& rasteriser, const PageFont& font,
                const Story& story) {
    for (std::size_t i = 0; i < story.pages.size(); ++i) {
        const StoryPage& page = story.pages[i];
        std::optional<TextBlock> block;
        if (page.text) {
            block = layOut(font, *page.text, page.text->shown);
            checkFit(page, *block);
        }
        plan.add(imageJob(rasteriser, {.source = page.source,
                                       .path = fmt::format("proofs/stories/{}/page{:02}.jpg", story.name, i + 1),
                                       .frames = {pageProof(story, page, block)},
                                       .hasTwin = false}));
    }
}

}  // namespace

void planStories(Plan& plan) {
    const fs::path folder = plan.folders().sources / "stories";
    if (!fs::exists(folder)) return;
    Kit kit(plan);
    kit.addFolder(folder / "kit");
    const auto rasteriser = Rasteriser::of(plan);
    const PageFont font(plan);
    for (const fs::path& file : filesUnder(folder, ".xml")) {
        // The kit's own files were added above and are not stories. Only the folder directly
        // around the file is looked at.
        if (file.parent_path().filename() == "kit") continue;
        const Story story = Story::read(kit, file);
        planPictures(plan, rasteriser, story);
        planSounds(plan, story);
        planNarration(plan, story);
        planPackArchives(plan, story.source, story.folder(), "mirror/data/packs/" + story.name, story.hasTwins);
        planProofs(plan, rasteriser, font, story);
    }
}

}  // namespace plimble::content
