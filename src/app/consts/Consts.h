#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "app/consts/Colors.h"
#include "app/consts/Deployment.h"
#include "app/consts/Enums.h"
#include "app/consts/FileTypes.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"

namespace plimble {

class App;

/// The constants that are known only at run time, or that change during a run. The app owns it. All the fixed ones
/// are in `namespace consts`, in the headers of this folder.
class Consts : public Deployment {
public:
    /// Reads the device's facts. The launch's `server` stands for every server; without one, those that the settings
    /// leave open are the bundled mirror.
    explicit Consts(App& app);

    bool isAnalyticsAllowed = false;
    bool allowExternalConnections = true;
    bool isWebBuild = false;  ///< Such a build cannot unpack archives.
    /// With any zones, the default pack is chosen from zone by zone, so many pictures in each.
    int puzzleZoneNum = 0;
    int puzzleNumInZone = 0;

    std::string platformName;
    std::string platformversion;
    std::string deviceModel;
    std::string deviceModelSpecific;
    std::string deviceId;
    std::string deviceName;
    std::string env;
    std::string targetAppStore;
    std::string localeID;
    bool gpuSupportShaders = true;
    bool isSimulator = false;
    bool isAndroid = false;
    bool isApple = false;
    bool isIPad = false;
    bool isTablet = false;
    bool isAmazon = false;
    bool isGooglePlay = false;
    Orientation currOrientation = Orientation::LANDSCAPE;
    int gameFPS = 60;

    // These follow the window.
    double screenRatio = 1;
    bool isOldDevice = false;

    // The first three follow `setDyslexicFont`.
    std::string headerFontName = kRegularFont;
    std::string fontName = kRegularFont;
    std::string gameFontName = kRegularFont;
    std::string headingFontName = kRegularFont;
    std::string chatFontName = kRegularFont;
    double inputFontSize = 18;
    double inputFieldHeight = 20;

    // The remote settings may overwrite these.
    int askReviewAfterPlayNum = 10;
    int showPromoAfterPlayNum = 2;
    std::chrono::seconds externalTimeDiff{100};  ///< After a longer absence a resume counts as a new play.

    FileTypes fileTypes;

    /// Texts that were made earlier keep their font.
    void setDyslexicFont(bool on);
    void setScreenSize(Size size);

    /// "apple", "google" or "amazon".
    std::string getStoreName() const;
    /// The app's identity in its store.
    std::string getGameId() const { return isApple ? appleStoreId : bundleID; }
    std::string remoteDataPath() const { return remoteBasePath + getStoreName() + "/"; }

    /// 60, but 30 on the earliest iPhones and iPods.
    static int frameRateOf(std::string_view platformName, std::string_view architecture);

private:
    static constexpr const char* kRegularFont = "Rubik-Bold";
    static constexpr const char* kDyslexicFont = "OpenDyslexic";
};

}  // namespace plimble
