/*
 * Reads the play count, the install date and two ids from the settings object, and writes them
 * back under the same keys.
 */
#include "app/saves/User.h"

#include <algorithm>
#include <limits>

#include "app/App.h"
#include "app/AppState.h"
#include "app/json/Fields.h"
#include "engine/Engine.h"
#include "engine/motion/Clock.h"

namespace plimble {
namespace {

constexpr const char* kPlayCountKey = "userPlayCount";
constexpr const char* kInstallDateKey = "userRegDate";
constexpr const char* kUserIdKey = "uid";
constexpr const char* kOrganisationIdKey = "orgid";
// Half the range of int leaves room to add to the count after it is clamped.
constexpr int kMostPlays = std::numeric_limits<int>::max() / 2;

}  // namespace

User& App::user() { return module<User>(); }

void User::Load(const Json& settings) {
    // A stored 4 becomes 5. An absent or negative count is taken as 0, so a first start gives 1.
    playCount = std::clamp(decoded(settings[kPlayCountKey], 0), 0, kMostPlays) + 1;
    // Without a stored date the present time is taken, and it lasts once Save has written it.
    installDate = decoded(settings[kInstallDateKey], app_.engine().clock().unixTime());
    uid = settings[kUserIdKey].scalar();
    orgid = settings[kOrganisationIdKey].scalar();
}

void User::Save(Json& settings) const {
    settings.set(kPlayCountKey, encode(playCount))
        .set(kInstallDateKey, encode(installDate))
        .set(kUserIdKey, encode(uid))
        .set(kOrganisationIdKey, encode(orgid));
}

bool User::shouldShowPacks() const { return app_.state().showPacks; }

}  // namespace plimble
