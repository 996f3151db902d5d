#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/http/HttpOperation.h"

namespace platform::services {

enum class ReachabilityStatus : int32_t {
    Offline = 0,
    PendingVerification = 1,
    Error = 2,
    // An answer came, but not the expected one (as behind a captive portal).
    Mismatch = 3,
    NetVerified = 4,
};

// Checks that a known address on the internet really answers with the expected text. It checks when it
// starts, again every m_VerifiedInterval seconds while online and every m_OfflineInterval seconds
// while not, and on ForceVerify. Status changes are raised on the main thread.
class ReachabilityVerifier : public Behaviour {
public:
    // Settings: where to probe and what a working connection answers there.
    std::string m_ProbeUrl;
    std::string m_ExpectedText;
    double m_VerifiedInterval = 30.0;
    double m_OfflineInterval = 5.0;
    double m_ProbeTimeout = 5.0;

    Event<ReachabilityStatus> OnStatusChanged;

    ReachabilityStatus Status() const { return m_Status; }
    // Real seconds since the connection was lost (0 while verified or still pending).
    double TimeWithoutConnection() const { return m_TimeWithoutConnection; }
    void ForceVerify();
    bool IsVerifying() const { return m_Probe != nullptr; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Probe();
    void OnAnswer(const HttpResponse& response);
    void SetStatus(ReachabilityStatus status);

    ReachabilityStatus m_Status = ReachabilityStatus::PendingVerification;
    double m_TimeWithoutConnection = 0;
    double m_UntilNextProbe = 0;
    HttpOperationPtr m_Probe;
};

}  // namespace platform::services
