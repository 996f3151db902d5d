/*
 * Runs the training backend on its loopback port and talks to it over real HTTP, so that routing,
 * token checks, form checks and JSON answers are tested together. A test builds its own backend
 * and a Caller, fetches a token from the token endpoint and passes it as the bearer of later
 * requests. The backend keeps users, tokens, sessions and pending faults between requests, so the
 * order of calls within a test matters: ids, counts and refusals follow from the requests before
 * them. Expectations are mostly on the status code, and on single JSON fields where the status
 * alone would not show the effect.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include "platform/json/Json.h"
#include "platform/text/UrlEncoding.h"
#include "tools/trainingbackend/TrainingBackend.h"
#include "training/platform/backend/ServerRequestsConstants.h"

namespace tessel::trainingbackend {
namespace {

using Constants = Mindloft::REST::ServerRequestsConstants;
using platform::json::Json;

// Signs in by email and password. Language 1 is "en-US", so a later change to language 2 is
// visible in the answer.
const Account kAnn{"ann@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};

// A plain HTTP client of the backend, independent of the programme's own client.
class Caller {
public:
    // The five-second read limit turns a request that is never answered into a failed result
    // instead of a test that blocks.
    explicit Caller(const TrainingBackend& backend) : m_Client(backend.BaseUrl()) {
        m_Client.set_read_timeout(5, 0);
    }

    // An empty bearer sends no Authorization header at all, which is how the tests make an
    // anonymous request. With put set the request is still a POST on the wire; only the override
    // header marks it as an update.
    httplib::Result Post(const std::string& path, const platform::text::FormFields& form,
                         const std::string& bearer = "", bool put = false) {
        httplib::Headers headers;
        if (!bearer.empty()) {
            headers.emplace("Authorization", "Bearer " + bearer);
        }
        if (put) {
            headers.emplace("X-HTTP-Method-Override", "PUT");
        }
        return m_Client.Post(path, headers, platform::text::UrlEncoding::FormBody(form),
                             "application/x-www-form-urlencoded");
    }
    httplib::Result Get(const std::string& path, const std::string& bearer = "") {
        httplib::Headers headers;
        if (!bearer.empty()) {
            headers.emplace("Authorization", "Bearer " + bearer);
        }
        return m_Client.Get(path, headers);
    }
    // Lets a test change the timeouts of the same client that Get and Post use.
    httplib::Client& Raw() { return m_Client; }

    // Returns an empty string when the grant fails. Post and Get then send no bearer, so a failed
    // grant shows up later as a 401.
    std::string ClientToken() {
        auto answer = Post(Constants::OAUTH_TOKEN, {{"grant_type", "client_credentials"},
                                                    {"client_id", "2"},
                                                    {"client_secret", Constants::kDefaultClientSecret2},
                                                    {"scope", "*"}});
        return answer && answer->status == 200 ? Json::parse(answer->body).value("access_token", "") : "";
    }
    // Returns the whole token answer, because the refresh test needs the refresh token as well as
    // the access token. A refused grant or a lost connection gives a null Json.
    Json UserTokens(const std::string& email, const std::string& password) {
        auto answer = Post(Constants::OAUTH_TOKEN, {{"grant_type", "password"},
                                                    {"client_id", "1"},
                                                    {"client_secret", Constants::kDefaultClientSecret1},
                                                    {"username", email},
                                                    {"password", password},
                                                    {"scope", "*"}});
        return answer && answer->status == 200 ? Json::parse(answer->body) : Json();
    }

private:
    httplib::Client m_Client;
};

// No answer at all becomes -1, which equals no HTTP status, so a broken connection fails the
// comparison instead of dereferencing an empty result.
int Status(const httplib::Result& result) {
    return result ? result->status : -1;
}

TEST(TrainingBackendTest, GrantsNeedTheirClientAndRefreshTokensWorkOnce) {
    TrainingBackend backend;
    backend.AddUser(kAnn);
    Caller caller(backend);
    // A secret cut to its first 40 characters must be refused, which shows that a matching
    // beginning is not enough.
    const std::string trimmed = std::string(Constants::kDefaultClientSecret2).substr(0, 40);
    EXPECT_EQ(Status(caller.Post("/oauth/token", {{"grant_type", "client_credentials"},
                                                  {"client_id", "2"},
                                                  {"client_secret", trimmed},
                                                  {"scope", "*"}})),
              401);
    EXPECT_FALSE(caller.ClientToken().empty());
    // A wrong password and an unknown user are refused alike; in each request only one of the two
    // values is wrong.
    EXPECT_TRUE(caller.UserTokens(kAnn.email, "wrong").is_null());
    EXPECT_TRUE(caller.UserTokens("nobody@example.org", kAnn.password).is_null());

    Json first = caller.UserTokens(kAnn.email, kAnn.password);
    ASSERT_TRUE(first.is_object());
    // Sends the same refresh form each time and varies only the token, so the 200 and the later
    // 401 can differ only through the state of that token.
    auto refresh = [&](const std::string& token) {
        return caller.Post("/oauth/token", {{"grant_type", "refresh_token"},
                                            {"client_id", "1"},
                                            {"client_secret", Constants::kDefaultClientSecret1},
                                            {"refresh_token", token},
                                            {"scope", "*"}});
    };
    auto renewed = refresh(first["refresh_token"]);
    ASSERT_EQ(Status(renewed), 200);
    Json second = Json::parse(renewed->body);
    EXPECT_EQ(Status(refresh(first["refresh_token"])), 401);  // used up
    // Renewing also ends the access token issued with the old refresh token, although nothing else
    // has revoked it. Only the second pair still signs the user in.
    EXPECT_EQ(Status(caller.Get("/api/users/me", first["access_token"])), 401);
    EXPECT_EQ(Status(caller.Get("/api/users/me", second["access_token"])), 200);
}

TEST(TrainingBackendTest, RoutesTakeOnlyTheTokenOfTheirGrant) {
    TrainingBackend backend;
    backend.AddUser(kAnn);
    Caller caller(backend);
    std::string client = caller.ClientToken();
    std::string user = caller.UserTokens(kAnn.email, kAnn.password)["access_token"];
    struct Case {
        std::string path;
        std::string bearer;
        int status;
    };
    // Both tokens are live, so a 401 with the other one comes from the grant of the route, not
    // from an unknown token. Game 9 lies outside ids 1 to 5 and gives 404 once the user is
    // accepted, while the image answers without a token.
    const Case cases[] = {
        {"/api/languages", client, 200}, {"/api/languages", user, 401},  {"/api/languages", "", 401},
        {"/api/users/me", user, 200},    {"/api/users/me", client, 401}, {"/api/games/3", "", 401},
        {"/api/games/3", user, 200},     {"/api/games/9", user, 404},    {"/images/game_3.png", "", 200},
    };
    for (const Case& c : cases) {
        // Names the kind of token in a failure message, since the token itself would tell the
        // reader nothing.
        SCOPED_TRACE(c.path + " with " +
                     (c.bearer == client ? "client"
                      : c.bearer == user ? "user"
                                         : "no") +
                     " token");
        EXPECT_EQ(Status(caller.Get(c.path, c.bearer)), c.status);
    }
    // A PUT comes as a POST that says so.
    EXPECT_EQ(Status(caller.Post("/api/users/me", {{"language_id", "2"}}, user)), 405);
    // Form, path and token are the same as in the refused request, so the override header alone
    // turns 405 into 200.
    auto put = caller.Post("/api/users/me", {{"language_id", "2"}}, user, true);
    ASSERT_EQ(Status(put), 200);
    EXPECT_EQ(Json::parse(put->body)["data"]["language"]["locale"], "zh-CN");
}

TEST(TrainingBackendTest, RegistrationMoodsSessionsAndImages) {
    TrainingBackend backend;
    int32_t ann = backend.AddUser(kAnn);
    // Fixes the clock at 2026-01-01 00:00:00 UTC, so the time stamp of the mood below can be
    // compared exactly.
    backend.SetNow(1767225600);
    Caller caller(backend);
    std::string client = caller.ClientToken();
    // The order of the fields matters here: the lines below change them by index, with 2 the
    // email, 3 the username and 6 the password confirmation.
    platform::text::FormFields registration = {{"first_name", "Ann"},          {"last_name", "Again"},
                                               {"email", kAnn.email},          {"username", kAnn.email},
                                               {"dob", "1950-06-15"},          {"password", "x"},
                                               {"password_confirmation", "x"}, {"gender_id", "1"},
                                               {"education_id", "1"},          {"profession_id", "1"}};
    EXPECT_EQ(Status(caller.Post("/api/users", registration, client)), 409);
    registration[2].second = registration[3].second = "new@example.org";
    EXPECT_EQ(Status(caller.Post("/api/users", registration, client)), 201);
    // A fresh address rules out the 409 for a known email, leaving the password pair "x" and "y"
    // as the only reason for the 400.
    registration[2].second = registration[3].second = "other@example.org";
    registration[6].second = "y";
    EXPECT_EQ(Status(caller.Post("/api/users", registration, client)), 400);

    std::string user = caller.UserTokens(kAnn.email, kAnn.password)["access_token"];
    auto mood = caller.Post("/api/moods", {{"slept_hour", "7"}, {"type_id", "4"}}, user);
    ASSERT_EQ(Status(mood), 201);
    EXPECT_EQ(Json::parse(mood->body)["data"]["created_at"], 1767225600);

    platform::text::FormFields start = {
        {"version", "1.0.0b"}, {"start_level", "1"}, {"end_level", "1"}, {"status_id", "1"}};
    // Differs from the accepted form only in its levels, so the 400 shows that level 0 is refused.
    // The refused request uses up no session id: the first accepted session is still number 1.
    platform::text::FormFields fromZero = {
        {"version", "1.0.0b"}, {"start_level", "0"}, {"end_level", "0"}, {"status_id", "1"}};
    EXPECT_EQ(Status(caller.Post("/api/games/3/sessions", fromZero, user)), 400);
    ASSERT_EQ(Status(caller.Post("/api/games/3/sessions", start, user)), 201);
    // Moves the clock on by 100 seconds, so the two sessions are not stamped with the same time.
    backend.SetNow(1767225700);
    ASSERT_EQ(Status(caller.Post("/api/games/3/sessions", start, user)), 201);
    EXPECT_EQ(
        Status(caller.Post("/api/games/3/sessions/1", {{"score", "5"}, {"status_id", "2"}}, user, true)), 400)
        << "an end without its level";
    // Without the moment this is the form that is accepted next, so the refusal can only come from
    // the moment. Both refused requests leave session 1 open to be closed properly.
    EXPECT_EQ(Status(caller.Post("/api/games/3/sessions/1",
                                 {{"score", "5"},
                                  {"status_id", "2"},
                                  {"level", "2"},
                                  {"end_level", "2"},
                                  {"moments[0][key]", "1"},
                                  {"moments[0][happened_at]", "2026-01-01 25:00:00"}},
                                 user, true)),
              400)
        << "a moment time with hour 25";
    EXPECT_EQ(Status(caller.Post("/api/games/3/sessions/1",
                                 {{"score", "5"}, {"status_id", "2"}, {"level", "2"}, {"end_level", "2"}},
                                 user, true)),
              200);
    // Session 2 exists but was started under game 3, so asking for it under game 2 must not find
    // it.
    EXPECT_EQ(
        Status(caller.Post("/api/games/2/sessions/2", {{"score", "0"}, {"status_id", "3"}}, user, true)), 404)
        << "a session of another game";
    auto detail = caller.Get("/api/games/3", user);
    ASSERT_EQ(Status(detail), 200);
    Json meta = Json::parse(detail->body)["meta"];
    ASSERT_EQ(meta["sessions"].size(), 2u);
    EXPECT_EQ(meta["sessions"][0]["id"], 2);  // newest first
    // The score of 5 and the level of 2 both come from closing session 1. Session 2 is newer but
    // still open and was started at level 1, so it must not hide them.
    EXPECT_EQ(meta["highscore"], 5);
    EXPECT_EQ(meta["level"]["level"], 2);
    EXPECT_EQ(backend.Sessions(ann).size(), 2u);

    std::string image = Json::parse(detail->body)["data"]["image"];
    EXPECT_EQ(image, backend.BaseUrl() + "/images/game_3.png");
    auto png = caller.Get("/images/game_3.png");
    ASSERT_EQ(Status(png), 200);
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1.
    EXPECT_EQ(png->body.substr(1, 3), "PNG");
    // One past the last game id, 5.
    EXPECT_EQ(Status(caller.Get("/images/game_6.png")), 404);

    auto wod = caller.Get("/api/wods/latest", user);
    ASSERT_EQ(Status(wod), 200);
    Json relations = Json::parse(wod->body)["data"]["relations"];
    // Two games with the video between them, which puts the video at index 1.
    ASSERT_EQ(relations.size(), 3u);
    EXPECT_EQ(relations[1]["relationable_type"], "Video");
    // The same request gives 404 before a tutorial is recorded and 200 after, so the empty POST in
    // between is what creates the record.
    EXPECT_EQ(Status(caller.Get("/api/games/3/tutorials/latest", user)), 404);
    EXPECT_EQ(Status(caller.Post("/api/games/3/tutorials", {}, user)), 201);
    EXPECT_EQ(Status(caller.Get("/api/games/3/tutorials/latest", user)), 200);
}

TEST(TrainingBackendTest, FaultsOnDemandAnswerTheNextRequestsOfAPath) {
    TrainingBackend backend;
    Caller caller(backend);
    // Fetched before any fault is set. Reference lists take the client token, so no user has to be
    // added.
    std::string client = caller.ClientToken();
    // The count belongs to the exact path: 503, then an untouched request to another path, then
    // the second 503, and the third request to the path gets 200.
    backend.FailNext("/api/languages", 2, 503);
    EXPECT_EQ(Status(caller.Get("/api/languages", client)), 503);
    EXPECT_EQ(Status(caller.Get("/api/genders", client)), 200);  // another path
    EXPECT_EQ(Status(caller.Get("/api/languages", client)), 503);
    EXPECT_EQ(Status(caller.Get("/api/languages", client)), 200);

    backend.DelayNext("/api/genders", 1, 0.3);
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Status(caller.Get("/api/genders", client)), 200);
    // Asks for 250 ms although the delay is 300 ms, which leaves some room for timing.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));

    backend.HangNext("/api/professions", 1);
    // The second argument is in microseconds, so the client gives up after 0.3 seconds instead of
    // five. The longer limit is restored before the last request.
    caller.Raw().set_read_timeout(0, 300'000);
    EXPECT_FALSE(caller.Get("/api/professions", client));
    caller.Raw().set_read_timeout(5, 0);
    // The hung request used up the count of 1 even though its caller gave up, so the path answers
    // normally again.
    EXPECT_EQ(Status(caller.Get("/api/professions", client)), 200);
}

}  // namespace
}  // namespace tessel::trainingbackend
