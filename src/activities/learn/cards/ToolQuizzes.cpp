/*
 * Asks which tool is shortest, longest or tallest, with a ruler beside the tools. Each tool is put
 * together from a tail, a number of middle pieces and a head, and the number of middle pieces
 * carries its value. start places the ruler on the layer once, before CardQuiz::start, while
 * buildQuestion adds new tools to the question. The upright quiz uses the same tools turned by -90
 * degrees.
 */
#include "activities/learn/cards/ToolQuizzes.h"

#include "activities/learn/Ruler.h"
#include "activities/learn/cards/Comparison.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"

namespace plimble {
namespace {

constexpr std::array kLengthForms{"Shorter", "Longer", "Shortest", "Longest"};
constexpr std::array kHeightForms{"Shorter", "Taller", "Shortest", "Tallest"};

constexpr int kRulerTicks = 8;
constexpr double kLyingLeft = 200;   ///< Clear of the mascot's balloons.
constexpr double kLyingPitch = 212;  ///< The height of the tallest tool, at scale 1.
constexpr double kStandingLeft = 120;

/// How far below the tail's centre line the other pieces lie, in half units.
struct Joints {
    double middle, head;
};
constexpr std::array<Joints, ToolComparison::kTypes> kJoints{
    {{0, 7.75}, {-0.25, -2.15}, {-0.35, -0.75}, {0, 1}, {-4.85, -4.75}, {0, 0}, {0.25, 0}, {28.4, -14.46}}};

/// A tool that points to the right, placed by the middle of its left edge.
Ref<Group> addTool(App& app, const Ref<Group>& parent, int type, int middlePieces, double scale) {
    // Pieces are added from left to right, with `left` as the running end of the tool, so the
    // order of the calls is the order along the handle. Types count from 1, and kJoints from 0.
    const auto tool = parent->add().with({.anchor = anchor::kLeft});
    double left = 0;
    const auto addPiece = [&](const std::string& name, double drop) {
        const auto piece = app.assetLoader().NewImage(tool, name + std::to_string(type), {.scale = scale});
        // A drop is in half units, so it is doubled and then scaled: the head of type 1, at 7.75,
        // lies 15.5 below the centre line at scale 1.
        piece.at(left, 2 * drop * scale).with({.anchor = anchor::kLeft});
        left += piece->width() - 1;  // the overlap hides the seam
    };
    addPiece("toolTail", 0);
    for (int i = 0; i < middlePieces; ++i) addPiece("toolMid", kJoints[type - 1].middle);
    addPiece("toolHead", kJoints[type - 1].head);

    // A thin handle is hard to hit.
    tool->add<Rect>(tool->localBounds(), kTransparent)->toBack();
    return tool;
}

}  // namespace

void ActivityShortLong::start() {
    addRuler(app, layer, screen.screenW - kLyingLeft - consts::screenEdge, kRulerTicks)
        .at(screen.sceneX + kLyingLeft, screen.maxContentY - 48);
    CardQuiz::start();
}

void ActivityShortLong::buildQuestion() {
    constexpr int kLongest = 6;
    const ToolComparison tools = drawTools(random, host.currLevelIndex(), kLongest);
    askWhich(tools, {"tool", "whichToolIs", kLengthForms},
             {.color = random.pick(consts::gameColors), .y = screen.sceneY + consts::eqOffY});

    const bool pair = tools.values.size() == 2;
    const double scale = pair ? 1 : 0.67;
    // More than two tools are drawn smaller but with more pieces. A value of 2 gives 6 middle
    // pieces at full scale in a pair, and 12 at 0.67 otherwise.
    const int piecesPerUnit = pair ? 3 : 6;
    const auto row = question->add();
    for (std::size_t i = 0; i < tools.values.size(); ++i) {
        const auto tool = addTool(app, row, tools.types[i], tools.values[i] * piecesPerUnit, scale);
        offer(tool.at(0, static_cast<double>(i) * kLyingPitch * scale), i == tools.answer());
    }
    // Across, the row keeps the ruler's left edge, so the tails line up with it; only the height
    // is centred, 50 below the middle.
    row.at(screen.sceneX + kLyingLeft, screen.center.y + 50 - row->localBounds().center().y);
}

void ActivityShortTall::start() {
    // The length is taken from the screen's height, because the turn makes it the ruler's height.
    addRuler(app, layer, screen.screenH - 2 * consts::screenEdge, kRulerTicks)
        .at(screen.sceneX + kStandingLeft, screen.maxContentY)
        .with({.rotation = -90});
    CardQuiz::start();
}

void ActivityShortTall::buildQuestion() {
    constexpr int kTallest = 5, kPiecesPerUnit = 5;
    const ToolComparison tools = drawTools(random, host.currLevelIndex(), kTallest);
    askWhich(tools, {"tool", "whichToolIs", kHeightForms},
             {.color = random.pick(consts::gameColors), .y = screen.sceneY + consts::eqOffY, .settledScale = 0.9});

    // Follows the height of the screen: 0.6 at the design height, 0.3 at half of it.
    const double scale = 0.6 * screen.screenH / consts::designSize.height;
    const double pitch = screen.screenW / 4;
    const auto row = question->add();
    for (std::size_t i = 0; i < tools.values.size(); ++i) {
        const auto tool = addTool(app, row, tools.types[i], tools.values[i] * kPiecesPerUnit, scale);
        // After the turn the tail's edge is at the bottom, so with y 0 all tools stand on one
        // line, whatever their length.
        offer(tool.at(static_cast<double>(i) * pitch, 0).with({.rotation = -90}), i == tools.answer());
    }
    // Subtracting the left bound puts the row's outer edge, not its origin, half a pitch right of
    // the ruler: on a screen 1024 wide that is 120 + 128 = 248 from the scene's left.
    row.at(screen.sceneX + kStandingLeft + pitch / 2 - row->localBounds().left, screen.maxContentY);
}

}  // namespace plimble
