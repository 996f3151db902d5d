/*
 * Runs the request layer end to end: requests start on a component of a platform::Device, travel
 * over loopback to a local server, and are checked by what the server recorded and by the response
 * that came back. The fixture points the host setting at its server and steps the device until the
 * callback arrives; single tests redirect the host to a raw server or to a port where nobody
 * listens. The ServerResponse tests need neither device nor server and check how codes and texts
 * are classified. The last test covers the error panel and the end of the user session.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/RawHttpServer.h"
#include "training/platform/backend/RESTApi.h"
#include "training/platform/backend/Request.h"
#include "training/platform/backend/RequestBatch.h"
#include "training/platform/backend/ServerRequestsHandler.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::REST {
namespace {

using platform::HttpFields;
using platform::testing::CannedAnswer;
using platform::testing::LoopbackServer;
using platform::testing::RawHttpServer;
using platform::testing::RecordedRequest;
using platform::testing::StepUntil;

// Has no behaviour of its own; it gives the requests a component to run on, and destroying it ends
// them.
class Caller : public platform::Behaviour {};

// A free loopback port whose number holds "401", so that a failure text naming it would look like a 401.
int FreePortNamingStatus401() {
    // Several candidates, because any of them may be in use on the machine; 4010 to 4019 and the
    // three longer ones all contain the digits 401.
    for (int port : {4010, 4011, 4012, 4013, 4014, 4015, 4016, 4017, 4018, 4019, 14010, 24010, 34010}) {
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        // A bind that succeeds shows the port is free. The probe is closed without ever listening,
        // so nothing in this test answers there.
        bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(probe);
        if (free) {
            return port;
        }
    }
    // Zero means that every candidate was taken; the caller asserts on it before building a URL.
    return 0;
}

class BackendRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([&] { caller = platform::Entity::Create("Service")->AddComponent<Caller>(); });
        // Needs no caller, but must run before the first request, since GetFullUrl reads the host
        // from ServerConfig.
        UseHost(server.BaseUrl());
    }

    void UseHost(const std::string& origin) {
        device.Run([&] {
            // The origin is stored first and Setup runs after it, so that later requests go to
            // this host. Tests call this again to move to another server.
            tessel::AppConfig::Current().Set(tessel::ServerConfig::kDevelopmentHostKey, origin);
            tessel::ServerConfig::Setup(true);
        });
    }

    // Executes the request on the caller and steps until its callback ran.
    std::shared_ptr<Request> Run(std::shared_ptr<Request> request) {
        int calls = 0;
        device.Run([&] { request->Execute(caller, [&](const std::shared_ptr<Request>&) { ++calls; }); });
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(StepUntil(device, [&] { return calls > 0; }));
        // Two more frames give a wrong second callback the chance to show up before the count is
        // compared with 1.
        device.StepFrames(2);
        EXPECT_EQ(calls, 1);
        return request;
    }

    // Members are destroyed in reverse order, so the device and what runs on it go before the
    // server they talk to.
    LoopbackServer server;
    platform::Device device;
    Caller* caller = nullptr;
};

TEST_F(BackendRequestTest, AnswersAreClassifiedByTheirStatus) {
    struct Case {
        int status;
        std::string body;
        // What ServerResponse::code must hold, which differs from the status sent: it is 0 for the
        // 4xx and 5xx rows.
        int64_t code;
        bool success;
        bool hasData;
        ResponseCodeType type;
        std::string content;
    };
    // The rows cover each way an answer can go. A 200 with "not json" is still a success, only
    // without parsed JSON. A 204 succeeds without data. A 302 fails but keeps its code and body.
    // For 4xx and 5xx the body sent, such as "bad", must not appear; the status line takes its
    // place, so HasData is true. 402 and 502 are failures that have no type of their own and end
    // as NotRecognized.
    const Case cases[] = {
        {200, R"({"data":1})", 200, true, true, ResponseCodeType::Success_Ok, R"({"data":1})"},
        {200, "not json", 200, true, true, ResponseCodeType::Success_Ok, "not json"},
        {201, "{}", 201, true, true, ResponseCodeType::Success_Created, "{}"},
        {204, "", 204, true, false, ResponseCodeType::Success_NoContent, ""},
        {302, "moved", 302, false, true, ResponseCodeType::NotRecognized, "moved"},
        {400, "bad", 0, false, true, ResponseCodeType::ClientError_BadRequest, "HTTP/1.1 400 Bad Request"},
        {401, "who", 0, false, true, ResponseCodeType::ClientError_Unauthorized, "HTTP/1.1 401 Unauthorized"},
        {403, "no", 0, false, true, ResponseCodeType::ClientError_Forbidden, "HTTP/1.1 403 Forbidden"},
        {404, "gone", 0, false, true, ResponseCodeType::ClientError_NotFound, "HTTP/1.1 404 Not Found"},
        {409, "taken", 0, false, true, ResponseCodeType::ClientError_Conflict, "HTTP/1.1 409 Conflict"},
        {500, "oops", 0, false, true, ResponseCodeType::ServerError_Internal,
         "HTTP/1.1 500 Internal Server Error"},
        {402, "pay", 0, false, true, ResponseCodeType::NotRecognized, "HTTP/1.1 402 Payment Required"},
        {502, "gate", 0, false, true, ResponseCodeType::NotRecognized, "HTTP/1.1 502 Bad Gateway"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Each status gets its own path, so that a row cannot be served the answer of another one.
        std::string path = "/api/status/" + std::to_string(c.status);
        server.Route("GET", path, CannedAnswer{c.status, c.body, "application/json"});
        auto request = Run(Request::Builder(path).Build());
        ASSERT_TRUE(request->Response);
        const ServerResponse& response = *request->Response;
        EXPECT_EQ(response.code, c.code);
        EXPECT_EQ(response.Success(), c.success);
        EXPECT_EQ(response.HasData(), c.hasData);
        EXPECT_EQ(response.Code(), c.type);
        // The content is optional, and value_or lets the 204 row pass whether it is absent or
        // empty.
        EXPECT_EQ(response.content.value_or(""), c.content);
        // A successful JSON answer arrives already read (on a worker thread).
        bool json = c.success && !c.content.empty() && (c.content[0] == '{' || c.content[0] == '[');
        // Fatal, because the next check dereferences json. The comparison in both directions also
        // catches JSON that was read for a failed or plain-text answer.
        ASSERT_EQ(response.json != nullptr, json);
        if (json) {
            // Dumping gives back the exact text because the JSON bodies in the table are already
            // in compact form.
            EXPECT_EQ(platform::json::Dump(*response.json), c.content);
        }
    }

    // With nobody listening there is no HTTP status at all, only a failure text. That text may
    // name the port, for example 4010, and a search for "401" in it would report an expired login;
    // the type must be NotRecognized instead.
    int port = FreePortNamingStatus401();
    ASSERT_NE(port, 0);
    UseHost("http://127.0.0.1:" + std::to_string(port));
    auto refused = Run(Request::Builder("/api/users/me").Build());
    EXPECT_EQ(refused->Response->code, 0);
    EXPECT_FALSE(refused->Response->Success());
    // The failure text counts as data, so HasData does not tell a real answer from a refused
    // connection.
    EXPECT_TRUE(refused->Response->HasData());
    EXPECT_EQ(refused->Response->Code(), ResponseCodeType::NotRecognized);
}

TEST(ServerResponseTest, HandMadeResponsesAreClassifiedByTheirText) {
    // With neither code nor content there is nothing to classify. This result must not be
    // remembered, or the content set next would never be looked at.
    ServerResponse empty;
    EXPECT_EQ(empty.Code(), ResponseCodeType::NotDefined);
    empty.content = "HTTP/1.1 401 Unauthorized";
    EXPECT_EQ(empty.Code(), ResponseCodeType::ClientError_Unauthorized);  // NotDefined was not kept

    struct Case {
        const char* text;
        ResponseCodeType type;
    };
    // The first two rows hold two codes each, with the higher number first. 400 wins over 401 and
    // 404 over 409, so the choice does not depend on the position in the text.
    const Case cases[] = {
        {"status 401 after 400", ResponseCodeType::ClientError_BadRequest},
        {"409 then 404", ResponseCodeType::ClientError_NotFound},
        {"connection refused", ResponseCodeType::NotRecognized},
        {"HTTP/1.1 500 Internal Server Error", ResponseCodeType::ServerError_Internal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh object for each row, because Code() keeps a type once it has found one.
        ServerResponse response;
        response.content = c.text;
        EXPECT_EQ(response.Code(), c.type);
    }
}

TEST(ServerResponseTest, WritingSuccessKeepsACodeAlreadyReadAndToStringShowsThreeLines) {
    ServerResponse read;
    read.code = 200;
    read.content = R"({"access_token":"abc123","refresh_token":"def456","token_type":"Bearer"})";
    // This first read fixes the type at Success_Ok; the checks below depend on it happening before
    // SetSuccess.
    EXPECT_EQ(read.Code(), ResponseCodeType::Success_Ok);
    read.SetSuccess(false);
    EXPECT_FALSE(read.Success());
    // Writing a failure replaces the code 200 by 500, while the type that was already read stays.
    EXPECT_EQ(read.code, 500);
    EXPECT_EQ(read.Code(), ResponseCodeType::Success_Ok);
    // The first line follows the new code and the second the kept type, which is why "Failed"
    // stands above "Success_Ok". In the third, both tokens are masked and token_type stays
    // readable.
    EXPECT_EQ(read.ToString(),
              "Failed\nSuccess_Ok\n"
              R"({"access_token":"***","refresh_token":"***","token_type":"Bearer"})");

    // The same steps without an early read: the type is first worked out from the 500 and is then
    // kept in turn, even after success is written back.
    ServerResponse unread;
    unread.code = 200;
    unread.SetSuccess(false);
    EXPECT_EQ(unread.Code(), ResponseCodeType::ServerError_Internal);
    unread.SetSuccess(true);
    EXPECT_TRUE(unread.Success());
    EXPECT_EQ(unread.Code(), ResponseCodeType::ServerError_Internal);
}

// The headers this layer sets, in the order they arrived (the client's own ones left out).
HttpFields LayerHeaders(const RecordedRequest& request) {
    HttpFields headers;
    for (const auto& [name, value] : request.headerLines) {
        std::string lower = name;
        // Header names are case-insensitive, so they are compared in lower case. The cast to
        // unsigned char is needed because tolower is undefined for negative values.
        for (char& ch : lower) {
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        if (lower != "host" && lower != "accept-encoding" && lower != "content-length" &&
            lower != "user-agent") {
            // The name is stored as it arrived, so the comparison in the test also covers its
            // upper and lower case.
            headers.emplace_back(name, value);
        }
    }
    return headers;
}

TEST_F(BackendRequestTest, HeadersGoOutInOrderForEachVerbWithAndWithoutStoredTokens) {
    RawHttpServer raw;
    // No route for PUT is needed: a PUT leaves this layer as a POST.
    for (const char* method : {"GET", "POST"}) {
        raw.Route(method, "/api/x", CannedAnswer{200, "{}", "application/json"});
    }
    UseHost("http://127.0.0.1:" + std::to_string(raw.Port()));
    // Expected for every verb, so a GET carries the form content type as well.
    const HttpFields form = {{"Content-Type", "application/x-www-form-urlencoded"},
                             {"Accept", "application/json"}};

    struct Case {
        const char* name;
        RestRequestType verb;
        Request::GrantType grant;
        // For both tokens, nullopt means that nothing is stored, while "" is a stored but empty
        // token.
        std::optional<std::string> accessToken;
        std::optional<std::string> clientToken;
        bool chinese;
        std::string expectedMethod;
        std::optional<std::string> expectedAuthorization;
        std::string expectedLocale;
        std::string expectedBody;
    };
    // Where both tokens are stored, the grant type must pick the right one: user-1 for User,
    // client-1 for Client. The empty user token must send no Authorization header and must not
    // fall back to client-1. The PUT row expects the method POST, and its override header is added
    // to the expectation further down.
    const Case cases[] = {
        {"GET with user token", RestRequestType::GET, Request::GrantType::User, "user-1", "client-1", false,
         "GET", "Bearer user-1", "en", "{}"},
        {"GET with an empty token", RestRequestType::GET, Request::GrantType::User, "", "client-1", false,
         "GET", std::nullopt, "en", "{}"},
        {"POST with client token", RestRequestType::POST, Request::GrantType::Client, "user-1", "client-1",
         true, "POST", "Bearer client-1", "zh", "a=1"},
        {"POST without tokens", RestRequestType::POST, Request::GrantType::Client, std::nullopt, std::nullopt,
         false, "POST", std::nullopt, "en", "a=1"},
        {"PUT with user token", RestRequestType::PUT, Request::GrantType::User, "user-1", std::nullopt, false,
         "POST", "Bearer user-1", "en", "a=1"},
    };
    // Created before the loop, so that the log of every request below is captured.
    platform::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.Run([&] {
            // Clears the tokens of the previous row; otherwise "POST without tokens" would still
            // find client-1 and send it.
            platform::ProtectedStore::Current().DeleteAll();
            if (c.accessToken) {
                platform::ProtectedStore::Current().Set("accessToken", *c.accessToken);
            }
            if (c.clientToken) {
                platform::ProtectedStore::Current().Set("clientToken", *c.clientToken);
            }
            Localization::LocaleManager::SetLocale(c.chinese ? Localization::Locale::zh_CN
                                                             : Localization::Locale::en_US);
        });
        // The raw server keeps its records across rows, so the count before the request shows that
        // exactly one was added.
        size_t before = raw.Requests().size();
        Request::Builder builder("/api/x");
        builder.WithType(c.verb).WithGrantType(c.grant).WithHeaders({{"X-Extra", "yes"}});
        // The GET rows set no body, and the server must then see "{}".
        if (c.verb != RestRequestType::GET) {
            builder.WithBody({{"a", "1"}});
        }
        auto request = Run(builder.Build());
        ASSERT_TRUE(request->Response && request->Response->Success());

        auto recorded = raw.Requests();
        ASSERT_EQ(recorded.size(), before + 1);
        const RecordedRequest& seen = recorded.back();
        // Built in the order in which the layer sets the headers. Comparing whole lists catches a
        // missing, an extra and a misplaced header alike.
        HttpFields expected;
        if (c.expectedAuthorization) {
            expected.emplace_back("Authorization", *c.expectedAuthorization);
        }
        expected.insert(expected.end(), form.begin(), form.end());
        expected.emplace_back("corvanta-preferred-locale", c.expectedLocale);
        expected.emplace_back("X-Extra", "yes");
        if (c.verb == RestRequestType::PUT) {
            expected.emplace_back("X-HTTP-Method-Override", "PUT");
        }
        EXPECT_EQ(seen.method, c.expectedMethod);
        EXPECT_EQ(LayerHeaders(seen), expected);
        EXPECT_EQ(seen.body, c.expectedBody);
    }
    // Neither the token values nor the name of the header that carries them may turn up in any log
    // line.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("user-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("client-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("Authorization"), std::string::npos) << line;
    }
}

TEST_F(BackendRequestTest, PostSendsAFormInInsertionOrderAndPutTheSameEncodingThroughTheOverride) {
    server.Route("POST", "/api/users", CannedAnswer{201, "{}", "application/json"});
    // The values hold characters that form encoding must escape: a non-ASCII letter, a space, "&",
    // "=" and "+". The key zeta stands before alpha, so a container that sorts its keys would fail
    // the order check.
    const HttpFields fields = {{"first_name", "Zoë & Ann"}, {"zeta", "1"}, {"alpha", "a=b+c"}};
    Run(Request::Builder("/api/users").WithType(RestRequestType::POST).WithBody(fields).Build());
    // No WithBody at all, which must send an empty body and not "{}" as a GET does.
    Run(Request::Builder("/api/users").WithType(RestRequestType::POST).Build());

    // Registered for POST only, although the requests below are of type PUT.
    server.Route("POST", "/api/sessions/7", CannedAnswer{200, "{}", "application/json"});
    Run(Request::Builder("/api/sessions/7")
            .WithType(RestRequestType::PUT)
            .WithBody({{"score", "10"}, {"status_id", "2"}})
            .Build());
    // Brackets in the names and a percent sign in a value must survive encoding and decoding.
    const HttpFields moment = {
        {"moments[0][key]", "Turn"}, {"moments[0][time]", "2026-03-29 03:00:00"}, {"note", "a&b=c+d 100%"}};
    Run(Request::Builder("/api/sessions/7").WithType(RestRequestType::PUT).WithBody(moment).Build());

    auto posts = server.RequestsTo("/api/users");
    ASSERT_EQ(posts.size(), 2u);
    // Compares the fields after the server decoded them, so the test does not depend on how each
    // character was escaped.
    EXPECT_EQ(posts[0].formFields, fields);
    EXPECT_EQ(posts[1].body, "");

    auto puts = server.RequestsTo("/api/sessions/7");
    ASSERT_EQ(puts.size(), 2u);
    for (const auto& put : puts) {
        EXPECT_EQ(put.method, "POST");
        EXPECT_EQ(put.Header("X-HTTP-Method-Override"), "PUT");
    }
    // Compared as raw text, since nothing in these two fields needs escaping.
    EXPECT_EQ(puts[0].body, "score=10&status_id=2");
    EXPECT_EQ(puts[1].formFields, moment);
}

TEST_F(BackendRequestTest, ABatchRunsOneRequestAtATimeAndRetriesOnlyTheFailedOnes) {
    server.Route("GET", "/one", CannedAnswer{200, "1", "application/json", {}, 0.05});
    // The failure stands in the middle, so the batch must carry on to the third request after it.
    server.Route("GET", "/two", CannedAnswer{500, "2", "application/json"});
    server.Route("GET", "/three", CannedAnswer{200, "3", "application/json"});
    auto one = Request::Builder("/one").Build();
    auto two = Request::Builder("/two").Build();
    auto three = Request::Builder("/three").Build();
    auto batch = RequestBatch::Create();
    batch->Add(one);
    batch->Add(two);
    batch->Add(three);
    int ended = 0;
    size_t inFlightMost = 0;
    device.Run([&] { batch->Execute(caller, [&](const std::shared_ptr<RequestBatch>&) { ++ended; }); });
    ASSERT_TRUE(StepUntil(device, [&] {
        // Requests that reached the server minus those the batch has filed as done or failed gives
        // the number in flight. With one arrived and none filed that is 1 - 0 - 0 = 1; two started
        // together would give 2. The highest value over all steps is kept.
        inFlightMost = std::max(
            inFlightMost, server.RequestCount() - batch->Requests.size() - batch->FailedRequests.size());
        return ended > 0;
    }));
    EXPECT_EQ(inFlightMost, 1u);
    // Finished requests are split into two lists, each in the order of completion, and a single
    // failure makes the whole batch unsuccessful.
    EXPECT_EQ(batch->Requests, (std::vector<std::shared_ptr<Request>>{one, three}));
    EXPECT_EQ(batch->FailedRequests, (std::vector<std::shared_ptr<Request>>{two}));
    EXPECT_FALSE(batch->Success());

    // The route now succeeds, and clearing the records means that the count after the retry holds
    // the retry alone.
    server.Route("GET", "/two", CannedAnswer{200, "2", "application/json"});
    server.ClearRequests();
    device.Run([&] { batch->Retry(caller, [&](const std::shared_ptr<RequestBatch>&) { ++ended; }); });
    ASSERT_TRUE(StepUntil(device, [&] { return ended > 1; }));
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/two");
    // The retried request is appended at the end and does not return to its place between the
    // other two, so the order of Requests is not the order of Add.
    EXPECT_EQ(batch->Requests, (std::vector<std::shared_ptr<Request>>{one, three, two}));
    EXPECT_TRUE(batch->Success());

    // The callback runs before Retry returns, so the count rises from 2 to 3 without stepping a
    // frame.
    batch->Retry(caller, [&](const std::shared_ptr<RequestBatch>&) { ++ended; });
    EXPECT_EQ(ended, 3);  // nothing failed: called back at once

    // Unlike a retry with nothing to do, executing an empty batch does not call back: five frames
    // later the count is still 3. Code that waits for the callback must not execute an empty
    // batch.
    auto empty = RequestBatch::Create();
    device.Run([&] { empty->Execute(caller, [&](const std::shared_ptr<RequestBatch>&) { ++ended; }); });
    device.StepFrames(5);
    EXPECT_EQ(ended, 3);
}

TEST_F(BackendRequestTest, AHungExchangeEndsByTheStallTimeoutAsAFailure) {
    server.Route("GET", "/api/hang", CannedAnswer{200, "", "text/plain", {}, 0, 0, false, true});
    // Must come before the request, since Exchange copies the time-outs into it just before
    // sending. Short values keep the test from waiting for the configured ones.
    device.Run([] { tessel::ServerConfig::SetTimeouts(1.0, 1.0); });
    auto request = Run(Request::Builder("/api/hang").Build());
    // The outcome matches that of a refused connection: no success, code 0 and no recognized type.
    // The callback still runs, as Run checks.
    EXPECT_FALSE(request->Response->Success());
    EXPECT_EQ(request->Response->code, 0);
    EXPECT_EQ(request->Response->Code(), ResponseCodeType::NotRecognized);
    server.Stop();
}

TEST_F(BackendRequestTest, ARequestWhoseComponentIsDestroyedInFlightNeverCallsBack) {
    server.Route("GET", "/api/slow", CannedAnswer{200, "late", "text/plain", {}, 0.3});
    auto request = Request::Builder("/api/slow").Build();
    int calls = 0;
    // Execution and destruction happen in one go, so the component is gone before any frame could
    // deliver an answer. The caller pointer must not be used after this.
    device.Run([&] {
        request->Execute(caller, [&](const std::shared_ptr<Request>&) { ++calls; });
        platform::Entity* owner = caller->entity();
        device.Destroy(owner);
    });
    device.StepFrames(2);
    // The condition is never true, so this only lets time pass for a late answer to arrive; its
    // result is of no interest.
    platform::testing::StepUntil(
        device, [] { return false; }, 0.6);
    EXPECT_EQ(calls, 0);
    // Not only is the callback skipped, the request itself is left without a response.
    EXPECT_FALSE(request->Response);
    EXPECT_EQ(request.use_count(), 1);  // the routine and what it held are gone
}

TEST_F(BackendRequestTest, ExecutingAgainMakesANewResponseAndToStringMasksSecrets) {
    int answers = 0;
    // Numbers its answers, tok1 and then tok2, so that the content shows which execution it came
    // from.
    server.Route("POST", "/oauth/token", [&](const RecordedRequest&) {
        ++answers;
        // The raw strings are cut around the number: the first ends inside the quoted value and
        // the second closes it, giving {"access_token":"tok1"}.
        return CannedAnswer{200, R"({"access_token":"tok)" + std::to_string(answers) + R"("})",
                            "application/json"};
    });
    auto request = Request::Builder("/oauth/token")
                       .WithType(RestRequestType::POST)
                       .WithBody({{"username", "ann@example.org"},
                                  {"password", "hunter2"},
                                  {"password_confirmation", "hunter2"},
                                  {"client_secret", "s3cr3t"},
                                  {"refresh_token", "r1"}})
                       .Build();
    // The same request object is executed twice. The second response must replace the first, which
    // the content tok2 proves.
    Run(request);
    Run(request);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(request->Response->content, R"({"access_token":"tok2"})");
    // The text lists the verb, the path, the fields in their order and then the three lines of the
    // response. The username stays readable, the four secret fields and the token in the answer
    // are masked.
    EXPECT_EQ(request->ToString(),
              "POST\n/oauth/token\nusername, ann@example.org\npassword, ***\npassword_confirmation, ***\n"
              "client_secret, ***\nrefresh_token, ***\nSuccess\nSuccess_Ok\n"
              R"({"access_token":"***"})");
}

class ImageLoader : public platform::Behaviour {
public:
    // One entry for each finished load, in the order of completion: whether it succeeded, and its
    // texture.
    std::vector<std::pair<bool, std::shared_ptr<platform::Texture>>> results;
    void Load(const std::string& url) {
        // The callback captures this, which works because the routine is started on the same
        // component and ends with it.
        StartRoutine(
            RESTApi::LoadImage(url, [this](ServerResponse response, std::shared_ptr<platform::Texture> t) {
                results.emplace_back(response.Success(), std::move(t));
            }));
    }
};

TEST_F(BackendRequestTest, ImagesLoadFromAbsoluteUrlsWithoutTheLayersHeaders) {
    // The two sides differ, so swapped dimensions would show up in the width check.
    platform::media::Image image(3, 2);
    std::vector<uint8_t> png = platform::media::ImageCodec::EncodePng(image);
    server.Serve("/images/pizza.png", std::string(png.begin(), png.end()), "image/png");
    // A token is stored on purpose: without one, a missing Authorization header would prove
    // nothing about image requests.
    device.Run([] { platform::ProtectedStore::Current().Set("accessToken", "user-1"); });
    ImageLoader* loader = nullptr;
    device.Run([&] {
        loader = caller->entity()->AddComponent<ImageLoader>();
        loader->Load(server.Url("/images/pizza.png"));
        // Nothing is served under this path, so this load must end as a failure without a texture.
        loader->Load(server.Url("/images/missing.png"));
    });
    ASSERT_TRUE(StepUntil(device, [&] { return loader->results.size() == 2; }));
    int loaded = 0;
    // Both loads are in flight together and either may finish first, so the loop checks each
    // result by itself and counts the successes without relying on positions.
    for (const auto& [success, texture] : loader->results) {
        EXPECT_EQ(success, texture != nullptr);
        loaded += success ? 1 : 0;
        if (texture) {
            EXPECT_EQ(texture->Width(), 3);
        }
    }
    EXPECT_EQ(loaded, 1);
    // The locale header is checked as well, because it is sent even without a token and so shows
    // that the common headers were left out as a whole.
    EXPECT_EQ(server.RequestsTo("/images/pizza.png").at(0).Header("Authorization"), std::nullopt);
    EXPECT_EQ(server.RequestsTo("/images/pizza.png").at(0).Header("corvanta-preferred-locale"), std::nullopt);
}

TEST_F(BackendRequestTest, ClosingTheErrorPanelHidesItAndEndsTheUserSession) {
    tessel::testing::FakeUserSession session;
    ServerRequestsHandler* handler = nullptr;
    tessel::testing::FakeText* label = nullptr;
    device.Run([&] {
        // The seam is given the local fake, so it has to be reset before the test returns and the
        // fake is destroyed.
        tessel::Seam<tessel::IUserSession>::Set(session);
        auto* panel = platform::Entity::Create("ErrorPanel");
        handler = panel->AddComponent<ServerRequestsHandler>();
        label = platform::Entity::Create("Description", panel)->AddComponent<tessel::testing::FakeText>();
        // The label is connected by hand, and this must happen before the message is set, since
        // the message is written to it.
        handler->errorDescriptionTF = label;
        handler->SetErrorMessage("ERROR_DEFAULT");
        handler->CloseErrorDialog();
    });
    // The text can still be read after closing: the panel is made inactive, not destroyed.
    EXPECT_EQ(label->Text(), "ERROR_DEFAULT");
    EXPECT_FALSE(handler->entity()->ActiveSelf());
    // Closing the dialog is more than a visual change, as it ends the user session, and it must do
    // so exactly once.
    EXPECT_EQ(session.endings, 1);
    device.Run([] { tessel::Seam<tessel::IUserSession>::Reset(); });
}

}  // namespace
}  // namespace Mindloft::REST
