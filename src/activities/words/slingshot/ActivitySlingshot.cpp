/*
 * Runs a spelling game in which balloons shot from a slingshot knock letters off two moving rows.
 * begin() starts a frame loop that moves the rows and follows the balloon; pulled() turns a drag
 * into launch(), flight() finds what the balloon meets, and hit() decides what that means for the
 * word. A finished word or too many misses ends the round in curtainIn(), which empties the field
 * and then has buildTargets() set up the next. playing_ says whether a round accepts shots, while
 * active_ says whether the scene is still in use, and delayed steps test it before they go on.
 */
#include "activities/words/slingshot/ActivitySlingshot.h"

#include <algorithm>
#include <cmath>

#include "activities/words/lib/StringFuncs.h"
#include "activities/words/lib/WordGamesData.h"
#include "activities/words/lib/WordPacks.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Bezier.h"
#include "engine/display/Filter.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/AvatarEffect.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {
namespace {

using wordGamesData::scaled;

const std::string kArt = std::string{consts::wordsDir} + "slingshot/";
constexpr Size kDesign{1024, 742};

constexpr Size kSlingshot{231, 290}, kPad{77, 37}, kDuck{153, 158}, kDuckHit{153, 44}, kTarget{123, 128},
    kTargetHit{123, 40}, kBasket{157, 141}, kStar{70, 72}, kRepeat{90, 93}, kBubble{74, 74}, kCross{46, 49};
constexpr double kWavesHeight = 65, kWavesRise = 70;
// Heights hang on the line of the prongs: the band's sag lies 140 below it and the balloon rests
// 120 above the sag, so 20 below the line, all before scaling.
constexpr double kProngLine = 0.8, kProngSpread = 80, kSagDrop = 140, kRestAboveSag = 120, kSlingDrop = 90;
constexpr double kBandWidth = 9;
constexpr Color kBandColor{0.24, 0.12, 0};
constexpr int kBandPoints = 100;
constexpr Vec2 kBandFromBalloon{25, 40};

constexpr double kDuckSpacing = 240, kTargetSpacing = 160, kTargetsFrom = 100;
constexpr double kRowRise = 200, kTargetLift = 1.8, kBasketLift = 2.2, kBasketIn = 1.2;
// At 0.15 a duck covers 2.4 units in a frame of 16 ms and 150 in a second.
constexpr double kDuckSpeed = 0.15, kTargetSpeed = 0.16;  ///< Content units a millisecond.
constexpr double kDuckWrap = 1800, kTargetWrap = 1600, kBeyond = 100, kBasketGap = 10;
constexpr Millis kTargetFadeIn = 400ms;
constexpr double kDuckMarker = 4, kTargetMarker = -2;  ///< On the duck, above the waves that hide its foot.
constexpr double kDiscRadius = 32, kLetterSize = 64;
constexpr Color kWordLetter{0.8, 0.12, 0}, kOtherLetter{0.24, 0.12, 0};

constexpr std::array<const char*, 4> kSkins{"obj_balloon003", "obj_balloon004", "obj_balloon008", "obj_balloon009"};
constexpr std::array<double, 4> kSkinSizes{110, 110, 120, 120};
constexpr double kBalloonGrowth = 1.1, kBalloonRadius = 60, kBelowScreen = 300;
constexpr int kBalloonTilt = 14;
constexpr Millis kSpringIn = 600ms;
constexpr double kOffTop = -100, kShrinkFrom = 800, kSmallest = 0.5;
constexpr Millis kStretchShortest = 400ms, kStretchLongest = 1000ms, kBandBack = 400ms;

constexpr int kDebris = 15;
constexpr Millis kDebrisEvery = 5ms, kDebrisLasts = 600ms;
constexpr double kDebrisSize = 5;
constexpr Color kYellow{1, 1, 0};

constexpr double kScreenEdge = 40, kRowAboveFoot = 160;
constexpr Millis kLetterFlight = 400ms;
constexpr double kLetterTurns = -720;
constexpr int kLetterTilt = 12;

constexpr Millis kBeforeCurtain = 1750ms, kCurtainIn = 600ms, kCurtainFade = 1300ms, kAfterUhOh = 200ms;
constexpr Color kCurtainColor{100 / 255.0, 211 / 255.0, 248 / 255.0};

constexpr double kMarkSpacing = 84, kMarksFrom = 74, kMarksAboveFoot = 60;
constexpr double kRepeatAcross = 200, kRepeatTurn = -12, kRepeatGrowth = 0.12;
constexpr Millis kButtonBounce = 300ms, kRepeatRest = 400ms;
constexpr double kSkinCorner = 60, kDiscAlpha = 0.5, kSkinHidden = 0.5;
constexpr Millis kSkinFade = 200ms, kSkinRest = 400ms;
constexpr Color kDiscTint{253 / 255.0, 252 / 255.0, 252 / 255.0};
constexpr double kBackGrowth = 0.16;

constexpr std::array<const char*, 2> kQuestions{"canyouspell.mp3", "howdoyouspell.mp3"};

Ref<Image> artAt(App& app, const Ref<Group>& parent, const std::string& file, std::optional<Size> size = {}) {
    return parent->add<Image>(app.assetLoader().loadTexture(File::resource(kArt + file)), size);
}

Size scaledSize(Size size) { return {scaled(size.width), scaled(size.height)}; }

}  // namespace

// Deals out what the targets carry: the word's letters first, then stars, then wrong letters until
// there are kTargets roles. "egg" gives e, g and g with ordinals 1, 2 and 3, so each g must be hit
// for itself, and then three stars, as a word of up to four letters gets three and a longer one
// two. Stars and wrong letters have ordinal 0, which must not be used as a place in the word.
std::vector<TargetRole> slingshot::rolesFor(Random& random, const std::vector<std::string>& letters) {
    constexpr std::size_t kShortWord = 4;
    std::vector<TargetRole> roles;
    for (std::size_t i = 0; i < letters.size() && roles.size() < kTargets; ++i)
        roles.push_back({TargetType::Letter, letters[i], static_cast<int>(i) + 1});
    const int stars = letters.size() <= kShortWord ? 3 : 2;
    for (int i = 0; i < stars && roles.size() < kTargets; ++i) roles.push_back({TargetType::Star, "", 0});
    std::vector<std::string> others;
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string letter(1, c);
        // Letters of the word are kept out, so a target marked as wrong never shows a letter that
        // the child needs. The picks are independent, so the same wrong letter may come up more
        // than once.
        if (std::ranges::find(letters, letter) == letters.end()) others.push_back(letter);
    }
    while (roles.size() < kTargets) roles.push_back({TargetType::Other, random.pick(others), 0});
    return roles;
}

std::vector<SlingWord> slingshot::wordsOf(const std::vector<std::string>& words) {
    std::vector<SlingWord> list;
    for (const std::string& word : words) {
        // Empty words and words longer than kLongestWord are dropped, so the list may come back
        // shorter than the pack, or empty, in which case build() fails.
        if (word.empty() || word.size() > kLongestWord) continue;
        std::vector<std::string> letters = stringFuncs::split(word);
        // The flags run parallel to the letters, one for each; hit() sets the flag at ordinal - 1.
        list.push_back({word, letters, std::vector<bool>(letters.size(), false)});
    }
    return list;
}

SlingTarget::SlingTarget(Group& parent, bool duck) : Group(parent), duck_(duck) {}

bool ActivitySlingshot::build() {
    const AppState& state = app().state();
    words_ = slingshot::wordsOf(wordPacks::zoneEntries<std::string>(app(), zone_));
    if (words_.empty()) return false;
    // The order is drawn once for the visit. wordComplete() then steps through it and wraps round,
    // so no word returns before the rest have been played.
    wordGamesData::shuffle(app().random(), words_);
    wordIndex_ = 0;

    back_ = addLayer("back");
    targetGroup_ = addLayer("targets");
    waves_ = addLayer("waves");
    front_ = addLayer("front");
    curtainGroup_ = addLayer("curtain");

    // The scenery covers the whole window, whatever its shape.
    const auto background = artAt(app(), back_, "bgSlingshot.jpg", kDesign);
    // The larger of the two ratios is used, so neither side falls short: a window of 1536 by 742
    // gives 1.5 and 1, and the picture is drawn at 1.5 with its top and bottom beyond the edges.
    background->setScale(std::max(state.screenFullW / kDesign.width, state.screenFullH / kDesign.height));
    background->setPosition(state.center);

    const Size sling = scaledSize(kSlingshot);
    const double prongY = state.maxContentFullY - kProngLine * sling.height;
    leftProng_ = {state.center.x - kProngSpread, prongY};
    rightProng_ = {state.center.x + kProngSpread, prongY};
    sag_ = {state.center.x, prongY + scaled(kSagDrop)};
    rest_ = {state.center.x, sag_.y - scaled(kRestAboveSag)};
    artAt(app(), back_, "obj_slingshot.png", sling)->setPosition({state.center.x, prongY + kSlingDrop});
    artAt(app(), waves_, "obj_waves.png", Size{state.screenFullW, kWavesHeight})
        ->setPosition({state.center.x, state.center.y - kWavesRise});

    pad_ = artAt(app(), front_, "sling.png", scaledSize(kPad));
    slingFront_ = artAt(app(), front_, "obj_slingshotOver.png", sling);
    slingFront_->setPosition({state.center.x, prongY + kSlingDrop});

    // The skin chooser, in the bottom right corner.
    const auto disc = artAt(app(), front_, "obj_circle.png", Size{300, 300});
    disc->setPosition({state.maxContentFullX, state.maxContentFullY});
    disc->setAlpha(kDiscAlpha);
    disc->setFilter(Filter::duotone(kDiscTint, kDiscTint));
    // The skins lie on top of each other in one place, faded out and at half size. Just the
    // current one is shown and takes taps, and nextSkin() hands both over to the next.
    for (std::size_t i = 0; i < skins_.size(); ++i) {
        skins_[i] = artAt(app(), front_, std::string{kSkins[i]} + ".png", Size{kSkinSizes[i], kSkinSizes[i]});
        skins_[i]->setId("skin" + std::to_string(i + 1));
        skins_[i]->setPosition({state.maxContentFullX - kSkinCorner, state.maxContentFullY - kSkinCorner});
        skins_[i]->setAlpha(0);
        skins_[i]->setScale(kSkinHidden);
    }
    // skin_ counts from 1, so each use as an index takes one off.
    skin_ = app().random().draw(1, static_cast<int>(skins_.size()));
    const Ref<Image>& shown = skins_[static_cast<std::size_t>(skin_ - 1)];
    shown->tween({.scale = 1, .alpha = 1, .time = kSkinFade});
    shown->whenTapped([this] { nextSkin(); });

    repeat_ = artAt(app(), front_, "audio.png", scaledSize(kRepeat));
    repeat_->setId("repeat");
    repeat_->setPosition({state.center.x + kRepeatAcross, state.maxContentFullY - kMarksAboveFoot});
    repeat_->setRotation(kRepeatTurn);
    repeat_->whenTapped([this] { repeatQuestion(); });

    for (std::size_t i = 0; i < crosses_.size(); ++i) {
        // Each bubble stands 84 to the right of the one before: 74, 158 and 242 from the scene's
        // left edge for the first three. The cross in it stays hidden until a miss shows it.
        const Vec2 place{state.sceneX + kMarksFrom + kMarkSpacing * static_cast<double>(i),
                         state.maxContentFullY - kMarksAboveFoot};
        artAt(app(), front_, "bubble.png", scaledSize(kBubble))->setPosition(place);
        crosses_[i] = artAt(app(), front_, "x.png", scaledSize(kCross));
        crosses_[i]->setPosition(place);
        crosses_[i]->setVisible(false);
    }

    curtain_ = curtainGroup_->add();
    curtain_->add<Rect>(Size{state.screenFullW, state.screenFullH}, kCurtainColor);
    // The curtain waits a full screen width to the left of the centre, just out of sight, and
    // curtainIn() slides it from there.
    curtain_->setPosition({state.center.x - state.screenFullW, state.center.y});
    return true;
}

Ref<> ActivitySlingshot::addBackControl() {
    return utils::addBackButton(app(), front_ ? front_ : view(), [this] { leave(); });
}

void ActivitySlingshot::begin() {
    const AppState& state = app().state();
    constexpr double kWallWidth = 40;
    // Two bodies meet when the mask of each holds the category of the other. The walls are
    // category 2 with mask 3, the balloon category 1 with mask 2, so the balloon bounces off the
    // walls.
    constexpr CollisionFilter kWalls{.category = 2, .mask = 3};
    Physics& physics = engine().physics();
    physics.start();
    // The walls are 40 wide and their middles lie 20 outside the content, so their inner faces
    // stand exactly on its left and right edges.
    for (const double x : {state.sceneOriginX - kWallWidth / 2, state.maxContentFullX + kWallWidth / 2}) {
        const auto wall = back_->add<Rect>(Size{kWallWidth, state.screenFullH}, Color{0, 0, 0, 0});
        wall->setPosition({x, state.center.y});
        physics.addBody(wall, {.type = BodyType::Static, .filter = kWalls});
    }
    // The band comes before the balloon because newBalloon() ends by raising the band over it.
    drawRestingBand();
    clearMisses();
    playing_ = true;
    active_ = true;
    newBalloon();
    buildTargets();
    // The rows stand still while playing_ is false, but flight() goes on, so a balloon still in
    // the air can leave by the top and be replaced.
    frames_ = eachFrame([this] {
        if (playing_) moveTargets();
        flight();
    });
}

void ActivitySlingshot::stop() {
    active_ = false;
    playing_ = false;
    app().state().runMode = false;
    frames_.cancel();
    engine().physics().stop();
}

// Lays out a whole new field for the current word and asks for it. It adds to targetGroup_ without
// emptying it, so curtainIn() has to have removed the old field first. The ducks come first in
// targets_ and the others after them.
void ActivitySlingshot::buildTargets() {
    const AppState& state = app().state();
    Random& random = app().random();
    const Millis now = engine().clock().now();
    targets_.clear();
    for (int i = 1; i <= slingshot::kTargets; ++i) {
        const bool duck = i <= slingshot::kDucks;
        const auto target = targetGroup_->add<SlingTarget>(duck);
        target->setId(duck ? "duck" : "target");
        target->normal_ =
            artAt(app(), target, duck ? "obj_duck.png" : "obj_target.png", scaledSize(duck ? kDuck : kTarget));
        // The remains are shorter than the whole target, so they are lowered by half the
        // difference: for a duck, before scaling, (158 - 44) / 2 = 57.
        const Size hitSize = scaledSize(duck ? kDuckHit : kTargetHit);
        target->hit_ = artAt(app(), target, duck ? "obj_duckHit.png" : "obj_target.png", hitSize);
        // What is left stands where the foot of the target stood.
        target->hit_->setPosition({0, (target->normal_->height() - hitSize.height) / 2});
        target->hit_->setVisible(false);
        target->offset = duck ? kDuckMarker : kTargetMarker;
        // moveTargets() measures from this moment, so a new target sets off from its starting
        // place without a jump for the time that the curtain took.
        target->time = now;
        if (duck) {
            target->setPosition({state.maxContentFullX + kDuckSpacing * i,
                                 state.center.y - kWavesRise - target->normal_->height() / 2});
        } else {
            target->setPosition({kTargetsFrom - kTargetSpacing * i,
                                 state.center.y - kRowRise - target->normal_->height() / kTargetLift});
            // The upper row starts unseen, left of the baskets; moveTargets() fades each target in
            // once it has passed the left one.
            target->setAlpha(0);
        }
        targets_.push_back(target);
    }
    const Size basket = scaledSize(kBasket);
    const double basketY = state.center.y - kRowRise - basket.height / kBasketLift;
    leftBasket_ = artAt(app(), targetGroup_, "obj_leftBasket.png", basket);
    leftBasket_->setPosition({state.sceneOriginX + basket.width / kBasketIn, basketY});
    rightBasket_ = artAt(app(), targetGroup_, "obj_rightBasket.png", basket);
    rightBasket_->setPosition({state.maxContentFullX - basket.width / kBasketIn, basketY});

    // The roles go to a shuffled copy, so letters, stars and wrong letters are spread over both
    // rows while targets_ keeps its own order.
    std::vector<Ref<SlingTarget>> order = targets_;
    wordGamesData::shuffle(random, order);
    const std::vector<TargetRole> roles = slingshot::rolesFor(random, word().letters);
    for (std::size_t i = 0; i < order.size() && i < roles.size(); ++i) {
        const Ref<SlingTarget>& target = order[i];
        target->type = roles[i].type;
        target->letter = roles[i].letter;
        target->ordinal = roles[i].ordinal;
        // Whatever the target carries sits in one group, so hit() can take off the disc and its
        // letter, or the star, with a single removal.
        target->marker_ = target->add();
        target->marker_->setPosition({0, target->offset});
        if (target->type == TargetType::Star) {
            artAt(app(), target->marker_, "stars.png", scaledSize(kStar));
            continue;
        }
        target->marker_->add<Circle>(kDiscRadius, kWhite);
        const Color color = target->type == TargetType::Letter ? kWordLetter : kOtherLetter;
        target->marker_->add<Text>(
            target->letter,
            TextStyle{.font = app().consts().fontName, .size = kLetterSize, .color = color, .align = Align::Center});
    }
    askQuestion(app().state().VoiceVolume);
}

// Plays one of the two questions and, when it has ended, the clip of the word. The names are fixed
// before the sequence starts, so a later change of word does not alter the question under way.
void ActivitySlingshot::askQuestion(double volume) {
    const std::string question = app().random().pick(kQuestions);
    const std::string clip = word().word + ".mp3";
    sequence()
        .until([this, question, volume](Callback done) {
            wordGamesData::playThen(app(), *this, question, wordGamesData::kSoundFolder, volume, std::move(done));
        })
        .call([this, clip, volume] {
            app().music().playEventSoundOnce(clip, wordGamesData::kWordsFolder, {.volume = volume});
        });
}

void ActivitySlingshot::moveTargets() {
    const AppState& state = app().state();
    const Millis now = engine().clock().now();
    for (const Ref<SlingTarget>& target : targets_) {
        if (!target->alive()) continue;
        // Movement follows the time passed and not the number of frames, so a slow device shows
        // the same speed in larger steps.
        const double elapsed = (now - target->time).count();
        target->time = now;
        if (target->duck()) {
            target->setX(target->x() - kDuckSpeed * elapsed);
            // The wrap is added to the duck's place instead of setting a fixed one, so what it
            // overshot is kept and the gaps between the ducks stay as they were.
            if (target->x() < state.sceneOriginX - kBeyond) target->setX(target->x() + kDuckWrap);
            continue;
        }
        target->setX(target->x() + kTargetSpeed * elapsed);
        if (target->x() > state.maxContentFullX + kBeyond) target->setX(target->x() - kTargetWrap);
        const bool between = target->x() > leftBasket_->x() && target->x() < rightBasket_->x() - kBasketGap;
        if (between && target->alpha() == 0) {
            target->setVisible(true);
            // A trace of alpha makes the test for zero fail in the next frame; without it the fade
            // would be started anew each frame until the tween had first raised it.
            target->setAlpha(0.01);
            target->tween({.alpha = 1, .time = kTargetFadeIn});
        } else if (!between && target->alpha() > 0) {
            // A fade-in may still be running, and if it were not cancelled it would bring the
            // target back into view beyond the basket.
            target->cancelAll();
            target->setAlpha(0);
        }
    }
}

// Sends a fresh balloon of the current skin up from below the screen to its rest. It does not
// remove an old one, so callers use removeBalloon() first. The body is kinematic until launch(),
// so gravity does not disturb the spring or the pull.
void ActivitySlingshot::newBalloon() {
    const AppState& state = app().state();
    constexpr CollisionFilter kBalloons{.category = 1, .mask = 2};
    const std::size_t index = static_cast<std::size_t>(skin_ - 1);
    balloon_ = front_->add();
    balloon_->setId("balloon");
    artAt(app(), balloon_, std::string{kSkins[index]} + ".png",
          Size{kSkinSizes[index] * kBalloonGrowth, kSkinSizes[index] * kBalloonGrowth});
    balloon_->setRotation(app().random().draw(-kBalloonTilt, kBalloonTilt));
    balloon_->setPosition({state.center.x, state.maxContentFullY + kBelowScreen});
    engine().physics().addBody(balloon_, {.type = BodyType::Kinematic,
                                          .density = 0.15,
                                          .friction = 0.2,
                                          .bounce = 0.5,
                                          .radius = kBalloonRadius,
                                          .filter = kBalloons,
                                          .bullet = true,
                                          .linearDamping = 0.3,
                                          .angularDamping = 0.8});
    fired_ = false;
    balloon_->tween({.position = rest_, .time = kSpringIn, .ease = Ease::OutElastic});
    balloon_->onTouch([this](const Touch& touch) { return pulled(touch); });
    // The new balloon was added last and covers the sling, so the bands, the pad and the front of
    // the sling have to be raised over it again.
    bandsToFront();
}

// Clearing the reference matters as much as the removal: flight() takes an empty balloon_ to mean
// that there is nothing to follow. With fired_ reset, the next balloon can be pulled.
void ActivitySlingshot::removeBalloon() {
    if (balloon_) balloon_->remove();
    balloon_ = {};
    fired_ = false;
}

// Follows one finger from touch to release and refuses a touch while the round is closed or the
// balloon is in the air. The balloon stays inside a box that reaches kPullWide to either side of
// where it was grabbed and kPullDeep below. A release low enough launches it; a higher one puts it
// back.
bool ActivitySlingshot::pulled(const Touch& touch) {
    if (!playing_ || fired_) return false;
    const Body body = engine().physics().bodyOf(balloon_);
    if (touch.began()) {
        balloon_->capture(touch);
        // A balloon may be caught while it still springs in, so its tween and its speed are
        // stopped. The place where it was caught, which need not be rest_, becomes the start of
        // this pull.
        balloon_->cancelAll();
        body.setType(BodyType::Kinematic);
        body.setVelocity({});
        body.setAngularVelocity(0);
        pullStart_ = balloon_->position();
        stretched_ = false;
        return true;
    }
    if (!pullStart_ || !balloon_->holds(touch)) return false;
    const Vec2 start = *pullStart_;
    if (touch.moved()) {
        // The stretch sounds at the first move of a pull and not at those that follow; its length
        // is drawn between 400 and 1000 ms.
        if (!std::exchange(stretched_, true)) {
            const Millis length{static_cast<double>(app().random().draw(static_cast<int>(kStretchShortest.count()),
                                                                        static_cast<int>(kStretchLongest.count())))};
            app().music().playEventSoundOnce("stretch.mp3", wordGamesData::kSoundFolder, {.fadeAfter = length});
        }
        removeBands();
        const Vec2 finger = touch.position;
        // Above the start or outside the box, the balloon goes back to the start instead of
        // stopping at the border. The pull goes on, and a finger that comes back inside picks it
        // up again.
        const bool inside =
            std::abs(finger.x - start.x) <= kPullWide && finger.y >= start.y && finger.y <= start.y + kPullDeep;
        if (inside) {
            balloon_->setPosition(finger);
            drawPullBands();
        } else {
            balloon_->setPosition(start);
            drawRestingBand();
        }
        return true;
    }
    if (!touch.over()) return false;
    balloon_->releaseTouches();
    // y grows downwards, so this asks whether the balloon was drawn down past a line
    // kLaunchAboveSag above the sag.
    if (balloon_->y() > sag_.y - kLaunchAboveSag) {
        launch(balloon_->position());
    } else {
        removeBands();
        balloon_->setPosition(start);
        drawRestingBand();
    }
    // Cleared after launch(), which reads the start of the pull to find its direction.
    pullStart_.reset();
    stretched_ = false;
    return true;
}

// Needs pullStart_ to be set. The balloon becomes dynamic before the force is applied, because a
// kinematic body does not answer to forces.
void ActivitySlingshot::launch(Vec2 release) {
    const Vec2 start = *pullStart_;
    balloon_->onTouch({});
    const Body body = engine().physics().bodyOf(balloon_);
    body.setType(BodyType::Dynamic);
    // The force points from the release back to the start and grows with the pull: released 30
    // right of the start and 100 below it, the balloon is driven by (-30, -100) times
    // kForcePerUnit, up and to the left.
    body.applyForce((start - release) * kForcePerUnit);
    removeBands();
    after(kBandBack, [this] {
        // Within these 400 ms the child may already be pulling the next balloon; its bands must
        // not be joined by the resting one.
        if (pullBands_.empty()) drawRestingBand();
    });
    app().music().playEventSoundOnce("wee.mp3", wordGamesData::kSoundFolder);
    // From here on flight() looks for targets and shrinks the balloon, and pulled() refuses it.
    fired_ = true;
}

// Draws the slack band as a curve from prong to prong with sag_ as its middle control point, and
// sets the pad at the curve's halfway point. An earlier resting band is removed first, so repeated
// calls leave one.
void ActivitySlingshot::drawRestingBand() {
    if (restingBand_) restingBand_->remove();
    std::vector<Vec2> points;
    for (int i = 1; i <= kBandPoints; ++i)
        points.push_back(bezierPoint({leftProng_, sag_, rightProng_}, static_cast<double>(i) / kBandPoints));
    restingBand_ = front_->add<Line>(points, kBandWidth, kBandColor);
    pad_->setPosition(bezierPoint({leftProng_, sag_, rightProng_}, 0.5));
    pad_->setVisible(true);
    bandsToFront();
}

void ActivitySlingshot::drawPullBands() {
    for (const Ref<Line>& band : pullBands_) band->remove();
    const Vec2 at = balloon_->position();
    // The straight bands run from 25 to either side of the balloon's middle and 40 below it. With
    // the balloon at (500, 600) they start at (475, 640) and (525, 640), and the pad sits between
    // them at (500, 640).
    pullBands_ = {front_->add<Line>(Vec2{at.x - kBandFromBalloon.x, at.y + kBandFromBalloon.y}, leftProng_, kBandWidth,
                                    kBandColor),
                  front_->add<Line>(Vec2{at.x + kBandFromBalloon.x, at.y + kBandFromBalloon.y}, rightProng_, kBandWidth,
                                    kBandColor)};
    pad_->setPosition({at.x, at.y + kBandFromBalloon.y});
    bandsToFront();
}

void ActivitySlingshot::removeBands() {
    if (restingBand_) restingBand_->remove();
    restingBand_ = {};
    for (const Ref<Line>& band : pullBands_) band->remove();
    pullBands_.clear();
}

// The order of the calls is the order of the layers: what is raised last lies on top, so the front
// of the sling covers the pad, the pad covers the bands, and all of them cover the balloon.
void ActivitySlingshot::bandsToFront() {
    if (restingBand_) restingBand_->toFront();
    for (const Ref<Line>& band : pullBands_) band->toFront();
    pad_->toFront();
    slingFront_->toFront();
}

void ActivitySlingshot::flight() {
    if (!balloon_) return;
    // The limit lies at least 100 above zero, and higher where the scene begins above it: an
    // origin of -40 gives -140, an origin of 30 still gives -100.
    const double top = std::min(kOffTop, app().state().sceneOriginY + kOffTop);
    if (balloon_->y() < top) {
        removeBalloon();
        newBalloon();
        return;
    }
    if (!fired_) return;
    const double shrinkFrom = scaled(kShrinkFrom);
    const double y = balloon_->y();
    // The balloon shrinks as it rises, as if flying away: full size at shrinkFrom, 0.75 halfway to
    // zero and 0.5 at zero. Outside that range the scale is left alone.
    if (y > 0 && y < shrinkFrom) balloon_->setScale(y / shrinkFrom * (1 - kSmallest) + kSmallest);
    for (const Ref<SlingTarget>& target : targets_) {
        // A target that was hit stays in the list and goes on moving as its remains, so notHit
        // keeps it from being hit again.
        if (!target->alive() || !target->notHit) continue;
        if (utils::pointDistance(target->position(), balloon_->position()) < kHitWithin) {
            hit(target);
            // hit() has already replaced the balloon, so the search ends here; going on would
            // measure the new balloon against the rest.
            return;
        }
    }
}

void ActivitySlingshot::hit(const Ref<SlingTarget>& target) {
    target->notHit = false;
    app().music().playEventSoundOnce("metalping.mp3", wordGamesData::kSoundFolder);
    // The place is read before removeBalloon() clears balloon_, as the debris starts from there.
    const Vec2 at = balloon_->position();
    balloon_->setVisible(false);
    removeBalloon();
    debris(at);
    newBalloon();
    target->normal_->setVisible(false);
    target->hit_->setVisible(true);
    if (target->marker_) target->marker_->remove();

    SlingWord& current = words_[wordIndex_];
    switch (target->type) {
        case TargetType::Letter:
            // Ordinals count from 1 and the flags from 0. Just a Letter target gets here, so the
            // ordinal is at least 1.
            current.matched[static_cast<std::size_t>(target->ordinal - 1)] = true;
            collect(target);
            if (std::ranges::all_of(current.matched, [](bool matched) { return matched; })) {
                // With playing_ off, pulled() refuses the balloon that has just been loaded, so
                // nothing more can be hit until the next field is ready.
                playing_ = false;
                wordComplete();
            }
            break;
        case TargetType::Star:
            // A star takes back one miss, hiding the cross that was shown last; without misses it
            // has no effect.
            if (misses_ > 0) {
                crosses_[static_cast<std::size_t>(misses_ - 1)]->setVisible(false);
                --misses_;
            }
            break;
        case TargetType::Other:
            app().music().playEventSoundOnce(*wordGamesData::effect("wrong"), wordGamesData::kSoundFolder);
            // The count is capped at kMisses, as it is used as an index into the crosses on the
            // next line: the first miss shows cross 0.
            misses_ = std::min(misses_ + 1, slingshot::kMisses);
            crosses_[static_cast<std::size_t>(misses_ - 1)]->setVisible(true);
            if (misses_ == slingshot::kMisses) {
                playing_ = false;
                restartWord();
            }
            break;
    }
}

void ActivitySlingshot::debris(Vec2 at) {
    for (int i = 0; i < kDebris; ++i) {
        // The 15 bits appear 5 ms apart, the first after 1 ms and the last after 71 ms. Each lives
        // 600 ms, so the burst is over at about 671 ms. As sensors they pass through other bodies
        // without pushing them.
        after(1ms + kDebrisEvery * i, [this, at] {
            Random& random = app().random();
            const auto bit = targetGroup_->add<Rect>(Size{kDebrisSize, kDebrisSize}, kYellow);
            bit->setPosition({at.x + random.draw(-5, 5), at.y});
            const Body body = engine().physics().addBody(bit, {.density = 1.5, .sensor = true});
            body.applyForce({static_cast<double>(random.draw(-5, 5)), static_cast<double>(random.draw(-5, 5))},
                            Vec2{at.x * random.draw(1, 10), at.y * random.draw(1, 10)});
            body.applyTorque(5.0 * random.draw(-5, 10));
            after(kDebrisLasts, [bit = Ref<Rect>{bit}] { bit->remove(); });
        });
    }
}

void ActivitySlingshot::collect(const Ref<SlingTarget>& target) {
    const AppState& state = app().state();
    const auto letter = targetGroup_->add<Image>(app().assetLoader().loadTexture(
        File::resource(std::string{consts::wordsDir} + "alphabet/" + target->letter + ".png")));
    letter->setId("collected");
    letter->setPosition(target->position());
    letter->setScale(0.1);
    // The place comes from the letter's ordinal and not from the order of hits, so the word reads
    // correctly whichever letter falls first. For letters 100 wide, the first has its middle 40 +
    // 50 = 90 from the scene's edge and the second 190.
    const double x = state.sceneX + kScreenEdge + (target->ordinal - 0.5) * letter->width();
    const int tilt = app().random().draw(-kLetterTilt, kLetterTilt);
    letter->tween({.position = Vec2{x, state.maxContentFullY - kRowAboveFoot},
                   .scale = 1,
                   .dRotation = kLetterTurns,
                   .time = kLetterFlight,
                   .onComplete = [letter, tilt] { letter->setRotation(tilt); }});
    // The letter stands in targetGroup_ and so vanishes with the field behind the curtain; this
    // list is emptied at the same time.
    collected_.push_back(letter);
}

// Ends a round that was won: the word is spoken, the celebration and the mascot's run follow, and
// after 1750 ms the curtain comes. The last step runs when the curtain has gone and opens the next
// round.
void ActivitySlingshot::wordComplete() {
    const std::string clip = word().word + ".mp3";
    sequence()
        .until([this, clip](Callback done) {
            wordGamesData::playThen(app(), *this, clip, wordGamesData::kWordsFolder, app().state().SFXVolume,
                                    std::move(done));
        })
        .call([this] {
            const AppState& state = app().state();
            wordGamesData::celebrate(app(), *this, view());
            constexpr double kStartOffset = 60, kStartRise = 140, kRunBeyond = 120;
            showCompleteEffect(front_,
                               {.id = EffectType::zuboBalloons,
                                .position = Vec2{state.sceneX - kStartOffset, state.maxContentFullY - kStartRise},
                                .runOff = {state.screenFullW + kRunBeyond, 0},
                                .runSeq = PlayerSeqName::run},
                               {.setSize = 1});
        })
        .wait(kBeforeCurtain)
        .call([this] {
            if (!active_) return;
            // The mascot's run paused the world: the balloons fly again, with no gravity from now on.
            engine().physics().start();
            curtainIn(
                [this] {
                    // The word must change before buildTargets(), which deals out the letters of
                    // the current one. After the last word the index returns to 0.
                    wordIndex_ = (wordIndex_ + 1) % words_.size();
                    // All the words are cleared, not just the finished one; since the list goes
                    // round, an old flag would count a letter as found when its word came up
                    // again.
                    for (SlingWord& each : words_) each.matched.assign(each.matched.size(), false);
                    buildTargets();
                    clearMisses();
                    playing_ = true;
                },
                true);
        });
}

// Ends a round that was lost. wordIndex_ stays as it is, so the child gets the same word again,
// with its letters dealt to other targets and no misses.
void ActivitySlingshot::restartWord() {
    sequence()
        .until([this](Callback done) {
            wordGamesData::playThen(app(), *this, *wordGamesData::effect("uhoh"), wordGamesData::kSoundFolder,
                                    app().state().SFXVolume, std::move(done));
        })
        .wait(kAfterUhOh)
        .call([this] {
            if (!active_) return;
            curtainIn(
                [this] {
                    for (SlingWord& each : words_) each.matched.assign(each.matched.size(), false);
                    buildTargets();
                    clearMisses();
                    playing_ = true;
                },
                false);
        });
}

// Slides the curtain over the field in 600 ms, empties the field behind it, and fades it out in
// 1300 ms. Despite its name, covered runs after the fade, when the curtain is already back at its
// starting place.
void ActivitySlingshot::curtainIn(std::function<void()> covered, bool praise) {
    sequence()
        .tween(curtain_, {.x = app().state().center.x, .time = kCurtainIn})
        .call([this, praise] {
            if (!active_) return;
            if (praise) {
                wordGamesData::praise(app());
            } else {
                app().music().playEventSoundOnce("tryagain.mp3", wordGamesData::kSoundFolder,
                                                 {.volume = app().state().VoiceVolume});
            }
            // This takes everything in the group: targets, baskets, collected letters and debris.
            // targets_ is emptied with it, so the frame loop has no removed targets to go through.
            targetGroup_->removeChildren();
            targets_.clear();
            collected_.clear();
        })
        .tween(curtainGroup_, {.alpha = 0, .time = kCurtainFade})
        .call([this, covered = std::move(covered)] {
            if (!active_) return;
            curtain_->setX(app().state().center.x - app().state().screenFullW);
            // The fade worked on the group and the slide on the curtain inside it, so both are put
            // back; with the alpha left at 0 the next curtain would not be seen.
            curtainGroup_->setAlpha(1);
            covered();
        });
}

void ActivitySlingshot::clearMisses() {
    misses_ = 0;
    for (const Ref<Image>& cross : crosses_) cross->setVisible(false);
}

void ActivitySlingshot::repeatQuestion() {
    app().music().playEventSoundOnce(*wordGamesData::effect("select"), wordGamesData::kSoundFolder);
    // Taps are off while the button bounces for 600 ms and for 400 ms after that, so quick tapping
    // cannot pile up questions.
    repeat_->onTap({});
    sequence()
        .tween(repeat_, {.scale = 1 + kRepeatGrowth, .time = kButtonBounce})
        .tween(repeat_, {.scale = 1, .time = kButtonBounce})
        .call([this] {
            askQuestion(app().state().SFXVolume);
            after(kRepeatRest, [this] { repeat_->whenTapped([this] { repeatQuestion(); }); });
        });
}

void ActivitySlingshot::nextSkin() {
    // A copy of the reference is kept, because skin_ moves on below while the old skin is still to
    // fade.
    const Ref<Image> old = skins_[static_cast<std::size_t>(skin_ - 1)];
    old->onTap({});
    app().music().playEventSoundOnce(*wordGamesData::effect("select"), wordGamesData::kSoundFolder);
    old->tween({.scale = kSkinHidden, .alpha = 0, .time = kSkinFade});
    // Goes round the four skins: 1 becomes 2, and 4 % 4 + 1 is 1 again.
    skin_ = skin_ % static_cast<int>(skins_.size()) + 1;
    const Ref<Image> chosen = skins_[static_cast<std::size_t>(skin_ - 1)];
    chosen->tween({.scale = 1, .alpha = 1, .time = kSkinFade, .onComplete = [this, chosen] {
                       // The balloon is exchanged when the new skin has faded in, even if it is in
                       // the air at that moment. The skin takes taps 400 ms later, so one change
                       // is complete before the next can start.
                       removeBalloon();
                       newBalloon();
                       after(kSkinRest, [this, chosen] { chosen->whenTapped([this] { nextSkin(); }); });
                   }});
}

void ActivitySlingshot::leave() {
    if (!active_) return;
    // Cleared at once, so a second tap on the back button returns at the test above.
    active_ = false;
    playing_ = false;
    app().music().playEventSoundOnce(*wordGamesData::effect("select"), wordGamesData::kSoundFolder);
    // Whatever was still to come of a celebration or a restart is dropped.
    cancelAll();
    // cancelAll() stopped the frame loop too. It starts again with flight() alone, so a balloon in
    // the air is still followed while the button moves. The sequence below also has to come after
    // cancelAll(), or it would be dropped with the rest.
    frames_ = eachFrame([this] { flight(); });
    const Ref<>& button = backControl();
    const double scale = button->xScale();
    sequence()
        .tween(button, {.scale = scale * (1 + kBackGrowth), .time = kButtonBounce})
        .tween(button, {.scale = scale, .time = kButtonBounce})
        .wait(1ms)
        .call([this] { app().navigation().returnTo(params().fromScene); });
}

ActivityDescriptor slingshotGame() {
    // With y growing downwards, the negative gravity draws a launched balloon towards the top
    // edge, where flight() replaces it.
    return describe<ActivitySlingshot>({.sceneName = consts::SlingshotSceneName,
                                        .packTypes = {consts::SlingshotPackName},
                                        .physics = {.gravity = {0, -3},
                                                    .unitsPerMetre = 60,
                                                    .velocityIterations = 6,
                                                    .positionIterations = 12,
                                                    .continuous = true},
                                        .showcase = {{consts::SlingshotSceneName, consts::SlingshotPackName, 1}}});
}

}  // namespace plimble
