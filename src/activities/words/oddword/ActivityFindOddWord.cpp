/*
 * Runs an endless drag-and-drop quiz in sets of five questions. build() loads the zone's words,
 * lays the layers and calls showQuestion(), which deals the cards and the place in the middle;
 * begin() then starts the spoken instruction and frame(), which polls each tile's state. A right
 * drop goes through rightDrop() to the mascot, whose callbacks come back to popQuestion(), and
 * that clears the table and deals again. leaving_ and clearing_ are the shared guards: timers and
 * mascot callbacks can come late or twice, so they are tested before the table is changed.
 */
#include "activities/words/oddword/ActivityFindOddWord.h"

#include <algorithm>

#include "activities/words/lib/WordGamesData.h"
#include "activities/words/lib/WordPacks.h"
#include "activities/words/lib/WordsPackSelectPage.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {
namespace {

using wordGamesData::scaled;

// Below this ratio of width to height the cards, the place and the title's x move 50 right and 40
// up, as y grows downwards. A 1024 by 768 window has 1.33 and is shifted; 1280 by 720 has 1.78 and
// is not.
constexpr double kNarrowScreen = 1.5;
constexpr Vec2 kNarrowShift{50, -40};
constexpr double kTitleWidth = 0.8;
/// The title's middle, from the top of the screen: below the stitched edge of the mat, on which it reads.
constexpr double kTitleBelowEdge = 70;
constexpr double kCard = 240, kPictureWidth = 186, kPictureHeight = 176;
constexpr Size kPlaceholder{264, 254}, kQuestionMark{128, 156};
constexpr double kPlaceholderAlpha = 0.9, kQuestionMarkAlpha = 0.5, kQuestionMarkTurn = 12;
constexpr int kTilt = 12;
constexpr double kHomeSpread = 1.2;
// A percentage of the vertical spread, drawn anew for each card. Leaving scaled() aside, 1.2 * 240
// is 288, so a card rests between 144 and 172.8 above or below the middle.
constexpr int kLeastRise = 50, kMostRise = 60;
// Card i goes to corner i, so a question may hold at most four cards: the three of kSameWords and
// the odd one. A larger question would read past the end of this array.
constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
constexpr Millis kGlideHome = 300ms, kGlideBack = 500ms, kGlideAway = 200ms;
constexpr double kAwayScale = 0.2, kAwayAlpha = 0.2;
constexpr double kNearness = 24, kFar = 0.1, kNear = 0.24;
constexpr Millis kInstructionAfter = 100ms;
constexpr Millis kHintAgain = 3000ms, kHintBounce = 300ms;
constexpr double kHintShrink = 0.8;
constexpr Vec2 kAvatarPlace{110, -166};  ///< From the left edge and the foot of the content.
constexpr double kAvatarFlight = 240;
constexpr Millis kBackTurn = 300ms;
constexpr double kBackTurnTo = 10, kBackShrink = 0.6;

Ref<Image> imageAt(App& app, const Ref<Group>& parent, const std::string& path, Size size) {
    return parent->add<Image>(app.assetLoader().loadTexture(File::resource(path)), size);
}

}  // namespace

bool ActivityFindOddWord::build() {
    const AppState& state = app().state();
    items_ = wordPacks::zoneEntries<OddItem>(app(), zone_);
    // Without words there is no question to draw, so the build fails here, before the layers exist
    // and while front_ is still null.
    if (items_.empty()) return false;
    middle_ = state.center;
    if (state.screenFullW / state.screenFullH < kNarrowScreen) middle_ += kNarrowShift;

    utils::createBG(app(), addLayer("bg"), {.image = "tableMapBG"});
    const Ref<Group> titleLayer = addLayer("title");
    centre_ = addLayer("centre");
    tilesLayer_ = addLayer("tiles");
    front_ = addLayer("front");

    const Ref<Text> title = ui::newText(app(), titleLayer, app().i10l().getString("findTheOddWord"),
                                        {.size = consts::messageTitleFontSize,
                                         .color = consts::getGameColors(app().random().draw(1, 3)),
                                         .maxWidth = kTitleWidth * state.screenW,
                                         .font = app().consts().gameFontName});
    title->setPosition({middle_.x, state.sceneOriginY + kTitleBelowEdge});
    title->setAlpha(0.5);
    title->setScale(0.8);
    sequence()
        .tween(title, {.scale = 1, .alpha = 1, .time = consts::defDuration})
        .tween(title, {.scale = 0.95, .time = consts::backScaleDuration});

    wordGamesData::shuffle(app().random(), items_);
    showQuestion();

    engine().physics().start();
    const int setSize = kSetSize;
    // Two of these callbacks lead to popQuestion(), so a single answer may ask twice for the next
    // question. clearing_ lets the first call through and turns the second away.
    avatar_ = front_->add<AvatarEffect>(
        AvatarEffectParams{.id = EffectType::zuboBalloons,
                           .position = Vec2{state.sceneX + kAvatarPlace.x, state.maxContentY + kAvatarPlace.y},
                           .runOff = {kAvatarFlight, -state.screenFullH},
                           .hideBalloons = true,
                           .popQuestionOnCompleteStep = true},
        AvatarHost{.setSize = setSize,
                   .popQuestion = [this] { popQuestion(); },
                   .onSetComplete = [this] { popQuestion(); },
                   .onAvatarTapped = [this] { soundQuestion(); }});
    return true;
}

Ref<> ActivityFindOddWord::addBackControl() {
    // front_ is null until build() has made its layers, so the button falls back to the scene's
    // own view.
    const auto button = utils::addBackButton(app(), front_ ? front_ : view(), [this] { leave(); });
    return button;
}

void ActivityFindOddWord::begin() {
    leaving_ = false;
    after(kInstructionAfter, [this] { soundQuestion(); });
    frames_ = eachFrame([this] { frame(); });
}

void ActivityFindOddWord::stop() {
    // Set before anything is cancelled, so that a callback still pending, such as the delayed
    // mascot step of rightDrop(), finds the scene leaving and does nothing.
    leaving_ = true;
    stopInstruction();
    hintTimer_.cancel();
    frames_.cancel();
    engine().physics().pause();
}

void ActivityFindOddWord::showQuestion() {
    const AppState& state = app().state();
    Random& random = app().random();
    // Counts 1 to 5 and round again: the initial 0 becomes 1, and 5 % 5 + 1 is 1. The value 5
    // marks the last question of a set for rightDrop() and popQuestion().
    question_ = question_ % kSetSize + 1;
    current_ = oddWord::drawQuestion(random, items_, zone_);
    clearing_ = false;

    std::vector<std::pair<OddItem, bool>> cards;
    for (const OddItem& item : current_.same) cards.emplace_back(item, false);
    if (current_.odd) cards.emplace_back(*current_.odd, true);
    wordGamesData::shuffle(random, cards);

    tiles_.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& [item, odd] = cards[i];
        const auto tile =
            tilesLayer_->add<WordTile>(app(), WordTileOptions{.name = item.file + ".png",
                                                              .ifile = std::string{consts::wordsDir} + "oddballpic.png",
                                                              .iw = scaled(kCard),
                                                              .ih = scaled(kCard),
                                                              .afile = item.file + ".mp3",
                                                              .touch = true});
        // The id carries the answer: frame() accepts a drop from "oddTile" alone, and hint() looks
        // for a "sameTile" before it speaks.
        tile->setId(odd ? "oddTile" : "sameTile");
        const auto picture = imageAt(app(), tile, consts::wordsSpritesDir + item.file + ".png", {300, 300});
        wordGamesData::setAreaProportional(*picture, scaled(kPictureWidth), scaled(kPictureHeight));
        tile->setPosition(state.center);
        tile->setAlpha(0);
        tile->setRotation(random.draw(-kTilt, kTilt));
        const Vec2 corner = kCorners[i];
        const double rise = random.draw(kLeastRise, kMostRise) / 100.0;
        const Vec2 home = middle_ + Vec2{corner.x * kHomeSpread * tile->contentWidth(),
                                         corner.y * kHomeSpread * scaled(kCard) * rise};
        // The home is kept on the tile because frame() sends a wrongly dropped card back to it.
        tile->origX = home.x;
        tile->origY = home.y;
        tile->tween({.position = home, .alpha = 1, .time = kGlideHome});
        tiles_.push_back(tile);
    }

    placeholder_ = imageAt(app(), centre_, std::string{consts::wordsDir} + "oddballPlaceholder.png",
                           {scaled(kPlaceholder.width), scaled(kPlaceholder.height)});
    placeholder_->setId("oddPlace");
    placeholder_->setPosition(middle_);
    placeholder_->setAlpha(kPlaceholderAlpha);
    questionMark_ = imageAt(app(), centre_, std::string{consts::wordsDir} + "ico_question.png",
                            {scaled(kQuestionMark.width), scaled(kQuestionMark.height)});
    questionMark_->setPosition(middle_);
    questionMark_->setRotation(kQuestionMarkTurn);
    questionMark_->setAlpha(kQuestionMarkAlpha);
    // A timer left from the last question's hint would switch the taps on again in the middle of a
    // hint for this one, so it goes before the new images start to listen.
    hintTimer_.cancel();
    listenForHint();
}

void ActivityFindOddWord::popQuestion() {
    if (leaving_ || clearing_) return;
    clearing_ = true;
    // The clearing step works on its own copy of the list, because showQuestion() empties tiles_
    // and fills it with the next cards.
    const std::vector<Ref<WordTile>> leaving = tiles_;
    if (leaving.empty()) return;
    auto clear = [this, leaving] {
        for (const Ref<WordTile>& tile : leaving) tile->remove();
        placeholder_->remove();
        questionMark_->remove();
        if (leaving_) return;
        if (question_ == kSetSize) wordGamesData::shuffle(app().random(), items_);
        showQuestion();
    };
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        Tween away{.position = app().state().center, .scale = kAwayScale, .alpha = kAwayAlpha, .time = kGlideAway};
        // One tile alone, the last, carries the completion, so the table is cleared and the next
        // question dealt once and not once for each card.
        if (i + 1 == leaving.size()) away.onComplete = clear;
        // The scene owns the glide, so that a tile's own tweens cannot cut it short.
        tween(leaving[i], away);
    }
}

void ActivityFindOddWord::frame() {
    for (const Ref<WordTile>& tile : tiles_) {
        if (!tile->alive()) continue;
        const double distance = utils::pointDistance(tile->position(), placeholder_->position());
        if (tile->state == "moving") {
            stopInstruction();
            // The card grows as it nears the place. At 300 away k is 0.08 and the scale stays 1;
            // at 150 k is 0.16 and the scale 1.16; nearer than 100 k passes 0.24 and the scale
            // holds at 1.24. A distance of zero takes a value above kNear, which avoids the
            // division and gives the full size.
            const double k = distance > 0 ? kNearness / distance : kNear + 1;
            tile->setScale(k < kFar ? 1 : k > kNear ? kLargestScale : 1 + k);
        } else if (tile->state == "ended") {
            if (distance < kDropWithin && tile->id() == "oddTile") {
                rightDrop(tile);
                return;
            }
            // Leaving "ended" at once makes the glide home start a single time; otherwise each
            // frame would begin it again.
            tile->state = "began";
            tile->tween({.position = Vec2{tile->origX, tile->origY}, .scale = 1, .time = kGlideBack});
        }
    }
}

void ActivityFindOddWord::rightDrop(const Ref<WordTile>& tile) {
    // With the state neither "moving" nor "ended", frame() passes this tile over, so the same drop
    // cannot be counted again. Its running tweens are cancelled before it is placed, or they would
    // go on moving it.
    tile->state = "matched";
    tile->stopListening();
    app().music().playEventSoundOnce(*wordGamesData::effect("stars"), wordGamesData::kSoundFolder);
    tile->cancelAll();
    tile->setRotation(0);
    tile->setScale(kLargestScale);
    tile->setPosition(placeholder_->position());
    app().particleEffect().addPartPlacementEffect({tilesLayer_, tile->position()});
    // The mascot's step is what leads to the next question, so this delay also gives the card its
    // moment on the place.
    after(consts::defDuration, [this] {
        if (leaving_) return;
        avatar_->stepSpecificEffect();
        app().music().playSuccessEventSound();
    });
    if (question_ == kSetSize) wordGamesData::celebrate(app(), *this, view());
}

void ActivityFindOddWord::listenForHint() {
    for (const Ref<Image>& place : {placeholder_, questionMark_}) place->whenTapped([this] { hint(); });
}

void ActivityFindOddWord::hint() {
    // Both images go deaf for the whole hint. They listen again 3000 ms after the two bounces of
    // 300 ms, which is 3600 ms after the tap.
    for (const Ref<Image>& place : {placeholder_, questionMark_}) place->onTap({});
    const bool shared = std::ranges::any_of(tiles_, [](const Ref<WordTile>& tile) { return tile->id() == "sameTile"; });
    sequence()
        .tween(questionMark_, {.scale = kHintShrink, .time = kHintBounce})
        .tween(questionMark_, {.scale = 1, .time = kHintBounce})
        .call([this, shared] {
            hintTimer_ = after(kHintAgain, [this] { listenForHint(); });
            // If no card on the table has the shared sound, a hint about it would mislead, so the
            // bounce is all the child gets.
            if (!shared) return;
            const double volume = app().state().VoiceVolume;
            auto chain = sequence();
            for (const std::string& clip : oddWord::hintOf(zone_, current_.sound)) {
                // hintOf() leaves an entry empty when the sound has no clip; the others still play
                // one after another, each waiting for the done of the one before.
                if (clip.empty()) continue;
                chain.until([this, clip, volume](Callback done) {
                    wordGamesData::playThen(app(), *this, clip, wordGamesData::kSoundFolder, volume, done);
                });
            }
        });
}

void ActivityFindOddWord::soundQuestion() {
    if (leaving_) return;
    stopInstruction();
    instruction_ = app().music().playEventSoundOnce(oddWord::instructionOf(zone_), wordGamesData::kSoundFolder,
                                                    {.volume = app().state().VoiceVolume});
}

bool ActivityFindOddWord::instructionPlaying() const {
    // The channel may have passed to another sound since, so the instruction counts as playing
    // only while its channel still holds that very sound. stopInstruction() relies on this to
    // avoid cutting off something else.
    return instruction_.sound && engine().audio().soundOn(instruction_.channel) == instruction_.sound;
}

void ActivityFindOddWord::stopInstruction() {
    if (instructionPlaying()) engine().audio().stop(instruction_.channel);
    instruction_ = {};
}

void ActivityFindOddWord::leave() {
    // The exchange sets the flag and reads its old value in one step, so a second tap during the
    // button's animation does not navigate twice.
    if (std::exchange(leaving_, true)) return;
    app().music().playEventSoundOnce(*wordGamesData::effect("select"), wordGamesData::kSoundFolder);
    const Ref<>& button = backControl();
    // The button's own scale is the base of both tweens, so it returns to its former size even
    // where that is not 1.
    const double scale = button->xScale();
    sequence()
        .tween(button, {.scale = kBackShrink * scale, .rotation = kBackTurnTo, .time = kBackTurn})
        .tween(button, {.scale = scale, .rotation = 0, .time = kBackTurn})
        .call([this] {
            for (const Ref<WordTile>& tile : tiles_) tile->remove();
            tiles_.clear();
            stopInstruction();
            hintTimer_.cancel();
        })
        .wait(1ms)
        .call([this] { app().navigation().returnTo(params().fromScene); });
}

ActivityDescriptor findOddWord() {
    return describe<ActivityFindOddWord>(
        {.sceneName = consts::FindOddWordSceneName,
         .packTypes = {consts::FindOddWordPackName},
         .pages = wordsPackPages(),
         .physics = {.gravity = {}},
         .showcase = {{consts::FindOddWordSceneName, consts::FindOddWordPackName, 1}}});
}

}  // namespace plimble
