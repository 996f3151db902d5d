#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "navmesh/RealTimeNavMesh.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RunAroundBehavior.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/NavFixtures.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

const glm::vec3 kCentre{0.0f, 0.0f, 1.0f};

// The owner's rabbit on the room's floor, with a shelf 3 m up beside it (its own mesh, out of the
// rabbit's reach) and an "AR Mesh" floor collider that the player's view ends on.
class RunAround : public ::testing::Test {
protected:
    RunAround() : room(1, true) {
        rabbit = room.BornRabbit(0);
        Owner([&] {
            control = rabbit->MyAIControl();
            platform::NavigationSystem& nav = platform::NavigationSystem::Of(room.Person(0));
            platform::testing::BuildInline(
                nav, {platform::testing::FloorSource(6.0f, -1.0f, 8.0f, 1.0f, 3.0f)},
                platform::Bounds(glm::vec3(7.0f, 3.0f, 0.0f), glm::vec3(3.0f, 2.0f, 3.0f)));
            platform::Entity* floor = platform::Entity::Create("ScannedFloor");
            floor->SetLayer(platform::LayerMask::NamedLayer("AR Mesh"));
            floor->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 0.2f, 8.0f));
            floor->SetPosition({0.0f, -0.1f, 0.0f});
            // Looking ahead and a little down, so the bottom of the view meets the floor.
            platform::Entity* camera = platform::Camera::Main()->entity();
            camera->LookAt(camera->Position() + glm::vec3(0.0f, -0.5f, 1.0f), {0, 1, 0});
        });
        room.Settle(0, *rabbit, kCentre, {0.0f, 0.0f, -1.0f});
    }

    void Owner(const std::function<void()>& step) { room.Person(0).Run(step); }
    RunAroundBehavior* Attach() {
        RunAroundBehavior* run = nullptr;
        Owner([&] {
            run = rabbit->entity()->AddComponent<RunAroundBehavior>();
            run->OnDoneRunningAround.Add([this](FerroweAnimations::AnimalAIControl* ai) {
                doneWith = ai;
                ++done;
            });
        });
        return run;
    }

    platform::testing::LogCapture log;
    RabbitRoom room;
    QuibblyRabbit* rabbit = nullptr;
    FerroweAnimations::AnimalAIControl* control = nullptr;
    FerroweAnimations::AnimalAIControl* doneWith = nullptr;
    int done = 0;
};

TEST_F(RunAround, PicksTheFarthestBoundaryPointsWithinReachEachOnce) {
    Owner([&] {
        auto* run = rabbit->entity()->AddComponent<RunAroundBehavior>();
        run->SetEnabled(false);
        const float reach = RealTimeNavMesh::MaxLinkDistance();
        std::vector<glm::vec3> picked;
        float last = 1e9f;
        for (int pick = 0; pick < 4; ++pick) {
            const glm::vec3 point = run->PickAPlaceToRun();
            const float distance = glm::distance(point, kCentre);
            EXPECT_LE(distance, reach);
            EXPECT_LE(distance, last + 1e-4f) << "the farthest first";
            EXPECT_NEAR(point.y, 0.0f, 0.1f) << "the shelf is beyond reach";
            for (const glm::vec3& before : picked) {
                EXPECT_NE(point, before);
            }
            picked.push_back(point);
            last = distance;
        }
        EXPECT_GT(glm::distance(picked.front(), kCentre), 3.0f);
        EXPECT_EQ(run->AlreadyVisitedPoints.size(), 4u);

        RealTimeNavMesh::Instance()->maxLinkDistance = 0.5f;
        EXPECT_EQ(run->PickAPlaceToRun(), glm::vec3(0.0f)) << "no boundary point within reach";
        EXPECT_EQ(run->AlreadyVisitedPoints.back(), glm::vec3(0.0f));
    });
}

TEST_F(RunAround, RunsToFiveGoalsThenComesBackInFrontOfThePlayer) {
    RunAroundBehavior* run = Attach();
    platform::Ref<RunAroundBehavior> alive(run);
    room.Advance(1.0);
    Owner([&] { EXPECT_TRUE(control->HasTargetPosition()); });
    room.Advance(30.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneWith, control);
    Owner([&] {
        EXPECT_FALSE(alive) << "removed when done";
        ASSERT_TRUE(control->HasTargetPosition()) << "walking back";
        // The bottom middle of the view lands on the floor in front of the player.
        const glm::vec3 target = control->TargetPosition();
        EXPECT_NEAR(target.x, 0.0f, 0.3f);
        EXPECT_GT(target.z, 0.5f);
        EXPECT_LT(target.z, 3.0f);
    });
}

TEST_F(RunAround, GoalsWithoutAPathAreNotCounted) {
    Owner([&] { control->Agent()->SetEnabled(false); });
    RunAroundBehavior* run = Attach();
    room.Advance(8.0);
    Owner([&] { EXPECT_EQ(run->DestinationsCounted(), 0); });
    EXPECT_EQ(done, 0) << "still looking for a goal it can reach";
    Owner([&] { control->Agent()->SetEnabled(true); });
    room.Advance(30.0);
    EXPECT_EQ(done, 1);
}

TEST_F(RunAround, AStoppedRunRaisesItsEventWithoutTheWalkBack) {
    RunAroundBehavior* run = Attach();
    room.Advance(1.0);
    glm::vec3 goal{0.0f};
    Owner([&] {
        ASSERT_TRUE(control->HasTargetPosition());
        goal = control->TargetPosition();
        run->Stop();
    });
    room.Frames(3);
    EXPECT_EQ(done, 1);
    Owner([&] {
        ASSERT_TRUE(control->HasTargetPosition());
        EXPECT_EQ(control->TargetPosition(), goal) << "no new walk to the player";
    });
}

}  // namespace
}  // namespace tessel
