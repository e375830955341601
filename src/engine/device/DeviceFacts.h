#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plimble {

enum class DeviceKind { Desktop, Android, IPhone, IPad };

/// "desktop", "android", "iphone" or "ipad".
std::optional<DeviceKind> deviceKindNamed(std::string_view name);

struct DeviceFacts {
    std::string platformName;     ///< "Linux", "Android" or "iPhone OS".
    std::string platformVersion;  ///< Numbers with dots between.
    std::string model;            ///< "iPad" on one.
    std::string architecture;     ///< "x86_64", "iPhone7,2".
    std::string targetAppStore;   ///< "apple", "google" or "none".
    std::string name;             ///< What its user calls it.
    std::string id;               ///< Stable, and of use to this app alone.
    std::string environment = "device";
    bool highPrecisionShaders = true;

    std::string language;  ///< "de".
    std::string country;   ///< "DE"; may be empty.
    std::string localeId;  ///< "de_DE".
};

/// This computer's facts, or those of the device that it poses as. `locale` is like "de-DE", or empty for the user's.
DeviceFacts readDeviceFacts(DeviceKind kind, std::string_view locale);

}  // namespace plimble
