#include "tour/Toddler.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace plimble {
namespace {

constexpr int kFingers = 4;
constexpr int kTriesToGetHome = 400;
constexpr Size kWindows[] = {{1024, 742}, {1024, 768}, {1920, 1080}, {2520, 1080}, {800, 1000}, {480, 320}};
/// The ids of buttons that lead out, those of popups first.
/// The page editor's only way out is its done button, in a toolbar that may first have to be opened.
constexpr const char* kExits[] = {"cancel", "back", "homeIcon", "done", "openTools"};
constexpr const char* kStrangeLinks[] = {"", "../plimbleDB.json", "nosuchpack", "daily/../../x", "%00%ff"};

}  // namespace

std::optional<std::string> Toddler::play(int events) {
    for (int event = 0; event < events && !fault(); ++event) {
        doSomething();
        driver_.wait(Millis{random_.draw(1, 20) == 1 ? random_.draw(500, 3000) : random_.draw(0, 200)});
        driver_.takeEvents();
    }
    driver_.engine().input().cancelAllFingers();
    const bool home = findTheWayHome();
    return home || fault() ? fault() : "no way home from " + driver_.app().navigation().currentSceneName();
}

void Toddler::doSomething() {
    const int choice = random_.draw(1, 100);
    const Vec2 point = random_.draw(1, 4) == 1 ? somewhere() : somethingInviting();
    if (choice <= 45) {
        driver_.tap(point);
    } else if (choice <= 55) {
        driver_.tap(point);
        driver_.tap(point);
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

void Toddler::interrupt() {
    Engine& engine = driver_.engine();
    const auto& packs = driver_.app().state().packs;
    switch (random_.draw(1, 8)) {
        case 1: return engine.input().pressKey(Key::Back);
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
    for (const char* id : kExits) {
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
