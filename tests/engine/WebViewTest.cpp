/*
 * Checks which addresses a web view reports while it loads local pages, without a real browser:
 * the page is read as text and the first navigation that its scripts spell out is followed.
 * Loading only schedules the work, so a test calls `load`, runs `engine.step()` and then compares
 * what was heard. Two listeners take part, the view's own callback and the device's `webViewAsked`
 * signal.
 */
#include "engine/device/Device.h"
#include "engine/device/DeviceFacts.h"
#include "engine/net/Http.h"
#include "engine/widgets/WebView.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr const char* kAgentPage = R"(<!DOCTYPE html>
<html><head><script>
    // Tells the app what this view sends.
    window.location.href = "plimble:userAgent=" + navigator.userAgent;
</script></head><body></body></html>)";

class WebViews : public EngineTest {
protected:
    WebViews() {
        engine.device().webViewAsked.connect(owner, [this](const std::string& url, const std::string& userAgent) {
            told.push_back(url);
            agents.push_back(userAgent);
        });
    }

    // `asked` is filled by a view's own callback, `told` and `agents` by the device's signal, one
    // entry in each for every address.
    std::vector<std::string> asked, told, agents;
};

TEST_F(WebViews, ALocalPageReportsItsAddressAndThenTheUserAgentInALaterFrame) {
    resources.write("agent.html", kAgentPage);
    WebView view(owner, [this](const std::string& url) { asked.push_back(url); });
    view.load(File::resource("agent.html"));
    // Nothing is reported from inside `load`, so a caller can finish setting up before the first
    // callback.
    EXPECT_TRUE(asked.empty());

    engine.step();
    const std::string page = fileUrl(resources / "agent.html");
    // The page's own address comes first, then the one its script navigates to.
    EXPECT_THAT(asked, ElementsAre(page, "plimble:userAgent=" + view.userAgent()));
    EXPECT_EQ(told, asked);
    EXPECT_THAT(agents, ElementsAre(view.userAgent(), view.userAgent()));
    EXPECT_EQ(view.userAgent(), userAgentOf(engine.device().facts()));
}

TEST_F(WebViews, AViewRemovedOnHearingWhatItWaitedForTellsNothingMore) {
    documents.write("agent.html", kAgentPage);
    // Declared before it is filled because the callback has to reach the view in order to destroy
    // it. The page holds a navigation, so a second address would follow if the view went on after
    // its removal.
    std::unique_ptr<WebView> view;
    view = std::make_unique<WebView>(owner, [&](const std::string& url) {
        asked.push_back(url);
        view.reset();
    });
    view->load(File::document("agent.html"));
    engine.step();
    EXPECT_THAT(asked, ElementsAre(fileUrl(documents / "agent.html")));

    WebView gone(owner, [this](const std::string& url) { asked.push_back(url); });
    gone.load(File::document("absent.html"));
    // The view still exists here; cancelling what its owner waits for is enough to silence it. The
    // one entry left is from the view before.
    owner.cancelAll();
    engine.step();
    EXPECT_THAT(asked, testing::SizeIs(1));
}

TEST_F(WebViews, APageThatCannotBeReadIsAskedForAndLeadsNowhere) {
    WebView view(owner, [this](const std::string& url) { asked.push_back(url); });
    view.load(File::resource("absent.html"));
    engine.step();
    // The address is reported even though the file is absent, and no navigation follows it.
    EXPECT_THAT(asked, ElementsAre(fileUrl(resources / "absent.html")));
}

TEST(WebView, FollowsOnlyTheFirstNavigationToTextsAndTheUserAgent) {
    // Only quoted texts and `navigator.userAgent` joined by plus signs make an address. An
    // assignment with anything else in it is passed over for the next, so `'x' + other` yields to
    // 'y'. Comparisons, comments, variables, text outside scripts and a script that is never
    // closed lead nowhere.
    const std::pair<const char*, std::optional<std::string>> pages[] = {
        {"<script>location = 'a:userAgent=' + navigator.userAgent</script>", "a:userAgent=UA"},
        {"<SCRIPT type=\"module\">/* location = 'no' */ document.location.href = \"a\" + \"b\\\"\";</SCRIPT>", "ab\""},
        {"<script>if (location == 'x') {} location.href = 'x' + other; location = 'y';</script>", "y"},
        {"<script>location = 'first'; location = 'second';</script><script>location = 'third'</script>", "first"},
        {"<script>var ua = navigator.userAgent;</script><script>window.location = ua;</script>", std::nullopt},
        {"<p>location = 'not a script'</p>", std::nullopt},
        {"<script>location = 'never closed' +", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [page, address] : pages) EXPECT_EQ(navigationIn(page, "UA"), address) << page;
}

TEST(WebView, TheUserAgentIsThatOfTheDeviceThatIsPosed) {
    // The facts of a device kind alone decide the text, so an iPad or an Android tablet can be
    // posed on any machine.
    EXPECT_THAT(userAgentOf(readDeviceFacts(DeviceKind::IPad, "en-US")),
                testing::HasSubstr("(iPad; CPU OS 16_4 like Mac OS X)"));
    EXPECT_THAT(userAgentOf(readDeviceFacts(DeviceKind::Android, "en-US")),
                testing::HasSubstr("(Linux; Android 13; Tablet; wv)"));
}

}  // namespace
}  // namespace plimble
