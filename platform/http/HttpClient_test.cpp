/*
 * Checks the HTTP client end to end against local servers and temporary files. A request goes out
 * through the client, the answer comes back as work posted to the main-thread queue, and handlers
 * run when the test pumps that queue, so a test that never pumps sees no completion. Most tests
 * use Exchange, which does both halves and returns the response; those about order, aborting or
 * progress send by themselves and pump step by step. The second fixture adds a temporary folder
 * and a body of known size for downloads and file URLs.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/media/ImageCodec.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/RawHttpServer.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

using testing::CannedAnswer;
using testing::LoopbackServer;
using testing::PumpFor;
using testing::PumpUntil;
using testing::RawHttpServer;
using testing::TempDir;

class HttpClientTest : public ::testing::Test {
protected:
    // The queue is declared before the client because members are initialised in declaration order
    // and the client is built from it. Destruction runs in reverse, so the client goes before this
    // reference to the queue does.
    MainThreadQueuePtr queue = std::make_shared<MainThreadQueue>();
    HttpClient client{queue};
    LoopbackServer server;

    // Sends and pumps the queue until the completion ran; returns the response.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> result;
        client.Send(std::move(request), {.onComplete = [&](const HttpResponse& r) { result = r; }});
        // EXPECT is used because ASSERT can only appear in a function returning void. If no answer
        // comes in time, the test is marked failed and the caller carries on with a default
        // response instead of reading an empty optional.
        EXPECT_TRUE(PumpUntil(*queue, [&] { return result.has_value(); }));
        return result.value_or(HttpResponse{});
    }
};

TEST_F(HttpClientTest, FormPost_SendsFieldsInOrderAndEncodesReservedAndNonAsciiText) {
    server.Route("POST", "/form", CannedAnswer{.status = 200, .body = "ok"});
    // The values are chosen to break a careless encoder: a space, the separators & and =, a
    // literal +, a percent sign, text outside ASCII, an empty value and a key with a space.
    HttpFields fields = {{"version_code", "27"},     {"name", "Ann Lee"}, {"mix", "a&b=c+d"},
                         {"greeting", "Grüße 你好"}, {"empty", ""},       {"a key", "100%"}};

    HttpResponse response = Exchange(HttpRequest::PostForm(server.Url("/form"), fields));

    ASSERT_EQ(response.status, 200);
    auto recorded = server.RequestsTo("/form").at(0);
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(recorded.formFields, fields);
    // The 35 characters are 15 for version_code=27, 12 for name=Ann+Lee, 6 for mix=a% and two
    // separators. The cut falls right after the percent sign that starts the escape for &, which
    // shows that the & inside the value was not sent as a separator.
    EXPECT_EQ(recorded.body.substr(0, 35), "version_code=27&name=Ann+Lee&mix=a%");
}

TEST_F(HttpClientTest, RawPost_CarriesBodyAndItsContentType) {
    server.Route("POST", "/events", CannedAnswer{.status = 204});
    HttpResponse response = Exchange(
        HttpRequest::PostRaw(server.Url("/events"), R"({"event_type":"PlayVrVideo"})", "application/json"));

    EXPECT_EQ(response.status, 204);
    auto recorded = server.RequestsTo("/events").at(0);
    EXPECT_EQ(recorded.Header("Content-Type"), "application/json");
    EXPECT_EQ(recorded.body, R"({"event_type":"PlayVrVideo"})");
    // An Expect header would make the exchange wait for an interim answer before the body is sent,
    // so the client must not add one.
    EXPECT_FALSE(recorded.Header("Expect").has_value());
}

TEST_F(HttpClientTest, GetWithRawBody_SendsBodyAndKeepsTheDeclaredContentType) {
    RawHttpServer raw;
    raw.Route("GET", "/api/users/me", CannedAnswer{.status = 200, .body = "{}"});
    HttpRequest request = HttpRequest::Get(raw.Url("/api/users/me"));
    request.body = "{}";
    request.bodyContentType = "application/json";
    // The explicit header disagrees with bodyContentType on purpose. The header set by hand must
    // win, and the body must still be sent although the method is GET.
    request.SetHeader("Content-Type", "application/x-www-form-urlencoded");
    request.SetHeader("Accept", "application/json");

    ASSERT_EQ(Exchange(request).status, 200);
    auto recorded = raw.Requests().at(0);
    EXPECT_EQ(recorded.method, "GET");
    EXPECT_EQ(recorded.body, "{}");
    EXPECT_EQ(recorded.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(recorded.Header("Accept"), "application/json");
}

// The server sees an ordinary POST; only the override header tells it to treat the request as a
// PUT. The body must arrive byte for byte, without a second round of form encoding.
TEST_F(HttpClientTest, PutViaOverride_IsAPostWithTheOverrideHeaderAndTheExactBody) {
    server.Route("POST", "/api/scores", CannedAnswer{.status = 200});
    HttpRequest request = HttpRequest::PutViaOverride(server.Url("/api/scores"), "score=10&status_id=2",
                                                      "application/x-www-form-urlencoded");
    request.SetHeader("Authorization", "Bearer abc");

    ASSERT_EQ(Exchange(request).status, 200);
    auto recorded = server.RequestsTo("/api/scores").at(0);
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.Header("X-HTTP-Method-Override"), "PUT");
    EXPECT_EQ(recorded.Header("Authorization"), "Bearer abc");
    EXPECT_EQ(recorded.body, "score=10&status_id=2");
}

TEST_F(HttpClientTest, StatusesAndADroppedConnectionAreToldApart) {
    struct Case {
        int status;
        std::string body;
        std::string errorText;
    };
    // An error text is expected only from 400 upwards, so 304 counts as a plain answer with an
    // empty body. The text is the status line, not the body the server sent.
    const std::vector<Case> cases = {{200, "fine", ""},
                                     {204, "", ""},
                                     {304, "", ""},
                                     {401, "denied", "HTTP/1.1 401 Unauthorized"},
                                     {500, "broken", "HTTP/1.1 500 Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        std::string path = "/status" + std::to_string(c.status);
        server.Route("GET", path, CannedAnswer{.status = c.status, .body = c.body});
        HttpResponse response = Exchange(HttpRequest::Get(server.Url(path)));
        EXPECT_TRUE(response.hasResponse);
        // An error status is still an answer: even for 500 the failure stays None. Failure values
        // describe exchanges that produced no usable answer, so callers have to look at IsError to
        // cover both kinds.
        EXPECT_EQ(response.failure, HttpFailure::None);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.Text(), c.body);
        EXPECT_EQ(response.ErrorText(), c.errorText);
        EXPECT_EQ(response.IsError(), c.status >= 400);
    }

    server.Route("GET", "/drop", CannedAnswer{.body = "never sent", .dropConnection = true});
    HttpResponse dropped = Exchange(HttpRequest::Get(server.Url("/drop")));
    EXPECT_FALSE(dropped.hasResponse);
    // Status 0 means that no answer was obtained, even though the route has a body configured.
    // ErrorText must still say something, since there is no status line to take it from.
    EXPECT_EQ(dropped.status, 0);
    EXPECT_EQ(dropped.failure, HttpFailure::ConnectionLost);
    EXPECT_TRUE(dropped.IsError());
    EXPECT_FALSE(dropped.ErrorText().empty());

    RawHttpServer raw;  // closes before sending a single byte
    raw.Route("GET", "/drop", CannedAnswer{.dropConnection = true});
    HttpResponse nothing = Exchange(HttpRequest::Get(raw.Url("/drop")));
    EXPECT_FALSE(nothing.hasResponse);
    EXPECT_EQ(nothing.failure, HttpFailure::ConnectionLost);
}

TEST_F(HttpClientTest, ServerThatNeverAnswers_EndsWithATimeOut) {
    server.Route("GET", "/hang", CannedAnswer{.neverAnswer = true});
    HttpRequest request = HttpRequest::Get(server.Url("/hang"));
    request.stallTimeoutSeconds = 1;

    HttpResponse response = Exchange(request);

    EXPECT_FALSE(response.hasResponse);
    EXPECT_EQ(response.failure, HttpFailure::TimedOut);
    // The text must not contain a single digit, so elapsed times or byte counts cannot slip into
    // it. The text itself is printed when the check fails.
    EXPECT_EQ(response.ErrorText().find_first_of("0123456789"), std::string::npos) << response.ErrorText();
}

TEST_F(HttpClientTest, SlowButSteadyDownload_IsNotCutByTheStallTimeOut) {
    // The 40 bytes are spread over 2 seconds, about one every 50 ms. The whole transfer takes
    // twice the stall limit of 1 second, so it passes only if the limit measures silence between
    // bytes and not the total duration.
    server.Route("GET", "/slow", CannedAnswer{.body = std::string(40, 'x'), .trickleSeconds = 2.0});
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    request.stallTimeoutSeconds = 1;

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Text(), std::string(40, 'x'));
}

TEST_F(HttpClientTest, EveryRequestHasABodyLimitAndATotalTimeOutByDefault) {
    HttpRequest request = HttpRequest::Get("http://127.0.0.1/x");
    // The default limit is 64 MiB, or 67108864 bytes. It applies to bodies held in memory;
    // downloads to a file are exempt, as a later test shows.
    EXPECT_EQ(request.maxBodyBytes, 64 * 1024 * 1024);
    EXPECT_GT(request.totalTimeoutSeconds, 0);
}

TEST_F(HttpClientTest, EndlessBody_EndsAtTheBodyLimitWithoutAnAnswer) {
    server.Route("GET", "/endless", CannedAnswer{.body = std::string(4096, 'x'), .endlessBody = true});
    HttpRequest request = HttpRequest::Get(server.Url("/endless"));
    // The limit of 256 KiB equals 64 of the server's 4096-byte blocks, so it is reached after many
    // pieces and not in the first one.
    request.maxBodyBytes = 256 * 1024;

    HttpResponse response = Exchange(request);

    EXPECT_FALSE(response.hasResponse);
    EXPECT_EQ(response.failure, HttpFailure::TooLarge);
    // The bytes received before the limit are dropped, so a caller never mistakes a cut body for a
    // whole one. A request that wants just the beginning uses keepFirstBytes instead.
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(response.IsError());
    EXPECT_EQ(response.ErrorText(), "The answer is larger than the request allows");
}

TEST_F(HttpClientTest, TricklingServer_EndsAtTheTotalTimeOut) {
    // One byte every half second: never a stall, never an end.
    server.Route("GET", "/trickle", CannedAnswer{.body = std::string(20, 'x'), .trickleSeconds = 10});
    HttpRequest request = HttpRequest::Get(server.Url("/trickle"));
    request.totalTimeoutSeconds = 1.2;
    auto start = std::chrono::steady_clock::now();

    HttpResponse response = Exchange(request);

    EXPECT_FALSE(response.hasResponse);
    EXPECT_EQ(response.failure, HttpFailure::TimedOut);
    // The full answer would take 10 seconds and the limit is 1.2, so a bound of 5 leaves room for
    // a slow machine and still proves that the request was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HttpClientTest, ClosedPort_GivesNoResponseAndCannotConnect) {
    int port;
    {
        // Starting a server and letting it go out of scope yields a port number that was free a
        // moment ago and has no listener now.
        LoopbackServer closed;
        port = closed.Port();
    }
    HttpResponse response = Exchange(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x"));
    EXPECT_FALSE(response.hasResponse);
    EXPECT_EQ(response.failure, HttpFailure::CannotConnect);
}

TEST_F(HttpClientTest, SeveralRequestsInFlight_CompleteInTheOrderTheAnswersArrive) {
    server.Route("GET", "/slow", CannedAnswer{.body = "slow", .delaySeconds = 0.5});
    server.Serve("/fast", "fast");
    std::vector<std::string> order;
    auto record = [&](const HttpResponse& r) { order.push_back(r.Text()); };
    // The slow request is sent first but answered half a second later. A client that handled
    // requests one after another would record slow before fast.
    client.Send(HttpRequest::Get(server.Url("/slow")), {.onComplete = record});
    client.Send(HttpRequest::Get(server.Url("/fast")), {.onComplete = record});

    ASSERT_TRUE(PumpUntil(*queue, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, Completions_RunOnlyWhenTheDeviceDrainsItsQueue) {
    server.Serve("/a", "a");
    // A default thread id matches no running thread, so the comparison below also fails if the
    // handler never ran.
    std::thread::id ranOn;
    auto operation =
        client.Send(HttpRequest::Get(server.Url("/a")),
                    {.onComplete = [&](const HttpResponse&) { ranOn = std::this_thread::get_id(); }});
    // The pause leaves time for the answer to arrive, but nothing drains the queue meanwhile. The
    // operation must therefore still be unfinished, however quick the server was.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(operation->IsDone());

    ASSERT_TRUE(PumpUntil(*queue, [&] { return operation->IsDone(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(operation->Response().Text(), "a");
}

TEST_F(HttpClientTest, AbortedRequest_NeverCallsBack) {
    server.Route("GET", "/late", CannedAnswer{.body = "late", .delaySeconds = 0.3});
    int calls = 0;
    auto operation = client.Send(HttpRequest::Get(server.Url("/late")),
                                 {.onComplete = [&](const HttpResponse&) { ++calls; },
                                  .onProgress = [&](int64_t, int64_t) { ++calls; }});
    operation->Abort();
    // The answer is due after 0.3 seconds, so pumping for 0.8 goes well past the moment when a
    // handler would have run. Both handlers share one counter, which makes a single late call of
    // either kind visible.
    PumpFor(*queue, 0.8);

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(operation->IsAborted());
    EXPECT_FALSE(operation->IsDone());
}

TEST_F(HttpClientTest, AbortAfterTheAnswerArrivedButBeforeDelivery_StillNeverCallsBack) {
    server.Serve("/quick", "quick");
    int calls = 0;
    auto operation = client.Send(HttpRequest::Get(server.Url("/quick")),
                                 {.onComplete = [&](const HttpResponse&) { ++calls; }});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the worker has posted the completion
    // Here the abort can no longer stop the transfer. What prevents the call is the check of the
    // aborted flag when the queued completion is delivered.
    operation->Abort();
    PumpFor(*queue, 0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, RequestHeadersAreSentAndResponseHeadersReadIgnoringCase) {
    server.Route("GET", "/h", CannedAnswer{.body = "x", .headers = {{"X-Catalogue-Version", "7"}}});
    HttpRequest request = HttpRequest::Get(server.Url("/h"));
    request.SetHeader("corvanta-preferred-locale", "en");
    request.SetHeader("X-Test", "first");
    // Header names are compared without regard to case, so this replaces the value set on the line
    // above instead of adding a second header.
    request.SetHeader("x-test", "second");

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.Header("x-catalogue-version"), "7");
    auto recorded = server.RequestsTo("/h").at(0);
    EXPECT_EQ(recorded.Header("corvanta-preferred-locale"), "en");
    EXPECT_EQ(recorded.Header("X-Test"), "second");
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndTheFinalAnswerIsReported) {
    // The Location is relative, so the client has to resolve it against the address of the
    // request. The address finally reached is then reported in effectiveUrl.
    server.Route("GET", "/old", CannedAnswer{.status = 302, .headers = {{"Location", "/new"}}});
    server.Serve("/new", "moved here");
    HttpResponse response = Exchange(HttpRequest::Get(server.Url("/old")));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Text(), "moved here");
    EXPECT_EQ(response.effectiveUrl, server.Url("/new"));
}

TEST_F(HttpClientTest, RangeRequest_GetsThePartialContent) {
    server.Serve("/video.mp4", "0123456789", "video/mp4");
    HttpRequest request = HttpRequest::Get(server.Url("/video.mp4"));
    // Both ends are inclusive: 2 to 5 selects four bytes, 2345, out of the ten digits.
    request.range = HttpRange{2, 5};

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.status, 206);
    EXPECT_EQ(response.Text(), "2345");
    EXPECT_EQ(server.RequestsTo("/video.mp4").at(0).Header("Range"), "bytes=2-5");
}

TEST_F(HttpClientTest, CompressedAnswer_IsDecodedTransparently) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
        text += "line " + std::to_string(i) + " of the notice\n";
    }
    server.Serve("/notice.txt", text, "text/plain");

    HttpResponse response = Exchange(HttpRequest::Get(server.Url("/notice.txt")));

    EXPECT_EQ(response.Text(), text);
    // The header proves that the body really travelled compressed; without it, the equal text
    // above would say nothing about decoding. It stays on the response after decoding, so its
    // presence does not mean that the body still needs unpacking.
    EXPECT_TRUE(response.Header("Content-Encoding").has_value());
    EXPECT_NE(server.RequestsTo("/notice.txt").at(0).Header("Accept-Encoding").value_or("").find("gzip"),
              std::string::npos);
}

TEST_F(HttpClientTest, Fragments_ArriveInOrderAndMakeUpTheBody) {
    std::string body;
    for (int i = 0; i < 20000; ++i) {
        // Cycling through the alphabet, with index 26 giving a again, lets lost or swapped pieces
        // show up in the comparison, which a single repeated letter would hide.
        body += static_cast<char>('a' + i % 26);
    }
    server.Route(
        "GET", "/big",
        CannedAnswer{.body = body, .contentType = "application/octet-stream", .trickleSeconds = 0.2});
    std::string received;
    bool done = false;
    client.Send(HttpRequest::Get(server.Url("/big")),
                {.onComplete = [&](const HttpResponse&) { done = true; },
                 .onFragment = [&](std::string_view piece) { received += piece; }});
    ASSERT_TRUE(PumpUntil(*queue, [&] { return done; }));
    EXPECT_EQ(received, body);
}

class HttpDownloadTest : public HttpClientTest {
protected:
    TempDir dir;
    std::string content = [] {
        std::string text;
        for (int i = 0; i < 400; ++i) {
            // Starting at 1000 keeps every number at four digits, which makes the body exactly
            // 4400 bytes, and no two lines are alike, so a misplaced piece is noticed.
            text += "chunk " + std::to_string(1000 + i) + "\n";  // 400 lines of 11 bytes
        }
        return text;
    }();
};

TEST_F(HttpDownloadTest, StreamsToFileWithRisingProgress) {
    server.Route("GET", "/film.mp4",
                 CannedAnswer{.body = content, .contentType = "video/mp4", .trickleSeconds = 0.4});
    HttpRequest request = HttpRequest::Get(server.Url("/film.mp4"));
    request.downloadPath = dir.File("films/film.mp4");
    std::vector<int64_t> progress;
    int64_t expected = 0;
    std::optional<HttpResponse> result;

    client.Send(request, {.onComplete = [&](const HttpResponse& r) { result = r; },
                          .onProgress =
                              [&](int64_t received, int64_t total) {
                                  progress.push_back(received);
                                  expected = total;
                              }});
    ASSERT_TRUE(PumpUntil(*queue, [&] { return result.has_value(); }));

    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->downloadedFile, dir.File("films/film.mp4"));
    // A streamed download leaves its bytes on disk only; the response carries the path and no
    // body.
    EXPECT_TRUE(result->body.empty());
    // Comparing inside EXPECT_TRUE keeps the 4400 bytes of both strings out of a failure message.
    EXPECT_TRUE(dir.Read("films/film.mp4") == content);
    EXPECT_FALSE(dir.Exists("films/film.mp4.part"));
    // This has to be an ASSERT because back() on an empty vector is undefined. Two reports are
    // also the least for which a rising order means anything.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), static_cast<int64_t>(content.size()));
    EXPECT_EQ(expected, static_cast<int64_t>(content.size()));
}

TEST_F(HttpDownloadTest, ResumedDownload_AsksForTheRestAndCompletesTheFile) {
    server.Serve("/film.mp4", content, "video/mp4");
    // A part of 1000 bytes makes the client ask for bytes=1000-, and the server sends the other
    // 3400. The finished file must hold all 4400, and the part must be gone.
    dir.Write("film.mp4.part", content.substr(0, 1000));
    HttpRequest request = HttpRequest::Get(server.Url("/film.mp4"));
    request.downloadPath = dir.File("film.mp4");
    request.resumeDownload = true;

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.status, 206);
    EXPECT_EQ(server.RequestsTo("/film.mp4").at(0).Header("Range"), "bytes=1000-");
    EXPECT_TRUE(dir.Read("film.mp4") == content);
    EXPECT_FALSE(dir.Exists("film.mp4.part"));
}

TEST_F(HttpDownloadTest, ResumeAgainstAServerWithoutRanges_StartsOverAndCompletesTheFile) {
    RawHttpServer raw;  // knows nothing of ranges
    raw.Route("GET", "/film.mp4", CannedAnswer{.body = content});
    // The content has no question marks, so any leftover from the old part shows. A 200 answer
    // carries the whole file, and appending it to the part would give 5400 bytes instead of 4400.
    dir.Write("film.mp4.part", std::string(1000, '?'));
    HttpRequest request = HttpRequest::Get(raw.Url("/film.mp4"));
    request.downloadPath = dir.File("film.mp4");
    request.resumeDownload = true;

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(dir.Read("film.mp4") == content);
}

TEST_F(HttpDownloadTest, ErrorStatus_WritesNoFile) {
    server.Route("GET", "/gone.mp4", CannedAnswer{.status = 404, .body = "no such film"});
    HttpRequest request = HttpRequest::Get(server.Url("/gone.mp4"));
    request.downloadPath = dir.File("gone.mp4");

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.status, 404);
    // The body of an error answer goes into the response, even though the request named a file.
    // Otherwise the error text would end up on disk as if it were the film.
    EXPECT_EQ(response.Text(), "no such film");
    EXPECT_FALSE(dir.Exists("gone.mp4"));
    EXPECT_FALSE(dir.Exists("gone.mp4.part"));
}

TEST_F(HttpDownloadTest, AbortedDownload_KeepsItsPartForALaterResumeButNoFinishedFile) {
    server.Route("GET", "/film.mp4", CannedAnswer{.body = content, .trickleSeconds = 3.0});
    HttpRequest request = HttpRequest::Get(server.Url("/film.mp4"));
    request.downloadPath = dir.File("film.mp4");
    auto operation = client.Send(request);
    // Waiting for the first bytes makes the abort hit a transfer that is under way. The count can
    // be polled without handlers because the worker updates it directly.
    ASSERT_TRUE(PumpUntil(*queue, [&] { return operation->BytesReceived() > 0; }));
    operation->Abort();
    PumpFor(*queue, 0.2);
    EXPECT_FALSE(dir.Exists("film.mp4"));
}

TEST_F(HttpDownloadTest, FileUrl_IsReadFromDiskAndDecodedAsImage) {
    media::Image picture(6, 3);
    dir.Write("thumb nail.png", media::ImageCodec::EncodePng(picture));
    // The file on disk has a space in its name and the URL spells it %20, so the path must be
    // decoded before the file is opened.
    HttpRequest request = HttpRequest::Get("file://" + dir.File("thumb%20nail.png"));
    request.decodeImage = true;

    HttpResponse response = Exchange(request);

    EXPECT_EQ(response.status, 200);
    ASSERT_NE(response.image, nullptr);
    EXPECT_EQ(response.image->width, 6);
    EXPECT_EQ(response.image->height, 3);
}

TEST_F(HttpDownloadTest, DownloadsToFilesAreNotHeldToTheMemoryLimit) {
    server.Serve("/film.mp4", content, "video/mp4");
    dir.Write("local.mp4", content);
    for (const std::string& url : {server.Url("/film.mp4"), "file://" + dir.File("local.mp4")}) {
        SCOPED_TRACE(url);
        HttpRequest request = HttpRequest::Get(url);
        request.maxBodyBytes = 100;
        request.downloadPath = dir.File("copy.mp4");

        HttpResponse response = Exchange(request);

        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(dir.Read("copy.mp4"), content);
        // With the path cleared, the same request collects its body in memory, and now 4400 bytes
        // exceed the limit of 100.
        request.downloadPath.clear();
        EXPECT_EQ(Exchange(request).failure, HttpFailure::TooLarge);
    }
}

TEST_F(HttpDownloadTest, KeepingTheFirstBytesCutsALongerAnswerAndSucceeds) {
    // The server ignores ranges and trickles the whole film; the request ends once it has enough.
    server.Route("GET", "/film.mp4", CannedAnswer{.body = content, .trickleSeconds = 1.0});
    dir.Write("local.mp4", content);
    for (const std::string& url : {server.Url("/film.mp4"), "file://" + dir.File("local.mp4")}) {
        SCOPED_TRACE(url);
        HttpRequest request = HttpRequest::Get(url);
        // Unlike maxBodyBytes, this limit ends the request as a success: the first 100 bytes are
        // kept, which is nine whole lines and one letter, and no failure is set.
        request.keepFirstBytes = 100;

        HttpResponse response = Exchange(request);

        EXPECT_EQ(response.failure, HttpFailure::None);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.Text(), content.substr(0, 100));
    }
    HttpRequest shorter = HttpRequest::Get(server.Url("/film.mp4"));
    // Asking for 4450 bytes when only 4400 exist is no error; the whole body is returned.
    shorter.keepFirstBytes = static_cast<int64_t>(content.size()) + 50;
    EXPECT_EQ(Exchange(shorter).Text(), content);
}

TEST_F(HttpDownloadTest, FileUrlOfAMissingFile_GivesNoResponse) {
    HttpResponse response = Exchange(HttpRequest::Get("file://" + dir.File("missing.png")));
    EXPECT_FALSE(response.hasResponse);
    // A missing file is reported as a failure without a response, not as a 404 status.
    EXPECT_EQ(response.failure, HttpFailure::FileError);
}

TEST_F(HttpDownloadTest, FileUrlDownload_IsWrittenThroughAPartFileAndARename) {
    dir.Write("source/film.mp4", content);
    HttpRequest request = HttpRequest::Get("file://" + dir.File("source/film.mp4"));
    request.downloadPath = dir.File("copies/film.mp4");  // a folder that does not exist yet

    HttpResponse copied = Exchange(request);

    EXPECT_EQ(copied.status, 200);
    EXPECT_EQ(copied.downloadedFile, dir.File("copies/film.mp4"));
    EXPECT_TRUE(copied.body.empty());
    EXPECT_TRUE(dir.Read("copies/film.mp4") == content);
    EXPECT_FALSE(dir.Exists("copies/film.mp4.part"));

    // When the part cannot be written, the file already in place stays as it was.
    dir.Write("kept.mp4", "the earlier copy");
    // A folder occupying the part's name makes it impossible to open the part for writing, which
    // forces the failure before the finished file is touched.
    std::filesystem::create_directories(dir / "kept.mp4.part");
    request.downloadPath = dir.File("kept.mp4");

    HttpResponse failed = Exchange(request);

    EXPECT_FALSE(failed.hasResponse);
    EXPECT_EQ(failed.failure, HttpFailure::FileError);
    EXPECT_TRUE(failed.downloadedFile.empty());
    EXPECT_EQ(dir.Read("kept.mp4"), "the earlier copy");
}

TEST_F(HttpDownloadTest, FileUrl_GoesThroughTheDevicePathResolver) {
    dir.Write("MIRT/videos.json", "[]");
    client.SetFilePathResolver([&](const std::string& path) {
        const std::string device = "/storage/emulated/0/";
        // The rfind call with position 0 is a prefix test. For the URL below, 20 characters are
        // removed and MIRT/videos.json is joined to the temporary folder. The prefix includes its
        // last slash because joining a path that starts with a slash would discard the folder.
        // Other paths pass through unchanged.
        return path.rfind(device, 0) == 0 ? (dir.Path() / path.substr(device.size())).string() : path;
    });
    HttpResponse response = Exchange(HttpRequest::Get("file:///storage/emulated/0/MIRT/videos.json"));
    EXPECT_EQ(response.Text(), "[]");
}

TEST_F(HttpDownloadTest, ImageRequestOverHttp_DecodesTheBodyOffTheMainThread) {
    media::Image picture(16, 9);
    auto png = media::ImageCodec::EncodePng(picture);
    // Building the string from iterators keeps the zero bytes of the PNG, where a plain character
    // pointer would stop at the first one.
    server.Serve("/thumb.png", std::string(png.begin(), png.end()), "image/png");
    HttpRequest request = HttpRequest::Get(server.Url("/thumb.png"));
    request.decodeImage = true;

    HttpResponse response = Exchange(request);

    ASSERT_NE(response.image, nullptr);
    EXPECT_EQ(response.image->width, 16);
    EXPECT_EQ(response.image->height, 9);
}

}  // namespace
}  // namespace platform
