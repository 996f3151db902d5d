#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/ProtectedTokenStore.h"

namespace Mindloft::REST {
class RestService;
}

namespace tessel {

// Decides from the stored tokens whether the user is still signed in, and ends the user's session.
//
// Auth: without an access token the application's client token is requested (so that the sign-in
// screens can call the backend) and the answer is false; a failed request shows the dialog with a
// Retry, as often as the user presses it. With both user tokens the session is refreshed: true on
// success; on failure (also without network) the user is signed out silently and the answer is false.
// An access token without a refresh token answers false at once.
//
// The first manager that wakes is the instance and provides the token store and the user session to
// the rest of the programme; a later one destroys its own object.
class UserSessionManager : public platform::Behaviour, public IUserSession {
public:
    using OnAuthSuccess = std::function<void(UserSessionManager* sender, bool signedIn)>;
    using OnSessionEnded = std::function<void(UserSessionManager* sender)>;

    // The user data of the settings store.
    static constexpr const char* kFirstNameKey = "firstName";
    static constexpr const char* kLastNameKey = "lastName";
    static constexpr const char* kUsernameKey = "username";

    // Single handlers: setting one replaces the previous one; none is allowed.
    OnAuthSuccess AuthSuccess;
    OnSessionEnded SessionEnded;
    // The programme's dialog (a component that is an IRetryDialog), set in the scene.
    platform::Ref<platform::Component> dialog;

    static UserSessionManager* instance() { return s_Instance.Get().Get(); }

    void Auth();
    // Deletes the user's tokens and names (the client token stays), then raises SessionEnded.
    void EndSession() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Mindloft::REST::RestService* Service();
    void RequestClientToken();
    void ShowRetryDialog();
    void Refresh(const std::string& refreshToken);
    static void DeleteUserData();
    void RaiseAuthSuccess(bool signedIn);

    static inline platform::PerDevice<platform::Ref<UserSessionManager>> s_Instance;
    ProtectedTokenStore m_Tokens;
    SeamInstall<ITokenStore> m_TokensInstall{*this};
    SeamInstall<IUserSession> m_SessionInstall{*this};
};

}  // namespace tessel
