/*
 * Checks how the engine deals with the system around it: links and mail handed to other programs,
 * a second launch, photos, raw sensor data and the locale. The fixture logs the device's signals
 * as text, and eventsOfNextFrame runs one frame and takes what was logged in it. The desktop's
 * mail program is replaced by a script found through PATH, and cameras and sensors by files in
 * temporary folders, so no real hardware is needed.
 */
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

#include "engine/device/Accelerometer.h"
#include "engine/device/Camera.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/device/SingleInstance.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class TheDevice : public EngineTest {
protected:
    TheDevice() {
        device.suspended.connect(owner, [this] { events.push_back("suspend"); });
        device.resumed.connect(owner, [this] { events.push_back("resume"); });
        device.linkOpened.connect(owner, [this](const std::string& url) { events.push_back(url); });
    }

    // Empties the log as it returns it, so each call tells of its own frame and of what was
    // signalled since the last call.
    std::vector<std::string> eventsOfNextFrame() {
        engine.step();
        return std::exchange(events, {});
    }

    Device& device = engine.device();
    std::vector<std::string> events;
};

TEST_F(TheDevice, EveryHandOverEndsInAResumeAndOnlyWebStoreAndMailLinksOpen) {
    // The scheme is matched whatever its case, and the link is passed on as it was written.
    for (const std::string url : {"HTTPS://example.org", "market://details?id=a", "mailto:a@example.org"}) {
        EXPECT_TRUE(device.openLink(url));
        EXPECT_THAT(eventsOfNextFrame(), ElementsAre(url, "suspend", "resume"));
    }
    // A refused link still brings a suspend and a resume, so an app that waits for the resume is
    // not left hanging.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--manual", "javascript:1", "https", ""}) {
        EXPECT_FALSE(device.openLink(url));
        EXPECT_THAT(eventsOfNextFrame(), ElementsAre("suspend", "resume")) << url;
    }

    // A real suspension takes the place of the resume that the mail would have brought, and
    // suspending twice is told once.
    device.composeMail({});
    device.suspend();
    device.suspend();
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("suspend"));
}

TEST_F(TheDevice, TheDesktopsHandlersGetTheirArgumentsUntouched) {
    // Copied into a string, because the pointer from getenv may not outlive the setenv below.
    const std::string path = std::getenv("PATH");
    // With nothing but the temporary folder to search, no program for links is found and opening
    // fails.
    setenv("PATH", temporary.path().c_str(), true);
    EXPECT_FALSE(openWithDesktop(owner, "https://example.org"));

    // The shell's printf repeats its format for each argument, so the brackets show where one
    // argument ends and the next begins. The log lands beside the script, as $0 is its path.
    const std::string handler = temporary.write("xdg-email", "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.log\"\n");
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    const std::string saved = documents.write("save.json", "{}");
    // The subject would be expanded or split if a shell ever saw it. The HTML body has to arrive
    // as plain text, and the absent attachment has to be left out.
    const Mail mail{"a@example.org",
                    "$(id); 'x'",
                    "<html><div>one</div><br>two</html>",
                    true,
                    {File::document("save.json"), File::document("absent.json")}};
    EXPECT_TRUE(composeWithDesktop(owner, mail, engine.storage()));
    ::wait(nullptr);
    // The child has been waited for, so its log is complete. PATH belongs to the whole process and
    // must be put back for later tests.
    setenv("PATH", path.c_str(), true);
    EXPECT_EQ(temporary.read("xdg-email.log"),
              "[--utf8][--subject][$(id); 'x'][--body][one\n\ntwo][--attach][" + saved + "][mailto:a@example.org]");
}

TEST_F(TheDevice, ASecondLaunchHandsItsUrlToTheFirst) {
    {
        SingleInstance first(documents.path(), temporary / "locks");
        // The same folder spelt differently counts as the same app, while another documents
        // folder, as below, has a first instance of its own.
        const SingleInstance second(documents.path() + "/.", temporary / "locks");
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(second.isFirst() || second.isUncertain());
        EXPECT_TRUE(SingleInstance(temporary.path(), temporary / "locks").isFirst());

        EXPECT_TRUE(second.handOver("app://flow"));
        // A launch without a link is handed over too, as an empty string, and receive empties the
        // queue.
        EXPECT_TRUE(second.handOver(""));
        EXPECT_THAT(first.receive(), ElementsAre("app://flow", ""));
        EXPECT_THAT(first.receive(), ElementsAre());
    }
    // Both instances are gone by now, and the lock with them.
    EXPECT_TRUE(SingleInstance(documents.path(), temporary / "locks").isFirst());
}

// A documents folder that cannot be read must not let a second app run beside the first, and a lock that cannot be
// taken at all keeps the app from running.
TEST_F(TheDevice, TheLockHoldsWhateverBecomesOfTheDocumentsFolder) {
    const SingleInstance first(documents.path(), temporary / "locks");
    std::filesystem::permissions(documents.path(), std::filesystem::perms::none);
    const SingleInstance second(documents.path(), temporary / "locks");
    // Restored before the checks, so that the folder can be used and removed again.
    std::filesystem::permissions(documents.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(second.isFirst());

    // A plain file where the lock folder should be makes taking the lock impossible. That is
    // reported as uncertain, not as being first or second.
    temporary.write("no-folder", "");
    const SingleInstance nowhere(documents.path(), temporary / "no-folder");
    EXPECT_TRUE(nowhere.isUncertain());
}

TEST_F(TheDevice, APhotoIsDeliveredOnceAndNeverOverwritesOneInTheLibrary) {
    EXPECT_FALSE(device.setNextPhoto(resources / "absent.jpg"));
    EXPECT_FALSE(device.hasCamera());
    ASSERT_TRUE(device.setNextPhoto(resources.write("me.jpg", "pixels")));
    const File photo = device.takeNextPhoto().value();
    EXPECT_EQ(device.takeNextPhoto(), std::nullopt);

    EXPECT_TRUE(device.saveToPhotoLibrary(photo));
    EXPECT_TRUE(device.saveToPhotoLibrary(photo));
    // The second copy gets a suffix. It is listed first because '-' sorts before '.'.
    EXPECT_THAT(engine.storage().list(File::picture()), ElementsAre(photo.withSuffix("-2").name(), photo.name()));
}

TEST(Sensors, RawReadingsBecomeColoursAndGravity) {
    // Two pixels take four bytes, and the row length of 6 passed below leaves two bytes of padding
    // that must be skipped.
    const std::uint8_t redRowThenBlackAndWhite[] = {81, 90, 81, 240, 0, 0, 16, 128, 235, 128, 0, 0};
    EXPECT_THAT(frameFromYuyv(redRowThenBlackAndWhite, 2, 2, 6).value().rgba,
                ElementsAre(255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255));
    // Three rows of 6 bytes would reach beyond the 12 that are there.
    EXPECT_FALSE(frameFromYuyv(redRowThenBlackAndWhite, 2, 3, 6));

    const TempFolder devices;
    devices.write("light/in_illuminance_raw", "5");
    EXPECT_FALSE(Accelerometer::find(devices.path()));
    devices.write("tilt/in_accel_x_raw", "-500\n");
    devices.write("tilt/in_accel_y_raw", "1000\n");
    devices.write("tilt/in_accel_scale", "0.00980665\n");
    // Raw value times scale gives metres per second squared: -500 * 0.00980665 is about -4.9, or
    // -0.5 g. Gravity points against the measured acceleration, so the signs turn and {.5, -1}
    // results.
    EXPECT_LT(Accelerometer::find(devices.path()).value().gravity().distanceTo({.5, -1}), 1e-9);
}

TEST(DeviceFacts, ALocaleIsSplitIntoLanguageAndCountry) {
    // A script such as Hant is skipped, a missing country leaves the locale id without an
    // underscore, and the C locale falls back to American English.
    const std::pair<const char*, const char*> cases[] = {{"de-DE", "de DE de_DE"},
                                                         {"pt_BR.UTF-8", "pt BR pt_BR"},
                                                         {"zh-Hant-TW", "zh TW zh_TW"},
                                                         {"fr", "fr  fr"},
                                                         {"C.UTF-8", "en US en_US"}};
    for (const auto& [locale, expected] : cases) {
        const DeviceFacts facts = readDeviceFacts(DeviceKind::Desktop, locale);
        EXPECT_EQ(facts.language + " " + facts.country + " " + facts.localeId, expected);
    }
}

}  // namespace
}  // namespace plimble
