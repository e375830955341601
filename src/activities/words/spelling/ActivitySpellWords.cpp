/*
 * Runs a spelling game in which the child drags a letter tile into the gap of a word shown under
 * its picture. Each word is set up in a chain of animations: the picture fades in, the gap slides
 * to its place, and then the tiles are dealt and play opens. Touches only move a tile and note its
 * state; the check made on every frame decides whether it fills the gap, goes home as a miss or is
 * due a hint. A filled gap leads through short delays to the completion step, which clears the
 * board and starts the next word.
 */
#include "activities/words/spelling/ActivitySpellWords.h"

#include <algorithm>
#include <cmath>

#include "activities/words/WordGameMoves.h"
#include "activities/words/lib/WordGamesData.h"
#include "activities/words/lib/WordPacks.h"
#include "activities/words/lib/WordsPackSelectPage.h"
#include "activities/words/sorting/SortScenes.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/AvatarEffect.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Size kBoard{1040, 600};
constexpr double kBoardBelowCentre = 20;
constexpr double kTitleSize = 48, kTitleBelowTop = 40;
constexpr Vec2 kPictureShift{200, -80};
constexpr Millis kPictureIn = 100ms;
constexpr double kWordBelowCentre = 180, kWordSize = 100, kWordShift = 50;
// The gap starts centred at x -100, so with a side of 118 its right edge is at -41, left of x 0,
// and it slides in from there.
constexpr double kGapSide = 118, kGapStart = -100, kGapMargin = 20, kGapEnd = 40, kGapInset = 3;
constexpr Millis kGapSlide = 150ms;
constexpr Color kInk{0.22, 0.22, 0.3};
// The tiles are drawn on the board's design, like their places, so that neighbours stay apart.
constexpr double kTileSide = 122 * wordGamesData::kWScale, kTileText = 80 * wordGamesData::kWScale, kTileTextAbove = 4;
constexpr int kTileTurn = 14;
constexpr double kGapReach = 60;
constexpr Millis kSnapAfter = 1ms, kSnap = 150ms, kHome = 700ms;
// Both delays count from the frame that finds the gap filled, so the word is said 600 ms before it
// counts as complete. The next word then comes about 2 seconds after the fill, or 4.5 with a
// celebration.
constexpr Millis kSayAgain = 400ms, kComplete = 1000ms;
constexpr Millis kPraiseAfter = 100ms;
constexpr Millis kNextWord = 1000ms, kNextAfterCelebration = 3500ms;
constexpr double kWiggleFirst = -3, kWiggle = 6;
constexpr double kShakeAmplitude = 6;

}  // namespace

bool ActivitySpellWords::build() {
    const AppState& state = app().state();
    Character& child = app().character();
    engine().physics().start();
    words_ = wordPacks::zoneEntries<SpellEntry>(app(), zone_);
    zone_ = std::clamp(zone_, 1, spelling::kZones);
    // The file name serves as picture name, recording name and the word on the board, so an entry
    // without a usable one cannot be played. A name of 12 characters is kept, one of 13 is
    // dropped.
    std::erase_if(words_, [](const SpellEntry& entry) {
        return entry.file.empty() || !isPlainName(entry.file) || entry.file.size() > 12;
    });
    // Has to come before the clamp below, whose upper bound would otherwise be 0, under its lower
    // bound of 1.
    if (words_.empty()) return false;
    // Levels count from 1. A missing number gives the first word, and one past the end gives the
    // last: level 9 of 5 words becomes 5.
    index_ = std::clamp(static_cast<int>(child.GetLevelID().number().value_or(1)), 1, static_cast<int>(words_.size()));

    utils::coverKeepingShape(app().assetLoader().NewImage(view(), "playground"));
    sorting::wordsPicture(app(), view(), "spellBackground", kBoard * wordGamesData::kWScale)
        .at(state.center + Vec2{0, kBoardBelowCentre});
    ui::newText(app(), view(), app().i10l().getString(spelling::zone(zone_).title), {.size = kTitleSize})
        .at(state.center.x, state.sceneOriginY + kTitleBelowTop)
        ->setId("title");
    wordGroup_ = addLayer("word");
    tileGroup_ = addLayer("tiles");
    controls_ = addLayer("controls");
    return true;
}

// If build gave up before making its layers there is no controls layer, and the base class
// supplies the button. Otherwise the first tap sets leaving_, so further taps during the exit do
// nothing.
Ref<> ActivitySpellWords::addBackControl() {
    if (!controls_) return ActivityScene::addBackControl();
    return utils::addBackButton(app(), controls_, [this] {
        if (std::exchange(leaving_, true)) return;
        wordGameMoves::leaveByBackButton(
            app(), *this, backControl(), [this] { clearBoard(); },
            [this] { app().navigation().returnTo(params().fromScene); });
    });
}

void ActivitySpellWords::begin() {
    // A word finished on the last visit was counted then; nothing of it carries over.
    wordComplete_ = false;
    // The stopwatch must exist before the first word starts, since dealing the tiles and the frame
    // check both use it without testing for it.
    stopwatch_.emplace(engine().clock());
    startWord();
    eachFrame([this] { frame(); });
}

// Resets what belongs to one word and starts the chain that ends in dealTiles. The gap and the
// shown word are only made once the picture has faded in, so code that runs earlier cannot count
// on them.
void ActivitySpellWords::startWord() {
    const AppState& state = app().state();
    misses_ = 0;
    gapFilled_ = false;
    holding_ = false;
    filledBy_.reset();
    const SpellEntry& entry = word();
    answer_ = spelling::answerOf(zone_, entry);
    picture_ = sorting::packPicture(app(), wordGroup_,
                                    File::resource(std::string(consts::wordsSpritesDir) + entry.file + ".png"))
                   .at(state.center + kPictureShift);
    picture_->setId("wordPicture");
    picture_->whenTapped([this] { sayWord(); });
    picture_->setAlpha(0);
    sequence().tween(picture_, {.alpha = 1, .time = kPictureIn}).call([this] {
        const AppState& screen = app().state();
        const double y = screen.center.y + kWordBelowCentre;
        gap_ =
            sorting::wordsPicture(app(), wordGroup_, "oddballPlaceholder", Size{kGapSide, kGapSide}).at(kGapStart, y);
        gap_->setId("gap");
        shown_ =
            ui::newText(app(), wordGroup_, spelling::shownWord(zone_, word().file), {.size = kWordSize, .color = kInk});
        shown_->setId("shownWord");
        // Zones 1 and 4 move the word 50 to the right, as their gap goes at its left end; zone 2
        // moves it 50 to the left, for a gap at its right end. Elsewhere the word stays under the
        // picture.
        const double shift = zone_ == 1 || zone_ == 4 ? kWordShift : zone_ == 2 ? -kWordShift : 0;
        shown_->setPosition({picture_->x() + shift, y});
        // Measured after the word has been placed, because the gap's target is taken from its
        // edges.
        const Bounds text = shown_->bounds();
        double target = text.center().x;
        // The two kGapSide terms cancel out: a text starting at x 500 gives 500 - 20 - 3 = 477. In
        // zone 2 a text ending at 700 gives 700 - 40 + 118 - 3 = 775. In other zones the gap goes
        // to the text's centre.
        if (zone_ == 1 || zone_ == 4) target = text.left - kGapSide - kGapMargin + kGapSide - kGapInset;
        if (zone_ == 2) target = text.right - kGapEnd + kGapSide - kGapInset;
        // Play opens only after the slide, since tiles are matched against the gap's current
        // position.
        sequence().tween(gap_, {.x = target, .time = kGapSlide}).call([this] { dealTiles(); });
    });
}

void ActivitySpellWords::dealTiles() {
    Random& random = app().random();
    const std::vector<std::string> parts = spelling::dealTiles(random, zone_, answer_);
    std::array<Vec2, 5> slots = spelling::tileSlots(app().consts().screenRatio);
    // Shuffling the places rather than the parts is enough to keep any part from having a fixed
    // spot. There are five places, so at most five tiles are dealt.
    random.shuffle(slots);
    tiles_.clear();
    for (std::size_t i = 0; i < parts.size() && i < slots.size(); ++i) {
        SpellTile tile{.part = parts[i], .key = spelling::soundKey(zone_, parts[i])};
        tile.home = slots[i] * wordGamesData::kWScale;
        tile.group = tileGroup_->add().at(tile.home);
        tile.group->setId("tile");
        sorting::wordsPicture(app(), tile.group, "letterblocksimple", Size{kTileSide, kTileSide});
        ui::newText(app(), tile.group, parts[i],
                    {.size = kTileText, .color = kInk, .maxWidth = 0.85 * kTileSide, .embossed = false})
            .at(0, -kTileTextAbove);
        tile.group->setRotation(random.draw(-kTileTurn, kTileTurn));
        // Captures the index and not the tile, because tiles_ may move its elements while it grows
        // and is emptied between words.
        tile.group->onTouch([this, i](const Touch& touch) { return touched(i, touch); });
        tiles_.push_back(std::move(tile));
    }
    // From here on the frame check looks at the tiles, so this comes after the gap and all the
    // tiles exist. Setting hintClock_ to the latest second seen starts the wait for a hint afresh
    // for this word.
    active_ = true;
    stopwatch_->resume();
    hintClock_ = lastSecond_;
    sayWord();
}

void ActivitySpellWords::sayWord() {
    app().music().playEventSoundOnce(word().file + ".mp3", wordGamesData::kWordsFolder,
                                     {.volume = app().state().VoiceVolume});
    wordGamesData::shakeIt(Ref<Node>{picture_}, kShakeAmplitude);
}

// Records what the finger does and leaves the judging to frame(). An index past the end, as after
// the board is cleared, is refused.
bool ActivitySpellWords::touched(std::size_t index, const Touch& touch) {
    if (index >= tiles_.size()) return false;
    SpellTile& tile = tiles_[index];
    if (touch.began()) {
        // Keeps the moves coming to this tile when the finger slides off it.
        tile.group->capture(touch);
        tile.hasFocus = true;
        if (const auto clip = wordGamesData::letterSound(tile.key)) {
            app().music().playEventSoundOnce(*clip, wordGamesData::kSoundFolder, {.volume = app().state().VoiceVolume});
        }
        tile.touchStart = touch.position;
        return true;
    }
    // Ignores moves and releases of a touch that did not begin on this tile, or that fill() has
    // already ended.
    if (!tile.hasFocus) return false;
    if (touch.moved()) {
        tile.state = "moving";
        // The offset counts from the tile's home: with home at (300, 400), a finger going from
        // (310, 390) to (350, 420) puts the tile at (340, 430).
        tile.group->setPosition(tile.home + (touch.position - tile.touchStart));
        return true;
    }
    if (touch.over()) {
        tile.state = "ended";
        tile.hasFocus = false;
        tile.group->releaseTouches();
        return true;
    }
    return false;
}

void ActivitySpellWords::frame() {
    if (wordComplete_) {
        wordComplete_ = false;
        completeWord();
    }
    // Pins the placed tile to the gap on every frame, also while play is closed, until the board
    // is cleared. It starts only when the snap animation has ended, as the two would otherwise
    // both set the position.
    if (holding_ && filledBy_) {
        const SpellTile& tile = tiles_[*filledBy_];
        tile.group->setRotation(0);
        tile.group->setPosition({gap_->x(), gap_->y() - spelling::tileLift(word().file.size())});
    }
    if (!active_) return;
    if (gapFilled_) {
        // Closing play here makes this block run once for each word, so the delays below are not
        // started again on the next frame.
        active_ = false;
        stopwatch_->pause();
        sequence().wait(kSayAgain).call([this] { sayWord(); });
        after(kComplete, [this] { wordComplete_ = true; });
        return;
    }
    // Set as soon as a tile is accepted, a moment before gapFilled_, so that no second tile can be
    // taken in between.
    if (!filledBy_) {
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            SpellTile& tile = tiles_[i];
            if (tile.inplace) continue;
            const Vec2 at = tile.group->position();
            // A square test, not a round one: a tile 60 off both ways counts, one 61 off sideways
            // does not. It does not wait for the release, so the right tile is taken out of the
            // child's hand as soon as it is near. Sound keys are compared, not the letters
            // themselves.
            if (std::abs(at.x - gap_->x()) <= kGapReach && std::abs(at.y - gap_->y()) <= kGapReach &&
                tile.key == spelling::soundKey(zone_, answer_)) {
                fill(i);
                break;
            }
            // Changing the state makes each release count as one miss and start one trip home. A
            // tap without a drag is a release too, and counts.
            if (tile.state == "ended") {
                tile.state = "began";
                tween(tile.group, {.position = tile.home, .time = kHome});
                ++misses_;
            }
        }
    }
    const long second = stopwatch_->getElapsedSeconds();
    // Asks about a hint once for each new second instead of on every frame.
    if (second != lastSecond_) {
        lastSecond_ = second;
        if (spelling::hintDue(static_cast<int>(second), static_cast<int>(hintClock_))) {
            hintClock_ = second;
            hint();
        }
    }
}

// Takes the tile away from the child at once by dropping its touch handler and its touches, then
// snaps it a moment later. filledBy_ is set before the delay, so the frame check already knows the
// gap is taken.
void ActivitySpellWords::fill(std::size_t index) {
    SpellTile& tile = tiles_[index];
    tile.group->onTouch({});
    tile.group->releaseTouches();
    tile.hasFocus = false;
    tile.inplace = true;
    filledBy_ = index;
    after(kSnapAfter, [this, index] {
        if (index >= tiles_.size() || !gap_) return;  // the board was cleared meanwhile
        gapFilled_ = true;
        app().music().playEventSound("partSnap");
        const SpellTile& snapped = tiles_[index];
        tween(snapped.group, {.position = Vec2{gap_->x(), gap_->y() - spelling::tileLift(word().file.size())},
                              .rotation = 0,
                              .time = kSnap,
                              .onComplete = [this] { holding_ = true; }});
        hintClock_ = lastSecond_;
    });
}

void ActivitySpellWords::hint() {
    for (const SpellTile& tile : tiles_) {
        if (tile.key != spelling::soundKey(zone_, answer_) || tile.inplace) continue;
        // The dealt tilt is kept, because the wiggle leaves the tile at -3 degrees and the last
        // step has to turn it back. Only the first matching tile moves, as the loop returns after
        // it.
        const double rest = tile.group->rotation();
        auto wiggle = sequence();
        wiggle.tween(tile.group, {.rotation = kWiggleFirst, .time = 100ms});
        for (int round = 0; round < 3; ++round) {
            wiggle.tween(tile.group, {.rotation = kWiggle, .time = 200ms, .ease = Ease::ThereAndBack});
        }
        wiggle.tween(tile.group, {.rotation = rest, .time = 100ms});
        return;
    }
}

void ActivitySpellWords::completeWord() {
    SpellingProgress& progress = app().module<SpellingProgress>();
    // The count lives in a module of the app, not in the scene, so it carries on when the child
    // leaves and comes back.
    ++progress.completedSinceCelebration;
    app().character().SetCompletedItem();
    // Praise is only for a word without a single miss.
    if (misses_ == 0) after(kPraiseAfter, [this] { app().music().playSuccessEventSound(); });
    if (progress.completedSinceCelebration < spelling::kWordsPerCelebration) {
        after(kNextWord, [this] { nextWord(); });
        return;
    }
    progress.completedSinceCelebration = 0;
    wordGamesData::celebrate(app(), *this, view(), &ParticleEffect::addPartPlacementEffect);
    const AppState& state = app().state();
    showCompleteEffect(view(),
                       {.id = EffectType::zuboBalloons,
                        .position = Vec2{state.sceneX - 60, state.maxContentFullY - 140},
                        .runOff = {state.screenFullW + 120, 0},
                        .runSeq = PlayerSeqName::run},
                       {.setSize = spelling::kWordsPerCelebration});
    after(kNextAfterCelebration, [this] { nextWord(); });
}

// Used both between words and on leaving, which can come before begin has made the stopwatch. The
// index of the placed tile must be reset together with tiles_, since frame() uses it without a
// range check.
void ActivitySpellWords::clearBoard() {
    active_ = false;
    if (stopwatch_) stopwatch_->pause();
    for (const SpellTile& tile : tiles_) tile.group->remove();
    tiles_.clear();
    wordGroup_->removeChildren();
    gap_ = {};
    shown_ = {};
    picture_ = {};
    filledBy_.reset();
    holding_ = false;
    gapFilled_ = false;
}

void ActivitySpellWords::nextWord() {
    clearBoard();
    // After the last word it starts over: with 8 words, 7 is followed by 8 and then 1. The new
    // number is stored as the character's level, from which build picks the word on the next
    // visit.
    index_ = index_ >= static_cast<int>(words_.size()) ? 1 : index_ + 1;
    app().character().SetLevel(index_);
    startWord();
}

ActivityDescriptor missingSoundSpelling() {
    return describe<ActivitySpellWords>({.sceneName = consts::SpellWordsSceneName,
                                         .packTypes = {consts::SpellWordsPackName},
                                         .levelView = wordsLevelView(),
                                         .physics = {.gravity = {}},
                                         .showcase = {{consts::SpellWordsSceneName, consts::SpellWordsPackName, 1}}});
}

}  // namespace plimble
