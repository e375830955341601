#include "remote/RemoteSettings.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/language/I10l.h"
#include "app/saves/User.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/display/Shapes.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "toolkit/Buttons.h"
#include "toolkit/Links.h"

namespace plimble {
namespace {

constexpr Millis kFade = 300ms;
constexpr double kFrame = 4;
constexpr double kShadow = 8;
constexpr double kPromoScale = 0.25;
constexpr int kLastDay = 366;
constexpr int kMostPrizes = 92;
constexpr std::int64_t kMostSettingsBytes = 1 << 20;  ///< A larger file is no settings file.

bool isWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

/// Takes the value when it has the type of the target and passes the check.
template <class T>
void take(const Json& value, T& target, const std::function<bool(const T&)>& fits = {}) {
    T read{};
    if (value && decode(value, read) && (!fits || fits(read))) target = std::move(read);
}

template <class T>
void take(const Json& value, std::optional<T>& target) {
    T read{};
    if (value && decode(value, read)) target = std::move(read);
}

bool positive(const int& number) { return number > 0; }

/// The promotion button's scale, from the design's size to that of the safe area.
double promoButtonScale(App& app) {
    const AppState& state = app.state();
    const Size design = consts::designSize;
    const bool portrait = app.consts().currOrientation == Orientation::PORTRAIT;
    const double fit = portrait ? std::min(state.screenH / design.width, state.screenW / design.height)
                                : std::min(state.screenW / design.width, state.screenH / design.height);
    return fit * kPromoScale;
}

}  // namespace

AppsRemoteDataReader::AppsRemoteDataReader(App& app) : app_(app) {}

bool AppsRemoteDataReader::isPromoImagePath(std::string_view path) {
    if (!path.starts_with(kPromosFolder) || path.size() == std::string_view{kPromosFolder}.size()) return false;
    return staysInside(path) && path.find("..") == path.npos && path.find('\\') == path.npos;
}

void AppsRemoteDataReader::Load(Callback onDone, Callback onReady) {
    const std::string url = app_.consts().remoteDataPath() + consts::remoteDataFileName;
    app_.engine().network().request(
        app_, {.url = url, .mostBytes = kMostSettingsBytes},
        [this, onDone = std::move(onDone), onReady = std::move(onReady)](const Response& reply) {
            if (reply.ok()) {
                const Json settings = Json::parse(reply.body);
                if (settings.isObject()) applyRemoteData(settings, onReady);
            }
            if (onDone) onDone();
        });
}

void AppsRemoteDataReader::applyRemoteData(const Json& settings, const Callback& onReady) {
    AppState& state = app_.state();
    Consts& consts = app_.consts();

    take(settings["revnotimer"], state.openReviewWithoutTimer);
    take(settings["promonotimer"], state.openPromoWithoutTimer);
    take(settings["pubid"], state.publisherID);
    take(settings["puburl"], state.publisherURL);
    take<int>(settings["showpromoafterplaynum"], consts.showPromoAfterPlayNum, positive);
    take<int>(settings["askreviewafterplaynum"], consts.askReviewAfterPlayNum, positive);
    int away = 0;
    if (decode(settings["extacttimediff"], away) && away >= 0) consts.externalTimeDiff = std::chrono::seconds{away};
    take<int>(settings["bonuswheelitemnum"], state.bonusWheelItemsNum,
              [](const int& prizes) { return prizes >= 2 && prizes <= kMostPrizes; });
    if (const Json fixed = settings["fixedpromoid"]) {
        bool on = true;
        std::int64_t id = 0;
        if (decode(fixed, on) && !on)
            state.fixedPromoId = false;
        else if (decode(fixed, id))
            state.fixedPromoId = id;
    }
    take(settings["showmerchpromoonload"], state.showMerchPromoOnLoad);
    take(settings["merchtitle"], state.merchTitle);
    take(settings["menupromobuttontype"], state.menuPromoButtonType);
    take(settings["showpacks"], state.showPacks);
    take<int>(settings["availabledaily"], state.availableDailyNum, positive);
    take<std::string>(settings["remotepackspath"], state.remotePacksPath, isWebAddress);
    take<std::string>(settings["remotedailypath"], state.remoteDailyPath, isWebAddress);

    std::string languagesBase;
    const Json languages = settings["supportLangs"];
    if (languages.isList() && decode(settings["remotelangpath"], languagesBase) && isWebAddress(languagesBase)) {
        app_.i10l().updateAvailableLanguageFiles(decoded<std::vector<LanguageEntry>>(languages), languagesBase);
    }

    std::string gate;
    if (decode(settings["parentalgate"], gate)) {
        if (gate == "timer") state.parentalGate = ParentalGate::timer;
        if (gate == "numberLock") state.parentalGate = ParentalGate::numberLock;
    }
    state.variation = decoded<std::optional<Scalar>>(settings["variation"]);
    if (settings["experimentname"]) {
        state.experimentName = decoded<std::optional<Scalar>>(settings["experimentname"]);
        state.experimentValue = decoded<std::optional<Scalar>>(settings["experimentvalue"]);
    }
    applyTheme(settings);
    applyPromos(settings["promos"]);
    if (onReady) onReady();
}

void AppsRemoteDataReader::applyTheme(const Json& settings) {
    AppState& state = app_.state();
    std::string theme;
    int start = 0, end = 0;
    const auto isDay = [](int day) { return day >= 1 && day <= kLastDay; };
    if (!decode(settings["theme"], theme) || !decode(settings["themestartday"], start) ||
        !decode(settings["themeendday"], end) || !isDay(start) || !isDay(end) || theme == state.theme) {
        return;
    }
    state.theme.clear();
    state.themeStartDay = start;
    state.themeEndDay = end;
    std::string picture;
    if (!decode(settings["themebg"], picture) || !isWebAddress(picture)) return;
    app_.engine().network().download(app_, picture, File::document(consts::themeBG),
                                     [this, theme](const DownloadEvent& event) {
                                         if (event.phase == DownloadEvent::Phase::Ended) app_.state().theme = theme;
                                     });
}

void AppsRemoteDataReader::applyPromos(const Json& promos) {
    std::vector<Json> entries;
    if (promos.isList()) entries = promos.items();
    if (promos.isObject()) {
        for (const auto& [key, entry] : promos.members()) entries.push_back(entry);
    }
    for (const Json& entry : entries) {
        if (!entry.isObject()) continue;
        const auto record = decoded<PromoRecord>(entry);
        if (!entry["id"] || !isPromoImagePath(record.im)) continue;
        if (isThisApp(entry)) continue;
        handlePromo(record, true);
    }
}

bool AppsRemoteDataReader::isThisApp(const Json& entry) const {
    // Compared as values, so that a number never equals a text: the store ids of Apple's store are numbers.
    const Consts& consts = app_.consts();
    const auto storeId = decoded<std::optional<Scalar>>(entry[consts.isApple ? "ios" : "android"]);
    if (!storeId) return false;
    if (!consts.isApple) return *storeId == Scalar{consts.bundleID};
    const auto own = wholeNumberIn(consts.appleStoreId);
    return own && *storeId == Scalar{*own};
}

void AppsRemoteDataReader::handlePromo(const PromoRecord& record, bool popupAllowed) {
    AppState& state = app_.state();
    if (state.promos.contains(record.id)) {
        if (popupAllowed) showPromoPopup(state.promos.at(record.id));
        return;
    }
    app_.after(1ms, [this, record, popupAllowed] {
        const File part = File::temporary("promo-" + std::to_string(record.id));
        const std::string url = app_.consts().remoteBasePath + record.im;
        app_.engine().network().download(
            app_, url, part, [this, record, popupAllowed, part](const DownloadEvent& event) {
                if (event.phase != DownloadEvent::Phase::Ended) return;
                Storage& files = app_.engine().storage();
                // Only a whole picture is kept: an error page never takes its place.
                if (!event.succeeded() || !Bitmap::load(files.absolutePath(part))) {
                    files.remove(part);
                    return;
                }
                const File target = File::document(record.im);
                if (!files.makeFolder(target.parent()) || !files.move(part, target)) return;
                AppState& state = app_.state();
                state.promos[record.id] = record;
                const int every = app_.consts().showPromoAfterPlayNum;
                const int plays = app_.user().playCount;
                if (popupAllowed && !state.promoShownToUser && plays >= every && plays % every == 0) {
                    showPromoPopup(record);
                }
            });
    });
}

void AppsRemoteDataReader::showPromoPopup(const PromoRecord& record) {
    const auto texture = app_.engine().textures().load(app_.engine().storage().absolutePath(File::document(record.im)));
    if (!texture) return;
    AppState& state = app_.state();
    state.promoShownToUser = true;

    const Ref<Group> popup = app_.engine().stage()->add();
    popup->setId("promoPopup");
    const Vec2 center = state.center;
    const auto dimmer =
        popup->add<Rect>(Bounds::around(center, {state.screenFullW, state.screenFullH}), consts::ColorBlackDim);
    dimmer->setAlpha(0.3);
    dimmer->swallowInput();

    const Size natural = texture->size();
    const double scale = 0.8 * std::min(state.screenW / natural.width, state.screenH / natural.height);
    const Size shown = natural * scale;
    const Vec2 place = center + Vec2{0, 20};
    const Size framed{shown.width + 2 * kShadow, shown.height + 2 * kShadow};
    popup->add<Rect>(Bounds::around(place + Vec2{kShadow, kShadow}, framed), consts::ColorBlackDim)->setAlpha(0.5);
    popup->add<Rect>(Bounds::around(place, framed), kWhite);
    popup->add<Image>(ImageFrame{texture}, shown).at(place)->setId("promoImage");

    const auto fadeOut = [popup] {
        if (popup) popup->tween({.alpha = 0, .time = kFade, .thenRemove = true});
    };
    ui::newTextButton(app_, popup, "promoGo",
                      [this, fadeOut, record] {
                          fadeOut();
                          app_.after(1ms, [this, record] { openStorePage(record); });
                      },
                      {.skin = consts::LargeButtonImageName,
                       .over = consts::LargeButtonOverImageName,
                       .gated = !state.openPromoWithoutTimer})
        .at(center.x, center.y + 200);
    const Vec2 corner = place - Vec2{shown.width / 2, shown.height / 2};
    const auto close = ui::newImageButton(app_, popup, "erase", fadeOut, {.scale = 0.5});
    close->setPosition(corner + Vec2{kFrame + close->width() / 2, kFrame + close->height() / 2});
    state.promoShown.insert(record.id);
}

void AppsRemoteDataReader::openStorePage(const PromoRecord& record) {
    const std::string url = utils::getStoreURL(app_, {.url = record.url.value_or(""),
                                                      .ios = record.ios ? std::to_string(*record.ios) : "",
                                                      .android = record.android.value_or("")});
    if (isWebOrStoreLink(url)) app_.engine().device().openLink(url);
}

Ref<UiButton> AppsRemoteDataReader::CreatePromoButton(const Ref<Group>& parent, std::optional<std::int64_t> id,
                                                      std::optional<double> x, std::optional<double> y, bool gated) {
    AppState& state = app_.state();
    if (!parent || state.promos.empty()) return {};
    const PromoRecord* promo = nullptr;
    if (id) {
        if (!state.promos.contains(*id)) return {};
        promo = &state.promos.at(*id);
    } else if (const auto* fixed = std::get_if<std::int64_t>(&state.fixedPromoId)) {
        if (state.promos.contains(*fixed)) promo = &state.promos.at(*fixed);
    } else if (state.fixedPromoId != Scalar{false}) {
        return {};
    } else {
        auto chosen = state.promos.begin();
        std::advance(chosen, app_.engine().random().index(state.promos.size()));
        promo = &chosen->second;
    }
    if (!promo || !isPromoImagePath(promo->im)) return {};
    if (!app_.engine().textures().load(app_.engine().storage().absolutePath(File::document(promo->im)))) return {};

    const PromoRecord record = *promo;
    const std::string name = record.im.substr(std::string_view{kPromosFolder}.size());
    const auto button = ui::newImageButton(
        app_, parent, name, [this, record] { openStorePage(record); },
        {.scale = promoButtonScale(app_), .gated = gated, .isCustom = true, .customPath = kPromosFolder});
    if (!button) return {};
    button->setId("promoButton");
    button->setPosition(
        {x.value_or(state.maxContentX - button->width() / 2), y.value_or(state.maxContentY - button->height() / 2)});
    return button;
}

}  // namespace plimble
