#pragma once

#include <optional>
#include <string>

#include "content/session/PlatformUserService.h"

namespace tessel {

// An in-process stand-in for the platform's user services: answers with the configured user and a
// fresh proof on the device's next frame, or with the configured errors. Counts the requests.
class ScriptedPlatformUserService : public IPlatformUserService {
public:
    PlatformUser user{1234567890123ULL, "tessel.tester"};
    std::optional<std::string> userError;
    std::optional<std::string> proofError;
    int userRequests = 0;
    int proofRequests = 0;

    void GetLoggedInUser(UserCallback callback) override;
    void GetUserProof(ProofCallback callback) override;

private:
    int m_ProofsIssued = 0;
};

}  // namespace tessel
