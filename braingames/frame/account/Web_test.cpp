/*
 * Drives the account client through HTTP exchanges with a loopback server and checks what each
 * answer leaves behind: the panel's texts and pages, the stored account and the requests the
 * server recorded. The fixture builds a scene of panel, client, score hand-off and Main whose host
 * setting points at that server. A test registers routes, starts a routine, usually through Run,
 * which steps the device until the routine ends, and then compares. Table tests start the device
 * and build the scene anew for every row, so each row begins with a freshly woken client.
 */
#include "braingames/frame/account/Web.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/AppConfig.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/account/WebManager.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;
using platform::testing::LogCapture;
using platform::testing::RecordedRequest;

constexpr const char* kBase = "/mirt/public/api/v1/";
// Distinctive enough that finding it in a log line can only mean the token was written there.
constexpr const char* kToken = "tok-7f3a9c-SECRET";
// This address and the password below hold characters that a form body must escape, so the bodies
// compared later prove the encoding: + becomes %2B, @ becomes %40, & becomes %26 and a space
// becomes +.
constexpr const char* kEmail = "ada+vr@example.com";
constexpr const char* kPassword = "p&ss w0rd";

std::string Path(const std::string& operation) {
    return std::string(kBase) + operation;
}

// The name is pasted into the JSON as it is, so it must hold no quote or backslash. LoginAnswer(8,
// "Fast") gives a success object with id 8 and name Fast; email and token are the same for every
// caller.
std::string LoginAnswer(int id, const std::string& name = "Ada") {
    return R"({"success":{"id":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","email":"ada+vr@example.com","token":")" + kToken + R"(","expires_at":"2027-01-01"}})";
}

// The account panel, the account client and the score hand-off of the brain-games scene, with the
// account server on loopback.
class WebTest : public testing::ScoreLayerFixture {
protected:
    // The server is a member and so already constructed here, which is why its address can be
    // configured.
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        BuildScene(server.BaseUrl());
    }

    // Tests call this again after StartDevice. It overwrites panels, texts, web and sender, so a
    // pointer copied from the earlier scene must not be used afterwards.
    void BuildScene(const std::string& host) {
        // Set before the client is added further down, so that it finds the host when it wakes.
        AppConfig::Current().Set(Web::kAccountHostKey, host);
        platform::Entity* panel = platform::Entity::Create("AccountPanel");
        panels = panel->AddComponent<WebPanelManager>();
        // Only these four pages exist in the test scene. The panel manager's other references stay
        // empty, and ShowPage skips them.
        for (auto [field, name] :
             {std::pair{&panels->loginpanel, "Login"}, std::pair{&panels->messagePannel, "Message"},
              std::pair{&panels->resetPanel, "Reset"}, std::pair{&panels->keyboard, "Keyboard"}}) {
            *field = platform::Entity::Create(name, panel);
        }
        // New pages are active, so these two are hidden to make a later showing visible. The reset
        // page and the keyboard stay active, so that tests can see them being hidden.
        panels->messagePannel->SetActive(false);
        panels->loginpanel->SetActive(false);
        texts = panel->AddComponent<WebManager>();
        texts->messageText =
            platform::Entity::Create("MessageText", panel)->AddComponent<platform::ui::Text>();
        texts->userName = platform::Entity::Create("UserName", panel)->AddComponent<platform::ui::Text>();
        // A marker that none of the client's messages equals: a test that still reads it knows
        // that nothing was written.
        texts->messageText->SetText("before");

        platform::Entity* holder = platform::Entity::Create("BrainGames");
        web = holder->AddComponent<Web>();
        sender = holder->AddComponent<ScoreSender>();
        holder->AddComponent<Main>();
        Step();
        // The panel's start showed the logged-in pages; these tests watch what the client shows.
        panels->messagePannel->SetActive(false);
        texts->userName->SetText("");
    }

    // Runs a routine of the client to its end (its request goes to the loopback server).
    void Run(platform::Routine routine) {
        auto handle = web->StartRoutine(std::move(routine));
        // A fatal assertion in a helper leaves only the helper. If the routine does not end in
        // time, the failure is recorded and the calling test goes on with its next line.
        ASSERT_TRUE(platform::testing::StepUntil(*device, [&] { return !handle.IsRunning(); }));
    }

    std::string Message() const { return texts->messageText->GetText(); }
    bool MessageShown() const { return panels->messagePannel->ActiveSelf(); }
    // The default "(none)" lets a test tell a key that was never stored from one that holds a
    // value.
    std::string Stored(const char* key) const {
        return platform::SettingsStore::Current().GetString(key, "(none)");
    }
    std::optional<std::string> StoredToken() const {
        return platform::ProtectedStore::Current().Get("token");
    }

    platform::testing::LoopbackServer server;
    WebPanelManager* panels = nullptr;
    WebManager* texts = nullptr;
    Web* web = nullptr;
    ScoreSender* sender = nullptr;
};

// A client that has just woken counts as logged in before any request is made. Tests that watch a
// sign-in therefore have to set login to false first.
TEST_F(WebTest, WakesLoggedInAsAGuestNeverIsAndAddressesTheBasePath) {
    EXPECT_TRUE(web->login);
    EXPECT_FALSE(web->guest);
    EXPECT_TRUE(web->HostAccepted());
    EXPECT_EQ(web->url, server.BaseUrl() + kBase);
}

TEST_F(WebTest, LoginSendsTheEncodedFormInOrder) {
    server.Route("POST", Path("login"), CannedAnswer{200, LoginAnswer(7), "application/json"});
    Run(web->Login(kEmail, kPassword));
    // Fatal on purpose: with no recorded request, taking element 0 below would read past the end.
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedRequest request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, Path("login"));
    EXPECT_EQ(request.body, "email=ada%2Bvr%40example.com&password=p%26ss+w0rd");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    // A login goes out without a bearer header, unlike the score requests tested further down.
    EXPECT_FALSE(request.Header("Authorization").has_value());
}

// Status and body decide together. A 200 signs in only with a success object whose id is not 0: id
// 7 does, id 0 leaves the panel untouched, and a body without a readable success object asks for
// another login. Among the failures, only "Invalid credentials" is shown as received, with its
// JSON quotes; other wording or an unreadable body gives the general server error.
TEST_F(WebTest, EveryKindOfLoginAnswerShowsItsTextAndOnlyARealUserSignsIn) {
    struct Case {
        const char* label;
        int status;
        std::string body;
        const char* message;  // the panel's text afterwards
        bool shown;           // the message panel was shown
        bool signedIn;
    };
    const Case cases[] = {
        {"id 7", 200, LoginAnswer(7), "Successfully Logged In!", true, true},
        {"id 0", 200, LoginAnswer(0), "before", false, false},
        {"no success", 200, R"({"user":{"id":7}})", "email/Password is Incorrect. Please Log In Again..",
         true, false},
        {"unreadable success", 200, "<html>oops</html>", "email/Password is Incorrect. Please Log In Again..",
         true, false},
        {"wrong password", 401, R"({"failure":["Invalid credentials"]})", "\"Invalid credentials\"", true,
         false},
        {"other failure", 403, R"({"failure":["Account locked"]})", "Server error! Please try again latter.",
         true, false},
        {"unreadable failure", 500, "Internal error", "Server error! Please try again latter.", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StartDevice();
        BuildScene(server.BaseUrl());
        // The client wakes with login true, so without this line the rows that must not sign in
        // would fail.
        web->login = false;
        server.Route("POST", Path("login"), CannedAnswer{c.status, c.body, "application/json"});
        Run(web->Login(kEmail, kPassword));
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(MessageShown(), c.shown);
        EXPECT_EQ(web->login, c.signedIn);
        // The keyboard starts active and is hidden only by a successful sign-in.
        EXPECT_EQ(panels->keyboard->ActiveSelf(), !c.signedIn);
        EXPECT_EQ(texts->userName->GetText(), c.signedIn ? "Welcome Ada" : "");
        EXPECT_EQ(Stored("name"), c.signedIn ? "Ada" : "(none)");
        EXPECT_EQ(Stored("email"), c.signedIn ? kEmail : "(none)");
        EXPECT_EQ(StoredToken(), c.signedIn ? std::optional<std::string>(kToken) : std::nullopt);
        // A signed-in row stores an account, and the next row expects "(none)" and no token, so
        // both stores are emptied between rows.
        platform::SettingsStore::Current().DeleteAll();
        platform::ProtectedStore::Current().DeleteAll();
    }
}

TEST_F(WebTest, ARefusedConnectionIsAServerError) {
    std::string closed;
    {
        // The address is read while this server lives and used after the block has destroyed it,
        // so nothing listens there any more. The host itself is acceptable, plain http to this
        // machine, so the error comes from the connection and not from the host check.
        platform::testing::LoopbackServer gone;
        closed = gone.BaseUrl();
    }
    StartDevice();
    BuildScene(closed);
    Run(web->Login(kEmail, kPassword));
    EXPECT_EQ(Message(), "Server error! Please try again latter.");
    EXPECT_TRUE(MessageShown());
}

TEST_F(WebTest, AHostThatIsNotHttpsIsRefusedAndNoRequestIsSent) {
    // Each host breaks the rule in its own way: plain http to another machine, a scheme other than
    // http or https, and no scheme at all.
    for (const char* host : {"http://accounts.example.com", "ftp://127.0.0.1", "accounts.example.com"}) {
        SCOPED_TRACE(host);
        StartDevice();
        // Capturing starts before the scene is built, because the line about the setting is logged
        // while the client wakes.
        LogCapture log;
        BuildScene(host);
        EXPECT_FALSE(web->HostAccepted());
        EXPECT_TRUE(log.ContainsPrefix("Setting brainGames.accountHost is not an https origin"));
        Run(web->Login(kEmail, kPassword));
        EXPECT_EQ(Message(), "Server error! Please try again latter.");
        Run(web->RegisterUser("Ada", kPassword, kEmail, kPassword));
        // The same refusal reads differently per form: login replaces it with its general server
        // error, while registration shows the transport error's own text.
        EXPECT_EQ(Message(), "The account server's address is not https");
        EXPECT_TRUE(log.Contains("The account server's host is not https; the request was not sent"));
    }
    // Counted once after the loop, so it covers the login and the registration of all three hosts.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebTest, TwoLoginsAtOnceApplyTheirAnswersInArrivalOrder) {
    server.Route("POST", Path("login"), [](const RecordedRequest& request) {
        // The email is the form's first field, so the address selects the answer: the slow one
        // gets id 7 after a delay of 0.4, the fast one id 8 at once.
        bool slow = request.formFields.at(0).second == "slow@example.com";
        return CannedAnswer{
            200, LoginAnswer(slow ? 7 : 8, slow ? "Slow" : "Fast"), "application/json", {}, slow ? 0.4 : 0.0};
    });
    auto first = web->StartRoutine(web->Login("slow@example.com", "a"));
    auto second = web->StartRoutine(web->Login("fast@example.com", "b"));
    ASSERT_TRUE(
        platform::testing::StepUntil(*device, [&] { return !first.IsRunning() && !second.IsRunning(); }));
    // The slow login was started first but answered last, so it overwrites what the fast one had
    // set, both in memory and in the settings. The last answer wins, not the last request.
    EXPECT_EQ(web->user.name, "Slow");
    EXPECT_EQ(Stored("name"), "Slow");
}

// One RegisterUser call makes two requests: the registration and then, by itself, a login with the
// same email and password. Both routes must exist beforehand, and the routine ends only after the
// sign-in has been answered, so one Run covers both.
TEST_F(WebTest, RegistrationWithTheExpectedMessageStoresTheAccountAndSignsInWithTheSameCredentials) {
    server.Route(
        "POST", Path("register"),
        CannedAnswer{200,
                     std::string(R"({"success":{"name":"Ada","email":"ada+vr@example.com","token":")") +
                         kToken + R"(","message":"Successfully created user!"}})",
                     "application/json"});
    server.Route("POST", Path("login"), CannedAnswer{200, LoginAnswer(7), "application/json"});
    LogCapture log;
    Run(web->RegisterUser("Ada", kPassword, kEmail, "p&ss w0rd"));
    ASSERT_EQ(server.RequestCount(), 2u);
    const auto requests = server.Requests();
    // The fields go out as name, password, email and confirmation, the last under the key
    // c_password. The comparison is of the whole text, so a changed order fails too.
    EXPECT_EQ(requests[0].body,
              "name=Ada&password=p%26ss+w0rd&email=ada%2Bvr%40example.com&c_password=p%26ss+w0rd");
    EXPECT_EQ(requests[1].path, Path("login"));
    EXPECT_EQ(requests[1].body, "email=ada%2Bvr%40example.com&password=p%26ss+w0rd");
    EXPECT_TRUE(web->registerSuccess);
    EXPECT_TRUE(log.Contains("Registered User : Ada ada+vr@example.com"));
    EXPECT_EQ(Message(), "Successfully Logged In!") << "the sign-in that follows writes last";
    EXPECT_EQ(StoredToken(), kToken);
}

// A 200 is not enough for an account to be stored: the message must be the expected one. "User
// exists" stores nothing, shows nothing and leaves registerSuccess as it was, whereas a 500 clears
// the flag and shows the status line.
TEST_F(WebTest, RegistrationMessagesAndErrors) {
    struct Case {
        int status;
        std::string body;
        bool stored;          // the account was stored and a sign-in followed
        bool successAfter;    // registerSuccess afterwards (true before)
        const char* message;  // the panel's text (checked when nothing signs in afterwards)
    };
    const Case cases[] = {
        {200,
         R"({"success":{"name":"Ada","email":"a@b.c","token":"t","message":"Successfully created user!"}})",
         true, true, nullptr},
        {200, R"({"success":{"name":"Ada","email":"a@b.c","token":"t","message":"User exists"}})", false,
         true, "before"},
        {500, "{}", false, false, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        StartDevice();
        // The server outlives the rows, so its record is emptied to let the login requests be
        // counted per row.
        server.ClearRequests();
        BuildScene(server.BaseUrl());
        // Starts true so that a row can tell a cleared flag from an untouched one.
        web->registerSuccess = true;
        server.Route("POST", Path("register"), CannedAnswer{c.status, c.body, "application/json"});
        // The sign-in is made to fail, so a stored name in the first row can only come from the
        // registration answer.
        server.Route("POST", Path("login"), CannedAnswer{500, "{}", "application/json"});
        Run(web->RegisterUser("Ada", "pw", "a@b.c", "pw"));
        EXPECT_EQ(web->registerSuccess, c.successAfter);
        EXPECT_EQ(Stored("name"), c.stored ? "Ada" : "(none)");
        EXPECT_EQ(server.RequestsTo(Path("login")).size(), c.stored ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(Message(), c.message);
            EXPECT_EQ(MessageShown(), c.status != 200);
        }
        platform::SettingsStore::Current().DeleteAll();
        platform::ProtectedStore::Current().DeleteAll();
    }
}

TEST_F(WebTest, RegistrationTextBeforeTheSignInAnswers) {
    server.Route(
        "POST", Path("register"),
        CannedAnswer{
            200,
            R"({"success":{"name":"Ada","email":"a@b.c","token":"t","message":"Successfully created user!"}})",
            "application/json"});
    // The delay of 0.5 holds the sign-in open long enough to read the registration's own text,
    // which the sign-in's answer would otherwise replace.
    server.Route("POST", Path("login"), CannedAnswer{200, "{}", "application/json", {}, 0.5});
    auto routine = web->StartRoutine(web->RegisterUser("Ada", "pw", "a@b.c", "pw"));
    // The arrival of the login request is the signal to look: by then the registration's answer
    // has been applied.
    ASSERT_TRUE(
        platform::testing::StepUntil(*device, [&] { return server.RequestsTo(Path("login")).size() == 1; }));
    EXPECT_EQ(Message(), "Successfully created user!\n And \n Logged in");
    EXPECT_FALSE(panels->keyboard->ActiveSelf());
    // Lets the delayed sign-in finish before the fixture is taken down.
    ASSERT_TRUE(platform::testing::StepUntil(*device, [&] { return !routine.IsRunning(); }));
}

// The known message is replaced by a fixed text, and any other message gets " check you email"
// appended, so "Reset link queued" becomes "Reset link queued check you email". Without a message
// the panel keeps its pages and only a log line tells of it.
TEST_F(WebTest, PasswordResetSendsTheAddressInTheBodyAndShowsTheLoginPageAgain) {
    struct Case {
        std::string body;
        const char* message;  // none: nothing shown
    };
    const Case cases[] = {
        {R"({"message":"We have e-mailed your password reset link!"})",
         "We have e-mailed your password reset link. Check you email"},
        {R"({"message":"Reset link queued"})", "Reset link queued check you email"},
        {R"({"status":"ok"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        StartDevice();
        server.ClearRequests();
        BuildScene(server.BaseUrl());
        server.Route("POST", Path("forgot-password"), CannedAnswer{200, c.body, "application/json"});
        LogCapture log;
        Run(web->ResetPassword(kEmail));
        ASSERT_EQ(server.RequestCount(), 1u);
        const RecordedRequest request = server.Requests()[0];
        EXPECT_EQ(request.query.count("email"), 1u);
        EXPECT_EQ(request.query.find("email")->second, "");
        // The address itself is expected here, in the encoded body; the query only has to carry
        // the parameter's name.
        EXPECT_EQ(request.body, "email=ada%2Bvr%40example.com");
        EXPECT_EQ(Message(), c.message ? c.message : "before");
        EXPECT_EQ(MessageShown(), c.message != nullptr);
        EXPECT_EQ(panels->loginpanel->ActiveSelf(), c.message != nullptr);
        // The reset page starts active, so it is still shown after an answer without a message.
        EXPECT_EQ(panels->resetPanel->ActiveSelf(), c.message == nullptr);
        EXPECT_EQ(log.Contains("email sent"), c.message != nullptr);
        EXPECT_EQ(log.Contains("The password reset answer has no message"), c.message == nullptr);
    }
}

TEST_F(WebTest, ScoreRequestsCarryTheStoredTokenAndTheBestScoresReachTheHandOff) {
    // No login runs in this test. The token is placed in protected storage directly, which shows
    // that the score requests take it from there.
    platform::ProtectedStore::Current().Set("token", kToken);
    // Both routes give the same body, so any difference in effect comes from which request was
    // made and not from its answer.
    const std::string best = R"({"data":{"global_best_score":950,"user_best_score":410}})";
    server.Route("POST", Path("played"), CannedAnswer{200, best, "application/json"});
    server.Route("GET", Path("gamescores"), CannedAnswer{200, best, "application/json"});
    LogCapture log;
    Run(web->SendScore(26, 42, 3));
    EXPECT_EQ(web->scores.globalHighScore, 950);
    EXPECT_EQ(web->scores.userHighScore, 410);
    EXPECT_TRUE(log.Contains("Global Best Score : 950"));
    EXPECT_TRUE(log.Contains("sent"));
    EXPECT_EQ(sender->userHighScore, 0) << "a score post leaves the hand-off alone";

    // Set to true so that the query's effect on it is visible: a successful answer clears the
    // flag.
    UIManager::getScore = true;
    Run(web->GetHighScores(26));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "game_id=26&score=42&points=3");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].query.find("game_id")->second, "26");
    for (const auto& request : requests) {
        EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    }
    EXPECT_EQ(web->uHighScore, 410);
    EXPECT_EQ(web->gHighScore, 950);
    EXPECT_EQ(sender->userHighScore, 410);
    EXPECT_EQ(sender->globalHighScore, 950);
    EXPECT_FALSE(*UIManager::getScore);

    // After a failed query the flag stays true and the earlier best scores remain: uHighScore is
    // still 410 from the answer before.
    server.Route("GET", Path("gamescores"), CannedAnswer{401, "{}", "application/json"});
    UIManager::getScore = true;
    Run(web->GetHighScores(26));
    EXPECT_TRUE(log.Contains("HTTP/1.1 401 Unauthorized"));
    EXPECT_TRUE(*UIManager::getScore);
    EXPECT_EQ(web->uHighScore, 410);
}

TEST_F(WebTest, MissingNumbersReadZeroAndTheUnusedParsersLogTheirLines) {
    LogCapture log;
    // An empty object stands for an answer in which every number is missing.
    HighScore none = web->ParseHighScore(platform::json::Json::object());
    EXPECT_EQ(none.globalHighScore, 0);
    EXPECT_EQ(none.userHighScore, 0);
    // The object has no rank, so userRank must read 0 while the numbers that are present are taken
    // over.
    Track track = web->TrackPoints(
        *platform::json::Parse(R"({"id":4,"cognitiveTotalPoints":500,"userTotalPoints":12})"));
    EXPECT_EQ(track.cognitiveTotalPoints, 500);
    EXPECT_EQ(track.userRank, 0);
    DatePoints day =
        web->ParseDatePoints(*platform::json::Parse(R"({"points":9,"selected_date":"2026-07-01"})"));
    EXPECT_EQ(day.latestPoints, 9);
    EXPECT_TRUE(log.Contains("Track: 4 500 12"));
    EXPECT_TRUE(log.Contains("Points = 9in 2026-07-01"));
}

TEST_F(WebTest, LogoutForgetsTheEmailAndTokenButKeepsTheName) {
    server.Route("POST", Path("login"), CannedAnswer{200, LoginAnswer(7), "application/json"});
    Run(web->Login(kEmail, kPassword));
    // Set by hand because a login does not make the client a guest; otherwise the check that
    // logout clears the flag would prove nothing.
    web->guest = true;
    web->logout();
    EXPECT_FALSE(web->login);
    EXPECT_FALSE(web->guest);
    EXPECT_EQ(Stored("email"), "");
    EXPECT_EQ(Stored("name"), "Ada");
    EXPECT_FALSE(StoredToken().has_value());
}

TEST_F(WebTest, TheTokenAppearsInNoLogLine) {
    LogCapture log;
    server.Route("POST", Path("register"),
                 CannedAnswer{200,
                              std::string(R"({"success":{"name":"Ada","email":"a@b.c","token":")") + kToken +
                                  R"(","message":"Successfully created user!"}})",
                              "application/json"});
    server.Route("POST", Path("login"), CannedAnswer{200, LoginAnswer(7), "application/json"});
    server.Route("POST", Path("played"), CannedAnswer{200, R"({"data":{}})", "application/json"});
    // The failing query adds an error path, so the search below covers lines from a registration,
    // its sign-in, a score post and a failed request.
    server.Route("GET", Path("gamescores"), CannedAnswer{500, "{}", "application/json"});
    Run(web->RegisterUser("Ada", kPassword, "a@b.c", kPassword));
    Run(web->SendScore(1, 2, 3));
    Run(web->GetHighScores(1));
    // Without this the loop would pass on an empty log, having checked nothing.
    ASSERT_FALSE(log.Texts().empty());
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
}

TEST_F(WebTest, TheSpaceBarProbesTheSingleSignOnPageAndLogsItsElements) {
    // Both settings are written after the client has woken, so the probe has to read them when it
    // runs.
    AppConfig::Current().Set(Web::kSingleSignOnKey, server.Url("/sso"));
    AppConfig::Current().Set(Web::kOrganizationIdKey, "4711");
    server.Route("GET", "/sso", CannedAnswer{200, R"({"state":"ready","users":2})", "application/json"});
    LogCapture log;
    platform::HeadsetRuntime::Current().PressKey(platform::KeyCode::Space, 1);
    // The client starts the probe itself on the key press, so there is no handle to wait for. The
    // logged value of the answer's "state" element marks its end instead.
    ASSERT_TRUE(platform::testing::StepUntil(*device, [&] { return log.Contains("ready"); }));
    EXPECT_TRUE(log.Contains("2"));
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedRequest request = server.Requests()[0];
    EXPECT_EQ(request.query.find("org_id")->second, "4711");
    // The return address is built on the account server's base path, not on the single-sign-on
    // page's own address.
    EXPECT_EQ(request.query.find("redirect_uri")->second, server.BaseUrl() + kBase + "login/oa");
    EXPECT_TRUE(web->login) << "the probe changes no state";

    server.Route("GET", "/sso", CannedAnswer{503, "", "text/plain"});
    platform::HeadsetRuntime::Current().PressKey(platform::KeyCode::Space, 1);
    // The capture still holds the first probe's lines, so the wait is for a text that only the
    // failed probe adds.
    ASSERT_TRUE(platform::testing::StepUntil(*device, [&] { return log.Contains("Network error"); }));
}

}  // namespace
}  // namespace tessel
