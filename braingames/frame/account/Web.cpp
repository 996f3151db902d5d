/*
 * Sends the account and score requests and carries their answers into settings, panels and score
 * records. Awake must run first, since it settles url and m_HostAccepted, on which Send depends.
 * Login, RegisterUser, ResetPassword, SendScore and GetHighScores go through Send, wait in
 * Exchange, and only then hand the answer to an Apply or Parse step. A successful login or
 * registration stores the token, which AddAuthorization reads back for the score requests. Message
 * texts are reached through WebManager and panels through WebPanelManager; when either instance is
 * null, that update is skipped.
 */
#include "braingames/frame/account/Web.h"

#include "app/AppConfig.h"
#include "app/utilities/HttpsOrigin.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/account/WebManager.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/UrlEncoding.h"

namespace tessel {
namespace {

using platform::json::Json;

constexpr const char* kServerError = "Server error! Please try again latter.";
constexpr const char* kIncorrectLogin = "email/Password is Incorrect. Please Log In Again..";
constexpr const char* kLoggedIn = "Successfully Logged In!";
constexpr const char* kResetLinkText = "We have e-mailed your password reset link. Check you email";
constexpr const char* kDefaultSingleSignOn = "https://auth.headset-platform.invalid/sso";

// The result refers either into `node` or to the shared null kNone, so `node` must outlive it. A
// node that is no object, or that lacks the name, gives null instead of failing, so callers can
// look up first and test afterwards.
const Json& Member(const Json& node, const char* name) {
    static const Json kNone;
    if (!node.is_object()) {
        return kNone;
    }
    auto found = node.find(name);
    return found == node.end() ? kNone : *found;
}

// The answer's body as JSON; null when it is not JSON.
Json ParseBody(const platform::HttpResponse& answer) {
    // Callers that go on through Member need no check of their own, since it answers null for a
    // null body.
    auto parsed = platform::json::Parse(answer.Text());
    return parsed ? std::move(*parsed) : Json();
}

// The score requests only log their errors.
bool ScoreAnswerArrived(const platform::HttpResponse& answer) {
    if (answer.IsError()) {
        platform::Log::Warning(answer.ErrorText());
        return false;
    }
    return true;
}

void SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void Web::Awake() {
    login = true;
    guest = false;
    std::string host = AppConfig::Current().GetString(kAccountHostKey, kDefaultAccountHost);
    std::string origin = CheckedHttpsOrigin(host);
    m_HostAccepted = !origin.empty();
    if (!m_HostAccepted) {
        platform::Log::Warning(std::string("Setting ") + kAccountHostKey +
                               " is not an https origin; no request goes to the account server");
        // url still takes a value here; what holds requests back is m_HostAccepted, which Send
        // tests.
        origin = host;
    }
    // Request names are appended to url directly, as in url + "login", with no separator added.
    url = origin + kBasePath;
}

void Web::Update() {
    if (platform::HeadsetRuntime::Current().GetKeyDown(platform::KeyCode::Space)) {
        StartRoutine(DeveloperProbe());
    }
}

// A null operation means the request was refused. Exchange turns that into a failed answer, so the
// request routines need no test of their own.
platform::HttpOperationPtr Web::Send(platform::HttpRequest request) {
    if (!m_HostAccepted) {
        platform::Log::Warning("The account server's host is not https; the request was not sent");
        return nullptr;
    }
    return platform::HttpClient::Current().Send(std::move(request));
}

// Presents the refusal as a connection failure, so it reaches the callers in the same form as any
// other answer.
platform::HttpResponse Web::RefusedAnswer() {
    platform::HttpResponse answer;
    answer.failure = platform::HttpFailure::CannotConnect;
    answer.failureText = "The account server's address is not https";
    return answer;
}

void Web::AddAuthorization(platform::HttpRequest& request) const {
    // The token is read anew for each request, so a login or logout takes effect from the next
    // one. Without a stored token the header is still set, with nothing after "Bearer ".
    std::string token = platform::ProtectedStore::Current().Get(kTokenKey).value_or("");
    request.SetHeader("Authorization", "Bearer " + token);
}

// Fills `answer` for the calling routine, which shares it by pointer and may read it only after
// co_await returns. The parameters are held by value, so both objects stay alive while the routine
// is suspended.
platform::Routine Web::Exchange(platform::HttpOperationPtr operation,
                                std::shared_ptr<platform::HttpResponse> answer) {
    if (!operation) {
        *answer = RefusedAnswer();
        co_return;
    }
    co_await platform::WaitForOperation(operation);
    *answer = operation->Response();
}

// The texts are taken by value because the routine can outlive the caller's strings; references
// could dangle after the first suspension.
platform::Routine Web::Login(std::string email, std::string password) {
    platform::Ref<Web> self(this);
    auto answer = std::make_shared<platform::HttpResponse>();
    auto operation =
        Send(platform::HttpRequest::PostForm(url + "login", {{"email", email}, {"password", password}}));
    co_await Exchange(operation, answer);
    // Tested only after the wait, because this object may have gone while the request was under
    // way. The answer has its own shared storage and does not depend on it.
    if (self) {
        ApplyLoginAnswer(*answer);
    }
}

void Web::ApplyLoginAnswer(const platform::HttpResponse& answer) {
    // Parsed before the error test because an error answer can also carry a JSON body, whose
    // "failure" list is read next.
    parsed = ParseBody(answer);
    if (answer.IsError()) {
        parsedArray = Member(parsed, "failure");
        // The order of the tests matters: element 0 is touched only once the node is known to be a
        // non-empty array. Only a first entry equal to kInvalidCredentials is shown as sent;
        // {"failure": ["other"]}, or a body that is not JSON, ends in kServerError.
        bool wrongCredentials = parsedArray.is_array() && !parsedArray.empty() &&
                                parsedArray[0].is_string() && parsedArray[0] == kInvalidCredentials;
        ShowMessage(wrongCredentials ? platform::json::Dump(parsedArray[0]) : std::string(kServerError));
        return;
    }
    parsedArray = Member(parsed, "success");
    if (parsedArray.is_null()) {
        ShowMessage(kIncorrectLogin);
    }
    user = ParseUser(parsedArray);
    // Only a positive id counts as a login. With 0 or less, the login flag, the panels and the
    // stored account stay as they were, though `user` has already been replaced.
    if (user.id <= 0) {
        return;
    }
    // The flag changes before the refresh, so OnWebPrefabClicked runs with the new state; logout
    // keeps the same order.
    login = true;
    RefreshPanels();
    HideKeyboard();
    if (WebManager* texts = WebManager::Instance(); texts && texts->userName) {
        texts->userName->SetText("Welcome " + user.name);
    }
    SetMessageText(kLoggedIn);
    StoreAccount(user.name, user.email, user.token);
}

platform::Routine Web::RegisterUser(std::string userName, std::string password, std::string email,
                                    std::string confirmation) {
    platform::Ref<Web> self(this);
    auto answer = std::make_shared<platform::HttpResponse>();
    auto operation = Send(platform::HttpRequest::PostForm(
        url + "register",
        {{"name", userName}, {"password", password}, {"email", email}, {"c_password", confirmation}}));
    co_await Exchange(operation, answer);
    if (self && ApplyRegisterAnswer(*answer)) {
        // Runs within this routine, with the e-mail and password just registered, so registering
        // ends in an ordinary login. A false result from ApplyRegisterAnswer skips it.
        co_await Login(email, password);
    }
}

// Returns true only when the server's message equals kUserCreated. An answer without a transport
// or HTTP error is therefore not enough to go on to Login.
bool Web::ApplyRegisterAnswer(const platform::HttpResponse& answer) {
    if (answer.IsError()) {
        registerSuccess = false;
        ShowMessage(answer.ErrorText());
        return false;
    }
    // The temporary body lives until the end of this full expression, so the reference from Member
    // stays valid while ParseRegister copies the values out. Do not split the line by keeping only
    // Member's result.
    register_ = ParseRegister(Member(ParseBody(answer), "success"));
    if (register_.message != kUserCreated) {
        return false;
    }
    registerSuccess = true;
    // The login that follows writes to the same message text, so a successful one replaces this.
    SetMessageText(register_.message + "\n And \n Logged in");
    HideKeyboard();
    StoreAccount(register_.name, register_.email, register_.token);
    return true;
}

platform::Routine Web::ResetPassword(std::string email) {
    platform::Ref<Web> self(this);
    auto answer = std::make_shared<platform::HttpResponse>();
    auto operation =
        Send(platform::HttpRequest::PostForm(url + "forgot-password?email=", {{"email", email}}));
    co_await Exchange(operation, answer);
    if (self) {
        ApplyResetAnswer(*answer);
    }
}

void Web::ApplyResetAnswer(const platform::HttpResponse& answer) {
    if (answer.IsError()) {
        ShowMessage(answer.ErrorText());
        return;
    }
    resetPass = ParseResetPassword(ParseBody(answer));
    // The message is optional: an absent one stops here, before the panels change, and the reset
    // page stays as it is.
    if (!resetPass.message) {
        platform::Log::Error("The password reset answer has no message");
        return;
    }
    // The known server message is swapped for kResetLinkText. Any other is kept and extended, so
    // "Done" becomes "Done check you email".
    SetMessageText(*resetPass.message == kResetLinkSent ? std::string(kResetLinkText)
                                                        : *resetPass.message + " check you email");
    platform::Log::Error("email sent");
    if (WebPanelManager* panels = WebPanelManager::Instance()) {
        SetShown(panels->messagePannel, true);
        SetShown(panels->keyboard, false);
        // Returns the user from the reset page to the login page, with the message panel open and
        // the keyboard closed.
        SetShown(panels->resetPanel, false);
        SetShown(panels->loginpanel, true);
    }
}

// The numbers travel as decimal form text: game 3, score 1200 and points 45 are posted as
// game_id=3, score=1200 and points=45.
platform::Routine Web::SendScore(int32_t gameId, int32_t score, int32_t points) {
    platform::Ref<Web> self(this);
    auto request = platform::HttpRequest::PostForm(url + "played", {{"game_id", std::to_string(gameId)},
                                                                    {"score", std::to_string(score)},
                                                                    {"points", std::to_string(points)}});
    // The header has to be added before the request is moved into Send.
    AddAuthorization(request);
    auto answer = std::make_shared<platform::HttpResponse>();
    auto operation = Send(std::move(request));
    co_await Exchange(operation, answer);
    // `self` is tested first, since the lines below write to members.
    if (!self || !ScoreAnswerArrived(*answer)) {
        co_return;
    }
    platform::Log::Info(answer->Text());
    scores = ParseScore(Member(ParseBody(*answer), "data"));
    platform::Log::Info("sent");
}

platform::Routine Web::GetHighScores(int32_t gameId) {
    platform::Ref<Web> self(this);
    // The id goes into the query, so game 7 asks for gamescores?game_id=7.
    auto request = platform::HttpRequest::Get(url + "gamescores?game_id=" + std::to_string(gameId));
    AddAuthorization(request);
    auto answer = std::make_shared<platform::HttpResponse>();
    auto operation = Send(std::move(request));
    co_await Exchange(operation, answer);
    if (!self || !ScoreAnswerArrived(*answer)) {
        co_return;
    }
    highscores = ParseHighScore(Member(ParseBody(*answer), "data"));
    // The same two values are kept in three places: the record, these members and, when Main has
    // one, its ScoreSender. Change them together.
    uHighScore = highscores.userHighScore;
    gHighScore = highscores.globalHighScore;
    if (Main* main = Main::Instance(); main && main->ScoreSender) {
        main->ScoreSender->userHighScore = highscores.userHighScore;
        main->ScoreSender->globalHighScore = highscores.globalHighScore;
    }
    // Reached only after an answer without an error; on failure this flag and the earlier scores
    // keep their values.
    UIManager::getScore = false;
}

void Web::logout() {
    login = false;
    guest = false;
    RefreshPanels();
    auto& store = platform::SettingsStore::Current();
    store.SetString(kEmailKey, "");
    store.Save();
    // With the token deleted, AddAuthorization finds none for later requests. The stored name
    // under kNameKey is not touched.
    platform::ProtectedStore::Current().Delete(kTokenKey);
}

platform::Routine Web::DeveloperProbe() {
    const AppConfig& config = AppConfig::Current();
    std::string page = config.GetString(kSingleSignOnKey, kDefaultSingleSignOn);
    // Encoding keeps each value a single query parameter: the ":" and "/" of url become %3A and
    // %2F, so they cannot be read as part of the outer address.
    std::string address =
        page + "?redirect_uri=" + platform::text::UrlEncoding::FormEncode(url + "login/oa") +
        "&org_id=" + platform::text::UrlEncoding::FormEncode(config.GetString(kOrganizationIdKey, "0"));
    // This request goes straight to HttpClient, because Send's check concerns the account host and
    // this page comes from another setting. It therefore needs its own check, made before anything
    // is sent; unlike the account host, a loopback address is also accepted.
    if (!IsHttpsOrLoopbackUrl(page)) {
        platform::Log::Warning(std::string("Setting ") + kSingleSignOnKey + " is not an https address");
        platform::Log::Error("Network error");
        co_return;
    }
    auto operation = platform::HttpClient::Current().Send(platform::HttpRequest::Get(address));
    co_await platform::WaitForOperation(operation);
    const platform::HttpResponse& answer = operation->Response();
    if (answer.IsError()) {
        platform::Log::Error("Network error");
        co_return;
    }
    Json body = ParseBody(answer);
    // Only containers have entries to log; a null body from a failed parse, or a bare number, ends
    // the probe here.
    if (!body.is_object() && !body.is_array()) {
        co_return;
    }
    for (const Json& element : body) {
        // Strings are logged as plain text without JSON quotes; other values are written out as
        // JSON.
        platform::Log::Error(element.is_string() ? element.get<std::string>()
                                                 : platform::json::Dump(element));
    }
}

// Opens the message panel as well as setting the text, while SetMessageText changes the text alone
// and leaves the panel as it is.
void Web::ShowMessage(const std::string& text) {
    if (WebPanelManager* panels = WebPanelManager::Instance()) {
        SetShown(panels->messagePannel, true);
    }
    SetMessageText(text);
}

void Web::SetMessageText(const std::string& text) {
    if (WebManager* texts = WebManager::Instance(); texts && texts->messageText) {
        texts->messageText->SetText(text);
    }
}

void Web::HideKeyboard() {
    if (WebPanelManager* panels = WebPanelManager::Instance()) {
        SetShown(panels->keyboard, false);
    }
}

void Web::RefreshPanels() {
    if (WebPanelManager* panels = WebPanelManager::Instance()) {
        panels->OnWebPrefabClicked();
    }
}

// Splits the account by sensitivity: name and e-mail go into ordinary settings, the token only
// into ProtectedStore. Settings are saved first, so they are kept even when storing the token
// fails, which is merely logged.
void Web::StoreAccount(const std::string& name, const std::string& email, const std::string& token) {
    auto& store = platform::SettingsStore::Current();
    store.SetString(kNameKey, name);
    store.SetString(kEmailKey, email);
    store.Save();
    if (!platform::ProtectedStore::Current().Set(kTokenKey, token)) {
        platform::Log::Warning("The account token could not be kept in protected storage");
    }
}

// The id read here decides in ApplyLoginAnswer whether the login counts. The log line carries the
// id and name but leaves out the e-mail and token.
braingames::User Web::ParseUser(const Json& node) {
    braingames::User parsedUser;
    platform::json::JsonReader reader(node);
    reader.Read("id", parsedUser.id);
    reader.Read("name", parsedUser.name);
    reader.Read("email", parsedUser.email);
    reader.Read("token", parsedUser.token);
    reader.Read("expires_at", parsedUser.expireTime);
    platform::Log::Info("User: " + std::to_string(parsedUser.id) + " " + parsedUser.name + " ");
    return parsedUser;
}

// Expects the node under "success", not the whole body. The token is read but kept out of the log.
Register Web::ParseRegister(const Json& node) {
    Register answer;
    platform::json::JsonReader reader(node);
    reader.Read("name", answer.name);
    reader.Read("message", answer.message);
    reader.Read("email", answer.email);
    reader.Read("token", answer.token);
    platform::Log::Info("Registered User : " + answer.name + " " + answer.email);
    return answer;
}

// Takes the whole body, because the reset message sits at its top level, whereas login and
// registration read from "success" and the scores from "data".
ResetPass Web::ParseResetPassword(const Json& node) {
    ResetPass answer;
    platform::json::JsonReader reader(node);
    reader.Read("message", answer.message);
    return answer;
}

namespace {

// Works for a record type with globalHighScore and userHighScore members, so the answers to
// sending and to fetching scores share one reading of the field names. A renamed JSON field needs
// changing only here.
template <typename Record>
Record ReadBestScores(const Json& node) {
    Record record;
    platform::json::JsonReader reader(node);
    reader.Read("global_best_score", record.globalHighScore);
    reader.Read("user_best_score", record.userHighScore);
    platform::Log::Info("Global Best Score : " + std::to_string(record.globalHighScore));
    platform::Log::Info("User Best Score : " + std::to_string(record.userHighScore));
    return record;
}

}  // namespace

Score Web::ParseScore(const Json& node) {
    return ReadBestScores<Score>(node);
}

HighScore Web::ParseHighScore(const Json& node) {
    return ReadBestScores<HighScore>(node);
}

Track Web::TrackPoints(const Json& node) {
    int32_t id = 0;
    int32_t cognitiveTotalPoints = 0;
    int32_t userTotalPoints = 0;
    platform::json::JsonReader reader(node);
    reader.Read("id", id);
    reader.Read("cognitiveTotalPoints", cognitiveTotalPoints);
    reader.Read("userTotalPoints", userTotalPoints);
    platform::Log::Info("Track: " + std::to_string(id) + " " + std::to_string(cognitiveTotalPoints) + " " +
                        std::to_string(userTotalPoints));
    // Both totals are int32_t, so swapping these arguments would still compile; keep the order id,
    // cognitive total, user total.
    return Track(id, cognitiveTotalPoints, userTotalPoints);
}

// The date stays the text the server sent and is not parsed: points 5 with selected_date
// "2020-01-02" gives DatePoints(5, "2020-01-02").
DatePoints Web::ParseDatePoints(const Json& node) {
    int32_t points = 0;
    std::string date;
    platform::json::JsonReader reader(node);
    reader.Read("points", points);
    reader.Read("selected_date", date);
    platform::Log::Info("Points = " + std::to_string(points) + "in " + date);
    return DatePoints(points, date);
}

}  // namespace tessel
