#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "braingames/frame/account/AccountRecords.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/http/HttpOperation.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"

namespace tessel {

// The brain games' client of their account server and the holder of the login state every brain
// game reads. Its requests are routines that the account screens start on their own components; the
// answers go to the account panel's message and greeting.
//
// The server's address is the setting "brainGames.accountHost" (scheme and host) with the base path
// "/mirt/public/api/v1/". Only an https host is used (plain http only to this machine, for tests and
// developer servers); with any other host no request is sent and each one ends as a transport error.
class Web : public platform::Behaviour {
public:
    static constexpr const char* kAccountHostKey = "brainGames.accountHost";
    static constexpr const char* kDefaultAccountHost = "https://accounts.tessel.invalid";
    static constexpr const char* kBasePath = "/mirt/public/api/v1/";
    // The developer probe's single-sign-on page and the application's organisation id there.
    static constexpr const char* kSingleSignOnKey = "brainGames.singleSignOnAddress";
    static constexpr const char* kOrganizationIdKey = "brainGames.organizationId";

    // Stored account state.
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kEmailKey = "email";
    static constexpr const char* kTokenKey = "token";  // protected storage

    // Answers the client compares with.
    static constexpr const char* kInvalidCredentials = "Invalid credentials";
    static constexpr const char* kUserCreated = "Successfully created user!";
    static constexpr const char* kResetLinkSent = "We have e-mailed your password reset link!";

    bool gameSelected = false;
    bool login = false;
    bool guest = false;
    bool registerSuccess = false;
    std::string url;
    platform::json::Json parsed;
    platform::json::Json parsedArray;
    braingames::User user;
    Score scores;
    HighScore highscores;
    int32_t uHighScore = 0;
    int32_t gHighScore = 0;
    Register register_;                               // `register` is a keyword
    platform::Ref<platform::Behaviour> registerUser;  // the registration screen; nothing here sets it
    ResetPass resetPass;

    // Routines; each takes its arguments by value, since it outlives the caller's frame.
    platform::Routine Login(std::string email, std::string password);
    platform::Routine RegisterUser(std::string userName, std::string password, std::string email,
                                   std::string confirmation);
    platform::Routine ResetPassword(std::string email);
    platform::Routine SendScore(int32_t gameId, int32_t score, int32_t points);
    platform::Routine GetHighScores(int32_t gameId);

    void logout();
    void clear() {}

    braingames::User ParseUser(const platform::json::Json& node);
    Register ParseRegister(const platform::json::Json& node);
    ResetPass ParseResetPassword(const platform::json::Json& node);
    Score ParseScore(const platform::json::Json& node);
    HighScore ParseHighScore(const platform::json::Json& node);
    Track TrackPoints(const platform::json::Json& node);
    DatePoints ParseDatePoints(const platform::json::Json& node);

    // Whether the configured host may be used.
    bool HostAccepted() const { return m_HostAccepted; }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Routine DeveloperProbe();
    // Waits for a request's answer; a request that was not sent is answered as a transport error.
    static platform::Routine Exchange(platform::HttpOperationPtr operation,
                                      std::shared_ptr<platform::HttpResponse> answer);
    // Sends a request to the account server, or gives none (with a log line) when its host is refused.
    platform::HttpOperationPtr Send(platform::HttpRequest request);
    // What a request that could not be sent is answered with.
    static platform::HttpResponse RefusedAnswer();
    void ApplyLoginAnswer(const platform::HttpResponse& answer);
    bool ApplyRegisterAnswer(const platform::HttpResponse& answer);
    void ApplyResetAnswer(const platform::HttpResponse& answer);
    void ShowMessage(const std::string& text);
    void SetMessageText(const std::string& text);
    void HideKeyboard();
    void RefreshPanels();
    void StoreAccount(const std::string& name, const std::string& email, const std::string& token);
    void AddAuthorization(platform::HttpRequest& request) const;

    bool m_HostAccepted = false;
};

}  // namespace tessel
