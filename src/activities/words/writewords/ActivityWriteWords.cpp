/*
 * Runs the word-writing scene, from choosing the zone's words to moving on after praise.
 * WriteWordsLevel::current filters the pack's words, build prepares the scene, and buildWord makes
 * the letters, their picture and the spoken start. From there the letters' signals and timers
 * drive it: activate opens one letter, letterDone leads to the next or to wordDone, and nextWord
 * starts over with the following word. Places of words and letters count from 1, and an active
 * letter of 0 means that none can be traced. Delayed steps that would open a letter or change the
 * word first check alive_, which is cleared on leaving.
 */
#include "activities/words/writewords/ActivityWriteWords.h"

#include <algorithm>
#include <array>

#include "activities/words/lib/StringFuncs.h"
#include "activities/words/lib/WordGamesData.h"
#include "activities/words/lib/WordsPackSelectPage.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Names.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/AvatarEffect.h"
#include "play/standalone/ActivityDescriptor.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/animation/Runners.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

using namespace wordGamesData;

constexpr std::array<std::string_view, 3> kOffPathPrompts{"traceovereverynumber.mp3", "oopstryagain.mp3",
                                                          "stayinthelines.mp3"};
constexpr std::array<std::string_view, 3> kIntroPrompts{"letswritetheword.mp3", "canyoutraceeachletter.mp3",
                                                        "nowtraceeachletter.mp3"};

constexpr Size kDecoration{356, 121};
constexpr double kDecorationInset = 60;

constexpr double kInkWidth = 56;
constexpr double kBaseline = 120;  ///< Below the centre of the screen.
// Not scaled with the letters, so short and long words have the same gaps.
constexpr double kLetterGap = 40;

constexpr double kPictureScale = 0.5;
/// In the picture's own width and height, in from the corner, so that it stands inside the frame.
constexpr Vec2 kPictureCorner{0.95, 0.78};
constexpr utils::SwayOptions kSway{.rotate = true, .bob = false, .speed = 8, .scale = 0.35};

constexpr Millis kBeforeIntro = 1000ms;
constexpr Millis kLetterSaid = 600ms;
constexpr Millis kBeforeNextLetter = 800ms;
constexpr Millis kBeforeWordSaid = 1000ms;
constexpr Millis kBeforePraise = 1000ms;
// Counted from the start of the praise, so it has to outlast the star bursts, the last of which
// starts at 3 * 500 = 1500 ms.
constexpr Millis kBeforeNextWord = 3500ms;
constexpr int kStarBursts = 4;
constexpr Millis kStarsApart = 500ms;
constexpr Vec2 kStarsReach{250, 150};
constexpr Vec2 kMascotStart{-60, -140};  ///< From the left of the content and the bottom of the screen.
constexpr double kMascotRunBeyond = 120;

constexpr double kBackGrowth = 0.12;
constexpr Millis kBackPulse = 300ms;

// What the pack file is decoded into; the outer list is by zone, the inner one holds that zone's
// words.
struct WordLists {
    std::vector<std::vector<std::string>> levels;

    static void fields(auto& self, auto&& field) { field("levels", self.levels); }
};

}  // namespace

// Words of up to three letters share the largest scale and those of six or more the smallest, so a
// very long word is not shrunk any further.
double writeWords::letterScale(std::size_t letters) {
    if (letters <= 3) return 0.7;
    if (letters == 4) return 0.55;
    if (letters == 5) return 0.46;
    return 0.36;
}

// Gives nothing when the pack cannot be decoded or has no lists. The emptiness test has to come
// before the clamp below, whose upper bound must not be under 1.
std::optional<WriteWordsLevel> WriteWordsLevel::current(App& app) {
    WordLists lists;
    if (!decode(app.packManager().readPackFile(), lists) || lists.levels.empty()) return std::nullopt;
    const Character& child = app.character();
    // A zone past the end uses the last list: with 3 lists, zone 5 reads the third. Clamping also
    // keeps zone - 1 a valid index.
    const int zone = std::clamp(child.currentGameZone().number, 1, static_cast<int>(lists.levels.size()));
    WriteWordsLevel level;
    const TraceData& letters = app.module<TraceData>();
    for (const std::string& word : lists.levels[static_cast<std::size_t>(zone - 1)]) {
        // The test for an empty word is needed because all_of is true of no letters. A capital, a
        // space or a hyphen rules the word out, and so does a letter without a trace record, which
        // addLetter relies on.
        const bool traceable = !word.empty() && std::ranges::all_of(word, [&](char c) {
            return c >= 'a' && c <= 'z' && letters.letter(std::string(1, c));
        });
        if (traceable) level.words.push_back(word);
    }
    if (level.words.empty()) return std::nullopt;
    // The level counts among the words that were kept, so a word left out moves the later ones up
    // a place. A level without a number starts at 1, and with 5 words level 9 becomes 5.
    level.index =
        std::clamp(static_cast<int>(child.GetLevelID().number().value_or(1)), 1, static_cast<int>(level.words.size()));
    return level;
}

// Sets up what begin needs: the word and its scale, running physics, the letters' layer, and
// alive_, without which the timed steps would stop at their checks. The frame is added after the
// decoration and so lies over it.
bool ActivityWriteWords::build(const WriteWordsLevel& level) {
    const AppState& state = app().state();
    AssetLoader& assets = app().assetLoader();
    background_ = addLayer("bg");
    const File folder = File::resource(consts::wordsDir);
    const Size screen{state.screenFullW, state.screenFullH};
    background_->add<Image>(assets.loadTexture(folder / "bk_chalkboard.jpg"), screen).at(state.center);
    // Images are placed by their centre, hence the half sizes: the centre is 60 + 178 = 238 to the
    // right of the scene's origin.
    const Vec2 decoration{state.sceneOriginX + kDecorationInset + kDecoration.width / 2,
                          state.maxContentFullY - kDecorationInset - kDecoration.height / 2};
    background_->add<Image>(assets.loadTexture(folder / "obj_deco.png"), kDecoration).at(decoration);
    background_->add<Image>(assets.loadTexture(folder / "bk_frame.png"), screen).at(state.center);

    words_ = level.words;
    setWord(level.index);
    engine().physics().start();
    alive_ = true;
    lettersGroup_ = addLayer("letters");
    return true;
}

// Falls back to the scene's own view while there is no background. Clearing alive_ comes first, so
// that steps already waiting do not open a letter or change the word on the way out.
Ref<> ActivityWriteWords::addBackControl() {
    return utils::addBackButton(app(), background_ ? background_ : view(), [this] {
        alive_ = false;
        app().music().playEventSoundOnce(*effect("select"), kSoundFolder);
        if (const Ref<>& button = backControl()) {
            // The pulse ends at the scale it started from, so the button is not left enlarged.
            const double scale = button->xScale();
            sequence()
                .tween(button, {.scale = scale + kBackGrowth, .time = kBackPulse})
                .tween(button, {.scale = scale, .time = kBackPulse});
        }
        // Leaving waits for a timer, so the scene is not left from within the button's own
        // handler.
        after(1ms, [this] { app().navigation().returnTo(params().fromScene); });
    });
}

void ActivityWriteWords::begin() { buildWord(); }

// Clears alive_ before taking the letters away, because timers may still be pending; activate
// finds no letter in an empty list.
void ActivityWriteWords::stop() {
    alive_ = false;
    for (const Ref<TraceObject>& letter : letters_) {
        if (letter) letter->remove();
    }
    letters_.clear();
}

// Takes a place from 1 up to the number of words, unchecked, so words_ must be filled first. It
// must run before buildWord, which reads both the word and the scale.
void ActivityWriteWords::setWord(int index) {
    index_ = index;
    word_ = words_[static_cast<std::size_t>(index - 1)];
    scale_ = writeWords::letterScale(stringFuncs::split(word_).size());
}

void ActivityWriteWords::say(std::string_view clip, std::string_view folder) {
    app().music().playEventSoundOnce(clip, folder, {.volume = app().state().VoiceVolume});
}

// Expects letters_ to be empty, since addLetter numbers each letter by the list's size. Laying out
// waits until every letter is made, because centring the row needs the total width.
void ActivityWriteWords::buildWord() {
    Random& random = app().random();
    // One colour for the whole word, strong in red and blue and weak in green: draws of 6, 1 and 9
    // give 0.6, 0.1 and 0.9, a violet.
    const Color ink{random.draw(4, 8) / 10.0, random.draw(0, 2) / 10.0, random.draw(4, 10) / 10.0, 1};
    active_ = 0;
    for (const std::string& letter : stringFuncs::split(word_)) addLetter(letter, ink);
    layOut();
    say(word_ + ".mp3", kWordsFolder);
    makePicture();
    // No letter can be traced until the prompt has ended, so the voice is not talked over by the
    // tracing sounds.
    after(kBeforeIntro, [this] {
        if (!alive_) return;
        const std::string_view prompt = app().random().pick(kIntroPrompts);
        // Without a voice to wait for, as at volume 0 or with the clip missing, the first letter is there at once.
        const PlayedSound played = app().music().playEventSoundOnce(*this, prompt, kSoundFolder,
                                                                    {.volume = app().state().VoiceVolume}, [this] {
                                                                        // The test for 0 keeps the end of the prompt from
                                                                        // opening the first letter while another is active.
                                                                        if (alive_ && active_ == 0) activate(1);
                                                                    });
        if (!played.sound) activate(1);
    });
}

// The record is used without a null check, as WriteWordsLevel::current has already dropped words
// with a letter that has none.
void ActivityWriteWords::addLetter(const std::string& letter, Color ink) {
    const LetterTraceRecord& record = *app().module<TraceData>().letter(letter);
    const Ref<TraceObject> trace = TraceObject::make(*this, lettersGroup_,
                                                     {.dots = record.dots,
                                                      .iteration = 1,
                                                      .scale = scale_,
                                                      .size = Size{record.width, record.height},
                                                      .traceImage = record.file,
                                                      .hue = Color{1, 1, 1, 1},
                                                      .strokeWidth = kInkWidth,
                                                      .paintColor = ink,
                                                      .name = "pacman"});
    // The record's name is what layOut and letterDone later use to find the letter's measures and
    // its sound.
    trace->letter = record.name;
    trace->complete = false;
    trace->isActive = false;
    // Taken before the letter is added to the list, so the first gets 1.
    trace->index = static_cast<int>(letters_.size()) + 1;
    trace->dotReached.connect(*trace,
                              [this](int, int) { app().music().playEventSoundOnce(*effect("collect"), kSoundFolder); });
    trace->offPath.connect(*trace, [this] { say(app().random().pick(kOffPathPrompts), kSoundFolder); });
    // The handler holds a plain pointer, so the letter's own signal does not keep a reference to
    // the letter. The Ref is made only when the signal fires.
    trace->traceCompleted.connect(*trace, [this, trace = trace.get()] { letterDone(Ref<TraceObject>{trace}); });
    letters_.push_back(trace);
}

void ActivityWriteWords::layOut() {
    // Each letter stands on the baseline, its lower left corner at its place, in a row centred with even gaps.
    const AppState& state = app().state();
    const TraceData& data = app().module<TraceData>();
    double total = 0;
    // Each letter brings one whole gap, half for either side of it.
    for (const Ref<TraceObject>& letter : letters_) total += data.letter(letter->letter)->width * scale_ + kLetterGap;
    // The leading half gap is skipped. Three letters 200 wide at scale 0.7 make 3 * (140 + 40) =
    // 540, so the row starts 270 - 20 = 250 left of the centre and ends 250 right of it.
    double left = state.center.x - total / 2 + kLetterGap / 2;
    for (const Ref<TraceObject>& letter : letters_) {
        const LetterTraceRecord& record = *data.letter(letter->letter);
        const Size size{record.width * scale_, record.height * scale_};
        // The offset, like every size of a record, is of the letter at scale 1.
        const double baseline = state.center.y + kBaseline + record.offset * scale_;
        // The position is the letter's centre. A positive offset lowers the letter: 50 at scale
        // 0.7 puts its lower edge 35 below the common baseline.
        letter->setPosition(lettersGroup_->toLocal({left + size.width / 2, baseline - size.height / 2}));
        left += size.width + kLetterGap;
    }
}

void ActivityWriteWords::makePicture() {
    const AppState& state = app().state();
    // The last word's picture may still be swaying or in mid-hop. Both tasks are cancelled and
    // hopping_ is reset here, as otherwise a hop cut short could leave the new picture deaf to
    // taps.
    if (picture_) picture_->remove();
    hop_.cancel();
    sway_.cancel();
    hopping_ = false;
    const auto texture = app().assetLoader().loadTexture(File::resource(consts::wordsSpritesDir) / (word_ + ".png"));
    picture_ = background_->add<Image>(texture);
    picture_->setId("wordPicture");
    picture_->setScale(kPictureScale);
    pictureScale_ = kPictureScale;
    const Size onScreen = picture_->size() * kPictureScale;
    // A picture 400 wide shows at 200, so its centre stands 190 in from the right edge of the
    // content.
    pictureHome_ = {state.maxContentFullX - kPictureCorner.x * onScreen.width,
                    state.maxContentFullY - kPictureCorner.y * onScreen.height};
    picture_->setPosition(background_->toLocal(pictureHome_));
    sway_ = utils::rotateButton(picture_, kSway);
    picture_->whenTapped([this] { hopPicture(); });
}

// A tap says the word again and sends the picture off and back. Taps during the run are ignored,
// so runs do not pile up and the scale read below is not a mirrored one.
void ActivityWriteWords::hopPicture() {
    if (hopping_ || !alive_) return;
    hopping_ = true;
    say(word_ + ".mp3", kWordsFolder);
    sway_.cancel();
    const double scale = picture_->xScale();
    // A full picture width left of the scene's origin, at the same height, so the picture runs out
    // of the scene sideways.
    const Vec2 away{app().state().sceneOriginX - picture_->contentWidth(), pictureHome_.y};
    // The negative scale mirrors the picture for the turn, and the end scale sets it right again.
    // The sway, stopped for the run, starts anew only when the run is over.
    hop_ = utils::runBounceAndReturnTransition(*this, picture_, pictureHome_, away,
                                               {.endXScale = scale, .turnXScale = -scale})
               .call([this] {
                   sway_ = utils::rotateButton(picture_, kSway);
                   hopping_ = false;
               });
}

// Out-of-range places do nothing. It does not close a letter that is already open; letterDone has
// done that before the next one is due.
void ActivityWriteWords::activate(int letter) {
    if (letter < 1 || letter > std::ssize(letters_)) return;
    active_ = letter;
    letters_[static_cast<std::size_t>(letter - 1)]->isActive = true;
}

// Closes the letter at once, then lets timers carry on: its sound after 600 ms, and 800 ms later
// the next letter, or 1000 ms later the finished word.
void ActivityWriteWords::letterDone(const Ref<TraceObject>& trace) {
    trace->isActive = false;
    active_ = 0;
    after(kLetterSaid, [this, trace] {
        if (!trace) return;
        trace->complete = true;
        say(*letterSound(trace->letter), kSoundFolder);
        // The index counts from 1, so only the last letter equals the size: in a word of three,
        // letters 1 and 2 lead on and 3 ends the word.
        if (trace->index < std::ssize(letters_)) {
            after(kBeforeNextLetter, [this, next = trace->index + 1] {
                if (alive_) activate(next);
            });
        } else {
            after(kBeforeWordSaid, [this] {
                if (alive_) wordDone();
            });
        }
    });
}

// The word is marked done before the praise, so a child who leaves during the praise has it marked
// already. The next word comes 1000 + 3500 = 4500 ms after this call.
void ActivityWriteWords::wordDone() {
    app().character().SetCompletedItem();
    say(word_ + ".mp3", kWordsFolder);
    after(kBeforePraise, [this] {
        if (!alive_) return;
        celebrate();
        after(kBeforeNextWord, [this] {
            if (alive_) nextWord();
        });
    });
}

void ActivityWriteWords::celebrate() {
    const AppState& state = app().state();
    praise(app());
    for (int burst = 0; burst < kStarBursts; ++burst) {
        // Bursts start at 0, 500, 1000 and 1500 ms, each at its own random spot up to 250 across
        // and 150 up or down from the centre. The spot is drawn when the burst is due.
        after(kStarsApart * burst, [this] {
            const Vec2 offset{app().random().between(-kStarsReach.x, kStarsReach.x),
                              app().random().between(-kStarsReach.y, kStarsReach.y)};
            app().particleEffect().addPartPlacementEffect({view(), app().state().center + offset});
        });
    }
    app().music().playEventSound("fireworks");
    app().music().playEventSound("cheer");
    showCompleteEffect(view(),
                       {.id = EffectType::zuboBalloons,
                        .position = Vec2{state.sceneX, state.maxContentFullY} + kMascotStart,
                        .runOff = {state.screenFullW + kMascotRunBeyond, 0},
                        .runSeq = PlayerSeqName::run},
                       {.setSize = 1});
}

// Wraps round without a special case because the index counts from 1: of 5 words, 4 gives 5 and 5
// gives 1, and a single word follows itself.
void ActivityWriteWords::nextWord() {
    const int index = index_ % static_cast<int>(words_.size()) + 1;
    // Keeps the character's level in step with the word, since WriteWordsLevel::current takes its
    // starting place from that level.
    app().character().SetLevel(index);
    setWord(index);
    // The old letters have to go before buildWord, or the new ones would be numbered after them
    // and activate(1) would open an old letter.
    for (const Ref<TraceObject>& letter : letters_) letter->remove();
    letters_.clear();
    buildWord();
}

ActivityDescriptor wordWriting() {
    return describe<ActivityWriteWords>({.sceneName = consts::WriteWordsSceneName,
                                         .packTypes = {consts::WriteWordsPackName},
                                         .levelView = wordsLevelView(),
                                         .physics = {.gravity = {}},
                                         .showcase = {{consts::WriteWordsSceneName, consts::WriteWordsPackName, 1}}});
}

}  // namespace plimble
