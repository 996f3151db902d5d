#include "tools/trainingbackend/TrainingBackend.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "platform/crypto/SecureRandom.h"
#include "platform/media/ImageCodec.h"
#include "platform/text/NumberParse.h"
#include "training/platform/backend/ServerRequestsConstants.h"

namespace tessel::trainingbackend {
namespace {

using platform::json::Json;
using Constants = Mindloft::REST::ServerRequestsConstants;

constexpr const char* kImagePathPrefix = "/images/game_";
constexpr int32_t kGameCount = 5;
constexpr int32_t kDailyWodId = 1;

struct GameInfo {
    int32_t id;
    const char* title;
    int32_t categoryId;
    bool needsHeadphone;
};

const GameInfo kGames[kGameCount] = {{1, "React", 1, false},
                                     {2, "Hide and Seek", 2, true},
                                     {3, "Memory Wall", 2, false},
                                     {4, "Balance", 1, false},
                                     {5, "Pizza Builder", 3, false}};

const GameInfo* FindGame(int32_t id) {
    return id >= 1 && id <= kGameCount ? &kGames[id - 1] : nullptr;
}

const char* kMoodNames[] = {"Sad", "Low", "Fine", "Good", "Great"};
const std::vector<const char*> kGenderNames = {"Male", "Female", "Other"};
const std::vector<const char*> kEducationNames = {"Primary", "Secondary", "University"};
const std::vector<const char*> kProfessionNames = {"Retired", "Teacher",    "Engineer", "Nurse",
                                                   "Farmer",  "Shopkeeper", "Other"};

Json Named(int32_t id, const std::string& name) {
    return Json{{"id", id}, {"name", name}};
}

// The records of a reference list, ids from 1.
Json NamedList(const std::vector<const char*>& names) {
    Json list = Json::array();
    for (size_t i = 0; i < names.size(); ++i) {
        list.push_back(Named(static_cast<int32_t>(i + 1), names[i]));
    }
    return list;
}

// A user's record of a reference list, named as the list names it (empty for an unknown id).
Json NamedIn(const std::vector<const char*>& names, int32_t id) {
    const bool known = id >= 1 && static_cast<size_t>(id) <= names.size();
    return Named(id, known ? names[static_cast<size_t>(id - 1)] : "");
}

Json Languages() {
    return Json::array({Json{{"id", 1},
                             {"name", "English"},
                             {"direction", "ltr"},
                             {"language_code", "en"},
                             {"locale", "en-US"}},
                        Json{{"id", 2},
                             {"name", "中文"},
                             {"direction", "ltr"},
                             {"language_code", "zh"},
                             {"locale", "zh-CN"}}});
}

Json LanguageById(int32_t id) {
    for (const Json& language : Languages()) {
        if (language["id"] == id) {
            return language;
        }
    }
    return nullptr;
}

Json Categories() {
    return Json::array(
        {Json{{"id", 1}, {"title", "Attention"}, {"excerpt", "Stay focused"}, {"primary", true}},
         Json{{"id", 2}, {"title", "Memory"}, {"excerpt", "Remember more"}, {"primary", true}},
         Json{{"id", 3}, {"title", "Planning"}, {"excerpt", "Think ahead"}, {"primary", false}}});
}

std::optional<int32_t> IntField(const platform::testing::RecordedRequest& request, const std::string& name) {
    for (const auto& [field, value] : request.formFields) {
        if (field == name) {
            auto parsed = platform::text::TryParseInt64(value);
            if (!parsed || *parsed < INT32_MIN || *parsed > INT32_MAX) {
                return std::nullopt;
            }
            return static_cast<int32_t>(*parsed);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Field(const platform::testing::RecordedRequest& request, const std::string& name) {
    for (const auto& [field, value] : request.formFields) {
        if (field == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> PathId(const std::string& text) {
    auto parsed = platform::text::TryParseInt64(text);
    if (!parsed || *parsed < 0 || *parsed > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*parsed);
}

bool IsPut(const platform::testing::RecordedRequest& request) {
    return request.Header("X-HTTP-Method-Override").value_or("") == "PUT";
}

std::string Bearer(const platform::testing::RecordedRequest& request) {
    std::string header = request.Header("Authorization").value_or("");
    constexpr std::string_view kPrefix = "Bearer ";
    return header.compare(0, kPrefix.size(), kPrefix) == 0 ? header.substr(kPrefix.size()) : std::string();
}

bool IsDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// A moment time "yyyy-MM-dd HH:mm:ss" with an hour below 24.
bool IsMomentTime(const std::string& text) {
    if (text.size() != 19 || !IsDate(text.substr(0, 10)) || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return false;
    }
    for (size_t i : {11, 12, 14, 15, 17, 18}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return std::stoi(text.substr(11, 2)) < 24;
}

}  // namespace

TrainingBackend::TrainingBackend()
    : TrainingBackend(Options{Constants::kDefaultClientSecret1, Constants::kDefaultClientSecret2}) {}

TrainingBackend::TrainingBackend(Options options) : m_Options(std::move(options)) {
    AddRoutes();
}

TrainingBackend::~TrainingBackend() {
    m_Server.Stop();
}

int32_t TrainingBackend::AddUser(const Account& account) {
    std::lock_guard lock(m_Mutex);
    User user;
    user.id = m_NextUserId++;
    user.account = account;
    int32_t id = user.id;
    m_Users[id] = std::move(user);
    return id;
}

void TrainingBackend::SetNow(int64_t unixSeconds) {
    std::lock_guard lock(m_Mutex);
    m_Now = unixSeconds;
}

int64_t TrainingBackend::Now() const {
    if (m_Now) {
        return *m_Now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void TrainingBackend::AddFault(const std::string& path, int count, Answer answer, bool delayOnly) {
    std::lock_guard lock(m_Mutex);
    m_Faults[path] = Fault{count, std::move(answer), delayOnly};
}

void TrainingBackend::FailNext(const std::string& path, int count, int status) {
    AddFault(path, count, Problem(status, "fault on demand"), false);
}

void TrainingBackend::AnswerNext(const std::string& path, int count, int status,
                                 const platform::json::Json& body) {
    AddFault(path, count, JsonAnswer(status, body), false);
}

void TrainingBackend::DelayNext(const std::string& path, int count, double seconds) {
    Answer answer;
    answer.delaySeconds = seconds;
    AddFault(path, count, answer, true);
}

void TrainingBackend::HangNext(const std::string& path, int count) {
    Answer answer;
    answer.neverAnswer = true;
    AddFault(path, count, answer, false);
}

std::optional<platform::json::Json> TrainingBackend::UserRecord(int32_t userId) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Users.find(userId);
    if (it == m_Users.end()) {
        return std::nullopt;
    }
    return UserJson(it->second);
}

std::vector<platform::json::Json> TrainingBackend::Sessions(int32_t userId) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Users.find(userId);
    return it == m_Users.end() ? std::vector<Json>() : it->second.sessions;
}

std::optional<int32_t> TrainingBackend::UserOfAccessToken(const std::string& token) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_AccessTokens.find(token);
    return it == m_AccessTokens.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

TrainingBackend::Answer TrainingBackend::JsonAnswer(int status, const platform::json::Json& body) {
    return Answer{status, platform::json::Dump(body), "application/json"};
}

TrainingBackend::Answer TrainingBackend::Problem(int status, const std::string& message) {
    return JsonAnswer(status, platform::json::Json{{"message", message}});
}

std::string TrainingBackend::NewToken() {
    return platform::crypto::SecureRandom::NewGuid().ToString();
}

TrainingBackend::User* TrainingBackend::BearerUser(const Recorded& request) {
    auto token = m_AccessTokens.find(Bearer(request));
    if (token == m_AccessTokens.end()) {
        return nullptr;
    }
    auto user = m_Users.find(token->second);
    return user == m_Users.end() ? nullptr : &user->second;
}

bool TrainingBackend::HasClientBearer(const Recorded& request) const {
    return m_ClientTokens.count(Bearer(request)) > 0;
}

// Faults first, then the bearer check of the route's grant, then the route itself, all under the lock.
TrainingBackend::Handler TrainingBackend::Guarded(const std::string& method, Grant grant, Handler handler) {
    return [this, method, grant, handler](const Recorded& request) -> Answer {
        std::lock_guard lock(m_Mutex);
        double delay = 0;
        if (auto fault = m_Faults.find(request.path);
            fault != m_Faults.end() && fault->second.remaining > 0) {
            --fault->second.remaining;
            if (!fault->second.delayOnly) {
                return fault->second.answer;
            }
            delay = fault->second.answer.delaySeconds;
        }
        Answer answer;
        if (method == "PUT" && !IsPut(request)) {
            answer = Problem(405, "a PUT is sent as a POST with X-HTTP-Method-Override: PUT");
        } else if (grant == Grant::Client && !HasClientBearer(request)) {
            answer = Problem(401, "this route needs the client token");
        } else if (grant == Grant::User && !BearerUser(request)) {
            answer = Problem(401, "this route needs a user token");
        } else {
            answer = handler(request);
        }
        answer.delaySeconds = delay;
        return answer;
    };
}

void TrainingBackend::Route(const std::string& method, const std::string& path, Grant grant,
                            Handler handler) {
    m_Server.Route(method == "PUT" ? "POST" : method, path, Guarded(method, grant, std::move(handler)));
}

void TrainingBackend::RoutePattern(const std::string& method, const std::string& pattern, Grant grant,
                                   Handler handler) {
    m_Server.RoutePattern(method == "PUT" ? "POST" : method, pattern,
                          Guarded(method, grant, std::move(handler)));
}

void TrainingBackend::AddRoutes() {
    using C = Constants;
    Route("POST", C::OAUTH_TOKEN, Grant::None, [this](const Recorded& r) { return Token(r); });

    auto list = [](Json items) {
        return [items](const Recorded&) { return JsonAnswer(200, Json{{"data", items}}); };
    };
    Route("GET", C::GET_LANGUAGES, Grant::Client, list(Languages()));
    Route("GET", C::GET_GENDERS, Grant::Client, list(NamedList(kGenderNames)));
    Route("GET", C::GET_EDUCATION, Grant::Client, list(NamedList(kEducationNames)));
    Route("GET", C::GET_PROFESSIONS, Grant::Client, list(NamedList(kProfessionNames)));
    Route("POST", C::POST_USERS, Grant::Client, [this](const Recorded& r) { return Register(r); });

    Route("GET", C::GET_CATEGORIES, Grant::User, [](const Recorded&) {
        Json indices = Json::array({Json{{"id", 1}, {"index", 72}, {"title", "Attention"}},
                                    Json{{"id", 2}, {"index", 64}, {"title", "Memory"}}});
        return JsonAnswer(200, Json{{"data", Categories()}, {"meta", {{"indices", indices}}}});
    });
    Route("GET", C::GET_USER, Grant::User, [this](const Recorded& r) {
        return JsonAnswer(200, Json{{"data", UserJson(*BearerUser(r))}});
    });
    Route("PUT", C::PUT_USER, Grant::User,
          [this](const Recorded& r) { return UpdateUser(r, *BearerUser(r)); });
    Route("GET", C::GET_MOODS, Grant::User, [this](const Recorded& r) {
        return JsonAnswer(200, Json{{"data", BearerUser(r)->moods}});
    });
    Route("POST", C::POST_MOOD, Grant::User,
          [this](const Recorded& r) { return LogMood(r, *BearerUser(r)); });
    Route("GET", C::GET_WODS, Grant::User, [this](const Recorded& r) {
        return JsonAnswer(200, Json{{"data", Json::array({WodJson(*BearerUser(r))})}});
    });
    Route("GET", C::GET_WOD_DAILY, Grant::User, [this](const Recorded& r) {
        return JsonAnswer(200, Json{{"data", WodJson(*BearerUser(r))}});
    });
    RoutePattern("GET", "/api/wods/{}", Grant::User, [this](const Recorded& r) {
        if (PathId(r.pathParams[0]) != kDailyWodId) {
            return Problem(404, "no such workout");
        }
        return JsonAnswer(200, Json{{"data", WodJson(*BearerUser(r))}});
    });
    Route("GET", C::GET_GAMES, Grant::User, [this](const Recorded&) {
        Json games = Json::array();
        for (const GameInfo& game : kGames) {
            games.push_back(GameJson(game.id));
        }
        return JsonAnswer(200, Json{{"data", games}});
    });
    RoutePattern("GET", "/api/games/{}", Grant::User, [this](const Recorded& r) {
        return GameDetail(*BearerUser(r), PathId(r.pathParams[0]).value_or(0));
    });
    RoutePattern("GET", "/api/games/{}/tutorials/latest", Grant::User, [this](const Recorded& r) {
        std::optional<int32_t> game = PathId(r.pathParams[0]);
        if (!game || !FindGame(*game) || BearerUser(r)->tutorialsDone.count(*game) == 0) {
            return Problem(404, "tutorial not finished");
        }
        return JsonAnswer(200, Json{{"id", *game}});
    });
    RoutePattern("POST", "/api/games/{}/tutorials", Grant::User, [this](const Recorded& r) {
        std::optional<int32_t> game = PathId(r.pathParams[0]);
        if (!game || !FindGame(*game)) {
            return Problem(404, "no such game");
        }
        BearerUser(r)->tutorialsDone.insert(*game);
        return JsonAnswer(201, Json{{"id", m_NextTutorialId++}});
    });
    RoutePattern("POST", "/api/games/{}/sessions", Grant::User, [this](const Recorded& r) {
        return CreateSession(r, *BearerUser(r), PathId(r.pathParams[0]).value_or(0));
    });
    RoutePattern("PUT", "/api/games/{}/sessions/{}", Grant::User, [this](const Recorded& r) {
        return CloseSession(r, *BearerUser(r), PathId(r.pathParams[0]).value_or(0),
                            PathId(r.pathParams[1]).value_or(0));
    });
    RoutePattern("GET", "/images/{}", Grant::None, [this](const Recorded& r) { return GameImage(r); });
}

TrainingBackend::Answer TrainingBackend::Token(const Recorded& request) {
    std::string grant = Field(request, "grant_type").value_or("");
    std::string client = Field(request, "client_id").value_or("");
    std::optional<std::string> secret = Field(request, "client_secret");
    if (Field(request, "scope") != "*") {
        return Problem(400, "scope must be *");
    }
    if (grant == "client_credentials") {
        if (client != "2" || secret != m_Options.clientSecret2) {
            return Problem(401, "invalid client");
        }
        std::string token = NewToken();
        m_ClientTokens.insert(token);
        return JsonAnswer(200,
                          platform::json::Json{
                              {"token_type", "Bearer"}, {"expires_in", 31536000}, {"access_token", token}});
    }
    if (client != "1" || secret != m_Options.clientSecret1) {
        return Problem(401, "invalid client");
    }
    if (grant == "password") {
        std::string username = Field(request, "username").value_or("");
        std::string password = Field(request, "password").value_or("");
        for (const auto& [id, user] : m_Users) {
            if (user.account.email == username && user.account.password == password) {
                return IssueUserTokens(id);
            }
        }
        return Problem(401, "unknown user or wrong password");
    }
    if (grant == "refresh_token") {
        std::string refresh = Field(request, "refresh_token").value_or("");
        auto it = m_RefreshTokens.find(refresh);
        if (it == m_RefreshTokens.end()) {
            return Problem(401, "unknown refresh token");
        }
        int32_t userId = it->second;
        m_RefreshTokens.erase(it);
        m_AccessTokens.erase(m_RefreshToAccess[refresh]);
        m_RefreshToAccess.erase(refresh);
        return IssueUserTokens(userId);
    }
    return Problem(400, "unsupported grant type");
}

TrainingBackend::Answer TrainingBackend::IssueUserTokens(int32_t userId) {
    std::string access = NewToken();
    std::string refresh = NewToken();
    m_AccessTokens[access] = userId;
    m_RefreshTokens[refresh] = userId;
    m_RefreshToAccess[refresh] = access;
    return JsonAnswer(200, platform::json::Json{{"token_type", "Bearer"},
                                                {"expires_in", 3600},
                                                {"access_token", access},
                                                {"refresh_token", refresh}});
}

TrainingBackend::Answer TrainingBackend::Register(const Recorded& request) {
    static const char* const kRequired[] = {
        "first_name", "last_name",    "email",        "username", "dob", "password", "password_confirmation",
        "gender_id",  "education_id", "profession_id"};
    for (const char* name : kRequired) {
        if (!Field(request, name) || Field(request, name)->empty()) {
            return Problem(400, std::string(name) + " is required");
        }
    }
    std::string email = *Field(request, "email");
    if (Field(request, "username") != email) {
        return Problem(400, "username must repeat the e-mail address");
    }
    if (Field(request, "password_confirmation") != Field(request, "password")) {
        return Problem(400, "the password confirmation differs");
    }
    if (!IsDate(*Field(request, "dob"))) {
        return Problem(400, "dob must be yyyy-MM-dd");
    }
    for (const auto& [id, user] : m_Users) {
        if (user.account.email == email) {
            return Problem(409, "the e-mail address is taken");
        }
    }
    std::optional<int32_t> language = IntField(request, "language_id");
    if (Field(request, "language_id") && (!language || LanguageById(*language).is_null())) {
        return Problem(400, "unknown language_id");
    }
    if (auto newsletter = Field(request, "allow_newsletter"); newsletter && *newsletter != "1") {
        return Problem(400, "allow_newsletter is sent only as 1");
    }
    Account account{email,
                    *Field(request, "password"),
                    *Field(request, "first_name"),
                    *Field(request, "last_name"),
                    *Field(request, "dob"),
                    language.value_or(1)};
    User& user = m_Users[AddUser(account)];
    user.genderId = IntField(request, "gender_id").value_or(0);
    user.educationId = IntField(request, "education_id").value_or(0);
    user.professionId = IntField(request, "profession_id").value_or(0);
    user.allowNewsletter = Field(request, "allow_newsletter").has_value();
    return JsonAnswer(201, platform::json::Json{{"data", UserJson(user)}});
}

TrainingBackend::Answer TrainingBackend::UpdateUser(const Recorded& request, User& user) {
    std::optional<int32_t> language = IntField(request, "language_id");
    if (!language || LanguageById(*language).is_null()) {
        return Problem(400, "unknown language_id");
    }
    user.account.languageId = *language;
    return JsonAnswer(200, platform::json::Json{{"data", UserJson(user)}});
}

TrainingBackend::Answer TrainingBackend::LogMood(const Recorded& request, User& user) {
    std::optional<int32_t> slept = IntField(request, "slept_hour");
    std::optional<int32_t> type = IntField(request, "type_id");
    if (!slept || *slept < 0 || *slept > 24) {
        return Problem(400, "slept_hour must be 0 to 24");
    }
    if (!type || *type < 1 || *type > 5) {
        return Problem(400, "type_id must be 1 to 5");
    }
    int64_t now = Now();
    platform::json::Json mood{{"id", m_NextMoodId++},
                              {"slept_hour", *slept},
                              {"mood_type", {{"id", *type}, {"name", kMoodNames[*type - 1]}, {"emoji", ""}}},
                              {"created_at", now},
                              {"updated_at", now}};
    user.moods.push_back(mood);
    return JsonAnswer(201, platform::json::Json{{"data", mood}});
}

platform::json::Json TrainingBackend::UserJson(const User& user) const {
    int32_t played = static_cast<int32_t>(user.sessions.size());
    return platform::json::Json{{"id", user.id},
                                {"first_name", user.account.firstName},
                                {"last_name", user.account.lastName},
                                {"email", user.account.email},
                                {"username", user.account.email},
                                {"dob", user.account.dob},
                                {"created_at", 1767225600},
                                {"updated_at", 1767225600},
                                {"status",
                                 {{"email_verified_at", 0},
                                  {"days_passed_registration", 3},
                                  {"finished_tutorial", !user.tutorialsDone.empty()},
                                  {"allow_newsletter", user.allowNewsletter},
                                  {"index", 70},
                                  {"total_played", played},
                                  {"total_workouts", 0},
                                  {"total_completed_wods", 0}}},
                                {"gender", NamedIn(kGenderNames, user.genderId)},
                                {"education", NamedIn(kEducationNames, user.educationId)},
                                {"profession", NamedIn(kProfessionNames, user.professionId)},
                                {"language", LanguageById(user.account.languageId)}};
}

platform::json::Json TrainingBackend::GameJson(int32_t gameId) const {
    const GameInfo& game = *FindGame(gameId);
    platform::json::Json category = Categories()[game.categoryId - 1];
    return platform::json::Json{{"id", game.id},
                                {"title", game.title},
                                {"excerpt", std::string(game.title) + " in a minute"},
                                {"body", std::string("How to play ") + game.title},
                                {"image", BaseUrl() + kImagePathPrefix + std::to_string(game.id) + ".png"},
                                {"is_standing", game.id == 4},
                                {"is_two_handed", false},
                                {"needs_headphone", game.needsHeadphone},
                                {"created_at", 1767225600},
                                {"updated_at", 1767225600},
                                {"game_type", {{"id", 1}, {"title", "Training"}, {"excerpt", ""}}},
                                {"category", category},
                                {"sub_categories", platform::json::Json::array()}};
}

platform::json::Json TrainingBackend::GameMetaJson(const User& user, int32_t gameId) const {
    platform::json::Json sessions = platform::json::Json::array();
    int32_t highscore = 0;
    int32_t level = 0;
    for (auto it = user.sessions.rbegin(); it != user.sessions.rend(); ++it) {
        if ((*it)["sessionable"]["id"] != gameId) {
            continue;
        }
        sessions.push_back(*it);
        highscore = std::max(highscore, (*it)["score"].get<int32_t>());
        level = std::max(level, it->value("end_level", 0));
    }
    platform::json::Json meta{{"highscore", highscore},
                              {"sessions", sessions},
                              {"total_played", static_cast<int32_t>(sessions.size())}};
    if (level > 0) {
        meta["level"] = {{"id", gameId}, {"level", level}, {"sublevel", 0}, {"levelable_type", "Game"}};
    }
    return meta;
}

TrainingBackend::Answer TrainingBackend::GameDetail(const User& user, int32_t gameId) const {
    if (!FindGame(gameId)) {
        return Problem(404, "no such game");
    }
    return JsonAnswer(200,
                      platform::json::Json{{"data", GameJson(gameId)}, {"meta", GameMetaJson(user, gameId)}});
}

platform::json::Json TrainingBackend::WodJson(const User& user) const {
    platform::json::Json video{{"id", 9}, {"title", "Stretching"}};
    platform::json::Json relations = platform::json::Json::array(
        {{{"id", 1}, {"relationable_type", "Game"}, {"relationable", GameJson(1)}},
         {{"id", 2}, {"relationable_type", "Video"}, {"relationable", video}},
         {{"id", 3}, {"relationable_type", "Game"}, {"relationable", GameJson(3)}}});
    platform::json::Json workouts = platform::json::Json::array();
    int32_t workoutId = 1;
    for (const platform::json::Json& session : user.sessions) {
        if (session.value("wod_id", -1) == kDailyWodId) {
            workouts.push_back({{"id", workoutId++}, {"session", session}});
        }
    }
    return platform::json::Json{{"id", kDailyWodId},
                                {"relations", relations},
                                {"workouts", workouts},
                                {"started_at", 1767225600},
                                {"ended_at", 1767312000}};
}

TrainingBackend::Answer TrainingBackend::CreateSession(const Recorded& request, User& user, int32_t gameId) {
    if (!FindGame(gameId)) {
        return Problem(404, "no such game");
    }
    std::optional<int32_t> start = IntField(request, "start_level");
    if (Field(request, "version").value_or("").empty()) {
        return Problem(400, "version is required");
    }
    if (!start || *start < 1) {
        return Problem(400, "start_level counts from 1");
    }
    if (IntField(request, "end_level") != start) {
        return Problem(400, "end_level must equal start_level");
    }
    if (IntField(request, "status_id") != 1) {
        return Problem(400, "a new session has status_id 1");
    }
    std::optional<std::string> wodText = Field(request, "wod_id");
    std::optional<int32_t> wod = IntField(request, "wod_id");
    if (wodText && (!wod || *wod != kDailyWodId)) {
        return Problem(400, "unknown wod_id");
    }
    int64_t now = Now();
    platform::json::Json session{
        {"id", m_NextSessionId++},
        {"score", 0},
        {"start_level", *start},
        {"end_level", *start},
        {"version", *Field(request, "version")},
        {"status", {{"id", 1}, {"name", "Playing"}, {"calculate_index", false}, {"valid_workout", false}}},
        {"sessionable", {{"id", gameId}}},
        {"started_at", now},
        {"created_at", now},
        {"updated_at", now}};
    if (wod) {
        session["wod_id"] = *wod;
    }
    user.sessions.push_back(session);
    return JsonAnswer(201, platform::json::Json{{"data", session}});
}

TrainingBackend::Answer TrainingBackend::CloseSession(const Recorded& request, User& user, int32_t gameId,
                                                      int32_t sessionId) {
    auto session =
        std::find_if(user.sessions.begin(), user.sessions.end(), [&](const platform::json::Json& s) {
            return s["id"] == sessionId && s["sessionable"]["id"] == gameId;
        });
    if (session == user.sessions.end()) {
        return Problem(404, "no such session of this game");
    }
    if ((*session)["status"]["id"] != 1) {
        return Problem(400, "the session has ended already");
    }
    std::optional<int32_t> score = IntField(request, "score");
    std::optional<int32_t> status = IntField(request, "status_id");
    if (!score || *score < 0) {
        return Problem(400, "score is required");
    }
    if (status != 2 && status != 3) {
        return Problem(400, "status_id must be 2 (finished) or 3 (abandoned)");
    }
    if (Field(request, "wod_id") && !IntField(request, "wod_id")) {
        return Problem(400, "wod_id must be a number");
    }
    int32_t moments = 0;
    if (*status == 2) {
        std::optional<int32_t> level = IntField(request, "level");
        if (!level || *level < 1 || IntField(request, "end_level") != level) {
            return Problem(400, "level and end_level count from 1 and agree");
        }
        (*session)["end_level"] = *level;
        for (;; ++moments) {
            std::string prefix = "moments[" + std::to_string(moments) + "]";
            if (!Field(request, prefix + "[key]")) {
                break;
            }
            if (!IsMomentTime(Field(request, prefix + "[happened_at]").value_or(""))) {
                return Problem(400, prefix + "[happened_at] must be yyyy-MM-dd HH:mm:ss");
            }
        }
    }
    (*session)["score"] = *score;
    (*session)["status"] = {{"id", *status},
                            {"name", *status == 2 ? "Finished" : "Abandoned"},
                            {"calculate_index", *status == 2},
                            {"valid_workout", *status == 2}};
    (*session)["updated_at"] = Now();
    (*session)["moments_count"] = moments;
    return JsonAnswer(200, platform::json::Json{{"data", *session}});
}

TrainingBackend::Answer TrainingBackend::GameImage(const Recorded& request) const {
    const std::string& name = request.pathParams[0];
    std::optional<int32_t> id;
    if (name.rfind("game_", 0) == 0 && name.size() > 9 && name.substr(name.size() - 4) == ".png") {
        id = PathId(name.substr(5, name.size() - 9));
    }
    if (!id || !FindGame(*id)) {
        return Problem(404, "no such image");
    }
    platform::media::Image image(4, 4);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 4; ++x) {
            uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = static_cast<uint8_t>(40 * *id);
            pixel[1] = static_cast<uint8_t>(60 * x);
            pixel[2] = static_cast<uint8_t>(60 * y);
            pixel[3] = 255;
        }
    }
    std::vector<uint8_t> png = platform::media::ImageCodec::EncodePng(image);
    return Answer{200, std::string(png.begin(), png.end()), "image/png"};
}

}  // namespace tessel::trainingbackend
