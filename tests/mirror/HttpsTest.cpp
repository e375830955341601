/*
 * Checks over real TLS connections that the client hears a server only when its certificate is
 * valid for the host and signed by an authority it was told to trust. Two separate authorities are
 * made, of which the client is only ever given the first. Each test starts an nginx with a chosen
 * certificate and tries the same page as a request and, in the first two tests, also as a
 * download.
 */
#include "CertificateAuthority.h"
#include "Nginx.h"
#include "engine/net/Network.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using Phase = DownloadEvent::Phase;

constexpr const char* kHost = "127.0.0.1";

/// Real secure servers on loopback, each with a certificate of its own, and the one client configuration that both
/// requests and downloads go through.
class Https : public EngineTest {
protected:
    Https() { site.write("page.json", "secure"); }

    Response fetch(const std::string& url) {
        // If the callback does not run within the single step below, the caller sees this error
        // instead of a blank response.
        Response response{.error = "no reply"};
        network.request(owner, {url}, [&](const Response& reply) { response = reply; });
        engine.step();
        return response;
    }

    DownloadEvent download(const std::string& url) {
        DownloadEvent last;
        network.download(owner, url, File::document("page.json"), [&](const DownloadEvent& event) { last = event; });
        engine.step();
        return last;
    }

    TempFolder site;
    CertificateAuthority ours, theirs;
    Network& network = engine.network();
};

TEST_F(Https, AServerVouchedForByTheExtraAuthorityIsHeard) {
    ASSERT_TRUE(network.trustAlso(ours.certificate()));
    const Nginx server(site.path(), ours.issue(kHost));
    const Response response = fetch(server.url() + "/page.json");
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, "secure");
    // The download has to succeed as well as the request, and the file it leaves must hold the
    // page's text.
    EXPECT_TRUE(download(server.url() + "/page.json").succeeded());
    EXPECT_EQ(documents.read("page.json"), "secure");
}

TEST_F(Https, AServerThatCannotBeTrustedIsNeverHeard) {
    struct Case {
        const char* why;
        ServerCertificate certificate;
        bool trustOurs = true;
    };
    // Each row has one thing wrong and is otherwise like the accepted certificate, so a row that
    // gets through points to the check that is lacking.
    const Case cases[] = {
        {"signed by another authority", theirs.issue(kHost)},
        {"for another host", ours.issue("localhost")},
        {"expired", ours.issue(kHost, /*expired=*/true)},
        {"with no extra authority", ours.issue(kHost), false},
    };
    for (const auto& [why, certificate, trustOurs] : cases) {
        SCOPED_TRACE(why);
        // An empty path is accepted and leaves no extra authority, which also undoes what the
        // previous row set.
        ASSERT_TRUE(network.trustAlso(trustOurs ? ours.certificate() : ""));
        const Nginx server(site.path(), certificate);
        const Response response = fetch(server.url() + "/page.json");
        EXPECT_FALSE(response.ok());
        // Status 0 and an empty body show that the connection ended before any HTTP reply was
        // taken in.
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");

        const DownloadEvent ended = download(server.url() + "/page.json");
        EXPECT_EQ(ended.phase, Phase::Ended);
        EXPECT_FALSE(ended.succeeded());
        EXPECT_NE(ended.error, "");
        // A refused download must leave no file behind, not even an empty one.
        EXPECT_FALSE(documents.has("page.json"));
    }
}

TEST_F(Https, AnExtraAuthorityFileWithoutACertificateIsRefused) {
    const Nginx server(site.path(), ours.issue(kHost));
    // One path has no file and the other a file with plain text; both are refused, and the server
    // signed by that authority stays unheard.
    for (const std::string& file : {temporary / "absent.pem", temporary.write("empty.pem", "not a certificate")}) {
        EXPECT_FALSE(network.trustAlso(file)) << file;
        EXPECT_FALSE(fetch(server.url() + "/page.json").ok());
    }
}

}  // namespace
}  // namespace plimble
