/*
 * Checks the measuring tool and the mouse-drag camera against a simulated headset. The fixture
 * supplies a main camera one metre up, and WallAhead gives its centre ray something to hit. Tests
 * change the scene or the input, step frames so that the components react, and then read the
 * pointer, label, lines or rotation.
 */
#include "home/devtools/DrawOnWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "home/devtools/MouseDragRotation.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// An empty component that tells the copies apart, so FindAll counts them and nothing else.
struct MarkerLeft : platform::Behaviour {};

struct DrawOnWorldTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* eye = nullptr;

    void SetUp() override {
        eye = platform::Entity::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1, 0});
        // The screen size gives the pixel positions below their meaning: 160, 120 is the centre.
        eye->AddComponent<platform::Camera>()->SetScreenSize(320, 240);
    }
    // A wall facing the eye, its near face `distance` ahead.
    platform::Entity* WallAhead(float distance) {
        platform::Entity* wall = platform::Entity::Create("Wall");
        // The box is 0.1 thick, so its centre lies half of that, 0.05, behind the near face.
        wall->SetPosition({0, 1, distance + 0.05f});
        wall->AddComponent<platform::BoxCollider>(glm::vec3(4, 4, 0.1f));
        return wall;
    }
};

TEST_F(DrawOnWorldTest, LabelsTheDistanceInMetresAndFeet) {
    struct Case {
        float metres;
        const char* label;
    };
    // 0.3048 m is the exact foot that must not read as 12 inches. 2.5 m is 98.43 inches: 8 feet
    // take 96 and leave 2.43.
    for (const Case& c : {Case{1.0f, "1.00m | 3' 3.37\""}, Case{0.3048f, "0.30m | 1' 0.00\""},
                          Case{2.5f, "2.50m | 8' 2.43\""}, Case{0.0f, "0.00m | 0' 0.00\""}}) {
        EXPECT_EQ(DrawOnWorld::DistanceLabel(c.metres), c.label) << c.metres;
    }
}

TEST_F(DrawOnWorldTest, PointsAtTheSurfaceAheadAndHidesOnAMiss) {
    platform::Entity* pointer = platform::Entity::Create("Pointer");
    auto* label = platform::Entity::Create("Label")->AddComponent<platform::ui::Text>();
    auto* tool = platform::Entity::Create("Measure")->AddComponent<DrawOnWorld>();
    tool->LaserPointerObject = pointer;
    tool->distanceText = label;
    device.StepFrames(1);
    EXPECT_FALSE(pointer->ActiveSelf()) << "nothing ahead";
    EXPECT_EQ(label->GetText(), "");
    // The lines are switched off after the miss, so the search passes true to find them as well.
    const auto corners = tool->entity()->GetComponentsInChildren<platform::LineRenderer>(true);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0]->entity()->Name(), "TopLeftCorner");
    EXPECT_EQ(corners[0]->startColor, platform::Color::Red());
    EXPECT_FLOAT_EQ(corners[0]->startWidth, 0.001f);

    // The label counts from the near plane and so reads 1.00m, while the pointer's z counts from
    // the eye: 1.1 - 0.01 = 1.09.
    platform::Entity* wall = WallAhead(1.1f);  // 1 m beyond the near plane, where the ray starts
    device.StepFrames(1);
    ASSERT_TRUE(pointer->ActiveSelf());
    EXPECT_EQ(label->GetText(), "1.00m | 3' 3.37\"");
    EXPECT_NEAR(pointer->Position().z, 1.09f, 1e-3f) << "raised 1 cm off the surface towards the viewer";
    EXPECT_NEAR(glm::dot(pointer->Up(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f) << "turned to the wall's normal";
    for (const platform::LineRenderer* line : corners) {
        EXPECT_TRUE(line->entity()->ActiveInHierarchy());
        // Position 1 is the end that all four lines share; position 0 is the corner.
        EXPECT_EQ(line->GetPosition(1), pointer->Position()) << line->entity()->Name();
    }

    platform::Destroy(wall);
    device.StepFrames(2);
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_FALSE(corners[0]->entity()->ActiveSelf());
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(DrawOnWorldTest, ATouchLeavesACopyWhereThePointerIs) {
    platform::TemplateRegistry::Register("DrawOnWorldTest/Marker", [] {
        platform::Entity* marker = platform::Entity::Create("Marker");
        marker->AddComponent<MarkerLeft>();
        return marker;
    });
    auto* tool = platform::Entity::Create("Measure")->AddComponent<DrawOnWorld>();
    tool->ObjectToCreate = "DrawOnWorldTest/Marker";
    WallAhead(2.0f);
    device.StepFrames(2);
    platform::HeadsetRuntime::Of(device).Touch({160, 120}, 1);
    // Steps past the single frame of the touch, to show that the later frames add no copies.
    device.StepFrames(3);
    const std::vector<MarkerLeft*> markers = platform::FindAll<MarkerLeft>();
    ASSERT_EQ(markers.size(), 1u) << "one copy for a one-frame touch";
    // The wall's face is at 2.0 and the copy takes the pointer's raised place, 0.01 nearer.
    EXPECT_NEAR(markers[0]->entity()->Position().z, 1.99f, 1e-3f);
}

TEST_F(DrawOnWorldTest, MouseDragRotationHoldsThePitchWithin85Degrees) {
    auto* drag = eye->AddComponent<MouseDragRotation>();
    platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Of(device);
    runtime.SetMousePosition({160, 120});
    runtime.PressMouseButton(0);
    device.StepFrames(1);
    runtime.SetMousePosition({160, 0});  // half the screen down: the view tips up frame after frame
    device.StepFrames(120);
    float pitch = eye->EulerAngles().x;
    // Euler angles may read 275 for -85, so they are folded to a signed pitch; the check then
    // accepts either direction.
    pitch = pitch > 180.0f ? pitch - 360.0f : pitch;
    EXPECT_NEAR(std::abs(pitch), 85.0f, 1e-2f);
    EXPECT_NEAR(eye->EulerAngles().z, 0.0f, 1e-3f) << "no roll";

    drag->SetRotationOff();
    const glm::quat kept = eye->Rotation();
    // The quaternion takes w first, so this is no rotation, clearly different from the tilted one
    // just kept.
    eye->SetRotation(glm::quat(1, 0, 0, 0));
    // The mouse button is still down and off centre, so only the switch keeps the view still.
    device.StepFrames(5);
    EXPECT_EQ(eye->Rotation(), glm::quat(1, 0, 0, 0)) << "switched off";
    drag->SetRotationOn();
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(eye->Rotation(), kept)), 1.0f, 1e-5f) << "back to the rotation it saved";
}

}  // namespace
}  // namespace tessel
