#pragma once

#include "app/SceneSingleton.h"
#include "platform/core/PerDevice.h"
#include "platform/services/ReachabilityVerifier.h"

namespace tessel {

// Keeps the internet-reachability verifier's last status in a static that any code reads without
// waiting. Lives on the verifier's own object. From its first wake on it is what VerifyConnectionView
// reaches; the view stays when the object goes, since the last status does.
class VerifyConnectionController : public SceneSingleton<VerifyConnectionController> {
public:
    using InternetState = platform::services::ReachabilityStatus;

    static inline platform::PerDevice<InternetState> CurrentInternetState{InternetState::PendingVerification};

    // True while pending or verified: a check that has not answered yet counts as online.
    static bool ReturnInternetStatus();
    void ConnectionStatusChanged(InternetState status);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::services::ReachabilityVerifier> m_Verifier;
};

}  // namespace tessel
