/*
 * Fetches a promotion from a server, stores its picture and state, and shows it as an interstitial
 * or a button that opens a store link. init comes first: it sets the parameters, restores state_
 * and either registers the install, which leads to loadData, or calls loadData directly. That asks
 * for a promotion unless today's is already held, and takePromotion files the answer.
 * CreateInterstitial and CreateButton draw what state_ names and give an empty Ref when there is
 * none. Both get their controls from holdButton, and clicks go out through the same post as the
 * other requests.
 */
#include "remote/CrossLure.h"

#include <array>
#include <cctype>
#include <ctime>
#include <iostream>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "engine/Engine.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceFacts.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "engine/net/Base64.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "engine/text/Text.h"
#include "engine/widgets/WebView.h"
#include "remote/CrossLureImages.h"

namespace plimble {
namespace {

constexpr const char* kName = "crosslure";
constexpr const char* kCancelFile = "crosslure_cancel.png";
constexpr const char* kButtonFile = "crosslure_button.png";
constexpr const char* kDataPrefix = "data:image/jpeg;base64,";
constexpr const char* kAgentKey = "userAgent=";
constexpr Color kDark{0.1, 0.1, 0.1, 1};
constexpr Color kLight{1, 0.9, 0.6, 1};
// Counted in frames and not in time, so how long a hold lasts depends on the frame rate.
constexpr int kHeldFrames = 100;
constexpr Millis kFill = 1500ms;
constexpr Millis kFade = 300ms;
// 8 << 20 is 8,388,608 bytes, the largest reply asked for; a promotion's picture travels inside
// the reply as base64 text.
constexpr std::int64_t kMostReplyBytes = 8 << 20;
// Statuses from 300 up count as failure. The callers rule out 0 and a reported error separately.
constexpr int kSuccessBelow = 300;

struct Texts {
    const char* press;
    const char* promoCTA;
};

// The first row is the fallback for an unknown language, so "en" must stay in front. The ids are
// written without separators, as detectLanguage forms them.
const std::vector<std::pair<std::string, Texts>>& table() {
    static const std::vector<std::pair<std::string, Texts>> texts{
        {"en", {"Press for 3 seconds", "Try It!"}},
        {"de", {"Drücken Sie für 3 Sekunden", "Versuchen Sie es!"}},
        {"enGB", {"Press for 3 seconds", "Try It!"}},
        {"es", {"Presione por 3 segundos", "Pruébelo!"}},
        {"es419", {"Presione por 3 segundos", "Pruébelo!"}},
        {"fr", {"Appuyez pendant 3 secondes", "Essayez-le !"}},
        {"hi", {"3 सेकंड के लिए दबाएं", "इसे आज़माएं!"}},
        {"it", {"Premi per 3 secondi", "Provalo!"}},
        {"ja", {"3秒間、押し続ける", "是非お試し下さい！"}},
        {"ko", {"3초 동안 누르기", "도전하십시오!"}},
        {"ms", {"Tekan selama 3 saat", "Cubalah"}},
        {"nl", {"Druk gedurende 3 seconden", "Probeer Het!"}},
        {"pt", {"Pressione por 3 segundos", "Experimente!"}},
        {"ru", {"Нажмите в течение 3 секунд", "Попробуйте!"}},
        {"th", {"กดค้างไว้ 3 วินาที", "ลองเลย!"}},
        {"zhCN", {"持续按 3 秒", "试试吧！"}},
        {"zhTW", {"持續按 3 秒", "試試吧！"}},
    };
    return texts;
}

std::string upper(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

void print(const std::string& what, const Json& value) {
    // The text is parsed again just to print it with an indent of 2.
    std::cout << kName << ": " << what << "\n" << nlohmann::json::parse(value.text()).dump(2) << "\n";
}

}  // namespace

CrossLure::CrossLure(App& app) : app_(app), owner_(app) {
    const DeviceFacts& device = app.engine().device().facts();
    store_ = app.consts().getStoreName();
    country_ = upper(device.country);
    // country_ has to be in capitals by now, since detectLanguage compares it with "GB", "ES" and
    // "CN".
    detected_ = detectLanguage(device.language, country_);
    language_ = detected_;
}

// Defined here, where WebView is a complete type, as deleting it through a unique_ptr requires.
CrossLure::~CrossLure() = default;

const std::vector<std::string>& CrossLure::supportLangs() {
    // Built on the first call and kept, in the order of the table.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const auto& [id, texts] : table()) list.push_back(id);
        return list;
    }();
    return ids;
}

// Reduces a device language to an id of the table. "es-419" becomes "es419" by losing its dash,
// plain "es" in "MX" becomes "es419" too, and "zh" outside "CN" becomes "zhTW". Ids are compared
// whole, so "fr-CA" turns into "frCA", is not found and yields "en".
std::string CrossLure::detectLanguage(std::string language, const std::string& country) {
    std::erase_if(language, [](char letter) { return letter == '-' || letter == '_'; });
    if (language == "en" && country == "GB") language = "enGB";
    if (language == "es" && country != "ES") language = "es419";
    if (language == "zh") language = country == "CN" ? "zhCN" : "zhTW";
    const auto& ids = supportLangs();
    return std::ranges::find(ids, language) != ids.end() ? language : ids.front();
}

void CrossLure::SetUILanguage(const std::string& language) {
    const auto& ids = supportLangs();
    // An unsupported choice returns to the device's language, not to the first row.
    language_ = std::ranges::find(ids, language) != ids.end() ? language : detected_;
}

std::string CrossLure::getString(const std::string& key, std::optional<std::string> language) const {
    const std::string wanted = language.value_or(language_);
    // Tries the wanted language and then the first row. An unknown key falls through both and
    // comes back as its own text.
    for (const std::string& id : {wanted, supportLangs().front()}) {
        const auto row = std::ranges::find(table(), id, &std::pair<std::string, Texts>::first);
        if (row == table().end()) continue;
        if (key == "press") return row->second.press;
        if (key == "promoCTA") return row->second.promoCTA;
    }
    return key;
}

void CrossLure::init(CrossPromoParams params, bool showInterstitial) {
    // Without a positive user id nothing is set up: params_ stays as it was, and on a first call
    // the log methods remain without effect.
    if (!params.userId || *params.userId <= 0) return;
    // Both addresses are formed before params is moved from.
    installURL_ = params.URL + "/install";
    impressionURL_ = params.URL + "/impression";
    params_ = std::move(params);
    // A simulator reports fixed values in place of what the constructor read from the device.
    if (app_.consts().env == "simulator") {
        store_ = "apple";
        country_ = "US";
        language_ = detected_ = "en";
    }
    const Consts& consts = app_.consts();
    orientation_ = consts.currOrientation == Orientation::PORTRAIT ? 1 : 2;
    const Size visible = app_.engine().screen().visible().size();
    const Size design = consts::designSize;
    // The design size is compared with its sides swapped in portrait. If it were 480 by 320, a
    // portrait screen of 640 by 1136 would give min(1136 / 480, 640 / 320) = 2.
    scale_ = orientation_ == 1 ? std::min(visible.height / design.width, visible.width / design.height)
                               : std::min(visible.width / design.width, visible.height / design.height);
    // The answer comes later through a callback, so the first requests may leave without a user
    // agent.
    captureUserAgent();

    Storage& storage = app_.engine().storage();
    // Starting from an empty state makes a missing or unreadable file look like a first run, which
    // registers the install again.
    state_ = {};
    if (const auto text = storage.read(File::document(stateFile))) {
        const Json saved = Json::parse(*text);
        if (saved.isObject()) state_ = decoded<CrossPromoState>(saved);
    }
    for (const auto& [file, image] :
         {std::pair{kCancelFile, crosslure::cancelImage}, {kButtonFile, crosslure::buttonImage}}) {
        // Written when absent, so that holdButton can load these skins by file name just like a
        // downloaded picture.
        if (!storage.exists(File::document(file)))
            storage.write(File::document(file), decodeBase64(image).value_or(""));
    }
    Ready ready;
    if (showInterstitial) ready = [this] { CreateInterstitial(); };
    // A promotion is requested only for a registered install; registerInstall calls loadData
    // itself once the server has accepted it.
    if (!state_.reg.value_or(false)) return registerInstall(std::move(ready));
    loadData(std::move(ready));
}

// Loads a local page in a web view and waits for it to go to a URL that holds the agent after
// kAgentKey. What follows the last such key is kept unchanged, and the first answer found wins.
void CrossLure::captureUserAgent() {
    userAgent_.reset();
    webView_ = std::make_unique<WebView>(owner_, [this](const std::string& url) {
        if (userAgent_) return;
        const std::size_t at = url.rfind(kAgentKey);
        if (at == url.npos) return;
        userAgent_ = url.substr(at + std::string_view{kAgentKey}.size());
        // The view is destroyed a step later because this code runs inside its own callback, which
        // would otherwise be freed while still executing.
        owner_.after(0ms, [this] { webView_.reset(); });
    });
    webView_->load(File::resource("crosslureUA.html"));
}

// Collects what the server is told with each request. It dereferences params_, so it may run only
// after init has accepted its parameters.
Json CrossLure::generateRequestData() const {
    const Consts& consts = app_.consts();
    const Size visible = app_.engine().screen().visible().size();
    Json data = Json::object()
                    .set("netId", encode(params_->userId))
                    .set("applicationBundleId", encode(params_->appBundleId))
                    .set("deviceModel", encode(consts.deviceModel))
                    .set("osName", encode(consts.platformName))
                    .set("osVersion", encode(consts.platformversion))
                    .set("deviceName", encode(consts.deviceName))
                    .set("store", encode(store_))
                    .set("country", country_.empty() ? Json{} : encode(country_))
                    .set("locale", encode(language_))
                    .set("wpx", encode(visible.width))
                    .set("hpx", encode(visible.height))
                    .set("orientation", encode(orientation_))
                    .set("sdkversion", encode(sdkversion))
                    .set("sdkname", encode(std::string{sdkname}))
                    .set("variation", encode(params_->variation));
    // Left out until the web view has answered.
    if (userAgent_) data.set("deviceUA", encode(*userAgent_));
    return data;
}

void CrossLure::post(const std::string& url, const Json& body, std::function<void(const Response&)> onReply) {
    if (params_->debug) print("request", body);
    Request request{.url = url,
                    .method = "POST",
                    .headers = {{"Content-Type", "application/json"}},
                    .body = body.text(),
                    .mostBytes = kMostReplyBytes};
    // onReply also receives failed replies, so each handler has to check the error and status
    // itself. It may be empty, as it is for plain events.
    app_.engine().network().request(owner_, std::move(request), [this, onReply](const Response& reply) {
        if (params_->debug) std::cout << kName << ": reply " << reply.status << "\n" << reply.body << "\n";
        if (onReply) onReply(reply);
    });
}

void CrossLure::postEvent(const Json& fields) {
    Json body = generateRequestData();
    // The event's own fields are laid over the common data and win where a name occurs in both.
    for (const auto& [key, value] : fields.members()) body.set(key, value);
    post(installURL_, body);
}

void CrossLure::LogEvent(const std::string& name, Json fields) {
    if (!params_) return;
    // Anything but an object is replaced by an empty one, so the event still goes out under its
    // name.
    if (!fields.isObject()) fields = Json::object();
    postEvent(fields.set("event", encode(name)));
}

void CrossLure::LogExperimentEvent(const std::string& name, const Json& fields) {
    if (!params_) return;
    // Goes through text to get a separate object, so that the two experiment keys are not added to
    // the caller's.
    Json copy = Json::parse(fields.isObject() ? fields.text() : "{}");
    copy.set("experimentName", encode(params_->experimentName))
        .set("experimentValue", encode(params_->experimentValue));
    LogEvent(name, copy);
}

// Needs params_ but does not test it. The buttons that lead here exist only when state_.imName is
// set, and state_ is filled after init has stored the parameters.
void CrossLure::logClick(const std::string& source) {
    postEvent(Json::object()
                  .set("event", encode(std::string{"click"}))
                  .set("targetAppBundleId", encode(state_.targetAppBundleId))
                  .set("source", encode(source)));
}

void CrossLure::registerInstall(Ready ready) {
    post(installURL_, generateRequestData().set("event", encode(std::string{"install"})),
         [this, ready](const Response& reply) {
             // On failure reg stays unset and ready is dropped: no promotion shows now, and the
             // next init registers again.
             if (!reply.error.empty() || reply.status == 0 || reply.status >= kSuccessBelow) return;
             state_.reg = true;
             // Saved before the promotion is requested, so that a failure there does not cause a
             // second install report.
             save();
             loadData(ready);
         });
}

// The day of the month in two digits: the 7th gives "07".
std::string CrossLure::today() const { return fmt::format("{:02}", app_.engine().clock().localTime().tm_mday); }

void CrossLure::loadData(Ready ready) {
    if (!state_.reg.value_or(false)) return;
    if (state_.promoDay == today()) {
        // Deferred even though nothing has to be loaded, so that ready runs after init has
        // returned, as it does on the other paths.
        if (ready) owner_.after(1ms, ready);
        return;
    }
    post(impressionURL_, generateRequestData(), [this, ready](const Response& reply) {
        if (reply.error.empty() && reply.status > 0 && reply.status < kSuccessBelow)
            takePromotion(Json::parse(reply.body));
        // Runs after a failed or refused reply too, in which case a promotion stored earlier can
        // still be shown.
        if (ready) owner_.after(10ms, ready);
    });
}

// Checks and stores the picture before touching state_, so a reply refused at any step leaves the
// previous promotion whole.
bool CrossLure::takePromotion(const Json& reply) {
    std::string base64;
    if (!reply.isObject() || !decode(reply["promoImage"], base64)) return false;
    // Removes the data URL prefix wherever it occurs, since the decoder is to get bare base64.
    // Each pass shortens the text, so the loop ends.
    for (std::size_t at = base64.find(kDataPrefix); at != base64.npos; at = base64.find(kDataPrefix)) {
        base64.erase(at, std::string_view{kDataPrefix}.size());
    }
    // A picture that does not decode is no promotion: the next start asks again.
    const auto bytes = decodeBase64(base64);
    if (!bytes || !Bitmap::decode(*bytes)) return false;
    // The name carries the time, for example im1700000000.jpg, so a new picture normally gets a
    // file of its own beside the old one.
    const std::string name = fmt::format("im{}.jpg", app_.engine().clock().unixTime());
    Storage& storage = app_.engine().storage();
    if (!storage.write(File::document(name), *bytes)) return false;

    const std::optional<std::string> previous = state_.imName;
    state_.imName = name;
    // Fields that the reply lacks become empty here instead of keeping the previous promotion's
    // text or link.
    state_.promoText = decoded<std::optional<std::string>>(reply["promoText"]);
    state_.storeURL = decoded<std::optional<std::string>>(reply["storeURL"]);
    state_.targetAppBundleId = decoded<std::optional<std::string>>(reply["appBundleId"]);
    state_.promoDay = today();
    save();
    // The old file goes after the new state is saved, so the saved state does not name a deleted
    // picture. Two promotions within one second share a name, and then the file must stay.
    if (previous && *previous != name && isPlainName(*previous)) storage.remove(File::document(*previous));
    return true;
}

void CrossLure::save() const {
    Json object = Json::object();
    encodeInto(object, state_);
    app_.engine().storage().write(File::document(stateFile), object.text());
}

void CrossLure::openStore(const std::string& url) {
    // The link comes from the server's reply. One that isWebOrStoreLink rejects is dropped without
    // a message.
    if (isWebOrStoreLink(url)) app_.engine().device().openLink(url);
}

ImageFrame CrossLure::documentImage(const std::string& name) const {
    // An empty frame stands for a refused name; the callers test the frame before they build
    // anything.
    if (!isPlainName(name)) return {};
    return app_.engine().textures().load(app_.engine().storage().absolutePath(File::document(name)));
}

// Makes a button from a stored picture, or returns an empty Ref when the picture cannot be loaded.
// A plain button acts when a touch ends inside it. A gated one must be held down while a bar fills
// on a dimmed screen, and then acts without waiting for the release. The caller places the button.
Ref<Group> CrossLure::holdButton(const Ref<Group>& parent, const std::string& skin, const std::string& text,
                                 double scale, bool gated, Callback action) {
    const ImageFrame picture = documentImage(skin);
    if (!picture) return {};

    // The hold gate's overlay lies under the button, in the same parent.
    Ref<Group> overlay;
    Ref<RoundedRect> bar;
    if (gated) {
        const double s = scale_;
        overlay = parent->add();
        overlay->setVisible(false);
        overlay->setPosition(parent->toLocal({}));  // so that it covers the screen wherever the parent lies
        const Bounds visible = app_.engine().screen().visible();
        const auto dimmer = overlay->add<Rect>(visible, kDark);
        dimmer->setBlend(Blend::Multiply);
        const Vec2 center = visible.center();
        const auto prompt =
            overlay->add<Text>(getString("press"),
                               TextStyle{.font = params_->fontName, .size = 40 * s, .color = kLight, .embossed = true});
        prompt->setPosition(center);
        // The bar is as wide as the prompt, so it follows the length of the text in the current
        // language.
        const Size frameSize{prompt->width(), 12 * s};
        const auto frame = overlay->add<RoundedRect>(frameSize, 4 * s, kLight);
        frame->setAlpha(0.1);
        frame->setStroke(1, kLight);
        frame->setPosition(center + Vec2{0, 32 * s});
        bar = overlay->add<RoundedRect>(frameSize, 4 * s, kLight);
        bar->setPosition(center + Vec2{0, 32 * s});
        bar->setXScale(0.01);
    }

    const Ref<Group> button = parent->add();
    // Two copies of one picture lie on each other, the second darkened to 80 percent; look shows
    // one of them at a time.
    const auto normal = button->add<Image>(picture, picture.size * scale);
    const auto pressed = button->add<Image>(picture, picture.size * scale);
    pressed->setColor({0.8, 0.8, 0.8, 1});
    pressed->setVisible(false);
    Ref<Text> label;
    if (!text.empty()) {
        label = button->add<Text>(
            text, TextStyle{.font = params_ ? params_->fontName : "", .size = std::round(36 * scale_), .color = kDark});
    }
    const auto look = [normal, pressed, label](bool down) {
        normal->setVisible(!down);
        pressed->setVisible(down);
        // There is no label when the text is empty. Otherwise it sinks by one unit along with the
        // press.
        if (label) label->setY(down ? 1 : 0);
    };

    struct Hold {
        int frames = 0;
        bool on = false;
        Task counting, filling;
    };
    // Shared, because the touch handler, the frame task and endHold are separate closures that
    // must see the same counter and tasks.
    auto hold = std::make_shared<Hold>();
    // The one way out of a hold, whether completed or abandoned. It stops both tasks and gives
    // back the touch, the look and the screen.
    const auto endHold = [this, hold, overlay, look, button] {
        hold->on = false;
        hold->counting.cancel();
        hold->filling.cancel();
        look(false);
        if (overlay) overlay->setVisible(false);
        if (button) button->releaseTouches();
        (void)this;
    };
    button->onTouch([this, button, gated, hold, overlay, bar, look, endHold, action](const Touch& touch) {
        const bool inside = button->bounds().contains(touch.position);
        if (!gated) {
            if (touch.began()) {
                look(true);
                button->capture(touch);
            } else if (touch.moved()) {
                // Sliding off shows the button as released, and sliding back presses it again.
                look(inside);
            } else if (touch.over()) {
                look(false);
                button->releaseTouches();
                // A touch that was cancelled or ended outside does nothing.
                if (touch.ended() && inside) action();
            }
            return true;
        }
        if (touch.began()) {
            look(true);
            button->capture(touch);
            hold->on = true;
            hold->frames = 0;
            overlay->setVisible(true);
            bar->setXScale(0.01);
            hold->filling = bar->tween({.xScale = 1, .time = kFill});
            hold->counting = owner_.eachFrame([hold, endHold, action] {
                // The count rises before the comparison, so frames 1 to 100 return here and the
                // 101st completes the hold.
                if (!hold->on || ++hold->frames <= kHeldFrames) return;
                // Ended before the action runs, so that it cannot fire twice and the overlay is
                // gone when the action removes the view.
                endHold();
                action();
            });
        } else if (hold->on && (touch.over() || (touch.moved() && !inside))) {
            // Lifting early or sliding off gives up the hold, and the next press counts from 0
            // again.
            endHold();
        }
        return true;
    });
    button->setId(text.empty() ? skin : text);
    return button;
}

// Covers the screen with the stored promotion, from back to front: backdrop, shadow, white card,
// picture and the two buttons. An empty Ref means that there is no promotion or that its picture
// did not load.
Ref<Group> CrossLure::CreateInterstitial() {
    if (!state_.imName) return {};
    const ImageFrame picture = documentImage(*state_.imName);
    if (!picture) return {};
    const double s = scale_;
    const Ref<Group> view = app_.engine().stage()->add();
    view->setId("crosslureInterstitial");
    const Bounds visible = app_.engine().screen().visible();
    const auto backdrop = view->add<Rect>(visible, kDark);
    backdrop->setAlpha(0.3);
    // Keeps touches beside the buttons from reaching the game below.
    backdrop->swallowInput();

    const Size natural = picture.size;
    // The picture fills at most nine tenths of the screen on either axis. One of 600 by 400 on a
    // screen of 480 by 320 gets 0.9 * 0.8 = 0.72 and is shown at 432 by 288.
    const double fit = 0.9 * std::min(visible.width() / natural.width, visible.height() / natural.height);
    const Size shown = natural * fit;
    const Vec2 center = visible.center();
    // Leaves a white border of 4 * s on each side of the picture.
    const Size framed{shown.width + 8 * s, shown.height + 8 * s};
    view->add<Rect>(Bounds::around(center + Vec2{8 * s, 8 * s}, framed), kDark)->setAlpha(0.5);
    view->add<Rect>(Bounds::around(center, framed), kWhite);
    view->add<Image>(picture, shown).at(center);

    const auto fadeOut = [view] {
        // The view may already have been removed when a button calls this.
        if (view) view->tween({.alpha = 0, .time = kFade, .thenRemove = true});
    };
    // Copied now, so that the button opens the link that belonged to this picture even if state_
    // changes meanwhile.
    const std::string target = state_.storeURL.value_or("");
    if (const auto cta = holdButton(view, kButtonFile, getString("promoCTA"), s, gated(), [this, fadeOut, target] {
            fadeOut();
            logClick("interstitial");
            // Opened after this callback has returned, with the click already posted.
            owner_.after(1ms, [this, target] { openStore(target); });
        })) {
        cta->setPosition({center.x, center.y + 240 * s});
    }
    // Closing is never gated and reports no click.
    if (const auto close = holdButton(view, kCancelFile, "", 0.5 * s, false, fadeOut)) {
        const Vec2 corner = center - Vec2{shown.width / 2, shown.height / 2};
        // Inset by 4 units from the picture's top left corner: a button 40 wide has its centre 24
        // to the right of it.
        close->setPosition(corner + Vec2{4 + close->width() / 2, 4 + close->height() / 2});
    }
    return view;
}

Ref<Group> CrossLure::CreateButton(const Ref<Group>& parent, std::optional<double> x, std::optional<double> y,
                                   double scale) {
    if (!state_.imName || !parent || !parent->alive()) return {};
    const double s = scale_;
    const std::string target = state_.storeURL.value_or("");
    const auto button = holdButton(parent, *state_.imName, "", scale * s, gated(), [this, target] {
        logClick("button");
        owner_.after(1ms, [this, target] { openStore(target); });
    });
    if (!button) return {};
    // Measured before the card and the shadow join the group, so both are sized from the picture
    // alone.
    const Size size = button->size();
    const auto frame = button->add<Rect>(Bounds::around({}, {size.width + 8 * s, size.height + 8 * s}), kWhite);
    // The card goes to the back first and the shadow after it, which leaves the shadow lowest and
    // the picture on top.
    frame->toBack();
    const auto shadow =
        button->add<Rect>(Bounds::around({4 * s, 4 * s}, {size.width + 4 * s, size.height + 4 * s}), kDark);
    // With its offset of 4 * s the shadow reaches 6 * s past the picture at the right and bottom,
    // where the card ends at 4 * s, so a strip of 2 * s shows.
    shadow->setAlpha(0.5);
    shadow->toBack();
    // Replaces the id that holdButton took from the picture's file name, which changes with the
    // promotion.
    button->setId("crosslureButton");
    const Vec2 center = app_.engine().screen().visible().center();
    // A coordinate left out falls back to the screen's centre, used unconverted as a position in
    // the parent.
    button->setPosition({x.value_or(center.x), y.value_or(center.y)});
    return button;
}

}  // namespace plimble
