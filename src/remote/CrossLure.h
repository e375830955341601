#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/json/Json.h"
#include "app/json/Scalar.h"
#include "engine/display/Group.h"
#include "engine/motion/Owner.h"
#include "engine/render/ImageSheet.h"

namespace plimble {

class App;
class WebView;
struct Response;

/// What a host starts the cross-promotion client with.
struct CrossPromoParams {
    std::optional<std::int64_t> userId;  ///< The installation's id on the service; without one the client stays idle.
    std::string appBundleId;
    std::string URL;          ///< The service's base address.
    bool parentGate = false;  ///< The promotion's buttons must be held.
    std::string fontName;     ///< The bold system font unless given.
    bool debug = false;       ///< Prints every request and reply.
    std::optional<Scalar> experimentName, experimentValue, variation;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("appBundleId", self.appBundleId);
        field("URL", self.URL);
        field("parentGate", self.parentGate);
        field("fontName", self.fontName);
        field("debug", self.debug);
        field("experimentName", self.experimentName);
        field("experimentValue", self.experimentValue);
        field("variation", self.variation);
    }
};

/// What the client keeps in "crosslure.json": its registration and the day's promotion.
struct CrossPromoState {
    std::optional<bool> reg;
    std::optional<std::string> imName;  ///< A file of the documents folder.
    std::optional<std::string> promoText, storeURL, targetAppBundleId;
    std::optional<std::string> promoDay;  ///< The day of the month it came, "01" to "31".

    static void fields(auto& self, auto&& field) {
        field("reg", self.reg);
        field("imName", self.imName);
        field("promoText", self.promoText);
        field("storeURL", self.storeURL);
        field("targetAppBundleId", self.targetAppBundleId);
        field("promoDay", self.promoDay);
    }
};

/// The maker's cross-promotion client: it registers the installation with the service, asks once a day for the
/// promotion to show, keeps it with its picture, reports clicks, and shows it as an interstitial or a framed button.
/// It stands apart from the rest of the app, with its own texts, buttons and hold gate. The app owns it; nothing in
/// the app starts it.
class CrossLure {
public:
    static constexpr int sdkversion = 23;
    static constexpr const char* sdkname = "plimble-desktop";
    static constexpr const char* stateFile = "crosslure.json";

    explicit CrossLure(App& app);
    ~CrossLure();

    /// With `showInterstitial`, the interstitial follows once the day's promotion is settled.
    void init(CrossPromoParams params, bool showInterstitial);
    /// Sends an event; `fields` replace the request's keys of the same names.
    void LogEvent(const std::string& name, Json fields = Json::object());
    void LogExperimentEvent(const std::string& name, const Json& fields = Json::object());
    /// A language of the client's own list, or else the device's.
    void SetUILanguage(const std::string& language);
    const std::string& language() const { return language_; }

    /// Above everything, until one of its buttons acts; nothing without a promotion.
    Ref<Group> CreateInterstitial();
    /// The promotion's picture in a frame, at the centre of the content unless placed.
    Ref<Group> CreateButton(const Ref<Group>& parent, std::optional<double> x = {}, std::optional<double> y = {},
                            double scale = 0.25);

    const CrossPromoState& state() const { return state_; }
    /// The texts of the client's own table; a key that it lacks comes back as it is.
    std::string getString(const std::string& key, std::optional<std::string> language = {}) const;
    static const std::vector<std::string>& supportLangs();
    /// The client's language for a device's language and country.
    static std::string detectLanguage(std::string language, const std::string& country);

private:
    using Ready = std::function<void()>;

    Json generateRequestData() const;
    void post(const std::string& url, const Json& body, std::function<void(const Response&)> onReply = {});
    void postEvent(const Json& fields);
    void logClick(const std::string& source);
    void openStore(const std::string& url);
    void registerInstall(Ready ready);
    void loadData(Ready ready);
    bool takePromotion(const Json& reply);
    void save() const;
    ImageFrame documentImage(const std::string& name) const;
    void captureUserAgent();
    std::string today() const;
    bool gated() const { return params_ && params_->parentGate; }
    /// Made with `gated`, it acts only once it has been held down long enough.
    Ref<Group> holdButton(const Ref<Group>& parent, const std::string& skin, const std::string& text, double scale,
                          bool gated, Callback action);

    App& app_;
    Owner owner_;
    std::optional<CrossPromoParams> params_;
    std::string installURL_, impressionURL_;
    std::string store_, country_, detected_, language_;
    int orientation_ = 2;
    double scale_ = 1;
    std::optional<std::string> userAgent_;
    std::unique_ptr<WebView> webView_;
    CrossPromoState state_;
};

}  // namespace plimble
