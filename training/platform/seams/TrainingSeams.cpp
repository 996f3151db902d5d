/*
 * Looks up services that may be absent and answers with a fallback, so callers need no null check.
 */
#include "training/platform/seams/TrainingSeams.h"

#include "training/platform/shell/ProtectedTokenStore.h"

namespace tessel {

ITokenStore& TrainingSeams::Tokens() {
    // Asked on each call, so a store registered later replaces the fallback.
    if (ITokenStore* registered = TokenStore.Get()) {
        return *registered;
    }
    static ProtectedTokenStore fallback;  // stateless: works on the current device's store
    return fallback;
}

DeviceFamily TrainingSeams::Family() {
    IPlatformInfo* platformInfo = Platform.Get();
    return platformInfo ? platformInfo->Family() : DeviceFamily::Unknown;
}

}  // namespace tessel
