/*
 * Steps a simulated device frame by frame and compares the wireframe and materialize values with
 * ones recomputed by a small loop. Key presses go through the headset runtime and take one stepped
 * frame, so button handling, updates and material writes run together. That press frame still
 * moves the values in the old direction, and the expected values count it as a step of its own.
 */
#include "home/scenery/HoloRoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "home/scenery/StartMaterialize.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputButtons.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

// With a Speed of 2, one frame covers 2/72 of the remaining way, about 0.028, so a few frames stay
// well short of the target.
constexpr double kTransitionFrame = 1.0 / 72.0;

class ShaderTransitionTest : public ::testing::Test {
protected:
    platform::Device device;
    // Declared after the device, so it is destroyed first, while the device it points to still
    // exists.
    platform::DeviceScope scope{&device};

    platform::MeshRenderer* Renderer(const char* name) {
        return platform::Entity::Create(name)->AddComponent<platform::MeshRenderer>();
    }
    // Includes the frame in which the press is noticed, so a caller must not step that frame again
    // and has to allow for its movement.
    void Press(platform::KeyCode key) {
        platform::HeadsetRuntime::Of(device).PressKey(key, 1);
        device.StepFrames(1, kTransitionFrame);
    }
};

// Each frame a value covers the share factor of the way left to its target.
float Towards(float value, float target, float factor, int frames) {
    // Each step depends on what the last one left over: from 0 to 1 with a factor of 0.5, two
    // frames give 0.5 and then 0.75.
    for (int i = 0; i < frames; ++i) {
        value += (target - value) * std::min(factor, 1.0f);
    }
    return value;
}

TEST_F(ShaderTransitionTest, HoloRoomMovesItsWireframeValuesTowardsTheTransitionsEnds) {
    platform::MeshRenderer* renderer = Renderer("Room");
    auto* room = renderer->entity()->AddComponent<HoloRoom>();
    room->Speed = 2.0f;
    room->meshRender = renderer;
    // For a Speed of 2 and the default OpacitySpeed of 2.5 the shares are about 0.0278 and 0.0347
    // a frame.
    const float step = static_cast<float>(kTransitionFrame) * 2.0f;
    const float opacityStep = static_cast<float>(kTransitionFrame) * 2.5f;

    // The fields start on their "off" ends, so these frames move nothing; they show that the
    // resting values still reach the material.
    device.StepFrames(3, kTransitionFrame);
    std::shared_ptr<platform::Material> material = renderer->GetMaterial();
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframe), 0.0f) << "off, and already at its ends";
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframeScale), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframeOpacity), 1.0f);

    Press(platform::KeyCode::UpArrow);
    EXPECT_TRUE(room->transition);
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframe), 0.0f) << "the button counts after the update";
    device.StepFrames(4, kTransitionFrame);
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframe), Towards(0.0f, 1.0f, step, 4));
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframeScale), Towards(0.5f, 10.0f, step, 4));
    EXPECT_FLOAT_EQ(material->GetFloat(HoloRoom::kWireframeOpacity), Towards(1.0f, 0.0f, opacityStep, 4));

    // Taken before the Down press, because that frame still moves up: the expected values are one
    // step up followed by three steps down.
    const float wireframe = room->WireframeTransition;
    const float scale = room->WireframeTransitionScale;
    const float opacity = room->WireframeTransitionOpacity;
    Press(platform::KeyCode::DownArrow);
    EXPECT_FALSE(room->transition);
    device.StepFrames(3, kTransitionFrame);
    const float upFrame = Towards(wireframe, 1.0f, step, 1);
    EXPECT_FLOAT_EQ(room->WireframeTransition, Towards(upFrame, 0.0f, step, 3));
    EXPECT_FLOAT_EQ(room->WireframeTransitionScale, Towards(Towards(scale, 10.0f, step, 1), 0.5f, step, 3));
    // On the way back the factor is 1.25/72, about 0.0174, instead of the 0.0347 used on the way
    // out.
    EXPECT_FLOAT_EQ(room->WireframeTransitionOpacity,
                    Towards(Towards(opacity, 0.0f, opacityStep, 1), 1.0f, opacityStep * 0.5f, 3))
        << "the opacity comes back at half its speed";
}

TEST_F(ShaderTransitionTest, AFactorAboveOneLandsOnTheTarget) {
    auto* room = platform::Entity::Create("Room")->AddComponent<HoloRoom>();
    // 500/72 is about 6.9, which is capped at 1, so a single frame covers the whole way.
    room->Speed = 500.0f;
    room->transition = true;
    device.StepFrames(1, kTransitionFrame);
    EXPECT_FLOAT_EQ(room->WireframeTransition, 1.0f) << "no renderer is needed, and nothing overshoots";
    EXPECT_FLOAT_EQ(room->WireframeTransitionScale, 10.0f);
}

TEST_F(ShaderTransitionTest, MaterializeSplitsTowardsItsTargetAndDissolvesOnlyFromItsStart) {
    platform::MeshRenderer* renderer = Renderer("Statue");
    auto* statue = renderer->entity()->AddComponent<StartMaterialize>();
    statue->Speed = 2.0f;
    statue->SplitStart = 0.0f;
    statue->SplitTarget = 1.0f;
    statue->meshRender = renderer;
    const float step = static_cast<float>(kTransitionFrame) * 2.0f;

    device.StepFrames(1, kTransitionFrame);
    // The value equals SplitStart, which still counts as dissolving: the first step goes from 0
    // towards -1 and ends near -0.028.
    EXPECT_FLOAT_EQ(statue->SplitCreate, Towards(0.0f, -1.0f, step, 1)) << "off and at its start: dissolves";
    const float below = statue->SplitCreate;
    device.StepFrames(3, kTransitionFrame);
    EXPECT_FLOAT_EQ(statue->SplitCreate, below) << "below its start nothing changes";

    // The press frame runs with the transition off and the value below its start, so it moves
    // nothing and just the five following frames count.
    Press(platform::KeyCode::UpArrow);
    device.StepFrames(5, kTransitionFrame);
    EXPECT_FLOAT_EQ(statue->SplitCreate, Towards(below, 1.0f, step, 5));
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat(StartMaterialize::kSplitAmount), statue->SplitCreate);
}

TEST_F(ShaderTransitionTest, TheButtonsFollowTheirConfiguredKeys) {
    auto* room = platform::Entity::Create("Room")->AddComponent<HoloRoom>();
    // The room exists before the mapping changes, so the button name has to be resolved at the
    // press and not once at creation.
    platform::InputButtons::Map("Up", platform::KeyCode::W);
    Press(platform::KeyCode::UpArrow);
    EXPECT_FALSE(room->transition) << "the arrow is no longer Up";
    Press(platform::KeyCode::W);
    EXPECT_TRUE(room->transition);
}

}  // namespace
}  // namespace tessel
