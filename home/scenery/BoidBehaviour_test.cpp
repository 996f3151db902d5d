#include "home/scenery/BoidBehaviour.h"

#include <cmath>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "home/scenery/BoidController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

constexpr const char* kMemberTemplate = "FlockTestMember";

platform::Entity* BuildMember() {
    platform::Entity* member = platform::Entity::Create("Member");
    member->AddComponent<platform::SphereCollider>(0.1f);
    member->AddComponent<BoidBehaviour>();
    return member;
}

struct FlockTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    BoidController* controller = nullptr;

    FlockTest() {
        platform::TemplateRegistry::Register(kMemberTemplate, BuildMember);
        platform::Entity* flock = platform::Entity::Create("Flock");
        flock->SetPosition({0, 0, 10});
        controller = flock->AddComponent<BoidController>();
        controller->boidPrefab = kMemberTemplate;
        controller->spawnCount = 0;
        device.StepFrames(1);
    }
    BoidBehaviour* MemberAt(glm::vec3 position, glm::vec3 forward = {0, 0, 1}) {
        platform::Entity* member = controller->Spawn(position);
        member->SetRotation(platform::math::LookRotation(forward));
        return member->GetComponent<BoidBehaviour>();
    }
    static bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(FlockTest, TheControllerSpawnsItsCountWithinItsRadius) {
    device.SuspendWake();
    platform::Entity* other = platform::Entity::Create("Flock2");
    auto* second = other->AddComponent<BoidController>();
    second->boidPrefab = kMemberTemplate;
    device.ResumeWake();
    device.StepFrames(1);
    int members = 0;
    for (BoidBehaviour* boid : platform::FindAll<BoidBehaviour>()) {
        if (boid->controller.Get() == second) {
            ++members;
            EXPECT_LE(glm::length(boid->entity()->Position() - other->Position()),
                      second->spawnRadius + 1.0f);
        }
    }
    EXPECT_EQ(members, 10);
}

TEST_F(FlockTest, ALoneMemberTurnsTowardsTheFlocksHeadingPlusTheWayToTheController) {
    controller->entity()->SetEulerAngles({0, 90, 0});  // the flock heads along +x
    BoidBehaviour* lone = MemberAt({0, 0, 0}, {0, 0, -1});
    lone->m_Noise = [](float, float) { return 0.5f; };
    controller->rotationCoeff = 1000.0f;  // lands on the wanted heading in one frame
    device.StepFrames(1);
    const glm::vec3 expected = glm::normalize(glm::vec3(1, 0, 0) + glm::vec3(0, 0, 1));
    EXPECT_LT(glm::distance(lone->entity()->Forward(), expected), 1e-3f);
}

TEST_F(FlockTest, SeparationFadesToNothingAtTheNeighbourhoodsEdgeAndNeverDividesByZero) {
    BoidBehaviour* member = MemberAt({0, 0, 0});
    platform::Entity* atEdge = platform::Entity::Create("Edge");
    atEdge->SetPosition({controller->neighborDist, 0, 0});
    EXPECT_EQ(member->GetSeparationVector(*atEdge), glm::vec3(0.0f));
    platform::Entity* near = platform::Entity::Create("Near");
    near->SetPosition({0.01f, 0, 0});
    const glm::vec3 push = member->GetSeparationVector(*near);
    EXPECT_NEAR(glm::length(push), 0.995f, 1e-3f);
    EXPECT_LT(push.x, 0.0f) << "away from the neighbour";
    platform::Entity* same = platform::Entity::Create("Same");
    EXPECT_EQ(member->GetSeparationVector(*same), glm::vec3(0.0f));

    BoidBehaviour* twin = MemberAt({0, 0, 0});
    device.StepFrames(5);
    EXPECT_TRUE(Finite(member->entity()->Position()));
    EXPECT_TRUE(Finite(twin->entity()->Position()));
    EXPECT_TRUE(Finite(member->entity()->Forward()));
}

TEST_F(FlockTest, SpeedFollowsTheNoiseAroundTheBaseVelocity) {
    BoidBehaviour* member = MemberAt({0, 0, 0});
    EXPECT_FLOAT_EQ(member->SpeedFor(0.0f), 3.0f);
    EXPECT_FLOAT_EQ(member->SpeedFor(1.0f), 9.0f);
    member->m_Noise = [](float, float) { return 1.0f; };
    controller->entity()->SetPosition({0, 0, 100});  // straight ahead, so the member keeps its heading
    const float before = member->entity()->Position().z;
    device.StepFrames(1, 0.1);
    EXPECT_NEAR(member->entity()->Position().z - before, 0.9f, 0.05f);
}

TEST_F(FlockTest, AMemberThatFindsNothingOnItsLayersFliesAloneAndSaysSoOnce) {
    platform::testing::LogCapture log;
    controller->searchLayer = 0;
    BoidBehaviour* member = MemberAt({0, 0, 0});
    device.StepFrames(3);
    EXPECT_TRUE(Finite(member->entity()->Position()));
    int lines = 0;
    for (const auto& line : log.Texts()) {
        lines += line.find("finds not even itself") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace tessel
