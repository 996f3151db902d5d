/*
 * Checks the room glue from start to exit, on simulated devices that share a room and in a lone
 * scene built by hand. The room tests start the experience from device 1 of three and then inspect
 * every device, since each has its own panel, host and event bus. Time moves only when a test
 * steps frames or advances the clock, which lets the panel's delay be checked from both sides.
 */
#include "pet/entry/MurmelhopTesselController.h"

#include <gtest/gtest.h>

#include <vector>

#include "pet/entry/EventTypes.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/testing/PetRoom.h"
#include "pet/testing/TestPlayerHost.h"
#include "pet/ui/MainUiController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Host = TesselThirdPartyExperienceController;
using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;
using pettesting::PetRoom;

// The dress-up cancels one device's bus carried, by their source.
struct CancelRecorder {
    // Keeps each source in order of arrival, so one comparison shows both how many cancels came
    // and who raised them.
    std::vector<void*> sources;
    void OnCancel(const KFEventData& payload) { sources.push_back(payload.Source); }
};

// Stops at the first error and adds its text to the test report. Warnings pass, as they must: the
// glue logs one at every start.
bool NoErrors(const platform::testing::LogCapture& log) {
    for (const auto& line : log.Lines()) {
        if (line.level == platform::LogLevel::Error) {
            ADD_FAILURE() << line.text;
            return false;
        }
    }
    return true;
}

TEST(PetInTheRoom, OneStartGivesEveryoneTheExperienceARabbitAndThePanelHalfASecondLater) {
    platform::testing::LogCapture log;
    PetRoom room(3);
    room.Start(1);
    room.people.StepFrames(6);

    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(room.LiveRoots(i), 1);
        EXPECT_EQ(room.LiveExperiences(i), 1);
        PlayerFacade* facade = room.Facade(i);
        ASSERT_NE(facade, nullptr);
        EXPECT_EQ(facade->CurrentPlayMode(), PlayerFacade::PlayMode::SINGLE_PLAYER);
        ASSERT_NE(room.Host(i), nullptr);
        // Comparing whole vectors checks the position and also that the host was asked exactly
        // once.
        EXPECT_EQ(room.Host(i)->rabbitsAskedAt, std::vector<glm::vec3>{PetRoom::kSpawnLocation});
        platform::Entity* panel = room.Panel(i);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Parent(), nullptr) << "the panel stands on its own";
        EXPECT_FALSE(panel->ActiveSelf());
    }
    // The panel is due after 0.5 seconds: 0.4 more must leave it hidden, and another 0.15 makes at
    // least 0.55, which must show it.
    room.people.Advance(0.4);
    EXPECT_FALSE(room.Panel(0)->ActiveSelf());
    room.people.Advance(0.15);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(room.Panel(i)->ActiveSelf()) << i;
        EXPECT_EQ(room.Host(i)->rabbitsAskedAt.size(), 1u) << "asked once";
    }
    EXPECT_TRUE(NoErrors(log));
}

TEST(PetInTheRoom, LeavingFromTheStartersOrTheMastersDeviceRemovesItEverywhereAndCancelsDressupOnce) {
    // Device 1 started the experience and device 0 is the master; each case gets a fresh room and
    // log, so nothing carries over.
    for (size_t leaver : {size_t{1}, size_t{0}}) {
        SCOPED_TRACE(leaver);
        platform::testing::LogCapture log;
        PetRoom room(3);
        room.Start(1);
        // Past the panel's delay of 0.5 seconds, so the exit has to remove a panel that is already
        // showing.
        room.people.Advance(0.6);

        std::vector<CancelRecorder> cancels(3);
        std::vector<void*> glues;
        for (size_t i = 0; i < 3; ++i) {
            // Taken before the exit, because afterwards the glue can no longer be looked up; the
            // pointers are then only compared.
            glues.push_back(room.Glue(i));
            // Listening is done as device i, so that each recorder hears the bus of its own
            // device.
            room.people.Run(i, [&] {
                KFEventManager::StartListening(EventTypes::EVT_DRESSUP_CANCELED,
                                               KFEventListener(&cancels[i], &CancelRecorder::OnCancel));
            });
        }
        room.Exit(leaver);
        room.people.StepFrames(4);

        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(room.LiveRoots(i), 0);
            EXPECT_EQ(room.LiveExperiences(i), 0);
            EXPECT_EQ(room.Panel(i), nullptr);
            EXPECT_EQ(room.Host(i), nullptr) << "the facade took its host along";
            // Exactly one cancel, raised by this device's own glue: a second one, or one from
            // another device, would make the vectors differ.
            EXPECT_EQ(cancels[i].sources, std::vector<void*>{glues[i]});
            room.people.Run(i, [] { EXPECT_EQ(Host::LiveExperience(), nullptr); });
        }
        EXPECT_TRUE(NoErrors(log));
    }
}

// The facade may be in another mode when the experience starts (a phone's play-mode choice).
TEST(PetInTheRoom, WithoutASinglePlayerTheGlueSkipsTheRabbitAndStillShowsThePanel) {
    PetRoom room(1);
    platform::testing::LogCapture log;
    room.people.Run(0, [] {
        platform::Entity* experience = platform::Entity::Create("Experience");
        // Kept inactive while it is put together, so that the components wake only once the prefab
        // and the panel are in place.
        experience->SetActive(false);
        experience->AddComponent<PlayerFacade>()->SinglePlayerPrefab = pettesting::TestPlayerHost::kTemplate;
        experience->AddComponent<MurmelhopTesselController>();
        platform::Entity::Create("Panel", experience)->AddComponent<MainUiController>();
        experience->SetActive(true);
        // The mode changes before the clock moves, so the glue finds a facade without a local
        // player when it starts.
        platform::FindFirst<PlayerFacade>()->SetUnknownMode();
    });
    room.people.Advance(0.6);
    EXPECT_TRUE(log.Contains(">>> No local player to make a rabbit for; the experience starts without one"));
    EXPECT_EQ(room.Glue(0)->rabbitCreated.Get(), nullptr);
    ASSERT_NE(room.Panel(0), nullptr);
    EXPECT_TRUE(room.Panel(0)->ActiveSelf());
    EXPECT_TRUE(NoErrors(log));
}

}  // namespace
}  // namespace tessel
