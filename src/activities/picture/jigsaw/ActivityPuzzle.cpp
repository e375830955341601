/*
 * Plays a jigsaw whose pieces come from a picture cut up on the spot or from parts that the level
 * lists. `JigsawLevel::current()` picks the kind, `build()` fills the board and the pool to match,
 * and from then on the pool drives the game: it calls `place()` for a snapped piece and `finish()`
 * once it is empty. `picture_` is the faint guide on the board and later the finished picture; a
 * level of type `Parts` has none.
 */
#include "activities/picture/jigsaw/ActivityPuzzle.h"

#include "activities/picture/LevelPicture.h"
#include "activities/picture/jigsaw/PuzzleLevel.h"
#include "activities/picture/jigsaw/PuzzleScenery.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/Cutters.h"

namespace plimble {
namespace {

constexpr double kBoardX = 632;
constexpr double kGuideAlpha = 0.5;
constexpr Millis kFinishTime = 700ms;

Vec2 boardCenter(App& app) { return {kBoardX, app.state().center.y}; }

}  // namespace

std::optional<JigsawLevel> JigsawLevel::current(App& app) {
    const Character& child = app.character();
    if (child.GetZone().number != 0 && !child.IsCustomLevel()) {
        // A level of the zones that lists no parts is a picture to be cut, as is one that is not listed.
        auto level = readLevel<PuzzleLevel>(app);
        if (level && !level->parts.empty()) return JigsawLevel{.parts = std::move(level)};
    }
    auto picture = LevelPicture::current(app);
    if (!picture) return std::nullopt;
    // Exactly one of the two members is set. `build()` counts on that when it dereferences
    // `picture` because `parts` is empty.
    return JigsawLevel{.picture = std::move(picture)};
}

bool ActivityPuzzle::build(const JigsawLevel& level) {
    const std::optional<PuzzleLevel>& parts = level.parts;
    // The layers are added from back to front: scenery or table, board, then the pool with its
    // pieces.
    parts ? addPuzzleScenery(app(), addLayer("hills"), *parts, app().character().GetZone().number) : addTableTop();
    board_ = addLayer("masks");
    pool_ = view()->add<PiecePool>(*this, PiecePool::Listener{.onSnapped = [this](const auto& piece) { place(piece); },
                                                              .onEmpty = [this] { finish(); }});
    return !parts                                    ? layOutCutPicture(*level.picture)
           : parts->type == PuzzleLevel::Type::Parts ? layOutParts(*parts)
                                                     : layOutNamedParts(*parts);
}

bool ActivityPuzzle::layOutCutPicture(const LevelPicture& picture) {
    const char* layout = consts::getPuzzleSize(app().character().drawDiffId()).id;
    app().assetLoader().NewImage(board_, layout).at(boardCenter(app()));
    showGuide(picture.draw(app(), board_));

    const Vec2 half{picture.size.width / 2, picture.size.height / 2};
    // Half the difference in size, which centres the layout on the picture: a picture 40 wider
    // than the layout gives 20.
    const Vec2 offset = half - Vec2{kJigsawLayoutSize.width, kJigsawLayoutSize.height} / 2;
    // For a picture 600 wide, x is 632 - 300 = 332, less the pool's width. A target at half the
    // picture's size thus lands on the board's centre, shifted left by that width.
    const Vec2 toBoard = boardCenter(app()) - half - Vec2{consts::partsPoolWidth, 0};
    const auto pieces = loadImageJigsawParts(app(), board_, layout, picture.id, picture.options, offset);
    for (const auto& [cutOut, target] : pieces) pool_->addPiece(cutOut, {.position = target + toBoard});
    return !pieces.empty();
}

bool ActivityPuzzle::layOutParts(const PuzzleLevel& level) {
    AssetLoader& assets = app().assetLoader();
    for (const PuzzlePart& part : level.parts) {
        // Invisible, but it holds the thing's position and its place in the drawing order until
        // `place()` needs them.
        const auto silhouette = assets.NewImage(board_, part.image, {.frame = part.frame, .mask = true})
                                    .at(level.targetOf(part))
                                    .with({.xScale = part.scale.x, .yScale = part.scale.y, .alpha = 0});
        const auto thing = assets.NewImage(board_, part.image, {.frame = part.frame});
        if (!silhouette || !thing) return false;
        pool_->addPiece(thing, {silhouette->position(), part.scale, silhouette, part.sound});
    }
    return true;
}

bool ActivityPuzzle::layOutNamedParts(const PuzzleLevel& level) {
    AssetLoader& assets = app().assetLoader();
    const auto silhouette = assets.NewImage(board_, level.name, {.mask = true}).at(boardCenter(app()));
    showGuide(assets.NewImage(board_, level.name));
    for (const PuzzlePart& part : level.parts) {
        const auto image = assets.NewImage(board_, level.name + part.image);
        if (!image) return false;
        // These pieces bring no silhouette or sound of their own, so `place()` falls back on the
        // common sound.
        pool_->addPiece(image, {.position = level.targetOf(part)});
    }
    return silhouette && picture_;
}

void ActivityPuzzle::showGuide(const Ref<>& picture) {
    // The picture is kept even when the overlay is off, at alpha 0, because `finish()` fades in
    // this same object.
    picture_ = picture.at(boardCenter(app())).with({.alpha = app().state().showPuzzleOverlay ? kGuideAlpha : 0});
    if (picture_) picture_->setBlend(Blend::Multiply);
}

void ActivityPuzzle::begin() {
    pool_->startOffering();
    playLevelVoice();
}

void ActivityPuzzle::place(const Ref<PuzzlePiece>& piece) {
    const PieceTarget& target = piece->target();
    // In its silhouette's stead, so that the things of a scene overlap as the level lists them.
    board_->insert(piece.at(target.position), board_->indexOf(target.silhouette));
    // Removed only after the insertion, which needs its index.
    if (target.silhouette) target.silhouette->remove();

    app().particleEffect().addColoredStarsEffect(piece);
    const std::string sound = target.sound.empty() ? "treasure" : target.sound;
    if (app().music().hasSound(sound)) app().music().playEventSound(sound);
}

void ActivityPuzzle::finish() {
    backControl()->setVisible(false);
    pool_->slideAway(kFinishTime);
    // Without a guide there is nothing to fade in, and the level ends at once.
    if (!picture_) return endLevel();

    // Taken out of the board first, or it would fade away with it. It starts at 0.25 whether or
    // not the guide was showing.
    view()->insert(picture_.with({.alpha = kGuideAlpha / 2}), view()->indexOf(board_));
    // Multiplied, it would still be tinted by what lies behind it at full alpha.
    picture_->setBlend(Blend::Normal);
    tween(board_, {.alpha = 0, .time = kFinishTime});
    tween(picture_, {.alpha = 1, .time = kFinishTime, .onComplete = [this] { endLevel(picture_); }});
}

}  // namespace plimble
