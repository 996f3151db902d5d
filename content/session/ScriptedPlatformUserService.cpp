/*
 * Settles each answer at the moment of the request and posts it to the main queue, so changing the
 * configured user or errors afterwards does not alter answers already waiting.
 */
#include "content/session/ScriptedPlatformUserService.h"

#include "platform/core/Device.h"

namespace tessel {

void ScriptedPlatformUserService::GetLoggedInUser(UserCallback callback) {
    ++userRequests;
    std::optional<PlatformUser> answer;
    std::string error = userError.value_or("");
    if (!userError) {
        answer = user;
    }
    platform::Device::Current()->MainQueue().Post(
        [callback = std::move(callback), answer, error] { callback(answer, error); });
}

void ScriptedPlatformUserService::GetUserProof(ProofCallback callback) {
    ++proofRequests;
    std::optional<std::string> nonce;
    std::string error = proofError.value_or("");
    if (!proofError) {
        // The number grows only when a proof is given, so failed requests leave no gaps: the first
        // success yields "nonce-1", the next "nonce-2".
        nonce = "nonce-" + std::to_string(++m_ProofsIssued);
    }
    platform::Device::Current()->MainQueue().Post(
        [callback = std::move(callback), nonce, error] { callback(nonce, error); });
}

}  // namespace tessel
