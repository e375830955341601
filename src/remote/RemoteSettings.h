#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/saves/SavedSettings.h"
#include "engine/display/Group.h"

namespace plimble {

class App;
class Json;
class UiButton;

/// Where the promotions' pictures lie, on the data server and in the documents folder alike.
inline constexpr const char* kPromosFolder = "promos/";

/// Reads the app's remote settings, "data.txt" in its store's folder on the data server, and keeps the promotions that
/// they announce: a new one may open a popup at once, and any stored one can be shown as a button that leads to its
/// store page. The app owns it. Nothing reads the settings unless `Load` is called; a start does not.
class AppsRemoteDataReader {
public:
    explicit AppsRemoteDataReader(App& app);

    /// Asks for the file and returns at once. `onReady` follows a good reply, once it has been applied; `onDone`
    /// follows every reply, after `onReady`.
    void Load(Callback onDone = {}, Callback onReady = {});
    /// Takes the keys of a settings object that have the right type; the others leave their targets alone.
    void applyRemoteData(const Json& settings, const Callback& onReady = {});

    /// `id`, `x` and `y` choose the promotion and the place: by default the fixed promotion in the bottom-right corner.
    Ref<UiButton> CreatePromoButton(const Ref<Group>& parent, std::optional<std::int64_t> id = {},
                                    std::optional<double> x = {}, std::optional<double> y = {}, bool gated = false);

    /// Whether a picture's path names a file of the promotions folder, and nothing outside it.
    static bool isPromoImagePath(std::string_view path);

private:
    void handlePromo(const PromoRecord& record, bool popupAllowed);
    void showPromoPopup(const PromoRecord& record);
    void applyTheme(const Json& settings);
    void applyPromos(const Json& promos);
    bool isThisApp(const Json& entry) const;
    void openStorePage(const PromoRecord& record);

    App& app_;
};

}  // namespace plimble
