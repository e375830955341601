/*
 * Leads the player out of the app: to the stores, a review, the legal pages or a mail to support.
 * Store addresses are put together by platform, and web addresses leave through openSoon(). A
 * review is either left to the system's own prompt or asked for in an alert, after which agreeing
 * leads through the parental gate to openRateUsURL(). createTermsClause() lays out a row of words
 * and links to the legal pages.
 */
#include "toolkit/Links.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/PercentEncoding.h"
#include "engine/widgets/Alerts.h"
#include "toolkit/Buttons.h"
#include "toolkit/ParentalGateView.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

/// Leaves in the next frame, when the touch that asked for it is over.
void openSoon(App& app, std::string url) {
    app.after(1ms, [&app, url = std::move(url)] { app.engine().device().openLink(url); });
}

bool storeHasReviewPrompt(const Consts& consts) {
    // Stays at 0.0 if the text holds no number, which then counts as too old.
    std::pair version{0, 0};
    std::sscanf(consts.platformversion.c_str(), "%d.%d", &version.first, &version.second);
    // Pairs compare by the first number and then by the second, so 11.0 passes and 10.2 does not.
    return consts.isApple && version >= std::pair{10, 3};
}

std::string supportMailBody(App& app) {
    const Consts& device = app.consts();
    // The labels and the opening line come in the default language, whatever language the player
    // has chosen.
    const auto english = [&](const char* key) { return app.i10l().getString(key, I10l::defaultLanguage); };
    const std::pair<const char*, std::string> facts[]{
        {"AppVersion", consts::gameVersion}, {"Build", std::to_string(consts::buildNum)},
        {"userLocale", device.localeID},     {"userOperatingSystem", device.platformName},
        {"userDevice", device.deviceModel},  {"userDeviceDesc", device.deviceModelSpecific},
    };
    std::string body = "<html><body><div>" + english("problemDesc") + "</div><br><br><br><br>";
    for (const auto& [label, value] : facts) body += "<div>" + english(label) + value + "</div>";
    return body + "</body></html>";
}

}  // namespace

std::string utils::getAppStoreURL(App& app, std::string_view appId, std::string_view campaign) {
    return fmt::format("https://apps.apple.com/app/apple-store/id{}?at={}&pt={}&ct={}&mt=8", percentEncoded(appId),
                       app.consts().affiliateToken, app.consts().providerToken, campaign);
}

std::string utils::getAndroidURL(std::string_view package) {
    // The referrer is a single parameter whose value holds parameters of its own. Their "=" and
    // "&" are therefore written as %3D and %26, or the store's address would be split at them.
    return fmt::format("https://play.google.com/store/apps/"
                       "details?id={}&referrer=utm_source%3Dapp%26utm_campaign%3DAppMoreGames%26utm_content%3D{}",
                       percentEncoded(package), consts::shortGameName);
}

std::string utils::getAmazonURL(std::string_view package) {
    return "http://www.amazon.com/gp/mas/dl/android?p=" + percentEncoded(package);
}

std::string utils::getStoreURL(App& app, const StoreListing& listing) {
    // An address given in the listing wins over the ids, on every platform.
    if (!listing.url.empty()) return listing.url;
    if (app.consts().isApple) return getAppStoreURL(app, listing.ios, "AppMoreGames");
    return app.consts().isAmazon ? getAmazonURL(listing.android) : getAndroidURL(listing.android);
}

void utils::openRateUsURL(App& app) {
    AppState& state = app.state();
    // The state is set at once, while the link only opens in a later frame, so it is in place
    // before the player leaves.
    state.externalActionActive = true;
    state.askReviewResponse = ReviewResponse::Agree;
    state.reviewVersion = consts::buildNum;

    const std::string id = app.consts().getGameId();
    // The address already has a query, so the action is added with "&". On other platforms only
    // the Android id is filled in, which is enough as getStoreURL() reads the iOS one just for
    // Apple.
    openSoon(app, app.consts().isApple ? getAppStoreURL(app, id, "AppRateUs") + "&action=write-review"
                                       : getStoreURL(app, {.android = id}));
}

void utils::showRateUSPopUp(App& app) {
    if (!app.consts().allowExternalConnections) return;
    // Here the system asks by itself, so no alert appears and `askReviewResponse` stays as it was.
    if (storeHasReviewPrompt(app.consts())) return app.engine().device().requestReview();

    const I10l& i10l = app.i10l();
    Alert question{consts::gameDisplayName,
                   i10l.getString("reviewRequestDesc"),
                   {i10l.getString("agree"), i10l.getString("delay"), i10l.getString("decline")}};
    app.engine().alerts().show(app, std::move(question), [&app](int button) {
        // The button's number is cast straight to the enum, so the order of the three answers
        // above must match the order of its values.
        app.state().askReviewResponse = static_cast<ReviewResponse>(button);
        // Like every other way out of the app, the store waits for a grown-up.
        if (app.state().askReviewResponse == ReviewResponse::Agree) {
            // The answer is stored before the gate, but `reviewVersion` is set only once the gate
            // is passed.
            ParentalGateView::pass(app, [&app] { openRateUsURL(app); });
        }
    });
}

void utils::openPrivacyPolicyURL(App& app) { openSoon(app, app.consts().privacyPolicyURL); }

void utils::openTermsURL(App& app) { openSoon(app, app.consts().termsURL); }

void utils::openMail(App& app, std::vector<File> attachments) {
    // Where external connections are not allowed nothing happens, and the attachments are dropped.
    if (!app.consts().allowExternalConnections) return;
    app.engine().device().composeMail(
        {.to = app.consts().supportMail,
         .subject = app.i10l().getString("MailTitle", I10l::defaultLanguage) + consts::gameDisplayName,
         .body = supportMailBody(app),
         .isBodyHtml = true,
         .attachments = std::move(attachments)});
}

Ref<Group> utils::createTermsClause(App& app, const Ref<Group>& parent, std::string_view textKey,
                                    const TermsClauseOptions& options) {
    const double size = consts::buttonFontSize - 12 - (app.consts().isIPad ? 4 : 0);
    const auto row = parent->add().with({.anchor = anchor::kCenter});
    double left = 0;
    // `left` is where the next piece starts, and in the end the length of the row. After pieces of
    // 100 and 60 the third is placed at 160.
    const auto append = [&](const Ref<>& piece) { left += piece.with({.anchor = anchor::kLeft}).at(left, 0)->width(); };
    const auto addWords = [&](std::string_view key) {
        append(ui::newText(
            app, row, app.i10l().getString(key),
            {.size = 0.8 * size, .color = options.textColor.value_or(consts::getTitleColor()), .embossed = false}));
    };
    const auto addLink = [&](std::string_view key, void (*open)(App&)) {
        append(ui::newLinkButton(app, row, key, [&app, open] { open(app); },
                                 {.scale = 0.75, .size = size, .gated = options.gated}));
    };

    // The pieces are placed in the order of these calls, so this is also the reading order.
    addWords(textKey);
    addLink("privacyPolicy", openPrivacyPolicyURL);
    addWords("orlavoTermsAnd");
    addLink("termsOfUse", openTermsURL);
    // Has to wait until all pieces are in, when `left` is the full length. A row of 1200 on a
    // screen 1000 wide is scaled to 960 / 1200 = 0.8; a short row keeps scale 1.
    return row.with({.scale = std::min(1.0, 0.96 * app.state().screenW / left)});
}

}  // namespace plimble
