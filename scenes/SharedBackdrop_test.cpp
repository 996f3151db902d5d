/*
 * Runs two devices in one simulation and checks that a change made on the first reaches the second
 * without setting off a further round of changes. SetUp opens the shared home room; each test then
 * attaches a counter on B, acts on A, advances simulated time and compares both the state and the
 * count. Work inside Run uses that device's own controllers, so the same lookup finds different
 * objects on A and B.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/AppConfig.h"
#include "app/ApplicationLoader.h"
#include "app/seams/AppSeams.h"
#include "content/breathing/CairnController.h"
#include "home/EnvironmentController.h"
#include "home/tutorials/TutorialTourProgressHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/resources/PackagedAssets.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/TempDir.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"
#include "scenes/testing/HomeRoomTogether.h"

namespace tessel {
namespace {

using EnvironmentType = EnvironmentController::EnvironmentType;

// Two people in the real home scene and one shared room: the second joined from the first one's
// invitation. The backdrop and guided breathing follow the room's properties.
class SharedBackdropTest : public ::testing::Test {
protected:
    static constexpr uint64_t kFirstId = 2000000000000001ull;

    void SetUp() override {
        // The reachability check is pointed at a local server that answers with the expected text,
        // so the devices count as online without an outside network. The answer and the override
        // must carry the same words.
        probe.Route("GET", "/online.txt", [](const platform::testing::RecordedRequest&) {
            return platform::testing::CannedAnswer{.body = "Tessel online"};
        });
        AppConfig::SetProcessOverrides({{"reachability.probeUrl", probe.Url("/online.txt")},
                                        {"reachability.expectedText", "Tessel online"}});
        platform::relay::RelayService::Shared().SetLatencyFrames(0);
        auto& service = platform::headsetplatform::PlatformService::Shared();
        // Gives user1 the id kFirstId and user2 the next one. The friendship and the names handed
        // to OpenHomeRoomTogether below rely on this numbering.
        for (int i = 0; i < 2; ++i) {
            platform::headsetplatform::PlatformUser user;
            user.id = kFirstId + static_cast<uint64_t>(i);
            user.userName = "backdrop.user" + std::to_string(i + 1);
            user.inviteToken = "invite-" + user.userName;
            user.presenceStatus = platform::headsetplatform::PresenceStatus::Online;
            service.AddUser(user);
        }
        service.MakeFriends(kFirstId, kFirstId + 1);
        // A failed assertion here keeps the test body from running, so A() and B() are not called
        // on devices that were never filled in.
        ASSERT_TRUE(tessel::testing::OpenHomeRoomTogether(sim, storage.Path(), kFirstId,
                                                          {"backdrop.user1", "backdrop.user2"}, devices));
    }
    // The overrides belong to the process, not the fixture; left in place they would point later
    // tests at a server that has gone.
    void TearDown() override { AppConfig::SetProcessOverrides({}); }

    platform::Device& A() { return *devices[0]; }
    platform::Device& B() { return *devices[1]; }

    // Members are destroyed in reverse order, so the simulation goes before the server and the
    // storage folder that it uses. Keep sim declared after them.
    platform::testing::TempDir storage{"shared-backdrop"};
    platform::testing::LoopbackServer probe;
    platform::Simulation sim;
    std::array<platform::Device*, 2> devices{};
};

TEST_F(SharedBackdropTest, APickOnOneDeviceLoadsOnceOnTheOtherAndItsWriteBackStartsNoSecondLoad) {
    // Lives in the test body because the listener stays attached after Run returns and goes on
    // counting during Advance.
    int loadsOnB = 0;
    B().Run([&] {
        EnvironmentController* backdrops = EnvironmentController::Instance();
        // Inside a lambda a failed ASSERT leaves only the lambda; the test body carries on.
        ASSERT_TRUE(backdrops);
        // Equal addresses show that users of the seam and users of the controller listen to one
        // and the same event.
        EXPECT_EQ(&Seam<EnvironmentView>::Get().m_OnChangedEnvironment, &backdrops->m_OnChangedEnvironment);
        // Attached once the room is open, so a backdrop loaded while opening it is not counted.
        backdrops->m_OnChangedEnvironment.Add([&loadsOnB](int32_t) { ++loadsOnB; });
    });
    A().Run([] { EnvironmentController::Instance()->SelectEnvironment(EnvironmentType::Desert); });
    // Leaves time for the pick to reach B, for B to load the backdrop and for any echo of B's own
    // write to come back.
    sim.Advance(4.0);
    B().Run([] {
        EnvironmentController* backdrops = EnvironmentController::Instance();
        EXPECT_EQ(backdrops->activeEnvironment, EnvironmentType::Desert);
        ASSERT_TRUE(backdrops->environmentObject);
        EXPECT_EQ(backdrops->environmentObject->Name(), "DesertBackdrop (Clone)");
        // One child means the earlier backdrop was removed rather than covered, and no pending
        // load means that no second one is under way.
        EXPECT_EQ(backdrops->parentTransform->Children().size(), 1u);
        EXPECT_EQ(platform::PackagedAssets::PendingLoads(), 0);
    });
    // A count of 0 would mean that the pick raised nothing on B, and 2 that the write-back started
    // another load.
    EXPECT_EQ(loadsOnB, 1);
    // A is checked as well, since B's write-back could have changed the backdrop on the device
    // that picked it.
    A().Run([] {
        EXPECT_EQ(EnvironmentController::Instance()->activeEnvironment, EnvironmentType::Desert);
        EXPECT_EQ(EnvironmentController::Instance()->environmentObject->Name(), "DesertBackdrop (Clone)");
    });
}

// The room controller and the tour's progress handler take the guide's view at their start: the
// cairn is there for both.
TEST_F(SharedBackdropTest, BreathingTurnedOnByOneShowsTheOthersGuideWithoutRaisingItsEvent) {
    int raisedOnB = 0;
    B().Run([&] {
        auto* cairn = platform::FindFirst<CairnController>();
        ASSERT_TRUE(cairn);
        // The cast comes first so that two CairnView addresses are compared; a base part need not
        // start at the address of the whole object.
        EXPECT_EQ(&Seam<CairnView>::Get(), static_cast<CairnView*>(cairn));
        // Counted before the test adds its own listener, which would otherwise make up for a
        // missing one. At least two are asked for, so further listeners do no harm.
        EXPECT_GE(cairn->m_NaviStateChange.Count(), 2u)
            << "the room controller and the tour's handler listen";
        cairn->m_NaviStateChange.Add([&raisedOnB](bool) { ++raisedOnB; });
    });
    A().Run([] { platform::FindFirst<CairnController>()->ToggleNavi(); });
    sim.Advance(1.0);
    B().Run([] {
        auto* cairn = platform::FindFirst<CairnController>();
        EXPECT_TRUE(cairn->NaviState());
        // The sound shows that B's guide really runs and has not merely noted the new state.
        EXPECT_TRUE(cairn->m_AudioSource->IsPlaying());
    });
    // Read before A toggles again, so the count covers turning the guide on only. An event raised
    // on B would look like a choice made by B's own user.
    EXPECT_EQ(raisedOnB, 0);
    // The second toggle turns the guide off, which shows that B follows in both directions.
    A().Run([] { platform::FindFirst<CairnController>()->ToggleNavi(); });
    sim.Advance(1.0);
    B().Run([] { EXPECT_FALSE(platform::FindFirst<CairnController>()->NaviState()); });
}

}  // namespace
}  // namespace tessel
