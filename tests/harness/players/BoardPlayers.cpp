/*
 * Plays the board games by dragging pieces to where they belong. `fillSinks` does the carrying for
 * all but the sharing game: it asks a function given by each game for the right sink of a piece,
 * and uses a wrong one while mistakes are left. Whether a piece still listens tells if it is
 * loose, so this state both drives the loops and proves that a drop was accepted or refused.
 */
#include "harness/players/BoardPlayers.h"

#include <algorithm>

#include "app/AppState.h"
#include "engine/display/Group.h"

namespace plimble::players {
namespace {

using Objects = std::vector<Ref<>>;

constexpr Millis kDragTime = 100ms;
/// Long enough for a piece to fly back, or to snap in and be followed by the next.
constexpr Millis kPause = 700ms;

Objects sortedBy(Objects objects, const auto& key) {
    std::ranges::sort(objects, {}, key);
    return objects;
}

// The object must be a group. Only its direct children are given, bottom to top.
Objects partsOf(const Ref<>& group) { return group->asGroup()->children(); }

bool looksLike(const Ref<>& one, const Ref<>& other) {
    const Description a = one->describe(), b = other->describe();
    return a.asset == b.asset && a.frame == b.frame && a.text == b.text;
}

/// Carries every piece to the sink that `sinkOf` sees for it, passing over those for which it sees none yet.
void fillSinks(AppTest& test, int mistakes, const std::function<Ref<>(const Ref<>&)>& sinkOf) {
    test.wait(kPause);
    const Objects sinks = test.findAll({.id = "sink"});
    ASSERT_FALSE(loosePieces(test).empty());
    // The loose pieces are gathered anew after each drop and pause, as pieces may have been laid
    // or have followed.
    for (Objects pieces; !(pieces = loosePieces(test)).empty(); test.wait(kPause)) {
        // The search runs from the topmost piece down, so the one taken is less likely to lie
        // under another.
        const auto piece =
            std::find_if(pieces.rbegin(), pieces.rend(), [&](const Ref<>& loose) { return bool{sinkOf(loose)}; });
        ASSERT_NE(piece, pieces.rend()) << "no piece fits anywhere";
        ASSERT_TRUE(test.app().state().visible().grown(8).contains((*piece)->bounds()));

        // The first drops are the wrong ones: with 2 mistakes, the first two err and the third
        // does not.
        const bool errs = mistakes-- > 0;
        const Ref<> own = sinkOf(*piece);
        // The wrong sink is the last one, or the first if the last is right: of A, B and C, a
        // piece for A goes to C and one for C to A. A mistake therefore needs at least two sinks.
        const Ref<> sink = !errs ? own : own == sinks.back() ? sinks.front() : sinks.back();
        ASSERT_TRUE(test.app().state().visible().contains(sink->bounds()));
        test.drag(*piece, sink->bounds().center(), kDragTime);
        // A piece laid rightly stops listening; one refused must still listen.
        ASSERT_EQ((*piece)->listens(), errs);
    }
}

/// The first piece by one order goes to the first sink by the other, and so on.
void pairOff(AppTest& test, int mistakes, const auto& pieceKey, const auto& sinkKey) {
    const Objects pieces = sortedBy(test.findAll({.id = "piece"}), pieceKey);
    const Objects sinks = sortedBy(test.findAll({.id = "sink"}), sinkKey);
    fillSinks(test, mistakes,
              [&](const Ref<>& piece) { return sinks.at(std::ranges::find(pieces, piece) - pieces.begin()); });
}

// The number is the text of the topmost part; without a text, or with one that does not start with
// a number, this throws.
int numberOn(const Ref<>& bubble) { return std::stoi(partsOf(bubble).back()->describe().text.value()); }

/// A header with the nameless shape stands only for its colour, and a white one only for its picture.
bool shows(const Ref<>& card, const Ref<>& header) {
    const bool onlyColor = header->describe().asset == "shapes" && header->describe().frame == 16;
    return std::ranges::any_of(partsOf(card), [&](const Ref<>& picture) {
        // A red header with the nameless shape fits any red picture, while a white header fits its
        // picture in any colour.
        return (onlyColor || looksLike(picture, header)) &&
               (header->color() == kWhite || header->color() == picture->color());
    });
}

Objects halvesOf(const Ref<>& tile) {
    const Objects parts = partsOf(tile);
    // The first part is passed over, and the rest are the halves.
    return {parts.begin() + 1, parts.end()};
}

/// The halves of the tiles that lie in the snake.
Objects laidHalves(AppTest& test) {
    Objects halves;
    for (const Ref<>& face : test.findAll({.asset = "domino"})) {
        // A tile that still listens is loose and not part of the snake.
        if (face->parent()->listens()) continue;
        for (const Ref<>& half : halvesOf(face->parent())) halves.push_back(half);
    }
    return halves;
}

}  // namespace

std::vector<Ref<>> loosePieces(AppTest& test, std::string_view id) {
    Objects pieces = test.findAll({.id = id});
    std::erase_if(pieces, [](const Ref<>& piece) { return !piece->listens(); });
    return pieces;
}

void playOrderNumbers(AppTest& test, int mistakes) { pairOff(test, mistakes, numberOn, &Node::x); }

void playOrderSize(AppTest& test, int mistakes) { pairOff(test, mistakes, &Node::width, &Node::width); }

void playMatrix(AppTest& test, int mistakes) {
    const Objects columns = test.findAll({.id = "columnHeader"}), rows = test.findAll({.id = "rowHeader"});
    const Objects sinks = test.findAll({.id = "sink"});
    fillSinks(test, mistakes, [&](const Ref<>& card) {
        const auto isOnCard = [&](const Ref<>& header) { return shows(card, header); };
        // A card that fits no header, or several, in either direction gets no sink, so `fillSinks`
        // passes it over.
        if (std::ranges::count_if(columns, isOnCard) != 1 || std::ranges::count_if(rows, isOnCard) != 1) return Ref<>{};
        const Vec2 cell{(*std::ranges::find_if(columns, isOnCard))->x(), (*std::ranges::find_if(rows, isOnCard))->y()};
        // The cell is where the column's x and the row's y meet. A sink must stand at exactly that
        // position, as the result of the search is used unchecked.
        return *std::ranges::find(sinks, cell, &Node::position);
    });
}

void playDomino(AppTest& test, int mistakes) {
    const Objects sinks = test.findAll({.id = "sink"});
    fillSinks(test, mistakes, [&](const Ref<>& tile) {
        constexpr double kHalfToNextHalf = 96;
        // The snake is read anew for every tile, since each one laid brings new halves to join.
        for (const Ref<>& laid : laidHalves(test)) {
            for (const Ref<>& half : halvesOf(tile)) {
                if (!looksLike(half, laid)) continue;
                for (const Ref<>& sink : sinks) {
                    // The half's place in its tile is read as a place in the sink, which tells
                    // where it would land. At 96.4 units from the laid half the gap is 0.4 and the
                    // sink fits; at 192 it is 96 and does not.
                    const double gap = sink->toScreen(half->position()).distanceTo(laid->toScreen()) - kHalfToNextHalf;
                    // A sink that contains the laid half is the one its tile already lies in.
                    if (std::abs(gap) < 1 && !sink->bounds().contains(laid->toScreen())) return sink;
                }
            }
        }
        return Ref<>{};
    });
}

void playSharing(AppTest& test, int mistakes) {
    test.wait(kPause);
    test.tapOn({.asset = "blender"});
    ASSERT_TRUE(test.waitFor({.id = "question"}));
    const Objects plates = test.findAll({.asset = "plates"});
    const std::size_t total = loosePieces(test, "fruit").size();
    ASSERT_THAT(test.find({.id = "question"})->describe().text.value(), testing::HasSubstr(std::to_string(total)));

    for (const Ref<>& plate : plates) {
        // Each plate gets an equal share: 12 fruits on 3 plates make 4 each.
        for (std::size_t sweet = 0; sweet < total / plates.size(); ++sweet) {
            test.drag(loosePieces(test, "fruit").back(), plate->bounds().center(), kDragTime);
        }
        const std::size_t left = loosePieces(test, "fruit").size();
        // Mistakes are extra fruits for a plate that has its share, and the number of loose ones
        // must not change. After the last plate nothing is left to drag, so mistakes need at least
        // two plates.
        for (; mistakes > 0 && left > 0; --mistakes) {
            test.drag(loosePieces(test, "fruit").back(), plate->bounds().center(), kDragTime);
            test.wait(kPause);
            ASSERT_EQ(loosePieces(test, "fruit").size(), left);
        }
    }
    ASSERT_TRUE(loosePieces(test, "fruit").empty());
}

}  // namespace plimble::players
