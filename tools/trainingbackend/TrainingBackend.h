#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/testing/LoopbackServer.h"

namespace tessel::trainingbackend {

// An account the backend knows.
struct Account {
    std::string email;
    std::string password;
    std::string firstName;
    std::string lastName;
    std::string dob = "1950-06-15";
    int32_t languageId = 1;  // 1 "en-US", 2 "zh-CN"
};

// The project's own training backend on 127.0.0.1, for tests and the runner: OAuth grants, bearer
// checks, reference lists, users, moods, workouts of the day, games with the user's data, tutorials,
// game sessions and game images, answered as the client expects them. Bodies are checked field by
// field; a request that breaks a rule answers 400 and names the rule in its body.
//
// Grants: client credentials for client 2 with its secret; the password grant for client 1 and a known
// user (401 otherwise); a refresh with a refresh token it issued, which then stops working together with
// its access token. Reference lists and registration take the client token; everything about the user
// takes a user token; anything else answers 401. A PUT arrives as a POST with
// "X-HTTP-Method-Override: PUT".
//
// Faults on demand make the next requests to an exact path answer a status, wait, or never answer.
class TrainingBackend {
public:
    struct Options {
        std::string clientSecret1;
        std::string clientSecret2;
    };

    // Game ids 1 to 5 (React, HideAndSeek, MemoryWall, Balance, Pizza); workout of the day 1 holds
    // games 1 and 3 and a video between them.
    TrainingBackend();
    explicit TrainingBackend(Options options);
    ~TrainingBackend();
    TrainingBackend(const TrainingBackend&) = delete;
    TrainingBackend& operator=(const TrainingBackend&) = delete;

    std::string BaseUrl() const { return m_Server.BaseUrl(); }
    // Returns the new user's id.
    int32_t AddUser(const Account& account);
    // The Unix time moods and sessions are stamped with; the host's clock until set.
    void SetNow(int64_t unixSeconds);

    // The next `count` requests to `path` answer `status` (with a short JSON body).
    void FailNext(const std::string& path, int count, int status);
    // The next `count` requests to `path` answer `status` with `body` as JSON.
    void AnswerNext(const std::string& path, int count, int status, const platform::json::Json& body);
    // The next `count` requests to `path` are answered after `seconds`.
    void DelayNext(const std::string& path, int count, double seconds);
    // The next `count` requests to `path` are never answered (until the backend stops).
    void HangNext(const std::string& path, int count);

    std::vector<platform::testing::RecordedRequest> Requests() const { return m_Server.Requests(); }
    std::vector<platform::testing::RecordedRequest> RequestsTo(const std::string& path) const {
        return m_Server.RequestsTo(path);
    }
    void ClearRequests() { m_Server.ClearRequests(); }

    // What tests look at: a user's stored record as the backend answers it, and its sessions.
    std::optional<platform::json::Json> UserRecord(int32_t userId) const;
    std::vector<platform::json::Json> Sessions(int32_t userId) const;
    // The user a bearer token signs in, if it is a live access token.
    std::optional<int32_t> UserOfAccessToken(const std::string& token) const;

    void Stop() { m_Server.Stop(); }

private:
    struct Fault {
        int remaining = 0;
        platform::testing::CannedAnswer answer;
        bool delayOnly = false;
    };
    struct User {
        int32_t id = 0;
        Account account;
        int32_t genderId = 1;
        int32_t educationId = 1;
        int32_t professionId = 1;
        bool allowNewsletter = false;
        std::set<int32_t> tutorialsDone;
        std::vector<platform::json::Json> moods;
        std::vector<platform::json::Json> sessions;  // oldest first
    };
    using Answer = platform::testing::CannedAnswer;
    using Recorded = platform::testing::RecordedRequest;
    using Handler = std::function<Answer(const Recorded&)>;
    enum class Grant { None, Client, User };

    void AddRoutes();
    void Route(const std::string& method, const std::string& path, Grant grant, Handler handler);
    void RoutePattern(const std::string& method, const std::string& pattern, Grant grant, Handler handler);
    Handler Guarded(const std::string& method, Grant grant, Handler handler);
    void AddFault(const std::string& path, int count, Answer answer, bool delayOnly);

    Answer Token(const Recorded& request);
    Answer IssueUserTokens(int32_t userId);
    Answer Register(const Recorded& request);
    Answer UpdateUser(const Recorded& request, User& user);
    Answer LogMood(const Recorded& request, User& user);
    Answer GameDetail(const User& user, int32_t gameId) const;
    Answer CreateSession(const Recorded& request, User& user, int32_t gameId);
    Answer CloseSession(const Recorded& request, User& user, int32_t gameId, int32_t sessionId);
    Answer GameImage(const Recorded& request) const;

    platform::json::Json UserJson(const User& user) const;
    platform::json::Json GameJson(int32_t gameId) const;
    platform::json::Json GameMetaJson(const User& user, int32_t gameId) const;
    platform::json::Json WodJson(const User& user) const;
    int64_t Now() const;
    User* BearerUser(const Recorded& request);
    bool HasClientBearer(const Recorded& request) const;

    static Answer JsonAnswer(int status, const platform::json::Json& body);
    static Answer Problem(int status, const std::string& message);
    static std::string NewToken();

    Options m_Options;
    mutable std::recursive_mutex m_Mutex;
    std::map<int32_t, User> m_Users;
    std::map<std::string, int32_t> m_AccessTokens;   // user tokens
    std::map<std::string, int32_t> m_RefreshTokens;  // refresh token to user
    std::map<std::string, std::string> m_RefreshToAccess;
    std::set<std::string> m_ClientTokens;
    std::map<std::string, Fault> m_Faults;
    std::optional<int64_t> m_Now;
    int32_t m_NextUserId = 1;
    int32_t m_NextSessionId = 1;
    int32_t m_NextMoodId = 1;
    int32_t m_NextTutorialId = 1;
    // Declared last: it stops (and no handler runs) before the state above goes away.
    platform::testing::LoopbackServer m_Server;
};

}  // namespace tessel::trainingbackend
