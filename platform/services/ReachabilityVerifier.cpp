/*
 * Probes an address over HTTP, one request at a time, and turns each answer into a status. Update
 * counts down to the next probe, Probe sends it, and OnAnswer clears the handle, sets the status
 * and restarts the countdown. A non-null m_Probe means a request is in flight.
 */
#include "platform/services/ReachabilityVerifier.h"

#include "platform/core/Clock.h"
#include "platform/http/HttpClient.h"

#include <utility>

namespace platform::services {

void ReachabilityVerifier::Start() {
    Probe();
}

void ReachabilityVerifier::Update() {
    const double elapsed = Time::UnscaledDeltaTime();
    // Runs before the early return below, so time offline keeps growing while a probe is waiting
    // for its answer.
    if (m_Status != ReachabilityStatus::NetVerified && m_Status != ReachabilityStatus::PendingVerification) {
        m_TimeWithoutConnection += elapsed;
    }
    if (m_Probe) {
        return;
    }
    m_UntilNextProbe -= elapsed;
    if (m_UntilNextProbe <= 0) {
        Probe();
    }
}

void ReachabilityVerifier::OnDestroy() {
    if (m_Probe) {
        // The completion callback holds a raw `this`, so a running request must not outlive the
        // component.
        m_Probe->Abort();
        m_Probe.reset();
    }
}

void ReachabilityVerifier::ForceVerify() {
    if (!m_Probe) {
        Probe();
    }
}

void ReachabilityVerifier::Probe() {
    if (m_ProbeUrl.empty()) {
        SetStatus(ReachabilityStatus::Error);
        // Without a new countdown, Update would come back here every frame.
        m_UntilNextProbe = m_OfflineInterval;
        return;
    }
    HttpRequest request = HttpRequest::Get(m_ProbeUrl);
    request.connectTimeoutSeconds = m_ProbeTimeout;
    request.stallTimeoutSeconds = m_ProbeTimeout;
    request.totalTimeoutSeconds = m_ProbeTimeout * 2;
    m_Probe = HttpClient::Current().Send(
        std::move(request), {.onComplete = [this](const HttpResponse& response) { OnAnswer(response); }});
}

void ReachabilityVerifier::OnAnswer(const HttpResponse& response) {
    m_Probe.reset();
    if (!response.hasResponse) {
        // The checks run from coarse to fine: a 500 with the expected text is still Error, and
        // only a status below 300 gets its text compared.
        SetStatus(ReachabilityStatus::Offline);
    } else if (response.status >= 300) {
        SetStatus(ReachabilityStatus::Error);
    } else if (response.Text() != m_ExpectedText) {
        SetStatus(ReachabilityStatus::Mismatch);
    } else {
        SetStatus(ReachabilityStatus::NetVerified);
    }
    m_UntilNextProbe = m_Status == ReachabilityStatus::NetVerified ? m_VerifiedInterval : m_OfflineInterval;
}

void ReachabilityVerifier::SetStatus(ReachabilityStatus status) {
    if (status == ReachabilityStatus::NetVerified) {
        m_TimeWithoutConnection = 0;
    }
    if (status == m_Status) {
        return;
    }
    // Stored before the event, so listeners that read Status() see the new value.
    m_Status = status;
    OnStatusChanged.Invoke(status);
}

}  // namespace platform::services
