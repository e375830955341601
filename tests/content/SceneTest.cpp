/*
 * Tests how scenes are laid out and how faulty source text is reported. Layout is tried with a
 * fixed cast and twenty fixed seeds, looking at the spots that arrange() returns. The other two
 * tests write small files into a scratch folder, run the reader or planner on them and expect an
 * Error that names the file at fault.
 */
#include <gmock/gmock.h>

#include "Built.h"
#include "content/core/ScratchFolder.h"
#include "content/languages/LanguagesStage.h"
#include "content/packs/Pack.h"
#include "content/packs/Stock.h"
#include "content/packs/pictures/Layout.h"

namespace plimble::content {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

TEST(Scene, EveryoneKeepsToTheirBandAndCoversNobody) {
    const Bands bands{{Place::Ground, {500, 600}}, {Place::Air, {30, 400}}};
    const std::vector<Actor> cast{
        {Place::Ground, 1.6, 2, true}, {Place::Ground, 1, 0.5}, {Place::Ground, 1, 1.5, true}, {Place::Air, 0.6, 1}};
    for (int seed = 0; seed < 20; ++seed) {
        Dice dice(std::to_string(seed));
        const std::vector<Spot> spots = arrange(cast, bands, 360, dice);
        // Spot i belongs to cast member i, so the result must keep the order of the cast. The
        // inner loop looks only at earlier spots, which covers each of the six pairs of four
        // actors once.
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const Range band = bands.at(cast[i].place);
            EXPECT_THAT(spots[i].foot, AllOf(Ge(band.from), Le(band.to)));
            EXPECT_TRUE(spots[i].left() > 0 && spots[i].right() < kPictureWidth && spots[i].top() > 0);
            for (std::size_t other = 0; other < i; ++other) EXPECT_FALSE(spots[i].overlaps(spots[other], 0));
        }
        EXPECT_EQ(spots[0].flipped, spots[2].flipped) << "vehicles drive into each other";
    }
}

TEST(Scene, AFaultNamesItsLine) {
    const ScratchFolder folder;
    // The plan uses the project's real content folder, so names such as "meadow" and "cow" must go
    // on existing there for the expected reasons to appear.
    const Plan plan({.sources = kProject / "content"});
    Stock stock(plan);
    for (const auto& [line, reason] :
         std::map<std::string, std::string>{{"meadow: dolphin", R"("meadow" has no place for "dolphin")"},
                                            {"meadow noon: cow", R"(no sky "noon")"},
                                            {"meadow: cat.tartan", R"(no look "tartan")"},
                                            {"meadow: cow+crown", "neither a seat nor a slot"},
                                            {"meadow cow", "setting [sky]: cast"},
                                            {"@parts meadow: cow", "needs the built-in pack"}}) {
        writeFile(folder.path() / "pack.txt", "meadow: cow\n" + line);
        EXPECT_THAT([&] { Pack::read(plan, folder.path() / "pack.txt", stock); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("pack.txt:2"), HasSubstr(reason))));
    }
}

TEST(LanguagesStage, ShipsAndMirrorsOnlySoundTables) {
    const ScratchFolder folder;
    // Writes the German text as it stands, so it may be broken JSON, beside a fixed English table,
    // and then plans from both. Each call replaces the earlier files.
    const auto planWith = [&](const std::string& german) {
        writeFile(folder.path() / "languages/en.json", R"({"fileVersion": 1, "yes": "Yes"})");
        writeFile(folder.path() / "languages/de.json", german);
        Plan plan({.sources = folder.path()});
        planLanguages(plan);
        return plan;
    };

    const Plan plan = planWith(R"({"fileVersion": 1, "yes": "Ja"})");
    EXPECT_TRUE(plan.makes("res/languages/de.json") && plan.makes("mirror/data/languages/de.json"));
    // The four faults are JSON cut short, an array in place of an object, a missing fileVersion,
    // and a key that the English table doesn't have.
    for (const char* faulty : {"{", "[]", R"({"yes": "Ja"})", R"({"fileVersion": 1, "yse": "Ja"})"}) {
        EXPECT_THAT([&] { planWith(faulty); }, ThrowsMessage<Error>(HasSubstr("de.json"))) << faulty;
    }
}

}  // namespace
}  // namespace plimble::content
