/*
 * Collects the facts about the device that the app runs on, or a fixed set for one that it poses
 * as. The hardware is described first; language and country are then added from the given locale
 * or the user's environment, for posed devices too.
 */
#include "engine/device/DeviceFacts.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <sys/utsname.h>

namespace plimble {
namespace {

/// The machine's own id is meant to stay on it, so only a digest is given out.
std::string appDeviceId(const std::string& fallback) {
    std::string machineId = fallback;
    // If the file is missing or empty, the string keeps the fallback, which is the host name.
    std::ifstream("/etc/machine-id") >> machineId;
    std::uint64_t digest = 0xcbf29ce484222325;  // FNV-1a
    // The id must stay the same between runs, so a change to the prefix, the constants or the
    // order of the two operations would give every computer a new one.
    for (const unsigned char letter : "plimble" + machineId) digest = (digest ^ letter) * 0x100000001b3;
    return fmt::format("{:016x}", digest);
}

DeviceFacts thisComputer() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    // The version ends at the first character that is neither digit nor dot: "6.1.0-13-amd64"
    // gives "6.1.0".
    return {.platformName = system.sysname,
            .platformVersion = release.substr(0, release.find_first_not_of("0123456789.")),
            .model = "Desktop",
            .architecture = system.machine,
            .targetAppStore = "none",
            .name = system.nodename,
            .id = appDeviceId(system.nodename)};
}

DeviceFacts hardwareOf(DeviceKind kind) {
    switch (kind) {
        // These rows fill the fields by position, from `platformName` to `id`. All are strings, so
        // reordering the struct would mix them up without an error.
        case DeviceKind::Android: return {"Android", "13", "Tablet", "ARM64", "google", "Tablet", "posed-android"};
        case DeviceKind::IPhone:
            return {"iPhone OS", "16.4", "iPhone", "iPhone14,2", "apple", "iPhone", "posed-iphone"};
        case DeviceKind::IPad: return {"iPhone OS", "16.4", "iPad", "iPad13,1", "apple", "iPad", "posed-ipad"};
        case DeviceKind::Desktop: break;
    }
    return thisComputer();
}

std::string_view userLocale() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

std::optional<DeviceKind> deviceKindNamed(std::string_view name) {
    if (name == "desktop") return DeviceKind::Desktop;
    if (name == "android") return DeviceKind::Android;
    if (name == "iphone") return DeviceKind::IPhone;
    if (name == "ipad") return DeviceKind::IPad;
    return std::nullopt;
}

DeviceFacts readDeviceFacts(DeviceKind kind, std::string_view locale) {
    if (locale.empty()) locale = userLocale();
    locale = locale.substr(0, locale.find_first_of(".@"));  // "de_DE.UTF-8@euro"
    if (locale == "C" || locale == "POSIX") locale = "en_US";

    DeviceFacts facts = hardwareOf(kind);
    facts.language = locale.substr(0, locale.find_first_of("-_"));
    // "zh-Hant-TW" gives "zh" and "TW", so the id is "zh_TW". Without a separator, as in "de", the
    // search finds nothing and the whole locale would become the country, hence the condition.
    if (facts.language != locale) facts.country = locale.substr(locale.find_last_of("-_") + 1);
    facts.localeId = facts.country.empty() ? facts.language : facts.language + "_" + facts.country;
    return facts;
}

}  // namespace plimble
