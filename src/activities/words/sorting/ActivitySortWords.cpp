/*
 * Runs a drag-and-drop sorting game: pictures lie in a scene that scrolls sideways, and each
 * belongs in one of two or three bins that stand still. build() chooses the sets and the scene,
 * begin() lays out the first round, and frame() then drives everything by stepping the scroll
 * glide and polling the state of each tile. A picture that comes near its own bin goes through
 * take(), the last one to land calls endSet(), and the summary's button leads through moreSorts()
 * to nextSet(), which deals the next round. The flag sorting_ gates both frame() and dragged(), so
 * it is set only once bins and pictures are in place. The same code plays a recycling variant,
 * chosen by the current pack's name, with other pictures, sounds and sets.
 */
#include "activities/words/sorting/ActivitySortWords.h"

#include <algorithm>
#include <cmath>

#include "activities/words/WordGameMoves.h"
#include "activities/words/lib/WordGamesData.h"
#include "activities/words/lib/WordPacks.h"
#include "activities/words/lib/WordsPackSelectPage.h"
#include "activities/words/sorting/SortSummary.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Clock.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "toolkit/Furniture.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {
namespace {

using wordGamesData::scaled;

constexpr double kBinSpacing = 300;
constexpr double kBinsAboveBottom = 140;
// Half of kBinSpacing, so the reaches of two neighbouring bins meet midway without overlapping.
// Since a bin must also match the picture's category, passing a wrong bin does nothing.
constexpr double kSnapReach = 150;
constexpr double kAboveSnap = 40;
// A picture let go closer to its place than this goes back without counting as a mistake.
constexpr double kWrongDropBeyond = 200;
constexpr int kSortedTurn = 6;
constexpr Millis kIntoBin = 700ms;
constexpr Millis kBackHome = 800ms;
constexpr double kWordPictureScale = 0.4, kWastePictureScale = 0.5;
constexpr double kSmallWastePicture = 150;

constexpr Millis kBoyAfter = 400ms, kBoyIn = 300ms, kBoyOut = 400ms;
constexpr double kBinsAside = 120;
constexpr Millis kBinsSlide = 800ms;
constexpr Size kBoy{239, 331};
constexpr double kBoyAboveBottom = 0.6;
constexpr const char* kWordInstruction = "begsoundInstructions.mp3";
constexpr const char* kWasteInstruction = "Learnhowtorecycle.mp3";

// A drag counts as a fling only if its net travel is beyond the first value and it lasted less
// than the second; dragged() checks both.
constexpr double kFlingBeyond = 400;
constexpr Millis kFlingWithin = 500ms;
// Lengths of the glide phases. A fling runs 100 on, 60 back and 20 on again, so it ends 60 further
// along if no edge cuts it short.
constexpr double kFling = 100, kShortGlide = 40, kBounce = 60, kSettle = 20;
constexpr Millis kFlingTime = 300ms, kShortGlideTime = 200ms, kBounceTime = 300ms, kSettleTime = 100ms;
constexpr Millis kOpeningGlide = 200ms;
constexpr double kGlideFrames = 60;  // a glide is spread over the frames of a 60-a-second clock

constexpr double kDriveOff = 1400;
constexpr Millis kDriveOffTime = 2400ms;
constexpr Millis kButtonPulse = 300ms;
constexpr double kButtonPulseScale = 0.8;
constexpr Millis kShadeOut = 600ms;

double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// There are three places whatever the size of the set, so a set of two fills the left and the
// middle one. With the centre at x = 500 the places are 200, 500 and 800.
std::vector<Vec2> ActivitySortWords::binHomes() const {
    const AppState& state = app().state();
    const double y = state.maxContentFullY - scaled(kBinsAboveBottom);
    return {{state.center.x - kBinSpacing, y}, {state.center.x, y}, {state.center.x + kBinSpacing, y}};
}

// Returns false when no set can be played, and does so before any layer exists; addBackControl()
// allows for that. The later steps depend on kind_, which both branches must set.
bool ActivitySortWords::build() {
    PackManager& packs = app().packManager();
    Character& child = app().character();
    recycling_ = packs.GetCurrentPackName() == sorting::kWastePack;
    std::string itemFile;
    if (recycling_) {
        kind_ = app().random().draw(1, 3);
        // The list holds a single drawn set, with setIndex_ at 1, so that currentSet() and
        // endSet() need no special case for recycling. nextSet() draws a new one instead of moving
        // along a list.
        sets_ = {sorting::drawWasteSet(app().random(), child.GetCurrActivityLevelAnsweredQuestions())};
        setIndex_ = 1;
        itemFile = "items";
        // The pack has one level; without this its mark would go to whichever level another pack left current.
        child.SetLevel(1);
    } else {
        int zone = 1;
        sets_ = wordPacks::zoneEntries<SortSet>(app(), zone);
        // Zones count from 1 and kZones from 0, so zone 1 reads kZones[0]. The clamp must come
        // before both lookups, or a zone outside the table would read past its ends.
        zone = std::clamp(zone, 1, static_cast<int>(sorting::kZones.size()));
        kind_ = sorting::kZones[static_cast<std::size_t>(zone - 1)].sceneKind;
        itemFile = sorting::kZones[static_cast<std::size_t>(zone - 1)].itemFile;
        // One category leaves nothing to sort, and binHomes() has places for three at most.
        // setIndex_ counts within the list that remains after this, not within the pack's full
        // list.
        std::erase_if(sets_, [](const SortSet& set) { return set.size() < 2 || set.size() > 3; });
        if (sets_.empty()) return false;
        // The child's level picks the set to start with. With five sets, level 7 starts at set 5,
        // and a level without a number starts at set 1. The clamp needs a list that isn't empty,
        // which the return above ensures.
        setIndex_ =
            std::clamp(static_cast<int>(child.GetLevelID().number().value_or(1)), 1, static_cast<int>(sets_.size()));
    }
    slots_ = sorting::slotsOf(kind_, app().consts().screenRatio);

    // Bins and controls have layers apart from the scenery, so they stay put while the scenery
    // scrolls.
    backgroundLayer_ = addLayer("background");
    sceneryLayer_ = addLayer("scenery");
    summaryLayer_ = addLayer("summary");
    underLayer_ = addLayer("under");
    binsLayer_ = addLayer("bins");
    controls_ = addLayer("controls");

    scenery_ = sorting::addScenery(app(), sceneryLayer_, kind_);
    background_ = sorting::addBackground(app(), backgroundLayer_, kind_);
    items_ = sorting::readItems(packs.readPackFile("data/" + itemFile + ".json"));
    shade_ = sortSummaryView::create(app(), summaryLayer_);

    const AppState& state = app().state();
    const Size boySize = kBoy * consts::wordGamesWScale;
    boy_ = sorting::wordsPicture(app(), controls_, "boypointing", boySize)
               .at(state.sceneOriginX + boySize.width / 2, state.maxContentFullY - kBoyAboveBottom * boySize.height);
    boy_->setId("boy");
    boy_->setAlpha(0);
    // A tap on the boy ends the instruction but lets the voice finish. When the sound then ends,
    // its own callback calls endInstruction() again, which returns at once because instructing_ is
    // already false.
    boy_->whenTapped([this] { endInstruction(false); });
    child.SetActivityLastLevel(1);
    return true;
}

Ref<> ActivitySortWords::addBackControl() {
    // Without the controls layer, as when build() gave up early, the base class's control is used
    // so that the child still has a way out.
    if (!controls_) return ActivityScene::addBackControl();
    return utils::addBackButton(app(), controls_, [this] {
        // Further taps are ignored once leaving has begun, so the cleanup and the navigation are
        // started once.
        if (std::exchange(leaving_, true)) return;
        wordGameMoves::leaveByBackButton(
            app(), *this, backControl(),
            [this] {
                endInstruction(true);
                for (DealtPicture& picture : pictures_) picture.tile->remove();
                // Emptying the list also disarms glides still under way: the callback in take()
                // looks its picture up by index, finds nothing, and doesn't end the set.
                pictures_.clear();
            },
            [this] { app().navigation().returnTo(params().fromScene); });
    });
}

void ActivitySortWords::begin() {
    score_ = controls_->add<ScoreOverlay>(backControl());
    score_->setId("scoreOverlay");
    // An opening nudge that shows the scene can scroll. The first phase has no distance, and a
    // distance of 0 makes stepGlide() turn the bounce to the left, by 60. No settle phase follows.
    startGlide({.distance = 0, .time = kOpeningGlide, .bouncePending = true});
    buildBins(false);
    startInstruction();
    dealSet();
    score_->onPopQuestion(ScoreOverlay::Show::Unseen);
    sorting_ = true;
    listenForDrags(true);
    // Drags that start on the background scroll the scene too. This handler stays on for the whole
    // game, unlike the scenery's, and between sets it is the check of sorting_ in dragged() that
    // makes it idle.
    background_->onTouch([this](const Touch& touch) { return dragged(touch); });
    eachFrame([this] { frame(); });
}

// Appends to bins_, so the caller must have emptied it. backCopies is false for the first set,
// whose bins are about to slide aside for the instruction, and true for later sets, which have
// none.
void ActivitySortWords::buildBins(bool backCopies) {
    const SortSet& set = currentSet();
    const std::vector<Vec2> homes = binHomes();
    for (std::size_t i = 0; i < set.size() && i < homes.size(); ++i) {
        SortBin bin = sorting::addBin(app(), binsLayer_, underLayer_,
                                      {.kind = kind_,
                                       .number = static_cast<int>(i + 1),
                                       .home = homes[i],
                                       .category = &set[i],
                                       .recycling = recycling_});
        // The key is copied into the handler because bin itself is moved into bins_ a few lines
        // below.
        bin.group->whenTapped([this, key = bin.letter] { tapBin(key); });
        if (backCopies) bin.showBackCopy(true);
        bins_.push_back(std::move(bin));
    }
}

void ActivitySortWords::startInstruction() {
    instructing_ = true;
    sequence()
        .wait(kBoyAfter)
        .call([this] {
            for (const SortBin& bin : bins_) {
                tween(bin.group, {.x = bin.home.x + kBinsAside, .time = kBinsSlide, .ease = Ease::OutQuad});
            }
        })
        .tween(boy_, {.alpha = 1, .time = kBoyIn})
        .call([this] {
            // A picture can be dragged while the boy is still fading in, which ends the
            // instruction. Without this check the voice would start after that.
            if (!instructing_) return;
            PackManager& packs = app().packManager();
            const double volume = app().state().VoiceVolume;
            const PlayedSound played =
                recycling_ ? app().music().playEventSoundOnce(
                                 *this, kWasteInstruction, packs.GetCurrentPackPath() + "sound/instructions",
                                 {.base = packs.GetCurrentPackBaseDirectory(), .volume = volume},
                                 [this] { endInstruction(false); })
                           : app().music().playEventSoundOnce(*this, kWordInstruction, wordGamesData::kSoundFolder,
                                                              {.volume = volume}, [this] { endInstruction(false); });
            // Kept so that endInstruction(true) can cut the voice off; -1 stands for no channel.
            instructionChannel_ = played.channel;
        });
}

void ActivitySortWords::endInstruction(bool stopSound) {
    // The sound's end, a tap on the boy, a dragged picture and the back button can each call this.
    // The first call does the work and the rest return here.
    if (!std::exchange(instructing_, false)) return;
    if (stopSound && instructionChannel_ >= 0) engine().audio().stop(instructionChannel_);
    instructionChannel_ = -1;
    tween(boy_, {.alpha = 0, .time = kBoyOut});
    for (std::size_t i = 0; i < bins_.size(); ++i) {
        const SortBin& bin = bins_[i];
        // All bins slide home in the same time, so the first one's completion serves for all of
        // them. The back copies wait for it because these tweens move only the bin's group.
        tween(bin.group, {.x = bin.home.x,
                          .time = kBinsSlide,
                          .ease = Ease::OutQuad,
                          .onComplete = i == 0 ? Callback{[this] {
                              for (const SortBin& each : bins_) each.showBackCopy(true);
                          }}
                                               : Callback{}});
    }
}

// Deals pictures for the current set and appends them to pictures_, which must be empty. Both
// lists are shuffled before the deal because each deal refers to its item and slot by position, so
// reordering either list afterwards would mix up the pictures.
void ActivitySortWords::dealSet() {
    const SortSceneKind& kind = sorting::sceneKind(kind_);
    const AppState& state = app().state();
    Random& random = app().random();
    random.shuffle(slots_);
    random.shuffle(items_);
    PackManager& packs = app().packManager();
    const std::string packPath = packs.GetCurrentPackPath();
    const std::vector<sorting::Deal> deals = sorting::dealSet(items_, currentSet(), slots_.size());
    const double backdropSide = scaled(kind.backdropSize);
    for (const sorting::Deal& deal : deals) {
        const SortItem& item = items_[deal.item];
        const Vec2 slot = slots_[deal.slot];
        const auto backdrop = sorting::wordsPicture(app(), scenery_->prop(), random.pick(kind.backdrops),
                                                    Size{backdropSide, backdropSide})
                                  .at(state.sceneOriginX + slot.x, slot.y - backdropSide / 2);
        if (kind.backdropTurn != 0) backdrop->setRotation(random.draw(-kind.backdropTurn, kind.backdropTurn));
        // Word pictures are always scaled by 0.4. A waste picture keeps its size if neither side
        // is over 150, and is halved otherwise: 150 by 150 stays, while 300 by 120 becomes 150 by
        // 60.
        const double factor = !recycling_ ? kWordPictureScale
                              : item.width <= kSmallWastePicture && item.height <= kSmallWastePicture
                                  ? 1
                                  : kWastePictureScale;
        const std::string file =
            recycling_ ? packPath + item.sort + "/" + item.file : std::string(consts::wordsSpritesDir) + item.file;
        const auto tile = scenery_->prop()->add<WordTile>(
            app(), WordTileOptions{.name = sorting::itemName(item),
                                   .ifile = file,
                                   .basedir = packs.GetCurrentPackBaseDirectory(),
                                   .iw = item.width * factor,
                                   .ih = item.height * factor,
                                   .afile = item.audio.empty() ? std::nullopt : std::optional{item.audio},
                                   .touch = true});
        tile->setPosition(backdrop->position());
        tile->setId("picture");
        // The place the tile returns to after a drop that misses. take() replaces it with a place
        // in the bin.
        tile->origX = tile->x();
        tile->origY = tile->y();
        pictures_.push_back({.tile = tile,
                             .backdrop = backdrop,
                             .beginningletter = deal.category,
                             .index = static_cast<int>(pictures_.size()) + 1});
    }
    if (kind.shelfFillers) {
        constexpr std::array<double, 4> kFillerAlphas{0.6, 0.7, 0.8, 0.9};
        constexpr double kFillerScale = 0.7;
        // The slots after the dealt ones get faint fillers: with 9 pictures and 12 slots,
        // positions 9, 10 and 11. This relies on the deals using the slots from the front.
        for (std::size_t slot = deals.size(); slot < slots_.size(); ++slot) {
            const sorting::ShelfFiller& filler = random.pick(sorting::shelfFillers());
            const Size size = filler.size * (kFillerScale * consts::wordGamesWScale);
            const auto picture = sorting::wordsPicture(app(), scenery_->prop(), filler.file, size)
                                     .at(state.sceneOriginX + slots_[slot].x, slots_[slot].y - size.height / 2);
            picture->setAlpha(random.pick(kFillerAlphas));
            picture->setId("filler");
        }
    }
}

void ActivitySortWords::frame() {
    if (!sorting_) return;
    stepGlide();
    for (DealtPicture& picture : pictures_) checkPicture(picture);
}

// Reads the state the tile's own dragging leaves in it. A picture is taken while still moving, as
// soon as it is near enough to its bin, so the child needn't let go.
void ActivitySortWords::checkPicture(DealtPicture& picture) {
    if (picture.matched || !picture.tile) return;
    WordTile& tile = *picture.tile;
    if (tile.state == "moving") {
        if (instructing_) endInstruction(true);
        // The bins stand still while the scene scrolls, so both are compared on the screen.
        const Vec2 center = tile.toScreen();
        for (const SortBin& bin : bins_) {
            if (distance(bin.center, center) <= kSnapReach && bin.letter == picture.beginningletter) {
                take(picture, bin);
                return;
            }
        }
    } else if (tile.state == "ended") {
        // Putting the state back makes one drop count once; otherwise each later frame would score
        // it and start the tween again.
        tile.state = "began";
        const Vec2 home{tile.origX, tile.origY};
        if (distance(tile.position(), home) > kWrongDropBeyond) score_->onWrongAnswer();
        tween(picture.tile, {.position = home, .time = kBackHome});
    }
}

// Takes a picture out of the child's hands and glides it into its bin. matched stops
// checkPicture() from taking it again, while gliding stays true until it lands, so the set can't
// end with a picture in mid-air.
void ActivitySortWords::take(DealtPicture& picture, const SortBin& bin) {
    picture.matched = true;
    picture.gliding = true;
    const Ref<WordTile> tile = picture.tile;
    tile->stopListening();
    tile->releaseTouches();
    tile->hasFocus = false;
    tile->state = "began";
    app().music().playEventSoundOnce(*wordGamesData::effect("stars"), wordGamesData::kSoundFolder);
    score_->onCorrectAnswer();
    score_->onAnswerComplete({}, ScoreOverlay::Show::Unseen);
    score_->onPopQuestion(ScoreOverlay::Show::Unseen);
    tile->setRotation(app().random().draw(-kSortedTurn, kSortedTurn));
    // The screen position is read before the tile changes parent and converted back after, so the
    // tile doesn't jump. It leaves the scrolling prop because the bin it is heading for doesn't
    // scroll.
    const Vec2 onScreen = tile->toScreen();
    binsLayer_->insert(tile, 0);
    tile->setPosition(binsLayer_->toLocal(onScreen));
    const Vec2 inBin = binsLayer_->toLocal(bin.center - Vec2{0, kAboveSnap});
    const int index = picture.index;
    // An empty card would stand on the shelf like a picture that failed to show.
    if (picture.backdrop) tween(picture.backdrop, {.alpha = 0, .time = kIntoBin});
    // The callback holds the picture's index, not a reference, since pictures_ may have been
    // emptied by the time the glide ends.
    tween(tile, {.position = inBin, .time = kIntoBin, .onComplete = [this, index, inBin] {
                     for (DealtPicture& each : pictures_) {
                         if (each.index != index) continue;
                         each.gliding = false;
                         each.tile->origX = inBin.x;
                         each.tile->origY = inBin.y;
                     }
                     // The set ends once, after the last picture's glide, however close the last ones came.
                     const bool allIn = std::ranges::all_of(
                         pictures_, [](const DealtPicture& each) { return each.matched && !each.gliding; });
                     // all_of is true for an empty list, so without the second test a glide that
                     // finishes after the list was emptied would end a set.
                     if (allIn && !pictures_.empty()) endSet();
                 }});
}

void ActivitySortWords::endSet() {
    if (std::exchange(setEnding_, true)) return;
    // From here frame() and dragged() do nothing, so a glide still running stops where it is until
    // nextSet() drops it.
    sorting_ = false;
    ++setsEnded_;
    listenForDrags(false);
    app().character().SetCompletedItem();
    std::vector<SummaryPicture> shown;
    for (const DealtPicture& picture : pictures_) {
        const Ref<WordTile> tile = picture.tile;
        tile->state = "began";
        // In the summary a tap shakes the picture and plays its sound. Dragging was switched off
        // for each tile in take().
        shown.push_back({.tile = tile, .category = picture.beginningletter, .name = tile->name, .onTap = [tile] {
                             wordGamesData::shakeIt(Ref<Node>{tile}, WordTile::kShake);
                             tile->playOnTouchAudio();
                         }});
    }
    for (DealtPicture& picture : pictures_) picture.matched = false;
    std::vector<std::string> keys;
    for (const SortBin& bin : bins_) keys.push_back(bin.letter);
    sortSummaryView::displayView(
        app(), *this,
        {.shade = shade_,
         .recycling = recycling_,
         .set = &sets_[static_cast<std::size_t>(setIndex_ - 1)],
         .onMoreSorts = [this](const Ref<>& button) { moreSorts(button); },
         .pictures = std::move(shown),
         .bins = std::move(keys),
         .onShown =
             [this] {
                 for (const SortBin& bin : bins_) {
                     bin.showBackCopy(false);
                     tween(bin.group, {.x = bin.group->x() + kDriveOff, .time = kDriveOffTime, .ease = Ease::OutQuad});
                 }
             }});
    wordGamesData::celebrate(app(), *this, view(), &ParticleEffect::addColoredStarsEffect);
}

void ActivitySortWords::moreSorts(const Ref<>& button) {
    // Clears the handler first, so a second tap during the 600 ms pulse can't call nextSet()
    // twice.
    button->onTap({});
    sequence()
        .tween(button, {.scale = kButtonPulseScale, .time = kButtonPulse})
        .tween(button, {.scale = 1, .time = kButtonPulse})
        .call([this] { nextSet(); });
}

// Clears the finished round and deals the next on the same layers. Old tiles and bins have to go
// before buildBins() and dealSet(), which only append.
void ActivitySortWords::nextSet() {
    if (recycling_) {
        sets_ = {sorting::drawWasteSet(app().random(), app().character().GetCurrActivityLevelAnsweredQuestions())};
        setIndex_ = 1;
    } else {
        // Goes round the list: with four sets, 2 leads to 3 and 4 leads to 1. The new number is
        // also stored as the child's level.
        setIndex_ = setIndex_ >= static_cast<int>(sets_.size()) ? 1 : setIndex_ + 1;
        app().character().SetLevel(setIndex_);
    }
    // Sorted tiles now belong to other layers than the scenery's prop, so emptying the prop below
    // wouldn't remove them.
    for (DealtPicture& picture : pictures_) picture.tile->remove();
    pictures_.clear();
    // Loops over a copy because removing a child changes the list being walked. The shade is kept,
    // since it is created once in build() and faded for each summary.
    for (const Ref<>& child : std::vector<Ref<>>(summaryLayer_->children())) {
        if (child != Ref<>{shade_}) child->remove();
    }
    tween(shade_, {.alpha = 0, .time = kShadeOut});
    scenery_->prop()->removeChildren();
    for (const SortBin& bin : bins_) {
        bin.group->remove();
        bin.backCopy->remove();
    }
    bins_.clear();
    // The scroll and any leftover glide are reset so that the new set starts from the same
    // position as the first.
    scenery_->prop()->setX(0);
    scenery_->move(0, 0);
    glide_.reset();
    buildBins(true);
    dealSet();
    score_->onPopQuestion(ScoreOverlay::Show::Unseen);
    listenForDrags(true);
    setEnding_ = false;
    sorting_ = true;
}

void ActivitySortWords::listenForDrags(bool on) {
    if (on) {
        scenery_->onTouch([this](const Touch& touch) { return dragged(touch); });
    } else {
        scenery_->onTouch({});
        // Forgets a drag cut off by the end of a set, so its later moves aren't taken up when the
        // next set begins.
        dragging_ = false;
    }
}

// Scrolls the scene with the finger and starts a glide on release. dragTotal_ is net travel, so
// going 300 right and 300 left gives 0 and no glide. A drag of -450 in 300 ms is a fling to the
// left with distance -100; over 800 ms it gives a short glide of -40.
bool ActivitySortWords::dragged(const Touch& touch) {
    if (!sorting_) return false;
    const Millis now = engine().clock().now();
    if (touch.began()) {
        // The scenery captures the touch even when it began on the background, so that its later
        // moves arrive in one place.
        scenery_->capture(touch);
        dragging_ = true;
        dragStart_ = now;
        dragTotal_ = 0;
        dragLastX_ = touch.position.x;
        return true;
    }
    if (!dragging_) return false;
    if (touch.moved()) {
        const double dx = touch.position.x - dragLastX_;
        dragLastX_ = touch.position.x;
        scenery_->move(dx, 0);
        dragTotal_ += dx;
        return true;
    }
    if (touch.over()) {
        dragging_ = false;
        const double direction = dragTotal_ < 0 ? -1 : 1;
        if (std::abs(dragTotal_) > kFlingBeyond && now - dragStart_ < kFlingWithin) {
            startGlide(
                {.distance = kFling * direction, .time = kFlingTime, .bouncePending = true, .settlePending = true});
        } else if (dragTotal_ != 0) {
            startGlide({.distance = kShortGlide * direction, .time = kShortGlideTime});
        }
        return true;
    }
    return false;
}

void ActivitySortWords::startGlide(Glide glide) {
    glide.start = engine().clock().now();
    glide_ = glide;
}

// Plays one frame of the current glide. When a phase's time is up it loads the pending one into
// the same Glide, bounce before settle, and with none left it clears glide_.
void ActivitySortWords::stepGlide() {
    if (!glide_) return;
    Glide& glide = *glide_;
    const Millis since = engine().clock().now() - glide.start;
    // Half a frame's grace, so that a phase gets all of its frames whatever the clock's rounding.
    if (since <= glide.time + engine().clock().frameTime() / 2) {
        // The distance is shared out evenly over the frames: 100 in 300 ms is 18 frames of about
        // 5.6 each.
        scenery_->move(glide.distance / (glide.time.count() / 1000 * kGlideFrames), 0);
        // At x = 0 the phase's time is cut to nothing, so the next regular frame goes on to the
        // bounce or ends the glide.
        if (scenery_->prop()->x() == 0) glide.time = Millis{0};
        return;
    }
    // Each phase runs against the one before: a fling of 100 is followed by -60, and that by 20.
    const double sign = glide.distance < 0 ? 1 : -1;
    if (std::exchange(glide.bouncePending, false)) {
        glide.distance = kBounce * sign;
        glide.time = kBounceTime;
    } else if (std::exchange(glide.settlePending, false)) {
        glide.distance = kSettle * sign;
        glide.time = kSettleTime;
    } else {
        glide_.reset();
        return;
    }
    glide.start = engine().clock().now();
}

// Speaks the bin's category. In recycling the key names a sound file in the pack; otherwise it is
// looked up as a letter sound, and a key without a clip stays silent.
void ActivitySortWords::tapBin(const std::string& key) {
    const double volume = app().state().VoiceVolume;
    if (recycling_) {
        PackManager& packs = app().packManager();
        app().music().playEventSoundOnce(key + ".mp3", packs.GetCurrentPackPath() + "sound/instructions",
                                         {.base = packs.GetCurrentPackBaseDirectory(), .volume = volume});
    } else if (const auto clip = wordGamesData::letterSound(sorting::binSoundKey(key))) {
        app().music().playEventSoundOnce(*clip, wordGamesData::kSoundFolder, {.volume = volume});
    }
}

// One descriptor serves both variants, as build() tells them apart by the current pack.
ActivityDescriptor soundSorting() {
    return describe<ActivitySortWords>({.sceneName = consts::SortWordsSceneName,
                                        .packTypes = {consts::SortWordsPackName},
                                        .levelView = wordsLevelView(),
                                        .showcase = {{consts::SortWordsSceneName, consts::SortWordsPackName, 1}}});
}

}  // namespace plimble
