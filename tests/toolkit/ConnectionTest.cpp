/*
 * Checks that registering an install posts one form when the state reports a network and nothing
 * when it does not.
 */
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/net/Network.h"
#include "harness/AppTest.h"
#include "toolkit/Connection.h"

namespace plimble {
namespace {

using ConnectionTest = AppTest;

TEST_F(ConnectionTest, AnInstallIsPostedAsAFormOnlyWhenThereIsANetwork) {
    std::vector<Request> sent;
    engine().network().requested.connect(blankScene(), [&](const Request& request) { sent.push_back(request); });
    // Sent raw, the & and = would split the form into other fields, so they must arrive as %26 and
    // %3D.
    app().consts().deviceId = "a b&c=d";
    for (const bool connected : {false, true}) {
        app().state().hasNetworkConnection = connected;
        utils::registerNewInstall(app());
    }
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_THAT(sent[0].body, testing::StartsWith("deviceid=a%20b%26c%3Dd&appid="));
}

}  // namespace
}  // namespace plimble
