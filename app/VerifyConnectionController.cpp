/*
 * Copies the verifier's status into a per-device value at wake and again on each reported change,
 * and answers online queries from that value. The installed view holds no controller, so it can go
 * on answering after the controller is destroyed.
 */
#include "app/VerifyConnectionController.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"

namespace tessel {

namespace {
struct InstalledConnectionView : VerifyConnectionView {
    bool ReturnInternetStatus() const override { return VerifyConnectionController::ReturnInternetStatus(); }
};
}  // namespace

bool VerifyConnectionController::ReturnInternetStatus() {
    InternetState state = *CurrentInternetState;
    return state == InternetState::PendingVerification || state == InternetState::NetVerified;
}

void VerifyConnectionController::ConnectionStatusChanged(InternetState status) {
    CurrentInternetState = status;
}

void VerifyConnectionController::Awake() {
    Seam<VerifyConnectionView>::Set(std::make_shared<InstalledConnectionView>());
    m_Verifier = GetComponent<platform::services::ReachabilityVerifier>();
    if (!m_Verifier) {
        return;
    }
    m_Verifier->OnStatusChanged.Add(this, &VerifyConnectionController::ConnectionStatusChanged);
    // Subscribing brings only later changes, so the status already reached is copied here.
    ConnectionStatusChanged(m_Verifier->Status());
}

void VerifyConnectionController::OnDestroy() {
    // The reference is empty when no verifier was found at wake, and then there is no subscription
    // to remove.
    if (m_Verifier) {
        m_Verifier->OnStatusChanged.Remove(this, &VerifyConnectionController::ConnectionStatusChanged);
    }
}

}  // namespace tessel
