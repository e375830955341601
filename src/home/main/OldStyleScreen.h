#pragma once

#include <string>

#include "home/main/MainScreen.h"

namespace plimble {

struct DailyData;

namespace utilsUI {
struct PromoButtonOptions;
}

/// The main screen while `showOldStyleMain` is set: the default pack's pictures, over a row of tiles that lead to the
/// picture of the day, a featured activity and the fun park.
class OldStyleScreen : public MainScreen {
public:
    using MainScreen::MainScreen;

    void onDeviceSizeChange() override;

private:
    void create() override;

    void addSparkle();
    void addLevelStrip();
    void addParentsButton();
    void addPaintButton();

    void addPackTile();
    void addDailyTile(const DailyData& daily);
    void addFeaturedTile();
    void addTile(const char* id, double x, utilsUI::PromoButtonOptions options);
    void openFeatured(const std::string& pack);

    Ref<> parentsButton_;
};

}  // namespace plimble
