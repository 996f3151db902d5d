/*
 * Prepares the accounts a run needs: a user signed in on the headset platform, and a training
 * backend with one trainee. The backend's address is written into the caller's overrides and the
 * trainee's credentials into `sample`, so the caller should read both after StartTrainingBackend
 * returns.
 */
#include "tools/tessel/SampleUser.h"

#include "platform/crypto/SecureRandom.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/log/Log.h"
#include "training/platform/backend/ServerRequestsConstants.h"
#include "training/platform/shell/ServerConfig.h"

namespace tessel::runner {

void SignInSampleUser() {
    platform::headsetplatform::PlatformUser user;
    user.id = kSampleUserId;
    user.userName = "tessel.demo";
    user.displayName = "Tessel Demo";
    // The user is added before signing in, because SignIn gets only the id.
    platform::headsetplatform::PlatformService::Shared().AddUser(user);
    platform::headsetplatform::PlatformClient::Current().SignIn(user.id);
}

// The caller owns the backend and has to keep it as long as the addresses placed in `overrides`
// are used.
std::unique_ptr<tessel::trainingbackend::TrainingBackend> StartTrainingBackend(
    std::map<std::string, std::string>& overrides, std::optional<TrainingSampleUser>& sample) {
    using Constants = Mindloft::REST::ServerRequestsConstants;
    auto secret = [&overrides](const char* key, const char* fallback) {
        // Uses find, as operator[] would insert an empty entry for a missing key.
        auto it = overrides.find(key);
        return it != overrides.end() ? it->second : std::string(fallback);
    };
    auto backend = std::make_unique<tessel::trainingbackend::TrainingBackend>(
        tessel::trainingbackend::TrainingBackend::Options{
            secret(Constants::kClientSecret1Key, Constants::kDefaultClientSecret1),
            secret(Constants::kClientSecret2Key, Constants::kDefaultClientSecret2)});
    tessel::trainingbackend::Account account;
    account.email = "trainee@tessel.example";
    // New on each call, so `sample` is how the caller learns it; the log names only the email.
    account.password = platform::crypto::SecureRandom::NewGuid().ToString();
    account.firstName = "Tessel";
    account.lastName = "Trainee";
    backend->AddUser(account);
    sample = TrainingSampleUser{account.email, account.password};
    // Both hosts get the same address, replacing earlier overrides, so either choice leads to this
    // backend.
    overrides[tessel::ServerConfig::kDevelopmentHostKey] = backend->BaseUrl();
    overrides[tessel::ServerConfig::kProductionHostKey] = backend->BaseUrl();
    platform::Log::Info("tessel: training backend at " + backend->BaseUrl() + " (sample user " +
                        account.email + ")");
    return backend;
}

}  // namespace tessel::runner
