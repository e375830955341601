/*
 * Fills in the run-time constants while the app's `Consts` is constructed. The compiled-in
 * settings come first, then the server addresses are settled, then the device's facts are copied
 * and turned into flags, and last come the values that depend on the screen. The later steps read
 * what the earlier ones set, so their order matters. Afterwards the setters here change only fonts
 * and screen measures.
 */
#include "app/consts/Consts.h"

#include "app/App.h"
#include "app/json/Fields.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

constexpr const char* kApplePlatform = "iPhone OS";
constexpr const char* kBundledMirror = "mirror/data";
constexpr double kOldDeviceHeight = 480;

/// Whether an architecture such as "iPhone7,2" is of that family and older than that model.
bool isBefore(std::string_view architecture, std::string_view family, int model) {
    // For "iPhone7,2" and the family "iPhone", "7,2" remains and the 7 before the comma is
    // compared. Without a comma the whole rest is read. If no number can be read, `model` stands
    // in for it, and as it is not below itself the device does not count as older.
    if (!architecture.starts_with(family)) return false;
    architecture.remove_prefix(family.size());
    return wholeNumberIn(architecture.substr(0, architecture.find(','))).value_or(model) < model;
}

void takeDeviceFacts(Consts& consts, const DeviceFacts& facts) {
    consts.platformName = facts.platformName;
    consts.platformversion = facts.platformVersion;
    consts.deviceModel = facts.model;
    consts.deviceModelSpecific = facts.architecture;
    consts.deviceId = facts.id;
    consts.deviceName = facts.name;
    consts.env = facts.environment;
    consts.targetAppStore = facts.targetAppStore;
    consts.localeID = facts.localeId;
    consts.gpuSupportShaders = facts.highPrecisionShaders;

    consts.isSimulator = facts.environment == "simulator";
    consts.isAndroid = facts.platformName == "Android";
    consts.isApple = facts.platformName == kApplePlatform;
    consts.isIPad = consts.isTablet = facts.model == "iPad";
    consts.isAmazon = facts.targetAppStore == "amazon";
    consts.isGooglePlay = facts.targetAppStore == "google";
    consts.gameFPS = Consts::frameRateOf(facts.platformName, facts.architecture);
}

}  // namespace

Consts& App::consts() { return module<Consts>(); }

Consts::Consts(App& app) : Deployment(ofThisBuild()) {
    Engine& engine = app.engine();
    if (!app.launch().server.empty()) useServer(app.launch().server);
    // After `useServer` this changes nothing, as no server is left empty. The closing slash is
    // needed because `remoteDataPath` appends the store's name directly to the base.
    defaultServersTo(fileUrl(engine.storage().absolutePath(File::resource(kBundledMirror))) + "/");
    // Every address that the app asks for comes from here, so nothing is sent before the servers are trusted.
    if (!engine.network().trustAlso(extraCAFile)) engine.reportMissing("certificate authorities " + extraCAFile);

    // Must come before the test of `isAndroid`, which is false until the facts are taken.
    takeDeviceFacts(*this, engine.device().facts());
    if (isAndroid) {
        inputFontSize = 14;
        inputFieldHeight = 32;
        fileTypes.voice.ext = ".wav";
    }

    const Size screen = engine.screen().visible().size();
    setScreenSize(screen);
    // A square screen keeps the default, landscape.
    if (screen.height > screen.width) currOrientation = Orientation::PORTRAIT;
    fileTypes.bg.width = screen.width;
    fileTypes.bg.height = screen.height;
}

void Consts::setDyslexicFont(bool on) { headerFontName = fontName = gameFontName = on ? kDyslexicFont : kRegularFont; }

void Consts::setScreenSize(Size size) {
    screenRatio = size.width / size.height;
    // The limit is inclusive: a height of exactly 480 counts as old.
    isOldDevice = size.height <= kOldDeviceHeight;
}

std::string Consts::getStoreName() const {
    // Everything that is not Android counts as "apple", and an Android device from any store but
    // Amazon's as "google". The result is also a folder name in `remoteDataPath`.
    if (!isAndroid) return "apple";
    return isAmazon ? "amazon" : "google";
}

int Consts::frameRateOf(std::string_view platformName, std::string_view architecture) {
    // "iPhone1,2" and "iPod2,1" fall below the limits and get 30; "iPhone2,1" and "iPod3,1" get
    // 60.
    const bool earliest = isBefore(architecture, "iPhone", 2) || isBefore(architecture, "iPod", 3);
    return platformName == kApplePlatform && earliest ? 30 : 60;
}

}  // namespace plimble
