/*
 * Tests the remote values against real HTTP and HTTPS servers and against a local file. Use builds
 * the source under test into a Platform whose other parts are scripted, and FetchAndActivate pumps
 * that Platform until the fetch has its outcome. The tests then look at the values, the record of
 * the last fetch and the log.
 */
#include "engine/core/temporary_folder.h"
#include "platform/desktop/desktop_remote_values.h"
#include "platform/loopback_server.h"
#include "scripted/scripted_platform.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using namespace std::chrono_literals;

class RemoteValuesTest : public EngineFixture {
protected:
    void Use(std::string url, std::chrono::milliseconds timeout = 20s) {
        // The Platform refers to the remote values, so it has to go before they are replaced.
        platform.reset();
        remote.emplace(DesktopRemoteValues::Source{std::move(url), data.Path() / "remote.json", timeout});
        platform.emplace(Platform::Parts{rest.settings, rest.ads, rest.analytics, *remote, rest.attribution,
                                         rest.consent, rest.review, rest.device});
    }

    /// The fetch's own time-out bounds the wait.
    FetchOutcome FetchAndActivate(std::chrono::seconds cacheExpiration = 0s) {
        std::optional<FetchOutcome> outcome;
        remote->Fetch(cacheExpiration, {&NewNode(), [&](FetchOutcome result) { outcome = result; }});
        // The outcome is handed over only in Pump, so waiting without it would never end.
        for (; !outcome; std::this_thread::yield()) platform->Pump();
        // Done after a failed fetch as well, so the tests also show that activating one changes no
        // value.
        remote->Activate({});
        return *outcome;
    }

    // The order matters on destruction: the platform goes first, then the parts it refers to, and
    // the folder last.
    TemporaryFolder data;
    ScriptedPlatform rest;
    std::optional<DesktopRemoteValues> remote;
    std::optional<Platform> platform;
};

TEST_F(RemoteValuesTest, ValuesComeFromTheServerAndAreReadOnlyAsTheirOwnType) {
    LoopbackServer server(LoopbackServer::Response(
        200, R"({"n": 7.5, "quoted": "12", "flag": false, "rule": {"Level": [5]}, "word": "nan", "none": null})"));
    Use(server.Url());
    ASSERT_EQ(FetchAndActivate(), FetchOutcome::COMPLETED);

    EXPECT_EQ(remote->LastFetch().status, FetchInfo::Status::SUCCESS);
    EXPECT_EQ(remote->Number("n"), 7.5);
    // A string that holds a number is read as one, while a word such as "nan", which common number
    // parsers accept, is not.
    EXPECT_EQ(remote->Number("quoted"), 12);
    EXPECT_EQ(remote->Boolean("flag"), false);
    // An object comes back as compact JSON, without the spaces the server sent.
    EXPECT_EQ(remote->Text("rule"), R"({"Level":[5]})");
    EXPECT_EQ(remote->Number("word"), std::nullopt);
    EXPECT_EQ(remote->Number("flag"), std::nullopt);
    EXPECT_EQ(remote->Boolean("n"), std::nullopt);
    // A null counts as no value at all.
    EXPECT_FALSE(remote->Holds("none"));
}

TEST_F(RemoteValuesTest, ABadAnswerFaultsTheFetchWithOneLogLine) {
    // The brackets all match, so only the depth of 100,000 arrays can be the reason to refuse it.
    const std::string deep = "{\"n\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Each answer goes with a part of the log line it must cause. The large one is valid JSON
    // followed by spaces, so only its size is wrong, and the redirect leads to a local file that
    // must not be read.
    const std::pair<std::string, const char*> cases[] = {
        {LoopbackServer::Response(500, R"({"n": 1})"), "answered 500"},
        {LoopbackServer::Response(200, R"({"n": 1)"), "not a JSON object"},
        {LoopbackServer::Response(200, "[1]"), "not a JSON object"},
        {LoopbackServer::Response(200, deep), "nested too deeply"},
        {LoopbackServer::Response(200, R"({"n": 1})" + std::string(FlatJson::MAX_BYTES, ' ')), "answer is too large"},
        {LoopbackServer::Response(302, "", "Location: file:///etc/passwd\r\n"), "Unsupported protocol"},
        {"", "Timeout"},
    };
    for (const auto& [response, reason] : cases) {
        LoopbackServer server(response);
        // Only the server that stays silent gets a short time-out. The others keep a long one, so
        // a slow machine cannot turn their reason into "Timeout".
        Use(server.Url(), response.empty() ? 50ms : 20s);
        log.clear();
        EXPECT_EQ(FetchAndActivate(), FetchOutcome::FAULTED) << reason;
        // Matches exactly one line, so a second message for the same failure fails too.
        EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(reason)));
        EXPECT_EQ(remote->LastFetch().failureReason, FetchInfo::FailureReason::ERROR);
        EXPECT_FALSE(remote->Holds("n"));
    }
}

TEST_F(RemoteValuesTest, AServerWithAnUntrustedCertificateIsNotBelieved) {
    // This is both the file the server offers and the source's own local file, so "n" would show
    // up if either were used in spite of the certificate.
    data.Write("remote.json", R"({"n": 1})");
    const SelfSignedServer server(data.Path());
    Use(server.Url());

    EXPECT_EQ(FetchAndActivate(), FetchOutcome::FAULTED);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("peer certificate")));
    EXPECT_FALSE(remote->Holds("n"));
}

TEST_F(RemoteValuesTest, NeitherFramesNorQuittingWaitForAServerThatHangs) {
    LoopbackServer server("");
    // The time-out is far beyond the length of a test, so it cannot be what ends the fetch.
    Use(server.Url(), 24h);
    remote->Fetch(0s, {&NewNode(), [](FetchOutcome) { ADD_FAILURE() << "nothing was answered"; }});
    platform->Pump();
    // Makes sure the request is really under way before the checks that nothing waits for it.
    ASSERT_TRUE(server.AwaitRequest());

    platform->Pump();
    EXPECT_EQ(remote->LastFetch().status, FetchInfo::Status::PENDING);
    // Quits with the fetch still open. Its callback must not run, and a wait for the answer would
    // hang the test here.
    platform.reset();
}

TEST_F(RemoteValuesTest, WithoutAUrlTheFileServesAndABrokenOneChangesNothing) {
    Use("");
    remote->SetDefaults({{"n", "1"}});
    // There is no file yet. That is no failure, and the default stays in force.
    EXPECT_EQ(FetchAndActivate(), FetchOutcome::COMPLETED);
    EXPECT_EQ(remote->Number("n"), 1);

    data.Write("remote.json", R"({"n": 2})");
    // The last fetch was moments ago, well within 60 seconds, so the new file is not read. The
    // next call allows no age at all and reads it.
    FetchAndActivate(60s);
    EXPECT_EQ(remote->Number("n"), 1) << "the fetch before is still fresh";
    FetchAndActivate();
    EXPECT_EQ(remote->Number("n"), 2);

    // One file has a byte that is not valid JSON, the other is a single byte over the size limit.
    for (const std::string& broken : {std::string("{\"n\": \xff}"), std::string(FlatJson::MAX_BYTES + 1, ' ')}) {
        data.Write("remote.json", broken);
        EXPECT_EQ(FetchAndActivate(), FetchOutcome::FAULTED);
        // The values of the last good fetch survive a failed one.
        EXPECT_EQ(remote->Number("n"), 2);
    }
}

}  // namespace
}  // namespace tindrel
