#pragma once

#include <memory>

#include "app/ScreenMetrics.h"
#include "app/json/Scalar.h"
#include "app/saves/SavedSettings.h"
#include "engine/display/Color.h"
#include "engine/display/Ref.h"

namespace plimble {

class App;
struct MazeRecord;
struct StoryRecord;

/// Names one level of a dot-to-dot or maze pack, or one of the user's mazes.
struct MazeLevelRef {
    std::string id;
    bool isPreDefined = true;
    std::optional<SizeOption> size;
};

/// What the screens share: its two bases, and what follows here, which lasts for one run. The app owns it, and anyone
/// reads and writes it directly.
struct AppState : ScreenMetrics, SavedSettings {
    /// Measures the screen and draws this run's mirrors.
    explicit AppState(App& app);

    double pixelHeightToFontRatio = 1;   ///< The line height of the app's font, for each unit of its size.
    double pixelWidthToFontRatio = 1.5;  ///< A font's size, for each unit of a character's estimated width.

    bool debug = false;
    bool appStart = true;       ///< The main screen has not been entered yet.
    Callback onInitCompleteCB;  ///< Fades the splash.
    Ref<> loading;              ///< The loading text, while it shows.
    bool popupShowing = false;  ///< The back key does nothing meanwhile.
    /// Activities take touches only while `runMode` is set and `pause` is not.
    bool runMode = false;
    bool pause = true;
    std::string currentFromScene;  ///< Where a level returns to.
    std::string deepLinkPageName;  ///< The pack of a link that is still to be opened.
    std::int64_t tSuspend = 0;     ///< When the app was last suspended, in seconds since 1970.
    std::int64_t tPrevious = 0;
    /// The app has handed over to the camera, the photo picker, the mail program or a store.
    bool externalActionActive = false;
    std::optional<bool> hasNetworkConnection;

    // What the pack browsers and the level pages chose last.
    std::optional<int> lastSelectedTab;
    std::string packPageLastSection;
    std::optional<int> defaultPackCurrZone;
    std::vector<MazeLevelRef> availableMazes;  ///< Entry i belongs to level i + 1.
    int currentBalloonPopPack = 1;
    bool readToMe = false;

    // Rewards take turns.
    int currFilterIndex = 1;
    bool lastWasSticker = false;
    std::optional<LevelEndActivity> lastEndLevelSpecialActivity;
    bool alreadyAskedForReviewThisSession = false;
    bool promoShownToUser = false;

    std::shared_ptr<StoryRecord> currStory;  ///< The user's story that is being read or edited.
    std::shared_ptr<MazeRecord> newMaze;     ///< The maze that the maze maker is making or changing.
    std::optional<Color> currTextColor;
    int currPlayerId = 1;
    bool showNumbers = false;
    std::optional<ControlMode> controlMode;

    // The remote settings may replace these.
    std::string remotePacksPath;
    std::string remoteDailyPath;
    int availableDailyNum = 365;
    std::vector<std::string> freeActivity{"SmallGreat", "MemoryGame"};
    ParentalGate parentalGate = ParentalGate::numberLock;
    std::optional<Scalar> experimentName, experimentValue, variation;
    std::string theme;  ///< The main screen's seasonal effect, between the two days of the year; empty for none.
    int themeStartDay = 0, themeEndDay = 0;
    bool showMerchPromoOnLoad = false;
    std::optional<std::string> analyticsURL, analyticsKey;
};

}  // namespace plimble
