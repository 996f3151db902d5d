/*
 * Runs a verifier against a local server with canned answers and checks that its statuses arrive
 * in the controller's stored value. Begin puts verifier and controller on one entity, Probe
 * changes the server's answer and forces a check, and the tests then read the value directly and
 * through the view.
 */
#include "app/VerifyConnectionController.h"

#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"

namespace tessel {
namespace {

using platform::services::ReachabilityStatus;
using platform::services::ReachabilityVerifier;
using platform::testing::CannedAnswer;

struct VerifyConnectionTest : ::testing::Test {
    platform::testing::LoopbackServer server;
    platform::Device device;
    platform::DeviceScope scope{&device};
    ReachabilityVerifier* verifier = nullptr;
    VerifyConnectionController* controller = nullptr;

    void Begin() {
        platform::Entity* object = platform::Entity::Create("InternetVerifier");
        verifier = object->AddComponent<ReachabilityVerifier>();
        verifier->m_ProbeUrl = server.Url("/probe");
        verifier->m_ExpectedText = "Tessel online";
        // Added after the verifier, because Awake looks for one on the same entity and does not
        // search again later.
        controller = object->AddComponent<VerifyConnectionController>();
    }
    void Probe(CannedAnswer answer) {
        server.Route("GET", "/probe", std::move(answer));
        device.StepFrames(1);
        // A check already under way is waited out first, so the status read afterwards comes from
        // the forced check, which starts after the new answer is in place.
        ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return !verifier->IsVerifying(); }));
        verifier->ForceVerify();
        ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return !verifier->IsVerifying(); }));
    }
};

TEST_F(VerifyConnectionTest, APendingCheckCountsAsOnlineAndEachStatusIsKept) {
    EXPECT_EQ(*VerifyConnectionController::CurrentInternetState, ReachabilityStatus::PendingVerification);
    Begin();
    EXPECT_TRUE(VerifyConnectionController::ReturnInternetStatus())
        << "the verifier's status at wake: pending";

    // One row for each outcome of a finished check: the expected text, a different text such as a
    // sign-in page, and an error status. Only the first counts as online.
    const struct {
        CannedAnswer answer;
        ReachabilityStatus state;
        bool online;
    } cases[] = {
        {CannedAnswer{.body = "Tessel online"}, ReachabilityStatus::NetVerified, true},
        {CannedAnswer{.body = "<html>Sign in to the hotel Wi-Fi</html>"}, ReachabilityStatus::Mismatch,
         false},
        {CannedAnswer{.status = 503}, ReachabilityStatus::Error, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Probe(c.answer);
        EXPECT_EQ(*VerifyConnectionController::CurrentInternetState, c.state);
        EXPECT_EQ(VerifyConnectionController::ReturnInternetStatus(), c.online);
        EXPECT_EQ(Seam<VerifyConnectionView>::Get().ReturnInternetStatus(), c.online) << "through the view";
    }
    // Pins the number behind Mismatch, so reordering the statuses fails here.
    EXPECT_EQ(static_cast<int>(ReachabilityStatus::Mismatch), 3);
}

TEST_F(VerifyConnectionTest, AfterTheControllerIsDestroyedTheLastStatusStays) {
    Begin();
    // Any text other than the expected one gives Mismatch, a value that the later successful check
    // would visibly overwrite if the controller were still subscribed.
    Probe(CannedAnswer{.body = "nope"});
    // Destroys the component alone; the entity and its verifier live on. The frame stepped at the
    // start of the next Probe lets the destruction take effect before the forced check.
    platform::Destroy(controller);
    Probe(CannedAnswer{.body = "Tessel online"});
    EXPECT_EQ(verifier->Status(), ReachabilityStatus::NetVerified);
    EXPECT_EQ(*VerifyConnectionController::CurrentInternetState, ReachabilityStatus::Mismatch);
    EXPECT_FALSE(Seam<VerifyConnectionView>::Get().ReturnInternetStatus())
        << "the view keeps the last status";
}

// Uses no fixture, since no server is needed. Awake returns before subscribing, so the value keeps
// its initial pending status, which counts as online.
TEST(VerifyConnectionControllerAlone, WakesWithoutAVerifierAndKeepsPending) {
    platform::Device device;
    device.Run([] {
        platform::Entity::Create("NoVerifier")->AddComponent<VerifyConnectionController>();
        EXPECT_TRUE(VerifyConnectionController::ReturnInternetStatus());
    });
}

}  // namespace
}  // namespace tessel
