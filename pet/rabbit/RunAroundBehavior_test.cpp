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

// Near a corner of the room's floor, whose corners are its only boundary vertices: one of them is
// within reach.
const glm::vec3 kStart{2.0f, 0.0f, 2.0f};

// The owner's rabbit on the room's floor, with a low step beside it (a second floor half a metre
// up, within reach), a shelf 3 m up far away (out of reach), and an "AR Mesh" floor collider that
// the player's view ends on.
class RunAround : public ::testing::Test {
protected:
    RunAround() : room(1, true) {
        rabbit = room.BornRabbit(0);
        Owner([&] {
            control = rabbit->MyAIControl();
            platform::NavigationSystem& nav = platform::NavigationSystem::Of(room.Person(0));
            step = platform::testing::BuildInline(
                       nav, {platform::testing::FloorSource(4.6f, 0.5f, 5.6f, 2.5f, 0.5f)},
                       platform::Bounds(glm::vec3(5.1f, 0.5f, 1.5f), glm::vec3(2.0f, 2.0f, 3.0f)))
                       .handle;
            platform::testing::BuildInline(
                nav, {platform::testing::FloorSource(10.0f, -1.0f, 12.0f, 1.0f, 3.0f)},
                platform::Bounds(glm::vec3(11.0f, 3.0f, 0.0f), glm::vec3(3.0f, 2.0f, 3.0f)));
            platform::Entity* floor = platform::Entity::Create("ScannedFloor");
            floor->SetLayer(platform::LayerMask::NamedLayer("AR Mesh"));
            // A trigger: queries meet it, the rabbit's body is not pushed by it.
            floor->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 0.2f, 8.0f))->SetIsTrigger(true);
            floor->SetPosition({0.0f, -0.1f, 0.0f});
            // Looking ahead and a little down, so the bottom of the view meets the floor.
            platform::Entity* camera = platform::Camera::Main()->entity();
            camera->LookAt(camera->Position() + glm::vec3(0.0f, -0.5f, 1.0f), {0, 1, 0});
        });
        room.Settle(0, *rabbit, kStart, {0.0f, 0.0f, -1.0f});
    }

    void Owner(const std::function<void()>& step) { room.Person(0).Run(step); }
    RunAroundBehavior* Attach() {
        RunAroundBehavior* run = nullptr;
        Owner([&] {
            run = rabbit->entity()->AddComponent<RunAroundBehavior>();
            rabbit->myRunAroundBehavior = run;  // so the rabbit's idle rules leave it alone
            run->OnDoneRunningAround.Add([this](FerroweAnimations::AnimalAIControl* ai) {
                doneWith = ai;
                ++done;
                walkingBack = control->HasTargetPosition();
                walkTarget = control->TargetPosition();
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
    platform::NavDataHandle step;
    bool walkingBack = false;
    glm::vec3 walkTarget{0.0f};
};

TEST_F(RunAround, PicksTheFarthestBoundaryPointsWithinReachEachOnceThenNone) {
    Owner([&] {
        auto* run = rabbit->entity()->AddComponent<RunAroundBehavior>();
        run->SetEnabled(false);
        const float reach = Brightwarp::Navigation::RealTimeNavMesh::MaxLinkDistance();
        std::vector<glm::vec3> picked;
        float last = 1e9f;
        for (glm::vec3 point = run->PickAPlaceToRun(); point != glm::vec3(0.0f);
             point = run->PickAPlaceToRun()) {
            const float distance = glm::distance(point, kStart);
            EXPECT_LE(distance, reach);
            EXPECT_LE(distance, last + 1e-4f) << "the farthest first";
            EXPECT_LT(point.y, 1.0f) << "the shelf is beyond reach";
            for (const glm::vec3& before : picked) {
                EXPECT_NE(point, before);
            }
            picked.push_back(point);
            last = distance;
            ASSERT_LT(picked.size(), 10u);
        }
        EXPECT_GE(picked.size(), 3u) << "the floor's near corner and the step's corners";
        EXPECT_NEAR(picked.front().y, 0.5f, 0.1f) << "the step's far corner comes first";
        EXPECT_EQ(run->PickAPlaceToRun(), glm::vec3(0.0f)) << "all visited: none again";
        EXPECT_EQ(run->AlreadyVisitedPoints.back(), glm::vec3(0.0f));

        auto* fresh = rabbit->entity()->AddComponent<RunAroundBehavior>();
        fresh->SetEnabled(false);
        Brightwarp::Navigation::RealTimeNavMesh::Instance()->maxLinkDistance = 0.5f;
        EXPECT_EQ(fresh->PickAPlaceToRun(), glm::vec3(0.0f)) << "no boundary point within reach";
    });
}

TEST_F(RunAround, RunsToFiveGoalsThenComesBackInFrontOfThePlayer) {
    // Without the step: a rabbit still jumping onto it as the run ends cannot start the walk back.
    Owner([&] { platform::NavigationSystem::Of(room.Person(0)).RemoveNavMeshData(step); });
    RunAroundBehavior* run = Attach();
    platform::Ref<RunAroundBehavior> alive(run);
    room.Advance(1.0);
    Owner([&] { EXPECT_TRUE(control->HasTargetPosition()); });
    room.Advance(30.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneWith, control);
    Owner([&] { EXPECT_FALSE(alive) << "removed when done"; });
    ASSERT_TRUE(walkingBack);
    // The bottom middle of the view lands on the floor in front of the player.
    EXPECT_NEAR(walkTarget.x, 0.0f, 0.3f);
    EXPECT_GT(walkTarget.z, 0.5f);
    EXPECT_LT(walkTarget.z, 3.0f);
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
