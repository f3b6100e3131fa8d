/*
 * Sends HTTP requests from a PellmoraAPI client to a loopback server and checks which base
 * addresses are accepted, what goes over the wire and how each answer is reported. outcomeOf()
 * turns a request into one word, "sent" or the reason in the error, so that answers fit into a
 * table. Timeouts follow a manual clock and cost no real waiting.
 */
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/WebService/PellmoraAPI.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Platform/LoopbackServer.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

class WebService : public testing::Test {
protected:
    std::optional<PellmoraAPI> clientFor(const QString& address)
    {
        return PellmoraAPI::fromBundle({.information = {{PellmoraAPI::baseURLKey, address}}}, clock);
    }

    // Catches PellmoraAPIError alone; another exception, such as a cancellation, passes through to
    // the test.
    static QString outcomeOf(Running<>&& request)
    try {
        request.result();
        return "sent";
    } catch (const PellmoraAPIError& error) {
        return error.outcomeReason();
    }

    Running<> send() { return Running(api.sendFeedback({.message = "Hello"})); }

    ManualClock clock;
    LoopbackServer server;
    // The encoded space in the base path shows that the client neither decodes it nor encodes it
    // twice.
    PellmoraAPI api = clientFor(server.url("/my%20base").toString(QUrl::FullyEncoded)).value();
};

TEST_F(WebService, ExistsOnlyForAnAddressThatCanBeTrusted)
{
    for (const char* address : {"https://example.com", "http://localhost:8080", "http://127.0.0.1"})
        EXPECT_TRUE(clientFor(address)) << address;
    for (const char* address : {"", "http://example.com", "http://localhost.example.com", "http://localhost@a.com"})
        EXPECT_FALSE(clientFor(address)) << address;
}

TEST_F(WebService, EachAnswerHasItsOutcome)
{
    // The error code in the body counts for 400 and 401, while 429 and 503 are judged by status
    // and ignore it. A 404 without a code is unexpected. The last body is 9 MiB, too large to be
    // taken even with status 200.
    const std::pair<LoopbackServer::Response, QString> cases[] = {
        {{200, "anything"}, "sent"},
        {{204}, "sent"},
        {{429, R"({"error": "ignored"})"}, "rateLimited"},
        {{400, R"({"error": "too_long", "more": 1})"}, "too_long"},
        {{401, R"({"error": "who"})"}, "who"},
        {{404, "<html>"}, "unexpectedResponse"},
        {{404, "{}"}, "unexpectedResponse"},
        {{503, R"({"error": "ignored"})"}, "unavailable"},
        {{200, QByteArray(9 << 20, 'x')}, "unavailable"},
    };
    for (const auto& [response, outcome] : cases) {
        server.alwaysRespond(response);
        EXPECT_EQ(outcomeOf(send()), outcome) << response.status;
    }

    const auto& request = server.requests().front();
    EXPECT_EQ(request.method + ' ' + request.target, "POST /my%20base/api/v1/feedback");
    EXPECT_EQ(request.headers["user-agent"], "Pellmora/dev");
    EXPECT_EQ(request.headers["content-type"], "application/json");
    EXPECT_EQ(request.body, R"({"category":"bug","message":"Hello"})");
}

TEST_F(WebService, SilenceAndARefusedConnectionAreUnavailableButCancellingIsNot)
{
    // With nullopt the server takes requests but doesn't answer them. Both must have arrived
    // before one is cancelled, so that a request under way is what gets cancelled.
    server.alwaysRespond(std::nullopt);
    Running cancelled = send();
    Running unanswered = send();
    ASSERT_TRUE(eventually([&] { return server.requests().size() == 2; }));
    cancelled.cancel();
    EXPECT_THROW(cancelled.result(), CancellationError);

    // Still waiting after 14 s and given up at 14 + 26 = 40 s, so the limit lies between the two.
    clock.advance(14s);
    EXPECT_FALSE(unanswered.isFinished());
    clock.advance(26s);
    EXPECT_EQ(outcomeOf(std::move(unanswered)), "unavailable");

    server.stopListening();
    EXPECT_EQ(outcomeOf(send()), "unavailable");
}

TEST_F(WebService, TheRemoteConfigurationMustBeWhole)
{
    server.alwaysRespond({{200, R"({"verifiedMacOSMajors": [27], "lyricsSources": {}})"}});
    EXPECT_THAT(await(api.remoteConfiguration()).verifiedMacOSMajors, testing::ElementsAre(27));
    EXPECT_EQ(server.requests().back().method + ' ' + server.requests().back().target, "GET /my%20base/api/v1/config");

    // The valid majors don't help: without lyricsSources the whole answer is rejected.
    server.alwaysRespond({{200, R"({"verifiedMacOSMajors": [27]})"}});
    EXPECT_THAT([&] { await(api.remoteConfiguration()); },
                testing::ThrowsMessage<PellmoraAPIError>("unexpectedResponse"));
}

} // namespace
} // namespace Pellmora::Testing
