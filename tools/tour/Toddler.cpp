#include "tour/Toddler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/Photos.h"
#include "engine/widgets/TextField.h"

namespace plimble {
namespace {

constexpr int kFingers = 4;
constexpr int kTriesToGetHome = 400;
constexpr Size kWindows[] = {{1024, 742}, {1024, 768}, {1920, 1080}, {2520, 1080}, {800, 1000}, {480, 320}};
/// The ids of buttons that lead out, those of popups first.
/// The page editor's only way out is its done button, in a toolbar that may first have to be opened.
constexpr const char* kExits[] = {"cancel", "close", "back", "homeIcon", "done", "openTools"};
/// On the way home only: the painting canvas keeps its back button in a top bar that its settings button slides in,
/// and while playing that button is as inviting as any other.
constexpr const char* kWaysToExits[] = {"openControls"};
constexpr const char* kStrangeLinks[] = {"", "../plimbleDB.json", "nosuchpack", "daily/../../x", "%00%ff"};
/// Whatever a child's fingers, or an input method, put into a field: letters, a long run, emoji, a joining accent,
/// right-to-left and wide scripts, digits and controls.
constexpr const char* kTexts[] = {"a",
                                  "Mia",
                                  "ä7",
                                  "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
                                  "\U0001F996\U0001F468\u200D\U0001F467",
                                  "e\u0301",
                                  "\u05E9\u05DC\u05D5\u05DD",
                                  "\u4F60\u597D",
                                  "  ",
                                  "12345678901234567890",
                                  "\t\n"};
constexpr Key kEditingKeys[] = {Key::Backspace, Key::Backspace, Key::Delete, Key::Left,
                                Key::Right,     Key::Home,      Key::End,    Key::Enter};
/// What the microphone hears whenever something records.
constexpr const char* kVoice = "res/sound/acts/Colors.mp3";

/// Photos in the shapes that phones give, and one that is no picture at all.
struct PosedPhoto {
    const char* name;
    Size size;
};
constexpr PosedPhoto kPosedPhotos[] = {{"wide.png", {900, 200}},
                                       {"tall.jpg", {150, 1200}},
                                       {"dot.png", {1, 1}},
                                       {"large.jpg", {1600, 1200}},
                                       {"broken.jpg", {}}};

std::string posePhoto(const Storage& storage, const PosedPhoto& photo, Color colour) {
    const File file = File::temporary(std::string{"toddler-"} + photo.name);
    const ImageFormat format = file.extension() == ".png" ? ImageFormat::Png : ImageFormat::Jpeg;
    const int width = static_cast<int>(photo.size.width), height = static_cast<int>(photo.size.height);
    storage.write(file, width > 0 ? Bitmap(width, height, colour).encode(format) : std::string{"no picture"});
    return storage.absolutePath(file);
}

}  // namespace

Toddler::Toddler(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {
    Engine& engine = driver_.engine();
    const Storage& storage = engine.storage();
    engine.audio().setMicrophoneInput(storage.absolutePath(File::resource(kVoice)));
    const Color colour{random_.fraction(), random_.fraction(), random_.fraction()};
    for (const PosedPhoto& photo : kPosedPhotos) photos_.push_back(posePhoto(storage, photo, colour));
    // The picker shows the pictures folder, so there is something in it to choose.
    storage.makeFolder(File::picture());
    storage.write(File::picture("toddler.jpg"), Bitmap(640, 480, colour).encode(ImageFormat::Jpeg));
}

std::optional<std::string> Toddler::play(int events) {
    for (int event = 0; event < events && !fault(); ++event) {
        tally_.keyboard += driver_.engine().keyboard().shown();
        doSomething();
        ++tally_.events;
        driver_.wait(Millis{random_.draw(1, 20) == 1 ? random_.draw(500, 3000) : random_.draw(0, 200)});
        driver_.takeEvents();
    }
    driver_.engine().input().cancelAllFingers();
    const bool home = findTheWayHome();
    return home || fault() ? fault() : "no way home from " + driver_.app().navigation().currentSceneName();
}

void Toddler::doSomething() {
    const Engine& engine = driver_.engine();
    if (engine.input().keyHolder() && random_.draw(1, 3) == 1) return typeSomething();
    if (engine.photos().isOpen() && random_.draw(1, 3) == 1) return offerPhoto();
    const int choice = random_.draw(1, 100);
    const Vec2 point = random_.draw(1, 4) == 1 ? somewhere() : somethingInviting();
    if (choice <= 45) {
        driver_.tap(point);
    } else if (choice <= 55) {
        driver_.tap(point);
        driver_.tap(point);
    } else if (choice <= 62) {
        scribble();
    } else if (choice <= 75) {
        const Vec2 to = random_.coinFlip() ? somewhere() : somethingInviting();
        driver_.drag(point, to, Millis{random_.draw(30, 300)});
    } else if (choice <= 98) {
        useAnotherFinger();
    } else {
        interrupt();
    }
}

void Toddler::useAnotherFinger() {
    Input& input = driver_.engine().input();
    const int finger = random_.draw(1, kFingers);
    const Vec2 point = somethingInviting();
    if (!input.isDown(finger)) return input.fingerDown(finger, point);
    switch (random_.draw(1, 5)) {
        case 1: return input.fingerCancelled(finger);
        case 2:
        case 3: return input.fingerMoved(finger, point);
        default: return input.fingerUp(finger, point);
    }
}

/// Round and round and across, a frame at a time, as a child paints.
void Toddler::scribble() {
    constexpr double kTurn = 0.6;
    Input& input = driver_.engine().input();
    int finger = 0;
    while (input.isDown(finger)) ++finger;
    const Bounds screen = driver_.engine().screen().visible();
    Vec2 point = random_.coinFlip() ? somewhere() : somethingInviting(true);
    double heading = random_.between(0, 2 * std::numbers::pi);
    input.fingerDown(finger, point);
    for (int steps = random_.draw(30, 240); steps > 0 && input.isDown(finger); --steps) {
        driver_.step();
        heading += random_.between(-kTurn, kTurn);
        const double stride = random_.between(2, 30);
        point = {std::clamp(point.x + stride * std::cos(heading), screen.left, screen.right),
                 std::clamp(point.y + stride * std::sin(heading), screen.top, screen.bottom)};
        input.fingerMoved(finger, point);
    }
    if (input.isDown(finger)) input.fingerUp(finger, point);
    ++tally_.strokes;
}

void Toddler::typeSomething() {
    Input& input = driver_.engine().input();
    tally_.typed += dynamic_cast<const TextField*>(input.keyHolder()) != nullptr;
    switch (random_.draw(1, 6)) {
        case 1:
        case 2: return input.type(random_.pick(kTexts));
        case 3: {
            // An input method shows its text at the caret, then commits it or lets it go.
            const std::string_view text = random_.pick(kTexts);
            input.compose(text, random_.coinFlip() ? text.size() : 0);
            driver_.step();
            return random_.coinFlip() ? input.type(text) : input.compose({}, 0);
        }
        default: return input.pressKey(random_.pick(kEditingKeys));
    }
}

void Toddler::offerPhoto() {
    Engine& engine = driver_.engine();
    tally_.photos += engine.photos().isOpen();
    if (!engine.device().setNextPhoto(random_.pick(photos_))) throw std::runtime_error("a photo cannot be posed");
}

void Toddler::interrupt() {
    Engine& engine = driver_.engine();
    const auto& packs = driver_.app().state().packs;
    switch (random_.draw(1, 9)) {
        case 1: return engine.input().pressKey(Key::Back);
        // Now and then a photo waits, so that the camera is there to be tapped.
        case 9: return offerPhoto();
        case 2:
        case 3: return engine.resize(random_.pick(kWindows));
        case 4: {
            // Links come from outside, and some lead nowhere.
            const std::string pack = random_.draw(1, 4) > 1
                                         ? std::next(packs.begin(), random_.index(packs.size()))->first
                                         : random_.pick(kStrangeLinks);
            return engine.device().receiveUrl(driver_.app().consts().bundleID + "://" + pack);
        }
        case 5: return engine.input().type("ä7");
        case 6: return engine.input().pressKey(Key::Enter);
        default:
            engine.device().suspend();
            return driver_.resume(std::chrono::seconds{random_.coinFlip() ? 5 : 100'000});
    }
}

Vec2 Toddler::somewhere() {
    const Bounds screen = driver_.engine().screen().visible();
    return {random_.between(screen.left, screen.right), random_.between(screen.top, screen.bottom)};
}

Vec2 Toddler::somethingInviting(bool anywhereOnIt) {
    const Bounds screen = driver_.engine().screen().visible();
    auto seen = driver_.tree();
    std::erase_if(seen, [&](const Sighting& each) {
        return !each.node->listens() || !screen.contains(each.node->bounds().center());
    });
    if (seen.empty()) return somewhere();

    // Leaving is one chance among few on a plain screen, and would cut every visit short.
    const Node& picked = *random_.pick(seen).node;
    const bool leaves = std::ranges::count(kExits, picked.id()) > 0;
    if (leaves && random_.draw(1, 10) > 1) return somewhere();
    if (!anywhereOnIt) return picked.bounds().center();
    const Bounds on = picked.bounds().intersected(screen);
    return {random_.between(on.left, on.right), random_.between(on.top, on.bottom)};
}

bool Toddler::findTheWayHome() {
    const Navigation& navigation = driver_.app().navigation();
    for (int tries = 0; tries < kTriesToGetHome; ++tries) {
        if (navigation.currentSceneName() == navigation.getMainScreenName()) return true;
        // A busy activity lets nobody go until it has been played on a little, and a scratch card until it is rubbed.
        const auto exit = tries % 3 < 2 ? wayOut() : std::nullopt;
        if (exit) {
            driver_.tap(*exit);
        } else if (random_.coinFlip()) {
            driver_.tap(somethingInviting());
        } else {
            driver_.drag(somethingInviting(true), somethingInviting(true), Millis{random_.draw(100, 400)});
        }
        driver_.wait(400ms);
    }
    return false;
}

std::optional<Vec2> Toddler::wayOut() const {
    const auto seen = driver_.tree();
    std::vector<const char*> ids(std::begin(kExits), std::end(kExits));
    ids.insert(ids.end(), std::begin(kWaysToExits), std::end(kWaysToExits));
    for (const char* id : ids) {
        for (const Sighting& each : seen) {
            const Vec2 center = each.node->bounds().center();
            if (each.node->id() != id || !driver_.engine().screen().visible().contains(center)) continue;
            const auto hit = driver_.engine().input().listenersAt(center);
            if (!hit.empty() && hit.front() == each.node) return center;
        }
    }
    return {};
}

std::optional<std::string> Toddler::fault() const {
    const Engine& engine = driver_.engine();
    const std::string where = " in " + driver_.app().navigation().currentSceneName();
    if (!engine.errors().empty()) return "unhandled error" + where + ": " + engine.errors().front();
    if (!engine.missing().empty()) return "missing" + where + ": " + engine.missing().front();
    return {};
}

}  // namespace plimble
