/*
 * Drives the verifier on a simulated device against a loopback server that plays the internet.
 * Begin creates the component and sends its first probe, and WaitForAnswer steps frames until no
 * probe is in flight. The tests swap the served answer or the address between probes and compare
 * the status, the offline time and the recorded changes.
 */
#include "platform/services/ReachabilityVerifier.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"

namespace platform::services {
namespace {

using testing::CannedAnswer;
using testing::StepUntil;

class ReachabilityVerifierTest : public ::testing::Test {
protected:
    testing::LoopbackServer server;
    Device device;
    ReachabilityVerifier* verifier = nullptr;
    std::vector<ReachabilityStatus> changes;

    void Begin(const std::string& url) {
        verifier = Entity::Create("Verifier")->AddComponent<ReachabilityVerifier>();
        verifier->m_ProbeUrl = url;
        verifier->m_ExpectedText = "Tessel online";
        // Subscribed before the first step, so even the change out of PendingVerification is
        // recorded.
        verifier->OnStatusChanged.Add([this](ReachabilityStatus status) { changes.push_back(status); });
        device.Step(1.0 / 72.0);  // starts and sends the first probe
    }

    void WaitForAnswer() {
        ASSERT_TRUE(StepUntil(device, [&] { return !verifier->IsVerifying(); }));
    }
};

TEST_F(ReachabilityVerifierTest, StatusFollowsWhatTheProbeAnswers) {
    struct Case {
        CannedAnswer answer;
        ReachabilityStatus status;
    };
    const std::vector<Case> cases = {
        {CannedAnswer{.body = "Tessel online"}, ReachabilityStatus::NetVerified},
        {CannedAnswer{.body = "<html>Sign in to the hotel Wi-Fi</html>"}, ReachabilityStatus::Mismatch},
        {CannedAnswer{.status = 500, .body = "Tessel online"}, ReachabilityStatus::Error},
    };
    Begin(server.Url("/probe"));
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        server.Route("GET", "/probe", c.answer);
        // ForceVerify does nothing while a probe is running, so the earlier one has to finish
        // first. Only the second answer is sure to come from this case's route.
        WaitForAnswer();
        verifier->ForceVerify();
        WaitForAnswer();
        EXPECT_EQ(verifier->Status(), c.status);
    }
    EXPECT_EQ(changes.front(), ReachabilityStatus::NetVerified);
}

TEST_F(ReachabilityVerifierTest, OfflineTimeGrowsAndResetsWhenTheConnectionReturns) {
    int closedPort;
    {
        // The server lives just long enough to learn a port number; once it is destroyed, nothing
        // of this test listens there and the probe gets no response.
        testing::LoopbackServer closed;
        closedPort = closed.Port();
    }
    Begin("http://127.0.0.1:" + std::to_string(closedPort) + "/probe");
    EXPECT_EQ(verifier->Status(), ReachabilityStatus::PendingVerification);
    EXPECT_EQ(verifier->TimeWithoutConnection(), 0.0);
    WaitForAnswer();
    EXPECT_EQ(verifier->Status(), ReachabilityStatus::Offline);
    // Two seconds is shorter than the five-second offline interval, so the status stays Offline
    // while the time grows; 1.9 leaves a little slack.
    device.Advance(2.0);
    EXPECT_GE(verifier->TimeWithoutConnection(), 1.9);

    server.Serve("/probe", "Tessel online");
    verifier->m_ProbeUrl = server.Url("/probe");
    verifier->ForceVerify();
    WaitForAnswer();
    EXPECT_EQ(verifier->Status(), ReachabilityStatus::NetVerified);
    EXPECT_LT(verifier->TimeWithoutConnection(), 0.01);
    EXPECT_EQ(changes, (std::vector<ReachabilityStatus>{ReachabilityStatus::Offline,
                                                        ReachabilityStatus::NetVerified}));
}

TEST_F(ReachabilityVerifierTest, ChecksAgainOnItsOwnAfterTheInterval) {
    server.Serve("/probe", "Tessel online");
    Begin(server.Url("/probe"));
    // Set before the answer arrives, because OnAnswer reads the interval when it restarts the
    // countdown. Advancing 1.2 seconds then passes the 1.0 second wait.
    verifier->m_VerifiedInterval = 1.0;
    WaitForAnswer();
    EXPECT_EQ(server.RequestCount(), 1u);
    device.Advance(1.2);
    ASSERT_TRUE(StepUntil(device, [&] { return server.RequestCount() == 2u; }));
}

}  // namespace
}  // namespace platform::services
