/*
 * Turns the stored tokens into a signed-in answer and removes the user's data when the session
 * ends. Auth takes one of three ways: request a client token, refresh, or answer at once. They
 * meet in RaiseAuthSuccess, the first possibly after several rounds through the retry dialog. The
 * service answers through callbacks, which hold a Ref to the manager and do nothing once it is
 * gone.
 */
#include "training/platform/shell/UserSessionManager.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/shell/DataManager.h"

namespace tessel {
namespace {

// A missing token and one stored as empty text both come back as an empty string, so callers need
// only one test.
std::string StoredToken(const char* key) {
    return TrainingSeams::Tokens().GetToken(key).value_or(std::string());
}

}  // namespace

void UserSessionManager::Awake() {
    // A later manager leaves before it touches the seams, so what the first one installed stays in
    // place.
    if (s_Instance.Get()) {
        platform::Destroy(entity());
        return;
    }
    s_Instance = platform::Ref<UserSessionManager>(this);
    Seam<ITokenStore>::Set(m_TokensInstall, m_Tokens);
    Seam<IUserSession>::Set(m_SessionInstall, *this);
}

void UserSessionManager::OnDestroy() {
    // A duplicate that removed itself also comes through here and must not clear the first
    // manager's entry.
    if (s_Instance.Get().Get() != this) {
        return;
    }
    s_Instance = platform::Ref<UserSessionManager>();
}

Mindloft::REST::RestService* UserSessionManager::Service() {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    return manager ? manager->Service() : nullptr;
}

void UserSessionManager::Auth() {
    std::string accessToken = StoredToken(ITokenStore::kAccessToken);
    std::string refreshToken = StoredToken(ITokenStore::kRefreshToken);
    // A refresh token alone is not used: without an access token the client token is requested.
    if (accessToken.empty()) {
        RequestClientToken();
    } else if (!refreshToken.empty()) {
        Refresh(refreshToken);
    } else {
        RaiseAuthSuccess(false);
    }
}

void UserSessionManager::RequestClientToken() {
    Mindloft::REST::RestService* service = Service();
    if (!service) {
        platform::Log::Error("UserSessionManager: no data service; cannot request a client token");
        ShowRetryDialog();
        return;
    }
    platform::Ref<UserSessionManager> self(this);
    service->GetClientAccessToken([self](const Mindloft::REST::RestService::RequestPtr&,
                                         const std::optional<Mindloft::REST::Data::Token>& token) {
        if (!self) {
            return;
        }
        if (token) {
            self->RaiseAuthSuccess(false);
        } else {
            self->ShowRetryDialog();
        }
    });
}

// No answer is raised here; Auth stays open until a retry brings a token.
void UserSessionManager::ShowRetryDialog() {
    auto* retryDialog = dynamic_cast<IRetryDialog*>(dialog.Get());
    if (!retryDialog) {
        platform::Log::Error(
            "UserSessionManager: the client token request failed and there is no dialog to retry");
        return;
    }
    platform::Ref<UserSessionManager> self(this);
    retryDialog->WithDefaultError();
    retryDialog->WithRetryButton([self] {
        if (self) {
            self->RequestClientToken();
        }
    });
    retryDialog->Show();
}

void UserSessionManager::Refresh(const std::string& refreshToken) {
    Mindloft::REST::RestService* service = Service();
    if (!service) {
        platform::Log::Error("UserSessionManager: no data service; cannot refresh the session");
        // A missing service counts as a failed refresh, so the stored user data goes as well.
        DeleteUserData();
        RaiseAuthSuccess(false);
        return;
    }
    platform::Ref<UserSessionManager> self(this);
    service->RefreshToken(refreshToken, [self](const Mindloft::REST::RestService::RequestPtr&,
                                               const std::optional<Mindloft::REST::Data::Token>& token) {
        if (!self) {
            return;
        }
        if (!token) {
            // Deleted before the answer is raised, so the handler already finds the user's data
            // gone.
            DeleteUserData();
        }
        self->RaiseAuthSuccess(token.has_value());
    });
}

void UserSessionManager::EndSession() {
    DeleteUserData();
    if (SessionEnded) {
        SessionEnded(this);
    }
}

void UserSessionManager::DeleteUserData() {
    ITokenStore& tokens = TrainingSeams::Tokens();
    tokens.DeleteToken(ITokenStore::kAccessToken);
    tokens.DeleteToken(ITokenStore::kRefreshToken);
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    for (const char* key : {kFirstNameKey, kLastNameKey, kUsernameKey}) {
        settings.DeleteKey(key);
    }
    settings.Save();
}

void UserSessionManager::RaiseAuthSuccess(bool signedIn) {
    if (AuthSuccess) {
        AuthSuccess(this, signedIn);
    }
}

}  // namespace tessel
