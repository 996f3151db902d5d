/*
 * Steps a simulated device and checks what two animated components leave on their objects. The
 * fixture puts the point under a marker entity, so activation is driven through the parent and the
 * result is read from the point's scale. A separate test reads the texture offset of a flowing
 * line.
 */
#include "home/teleport/AnimateTeleportPoint.h"

#include <gtest/gtest.h>

#include "home/teleport/AnimateLine.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72.0;

struct MarkerTest : ::testing::Test {
    platform::Device device;
    // Members are built in declaration order, so this scope is in place before the entities below
    // are created.
    platform::DeviceScope scope{&device};
    Entity* marker = Entity::Create("Marker");
    Entity* point = Entity::Create("Point", marker);
    AnimateTeleportPoint* animation = nullptr;

    MarkerTest() {
        auto* renderer = point->AddComponent<platform::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<platform::Material>("Unlit/Transparent"));
        animation = point->AddComponent<AnimateTeleportPoint>();
        // Must be set before the first stepped frame, because the shader is applied at start.
        animation->overlayShader = "Unlit/Overlay";
    }
    float Scale() const { return point->LocalScale().x; }
};

TEST_F(MarkerTest, EachActivationGrowsFromNothingAtHalfAUnitPerSecondThenPulsesWithinItsBand) {
    device.StepFrames(1);
    EXPECT_EQ(point->GetComponent<platform::MeshRenderer>()->GetMaterial()->ShaderName(), "Unlit/Overlay");
    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        if (activation == 1) {
            // Only the parent is switched; the point's own active flag is left alone.
            marker->SetActive(false);
            device.Advance(1.0);
            marker->SetActive(true);
            EXPECT_EQ(Scale(), 0.0f) << "starts again from nothing";
            device.StepFrames(1);
        }
        float grown = Scale();
        device.Advance(0.2);
        // 0.5 units per second for 0.2 s is 0.1; the tolerance exceeds one frame's growth, 0.5 /
        // 72 or about 0.007.
        EXPECT_NEAR(Scale() - grown, 0.1f, 0.01f);
        // Growing to 0.25 takes 0.5 s, so after 0.6 s only the pulse is left.
        device.Advance(0.4);
        float low = 1, high = 0;
        // sin(2 t) repeats about every 3.14 s, so these 4 s hold a whole cycle with both extremes.
        for (int frame = 0; frame < 72 * 4; ++frame) {
            device.Step(kFrame);
            low = std::min(low, Scale());
            high = std::max(high, Scale());
            EXPECT_EQ(point->LocalScale(), glm::vec3(Scale())) << "uniform";
        }
        EXPECT_GE(low, 0.15f - 1e-4f);
        EXPECT_LE(high, 0.35f + 1e-4f);
        EXPECT_LT(low, 0.16f) << "the pulse reaches down";
        EXPECT_GT(high, 0.34f) << "and up";
    }
    marker->SetActive(false);
    float stopped = Scale();
    device.Advance(0.5);
    EXPECT_EQ(Scale(), stopped) << "nothing moves while inactive";
}

TEST(AnimateLineTest, TheTextureOffsetFlowsAtItsRateAfterEachFrame) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* object = Entity::Create("Line");
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->SetSharedMaterial(std::make_shared<platform::Material>());
    auto* animation = object->AddComponent<AnimateLine>();
    device.Advance(0.5);
    glm::vec2 offset = line->GetMaterial()->GetTextureOffset("_MainTex");
    // -1 after 0.5 s is a flow of 2 units per second towards negative x.
    EXPECT_NEAR(offset.x, -1.0f, 1e-3);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_EQ(offset, animation->uvOffset);
}

}  // namespace
}  // namespace tessel
