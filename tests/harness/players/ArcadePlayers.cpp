/*
 * Plays the arcade games by reading the display tree and tapping, right or wrong as asked. Each
 * player finds out what the question wants, sorts the objects by what they show, and makes its
 * mistakes before or between the right answers. Handles serve as signals: one turns empty once its
 * object is gone, which is how a hit is noticed. A failed assertion leaves only the function it
 * stands in, so loops over helpers that assert check for that after each call.
 */
#include "harness/players/ArcadePlayers.h"

#include <algorithm>
#include <map>

#include "app/AppState.h"
#include "engine/display/Group.h"
#include "harness/players/FigurePlayer.h"

namespace plimble::players {
namespace {

/// The objects without children in or below `object`, bottom to top.
std::vector<Ref<>> partsOf(const Ref<>& object) {
    // Goes down depth first, so the parts keep the drawing order. A group that is empty adds
    // nothing.
    const Group* group = object->asGroup();
    if (!group) return {object};
    std::vector<Ref<>> parts;
    for (const Ref<>& child : group->children()) std::ranges::copy(partsOf(child), std::back_inserter(parts));
    return parts;
}

Ref<> firstOf(const std::vector<Ref<>>& objects, const auto& fits) {
    const auto found = std::ranges::find_if(objects, fits);
    return found == objects.end() ? nullptr : *found;
}

Ref<> writingOn(const Ref<>& object) {
    return firstOf(partsOf(object), [](const Ref<>& part) { return part->describe().text.has_value(); });
}

std::string questionText(AppTest& test) { return textOn(test.find({.id = "question"})); }

/// A child can only touch what is in view.
void tapInView(AppTest& test, const Ref<>& object) {
    // Up to 3 units beyond the visible edge are let pass.
    EXPECT_TRUE(test.app().state().visible().grown(3).contains(object->bounds()));
    test.tap(object);
}

// Fires one arrow at a bubble with the asked text, or at one with another text. A right shot must
// remove the bubble, a wrong one the arrow while the bubble stays.
void shootBubble(AppTest& test, bool isRight) {
    const auto isLoaded = [&] {
        // The arrow counts as loaded once it is turned; before that, a tap would come too early.
        const Ref<> arrow = test.find({.asset = "bowarrow"});
        return arrow && arrow->rotation() != 0;
    };
    ASSERT_TRUE(test.waitUntil(isLoaded));
    // This handle stands for the arrow about to fly, so its end is noticed even if another arrow
    // follows.
    const Ref<> arrow = test.find({.asset = "bowarrow"});
    const std::string target = questionText(test);
    const Ref<> bubble =
        firstOf(test.findAll({.id = "bubble"}), [&](const Ref<>& each) { return (textOn(each) == target) == isRight; });
    ASSERT_TRUE(bubble) << target;

    test.tap(bubble->toScreen({0, 45}));  // low down, as its middle may have drifted under a button
    ASSERT_TRUE(test.waitUntil([&] { return !(isRight ? bubble : arrow); })) << target;
    ASSERT_NE(static_cast<bool>(bubble), isRight);
}

/// Turns a tile up, and tells what it shows.
std::string lookUnder(AppTest& test, const Ref<>& tile) {
    tapInView(test, tile);
    test.wait(550ms);
    // The face is not looked for below the tile but by place: it is the one whose centre lies
    // within the tile.
    const Ref<> face = firstOf(test.findAll({.id = "face"}),
                               [&](const Ref<>& each) { return tile->bounds().contains(each->bounds().center()); });
    EXPECT_TRUE(face);
    const Description seen = face->describe();
    // The result is a key for comparing tiles: the text if there is one, else the asset and frame,
    // such as "shapes4" for frame 4 of "shapes".
    return seen.text.value_or(seen.asset + std::to_string(seen.frame.value_or(0)));
}

void whack(AppTest& test, bool isRight) {
    ASSERT_TRUE(test.waitUntil([&] { return !raisedSigns(test, isRight).empty(); }, 300s));
    const Ref<> sign = raisedSigns(test, isRight).front();
    tapInView(test, sign);
    test.wait(1s);  // until it has ducked
}

}  // namespace

// There must be a text in or below the object, as the handle is used unchecked.
std::string textOn(const Ref<>& object) { return writingOn(object)->describe().text.value_or(""); }

std::vector<Ref<>> raisedSigns(AppTest& test, bool withTarget) {
    std::vector<Ref<>> signs;
    for (const Ref<>& bunny : test.findAll({.id = "bunny"})) {
        if (bunny->alpha() == 1 && (textOn(bunny) == questionText(test)) == withTarget)
            signs.push_back(writingOn(bunny));
    }
    return signs;
}

void playPopNumber(AppTest& test, int mistakes) {
    // Mistakes come first, because the right shots go on until no bubble is left.
    for (int i = 0; i < mistakes; ++i) ASSERT_NO_FATAL_FAILURE(shootBubble(test, false));
    while (test.find({.id = "bubble"})) ASSERT_NO_FATAL_FAILURE(shootBubble(test, true));
}

void playMatchGame(AppTest& test, int mistakes) {
    ASSERT_TRUE(test.waitFor({.id = "question"}));
    test.wait(400ms);
    const std::string question = questionText(test);
    // Reads a single digit from 1 to 9: of a 12 only the 1 would count, and a question without
    // such a digit makes `at` throw.
    const int wanted = question.at(question.find_first_of("123456789")) - '0';
    // The bubble's own picture is left out of the count.
    const auto isThing = [](const Ref<>& part) {
        return part->describe().kind == "image" && part->describe().asset != "bubbles";
    };

    std::vector<Ref<>> right, wrong;
    for (const Ref<>& bubble : test.findAll({.id = "bubble"}))
        (std::ranges::count_if(partsOf(bubble), isThing) == wanted ? right : wrong).push_back(bubble);
    // The same wrong bubble is tapped each time; there must be one if any mistake is asked for.
    for (int i = 0; i < mistakes; ++i) test.tap(wrong.at(0));
    for (const Ref<>& bubble : right) tapInView(test, bubble);
}

// Turns unseen tiles and remembers each face met once. For example, A and B are turned and
// remembered, then C and A: C is remembered, and as A is known, the second A is turned again,
// followed by the first.
void playMemoryGame(AppTest& test, int) {
    std::vector<Ref<>> unseen = test.findAll({.id = "tile"});
    std::map<std::string, Ref<>> seenOnce;
    const auto lookAtNext = [&] {
        const Ref<> tile = unseen.back();
        unseen.pop_back();
        return std::pair{lookUnder(test, tile), tile};
    };
    const auto turnPartner = [&](const std::string& face) {
        // Taking the entry out keeps `seenOnce` to faces whose partner is still to be found.
        EXPECT_EQ(lookUnder(test, seenOnce.extract(face).mapped()), face);
        test.wait(550ms);
    };

    while (!unseen.empty()) {
        const auto [face, tile] = lookAtNext();
        if (seenOnce.contains(face)) {
            turnPartner(face);
            continue;
        }
        ASSERT_FALSE(unseen.empty()) << face << " has no partner";
        const auto [otherFace, other] = lookAtNext();
        // Two different faces need the longer wait before the next tile is turned.
        test.wait(otherFace == face ? 550ms : 1600ms);
        if (otherFace == face) continue;
        seenOnce.emplace(face, tile);
        if (seenOnce.emplace(otherFace, other).second) continue;
        lookUnder(test, other);
        turnPartner(otherFace);
    }
}

void playWhackAMole(AppTest& test, int mistakes) {
    constexpr int kHits = 3;
    // With 2 mistakes, rounds 0 and 1 hit wrong signs and rounds 2 to 4 right ones.
    for (int i = 0; i < mistakes + kHits; ++i) ASSERT_NO_FATAL_FAILURE(whack(test, i >= mistakes));
}

void playShapeRain(AppTest& test, int mistakes) {
    ASSERT_TRUE(test.waitFor({.id = "question"}));
    test.wait(2s);  // until the last has fallen clear of the buttons
    const auto fits = readFigureQuestion(test);
    const auto shapes = test.findAll({.asset = "shapes"});
    const Ref<> wrong = firstOf(shapes, std::not_fn(fits));
    // If every shape fits, `wrong` is empty and no mistake is made.
    for (int i = 0; wrong && i < mistakes; ++i) test.tap(wrong);
    for (const Ref<>& shape : shapes) {
        if (!fits(shape)) continue;
        test.tap(shape);
        ASSERT_TRUE(test.waitUntil([&] { return !shape; }, 1s));
    }
}

}  // namespace plimble::players
