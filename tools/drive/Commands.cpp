/*
 * Turns one line of text into one line of JSON. The first word picks a parser from kCommands,
 * which reads the other words and returns an Action; carryOut runs that on the Driver only once no
 * words are left over. Reporting actions add their fields to the reply, the others leave it at
 * "ok". Failures on the way are exceptions, which runCommand turns into an error reply, so a bad
 * line does not end the session.
 */
#include "drive/Commands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/TrackedScene.h"
#include "app/json/Fields.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/Alerts.h"
#include "remote/CrossLure.h"
#include "remote/RemoteSettings.h"

namespace plimble {
namespace {

using Object = nlohmann::ordered_json;

// Also keeps a number within the range of int, which the cast in whole() relies on.
constexpr double kLargestNumber = 1e9;
constexpr double kLargestWindow = 8192;

// The message reaches the user as it stands, as the "error" of the reply.
void require(bool condition, const std::string& error) {
    if (!condition) throw std::invalid_argument(error);
}

/// The words of one line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips blanks before looking for the end, so trailing spaces do not count as an argument. It
    // may be called repeatedly, and leaves the stream at the start of the next word.
    bool more() { return !(words_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        require(static_cast<bool>(words_ >> word), "too few arguments");
        return word;
    }

    // Takes the line to its end with its inner spaces, so file names and typed text need no
    // quotes. The call to more() drops the blanks in front.
    std::string rest() {
        require(more(), "too few arguments");
        std::string rest;
        std::getline(words_, rest);
        return rest;
    }

    // The whole word has to be a number: "12px" stops short of the end and is refused. The range
    // is tested as "inside" rather than "not outside", so "nan", which from_chars accepts, fails
    // as well.
    double number(double low = -kLargestNumber, double high = kLargestNumber) {
        const std::string text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        require(error == std::errc{} && end == text.data() + text.size(), "not a number: " + text);
        require(value >= low && value <= high, "out of range: " + text);
        return value;
    }

    // From 0 to a thousand million: "1e3" gives 1000, "2.5" is refused. As it is never negative, a
    // finger named in a command cannot be the -1 that Driver may use for its own gestures.
    int whole() {
        const double value = number(0);
        require(value == std::floor(value), "not a whole number");
        return static_cast<int>(value);
    }

    Millis time() { return Millis{number(0)}; }
    // Braces make the two words be read from left to right; the arguments of a call in parentheses
    // have no fixed order.
    Vec2 point() { return Vec2{number(), number()}; }

private:
    std::istringstream words_;
};

/// Reads a command's arguments and returns what carries it out, so that a malformed line does nothing at all.
using Action = std::function<void(Driver&, Object& reply)>;
using Parser = Action (*)(Arguments&);

// To three decimals, so 0.123456 is reported as 0.123.
double rounded(double value) { return std::round(value * 1000) / 1000; }

Object nameOf(const Scene* scene) { return scene ? Object(scene->name()) : Object(nullptr); }

// The keys are present in every reply, with null for a scene, overlay or alert that is not there,
// so a reader need not test for them.
void reportState(Driver& driver, Object& reply) {
    const Engine& engine = driver.engine();
    const Alert* alert = engine.alerts().current();
    reply["time"] = std::llround(engine.clock().now().count());
    reply["scene"] = nameOf(engine.scenes().current());
    reply["overlay"] = nameOf(engine.scenes().overlay());
    reply["alert"] =
        alert ? Object{{"title", alert->title}, {"text", alert->text}, {"buttons", alert->buttons}} : Object(nullptr);
    reply["errors"] = engine.errors();
    reply["missing"] = engine.missing();
}

// The first six fields are always given. The later ones appear only when they say something: an
// asset, frame, text or id that exists, or a tint other than white.
Object toJson(const Sighting& seen) {
    const Node& node = *seen.node;
    const Bounds box = node.bounds();
    const Color tint = node.color();
    Object object{{"kind", seen.kind},
                  {"depth", seen.depth},
                  {"bounds", {rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)}},
                  {"rotation", rounded(node.rotation())},
                  {"alpha", rounded(node.alpha())},
                  {"input", node.listens()}};
    if (!seen.asset.empty()) object["asset"] = seen.asset;
    if (seen.frame) object["frame"] = *seen.frame;
    if (seen.text) object["text"] = *seen.text;
    if (tint != kWhite) object["tint"] = {rounded(tint.r), rounded(tint.g), rounded(tint.b), rounded(tint.a)};
    if (!node.id().empty()) object["id"] = node.id();
    return object;
}

// Has one overload for each alternative of DriverEvent::what; std::visit does not compile if one
// is lacking. The "kind" tells the reader which other fields to expect.
struct EventFields {
    Object operator()(const DriverEvent::SoundPlayed& sound) const {
        return {{"kind", "sound"}, {"file", sound.file}, {"channel", sound.channel}, {"volume", sound.volume}};
    }
    Object operator()(const DriverEvent::SceneEntered& scene) const {
        return {{"kind", "scene"}, {"name", scene.name}};
    }
    Object operator()(const DriverEvent::RequestSent& request) const {
        return {{"kind", "request"}, {"method", request.method}, {"url", request.url}};
    }
    Object operator()(const DriverEvent::LinkOpened& link) const { return {{"kind", "link"}, {"url", link.url}}; }
    Object operator()(const DriverEvent::MailComposed& mail) const {
        return {{"kind", "mail"}, {"to", mail.to}, {"subject", mail.subject}, {"attachments", mail.attachments}};
    }
    Object operator()(const DriverEvent::WebViewAsked& asked) const {
        return {{"kind", "webview"}, {"url", asked.url}, {"userAgent", asked.userAgent}};
    }
};

// The list is flat, with each parent before its descendants; "depth" is what allows the nesting to
// be rebuilt. Depths 0, 1, 1, 0 are a node with two children, then its sibling.
void reportTree(Driver& driver, Object& reply) {
    Object& nodes = reply["nodes"] = Object::array();
    for (const Sighting& seen : driver.tree()) nodes.push_back(toJson(seen));
}

// Taking the events empties the driver's queue, so a second call reports only what has happened
// since the first.
void reportEvents(Driver& driver, Object& reply) {
    Object& events = reply["events"] = Object::array();
    for (const DriverEvent& event : driver.takeEvents()) {
        events.push_back({{"time", std::llround(event.time.count())}});
        // Merges the event's own fields in behind "time", which stays first because the object
        // keeps its order.
        events.back().update(std::visit(EventFields{}, event.what));
    }
}

// Asking for these draws a frame, as the drawing figures are those of that frame.
void reportStats(Driver& driver, Object& reply) {
    const DriverStats stats = driver.stats();
    reply.update({{"nodes", stats.nodes},
                  {"timers", stats.timers},
                  {"tweens", stats.tweens},
                  {"bodies", stats.bodies},
                  {"textureBytes", stats.textureBytes},
                  {"drawCalls", stats.drawCalls},
                  {"pixelsDrawn", stats.pixelsDrawn},
                  {"updateMs", rounded(stats.updateTime.count())},
                  {"drawMs", rounded(stats.drawTime.count())}});
}

// Absent keys take the defaults given here, so "{}" equals no parameters. Malformed JSON or a
// value of the wrong type throws while the line is still being parsed, before the scene changes.
SceneParams parseParams(const std::string& text) {
    const Object json = Object::parse(text);
    require(json.is_object(), "a scene's parameters are a JSON object");
    // Zero stands for an absent key, and becomes an empty optional below.
    const int rewardGame = json.value("fromActivityId", 0);
    return {.fromScene = json.value("fromScene", ""),
            .section = json.value("section", ""),
            .pack = json.value("pack", ""),
            .type = json.value("type", ""),
            .starCount = json.value("starCount", 0),
            .qCount = json.value("qCount", 0),
            .correctCount = json.value("correctCount", 0),
            .fromActivityId = rewardGame ? std::optional{static_cast<LevelEndActivity>(rewardGame)} : std::nullopt,
            .isEditMode = json.value("isEditMode", false)};
}

// Names match exactly, in lower case. An unknown one throws during parsing, so no key is pressed.
Key parseKey(const std::string& name) {
    constexpr std::pair<std::string_view, Key> kKeys[]{
        {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left}, {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End},
    };
    for (const auto& [known, key] : kKeys) {
        if (name == known) return key;
    }
    throw std::invalid_argument("no such key: " + name);
}

/// The input, for an event of a finger that has to be down.
Input& inputWith(Driver& driver, int finger) {
    // Tested when the action runs, not when the line is parsed, since it depends on the state of
    // the input at that moment.
    require(driver.engine().input().isDown(finger), "that finger is not down");
    return driver.engine().input();
}

/// An action with nothing to report.
Action doing(auto act) {
    // The closure is held by value, so the arguments it captured live as long as the action, after
    // the parser has returned.
    return [act](Driver& driver, Object&) { act(driver); };
}

// clang-format off
const std::map<std::string, Parser> kCommands{
    {"wait", [](Arguments& in) { return doing([time = in.time()](Driver& d) { d.wait(time); }); }},
    {"tap", [](Arguments& in) { return doing([at = in.point()](Driver& d) { d.tap(at); }); }},
    {"drag", [](Arguments& in) {
        return doing([from = in.point(), to = in.point(), time = in.time()](Driver& d) { d.drag(from, to, time); });
    }},
    {"down", [](Arguments& in) {
        // The finger commands and "key" only hand their event to the input and step no frames
        // themselves, unlike "tap" and "drag". A "wait" lets the engine run on between them.
        return doing([id = in.whole(), at = in.point()](Driver& d) { d.engine().input().fingerDown(id, at); });
    }},
    {"move", [](Arguments& in) {
        return doing([id = in.whole(), at = in.point()](Driver& d) { inputWith(d, id).fingerMoved(id, at); });
    }},
    {"up", [](Arguments& in) {
        return doing([id = in.whole(), at = in.point()](Driver& d) { inputWith(d, id).fingerUp(id, at); });
    }},
    {"cancel", [](Arguments& in) {
        return doing([id = in.whole()](Driver& d) { inputWith(d, id).fingerCancelled(id); });
    }},
    {"key", [](Arguments& in) {
        return doing([key = parseKey(in.word())](Driver& d) { d.engine().input().pressKey(key); });
    }},
    {"type", [](Arguments& in) { return doing([text = in.rest()](Driver& d) { d.engine().input().type(text); }); }},
    {"compose", [](Arguments& in) {
        // The text may be left out, which passes an empty string instead of being an error.
        const std::string text = in.more() ? in.rest() : "";
        return doing([text](Driver& d) { d.engine().input().compose(text, text.size()); });
    }},
    {"suspend", [](Arguments&) { return doing([](Driver& d) { d.engine().device().suspend(); }); }},
    {"resume", [](Arguments& in) {
        // Whole seconds spent away, or none if the number is left out.
        return doing([away = std::chrono::seconds{in.more() ? in.whole() : 0}](Driver& d) { d.resume(away); });
    }},
    {"open", [](Arguments& in) {
        return doing([url = in.rest()](Driver& d) { d.engine().device().receiveUrl(url); });
    }},
    {"resize", [](Arguments& in) {
        // Both sides are checked while parsing, from 1 to 8192, so the engine is never given an
        // empty or enormous window by this command.
        const Size size{in.number(1, kLargestWindow), in.number(1, kLargestWindow)};
        return doing([size](Driver& d) { d.engine().resize(size); });
    }},
    {"answer", [](Arguments& in) {
        // Which buttons exist depends on the alert that is up, so a wrong number is found only
        // when the action runs.
        return doing([n = in.whole()](Driver& d) { require(d.engine().alerts().answer(n), "no such alert button"); });
    }},
    {"photo", [](Arguments& in) {
        return doing([file = in.rest()](Driver& d) {
            require(static_cast<bool>(d.engine().device().setNextPhoto(file)), "cannot read " + file);
        });
    }},
    {"microphone", [](Arguments& in) {
        return doing([file = in.rest()](Driver& d) {
            require(d.engine().audio().setMicrophoneInput(file), "cannot read " + file);
        });
    }},
    {"goto", [](Arguments& in) {
        const std::string name = in.word();
        // Parameters are parsed here, but the scene's name is checked later, by Driver::gotoScene,
        // which knows the app's scenes.
        const SceneParams params = in.more() ? parseParams(in.rest()) : SceneParams{};
        return doing([=](Driver& d) { d.gotoScene(name, params); });
    }},
    {"play", [](Arguments& in) {
        // The level is 1 unless another is given.
        return doing([pack = in.word(), level = in.more() ? in.whole() : 1](Driver& d) { d.play(pack, level); });
    }},
    {"remote", [](Arguments& in) {
        const std::string what = in.word();
        require(what == "load" || what == "button", "remote load, or remote button [ID]");
        // An absent ID stays an empty optional, distinct from an ID of 0.
        const std::optional<std::int64_t> id = in.more() ? std::optional<std::int64_t>{in.whole()} : std::nullopt;
        return doing([what, id](Driver& d) {
            auto& reader = d.app().module<AppsRemoteDataReader>();
            if (what == "load") return reader.Load();
            require(static_cast<bool>(reader.CreatePromoButton(d.engine().stage(), id)), "no promotion to show");
        });
    }},
    {"crosslure", [](Arguments& in) {
        const std::string what = in.word();
        const std::string rest = in.more() ? in.rest() : "";
        // What follows the first word depends on that word, so it is kept as text and read in the
        // branch that needs it. The JSON is still decoded before init is called, so a malformed
        // one throws without starting anything.
        return doing([what, rest](Driver& d) {
            auto& client = d.app().module<CrossLure>();
            if (what == "start" || what == "startshowing") {
                return client.init(decoded<CrossPromoParams>(Json::parse(rest)), what == "startshowing");
            }
            if (what == "language") return client.SetUILanguage(rest.substr(rest.find_first_not_of(' ')));
            if (what == "interstitial") return require(static_cast<bool>(client.CreateInterstitial()), "no promotion");
            // Words that matched no branch above end here, with the list of what is accepted as
            // their error.
            require(what == "button", "crosslure start JSON, startshowing JSON, language ID, interstitial or button");
            require(static_cast<bool>(client.CreateButton(d.engine().stage())), "no promotion");
        });
    }},
    {"state", [](Arguments&) { return Action{reportState}; }},
    {"tree", [](Arguments&) { return Action{reportTree}; }},
    {"events", [](Arguments&) { return Action{reportEvents}; }},
    {"stats", [](Arguments&) { return Action{reportStats}; }},
    {"shot", [](Arguments& in) { return doing([file = in.rest()](Driver& d) { d.shot(file); }); }},
    {"quit", [](Arguments&) { return doing([](Driver& d) { d.engine().device().requestExit(); }); }},
};
// clang-format on

Object carryOut(Driver& driver, const std::string& line) {
    Arguments arguments{line};
    const std::string name = arguments.word();
    // Tested first, so that an unknown name gets this message and not the one that at() would
    // throw.
    require(kCommands.contains(name), "no such command: " + name);
    const Action action = kCommands.at(name)(arguments);
    // Has to come before the action runs: "tap 10 20 30" is refused here without a tap.
    require(!arguments.more(), "too many arguments");

    // Actions add to this object, so "ok" comes first. If one throws, the object is lost with
    // whatever it had gathered, and no half-filled reply gets out.
    Object reply{{"ok", true}};
    action(driver, reply);
    return reply;
}

}  // namespace

// An empty line is answered too, with "too few arguments", as it has no first word.
Reply runCommand(Driver& driver, const std::string& line) {
    Object reply;
    try {
        reply = carryOut(driver, line);
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The reply may quote the user's line or a file's name. Bytes in it that are not UTF-8 are
    // replaced, since dump would otherwise throw, here outside the try. The exit flag is read
    // after the action, so "quit" still gets its own reply.
    return {reply.dump(-1, ' ', false, Object::error_handler_t::replace), driver.engine().device().exitRequested()};
}

}  // namespace plimble
