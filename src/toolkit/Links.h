#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Group.h"
#include "engine/storage/File.h"

namespace plimble {

class App;

/// Where an app is to be had.
struct StoreListing {
    std::string url;      ///< A ready link, which wins.
    std::string ios;      ///< Its numeric App Store id.
    std::string android;  ///< Its package name.
};

struct TermsClauseOptions {
    bool gated = false;  ///< The two links wait for the parental gate.
    std::optional<Color> textColor;
};

/// The ways out of the app: the stores, the maker's pages and the support mail.
namespace utils {

std::string getAppStoreURL(App& app, std::string_view appId, std::string_view campaign);
std::string getAndroidURL(std::string_view package);
std::string getAmazonURL(std::string_view package);
/// In this device's store.
std::string getStoreURL(App& app, const StoreListing& listing);

/// Opens the app's own store page, and remembers that this build has been rated.
void openRateUsURL(App& app);
/// Asks for a rating: through the store's own prompt where there is one, or else with an alert.
void showRateUSPopUp(App& app);
void openPrivacyPolicyURL(App& app);
void openTermsURL(App& app);
/// Opens a mail to the support address with the app's and the device's facts.
void openMail(App& app, std::vector<File> attachments = {});

/// One row, placed by its centre and never wider than the screen: the key's text, then links to the two pages.
Ref<Group> createTermsClause(App& app, const Ref<Group>& parent, std::string_view textKey,
                             const TermsClauseOptions& options = {});

}  // namespace utils
}  // namespace plimble
