/*
 * Fills the navigation's table of screens, tying each scene class to the name constant by which it
 * is asked for. The template argument picks the class and the function argument its name, so a new
 * screen needs its header and one line here.
 */
#include "activities/board/maze/MazeMaker.h"
#include "activities/board/maze/MazePicturePages.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"
#include "home/browser/SectionBrowser.h"
#include "home/browser/TabbedBrowser.h"
#include "home/main/OldStyleScreen.h"
#include "home/main/ParkScreen.h"
#include "home/parents/CreditsPage.h"
#include "home/parents/FeedbackPage.h"
#include "home/parents/ParentsHub.h"
#include "home/parents/SettingsPage.h"
#include "home/playroom/RoomPage.h"
#include "home/profiles/ProfilePage.h"
#include "play/choosers/ActivitiesSelectView.h"
#include "play/choosers/SelectActivityPage.h"
#include "play/ending/LevelEnd.h"
#include "play/ending/TestSummaryPage.h"
#include "play/host/ActivityHost.h"
#include "play/levels/LevelSelectPage.h"
#include "play/levels/ZoneSelectPage.h"
#include "play/prizes/MyStickers.h"

namespace plimble {

void addScenes(App& app) {
    Navigation& screens = app.navigation();

    // Home.
    screens.addScene<ParkScreen>(consts::NewMenuScreenName);
    // Two main screens and two pack browsers stand side by side under separate names, so
    // registering one does not replace the other. Code that wants the main screen should ask
    // getMainScreenName(), as the back key does, and not assume either constant.
    screens.addScene<OldStyleScreen>(consts::MenuScreenName);
    screens.addScene<SectionBrowser>(consts::NewPacksPageName);
    screens.addScene<TabbedBrowser>(consts::packsPageName);
    screens.addScene<RoomPage>(consts::roomPageScreenName);

    // The parents' area.
    screens.addScene<ParentsHub>(consts::parentsScreenName);
    screens.addScene<SettingsPage>(consts::gameSettingsName);
    screens.addScene<CreditsPage>(consts::aboutName);
    screens.addScene<FeedbackPage>(consts::FeedbackScreenName);
    screens.addScene<ProfilePage>(consts::profileScreenName);

    // Play.
    screens.addScene<ActivityHost>(consts::HostSceneName);
    screens.addScene<MyStickers>(consts::MyStickersScreenName);
    screens.addScene<LevelSelectPage>(consts::LevelSelectScreenName);
    screens.addScene<ZoneSelectPage>(consts::ZoneSelectScreenName);
    screens.addScene<SelectActivityPage>(consts::selectActivityScreenName);
    screens.addScene<ActivitiesSelectView>(consts::ActivitiesSelectScreenName);
    screens.addScene<LevelEnd>(consts::levelEndScreenName);
    // The constants follow no single pattern of capitals or endings, so copy a name exactly from
    // its declaration.
    screens.addScene<TestSummaryPage>(consts::testSummaryPage);

    // The maze maker.
    screens.addScene<MazeCreatePage>(consts::MazeCreateSceneName);
    screens.addScene<PictureSelectPage>(consts::PictureSelectScreenName);
    screens.addScene<AddPhotoPage>(consts::AddPhotoScreenName);
    screens.addScene<SelectColorPage>(consts::SelectColorScreenName);
    screens.addScene<MazeDrawBoard>(consts::DrawBoardScreenName);
}

}  // namespace plimble
