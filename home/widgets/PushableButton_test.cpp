/*
 * Plays a hand on the button by setting its position from a frame hook while `held` has a value,
 * and counts the actions raised. The tests cover the single action per push, the return that makes
 * the button ready again, and the limits of its travel.
 */
#include "home/widgets/PushableButton.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Frame.h"

namespace tessel {
namespace {

using platform::Entity;

// A button with its origin a metre up and its pressed point five centimetres lower.
struct PushableButtonTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    PushableButton* button = nullptr;
    Entity* origin = nullptr;
    Entity* down = nullptr;
    int actions = 0;
    // Where a hand holds the button before each frame's update, while it holds it.
    std::optional<glm::vec3> held;

    PushableButtonTest() {
        origin = Entity::Create("Origin");
        origin->SetPosition({0, 1.0f, 0});
        down = Entity::Create("Pressed");
        down->SetPosition({0, 0.95f, 0});
        Entity* object = Entity::Create("Button");
        object->SetPosition(origin->Position());
        button = object->AddComponent<PushableButton>();
        button->originPoint = platform::Ref<Entity>(origin);
        button->pressedPoint = platform::Ref<Entity>(down);
        button->buttonAction.Add([this] { ++actions; });
        // The position has to be set anew each frame, because Update springs the button back at
        // the end of every frame.
        device.AddFrameHook(platform::FramePhase::HeadsetInput, [this] {
            if (held) {
                button->entity()->SetPosition(*held);
            }
        });
    }
    float Height() const { return button->entity()->Position().y; }
};

TEST_F(PushableButtonTest, HeldAtItsPressedPointItActsOnceAndAgainOnlyAfterComingBack) {
    held = down->Position();
    device.StepFrames(30);
    EXPECT_EQ(actions, 1) << "held down, it acts once";
    EXPECT_TRUE(button->pressed);

    held.reset();
    // Release needs the gap to shrink from 0.05 to under 0.01. At rigidness 2 that takes about 0.8
    // s, far longer than five frames at usual display rates.
    device.StepFrames(5);
    EXPECT_TRUE(button->pressed) << "on its way back it is not yet ready";
    held = down->Position();
    device.StepFrames(3);
    EXPECT_EQ(actions, 1) << "pushed again before it came back";

    held.reset();
    // After 4 s at rigidness 2 about e^-8 of the gap is left, roughly 0.00002, so the button is
    // well within the release distance.
    device.Advance(4.0);
    EXPECT_FALSE(button->pressed) << "back within a centimetre of its origin";
    EXPECT_NEAR(Height(), 1.0f, 0.01f);
    held = down->Position();
    device.StepFrames(2);
    EXPECT_EQ(actions, 2);
}

TEST_F(PushableButtonTest, PushedPastEitherPointItStopsThere) {
    struct Case {
        float pushedTo;
        float expected;
    };
    // From 0.5 one frame's easing still ends below 0.95, so the clamp lifts the button to 0.95;
    // from 1.3 it still ends above 1.0 and is lowered to 1.0.
    for (const Case& c : {Case{0.5f, 0.95f}, Case{1.3f, 1.0f}}) {
        SCOPED_TRACE(c.pushedTo);
        button->entity()->SetPosition({0.2f, c.pushedTo, -0.1f});
        device.StepFrames(1);
        EXPECT_FLOAT_EQ(Height(), c.expected);
    }
    EXPECT_EQ(actions, 0) << "stopped at the pressed point, it acts on the next frame only if held there";
}

}  // namespace
}  // namespace tessel
