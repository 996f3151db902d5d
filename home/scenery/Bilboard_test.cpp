#include "home/scenery/Bilboard.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "home/scenery/BillboardObject.h"
#include "home/scenery/RandomChildSelection.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

TEST(BillboardTest, TheFrontFacesTheTargetAcrossTheFloorAndChildrenFaceTheCameraUpright) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::Entity::Create(Bilboard::kTargetName)->SetPosition({5, 3, 0});
    platform::Entity* sign = platform::Entity::Create("Sign");
    sign->AddComponent<Bilboard>();
    device.StepFrames(1);
    EXPECT_NEAR(glm::dot(sign->Forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-4f) << "its back is to the target";

    platform::Entity* eye = platform::Entity::Create("Eye");
    eye->SetPosition({0, 1.6f, -4});
    eye->AddComponent<platform::Camera>();
    eye->SetTag("MainCamera");
    platform::Entity* holder = platform::Entity::Create("Holder");
    holder->SetPosition({0, 0, 0});
    platform::Entity* child = platform::Entity::Create("Child", holder);
    child->SetPosition({4, 0, 0});
    auto* billboard = holder->AddComponent<BillboardObject>();
    billboard->rotationOffset = 180.0f;
    billboard->LookAtPlayer();
    const glm::vec3 toCamera = glm::normalize(glm::vec3(-4, 0, -4));
    EXPECT_NEAR(child->EulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(child->Forward(), -toCamera), 1.0f, 1e-3f) << "faced, then turned by the offset";
    EXPECT_EQ(holder->EulerAngles(), glm::vec3(0.0f)) << "a parent turns only its children";
}

TEST(RandomChildSelectionTest, ShowsOneChildAndDoesNothingWithoutAny) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::Random::InitState(3);
    device.SuspendWake();
    platform::Entity* variants = platform::Entity::Create("Variants");
    for (const char* name : {"A", "B", "C"}) {
        platform::Entity::Create(name, variants)->SetActive(false);
    }
    variants->AddComponent<RandomChildSelection>();
    platform::Entity::Create("Empty")->AddComponent<RandomChildSelection>();
    device.ResumeWake();
    int shown = 0;
    for (platform::Entity* child : variants->Children()) {
        shown += child->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tessel
