/*
 * Drives Measure through simulated touches and camera moves, one frame at a time, and reads back
 * the line, label, mirror text and reticle. The eye looks straight down, so moving it along x
 * moves the measured point by the same amount and lengths can be worked out by hand.
 */
#include "pet/tools/Measure.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr const char* kLabelTemplate = "PetTest/LengthLabel";

// The label: a canvas holding a holder object holding the text.
void RegisterLabel() {
    // The fixture's constructor runs for each test, but the template is registered once per
    // process.
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kLabelTemplate, [] {
            platform::Entity* root = platform::Entity::Create("LengthLabel");
            root->AddComponent<platform::ui::Canvas>();
            // Measure moves the text's parent and looks for a canvas among its ancestors, so the
            // holder has to sit between the two.
            platform::Entity* holder = platform::Entity::Create("Holder", root);
            platform::Entity* words = platform::Entity::Create("Text", holder);
            words->AddComponent<platform::ui::RectTransform>();
            words->AddComponent<platform::ui::Text>();
            return root;
        });
    });
}

// The eye 1.5 m above a floor, looking straight down at it; the view centre meets the floor at the
// origin.
class MeasureTest : public ::testing::Test {
protected:
    MeasureTest() {
        RegisterLabel();
        eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->SetPosition({0, 1.5f, 0});
        eye->SetEulerAngles({90, 0, 0});
        floor = platform::Entity::Create("Floor");
        // The collider is 0.1 m thick and centred at -0.05, so rays from the eye meet its top at y
        // = 0.
        floor->SetPosition({0, -0.05f, 0});
        floor->AddComponent<platform::BoxCollider>(glm::vec3(20, 0.1f, 20));
        platform::Entity* object = platform::Entity::Create("Measure");
        measure = object->AddComponent<Measure>();
        measure->LengthDisplayPrefab = kLabelTemplate;
        reticle = platform::Entity::Create("Reticle");
        measure->Reticle = reticle;
        measure->DistanceLabel = platform::Entity::Create("Distance")->AddComponent<platform::ui::Text>();
        // One frame runs before the test body, so the reticle has already been placed when a test
        // first looks at it.
        device.StepFrames(1);
    }
    // A touch for one frame; the frame after it the finger is off the screen again.
    void Tap() {
        platform::HeadsetRuntime::Of(device).Touch({640, 360}, 1);
        device.StepFrames(1);
    }
    void LookAt(float x) {
        eye->SetPosition({x, 1.5f, 0});
        device.StepFrames(1);
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* eye = nullptr;
    platform::Entity* floor = nullptr;
    platform::Entity* reticle = nullptr;
    Measure* measure = nullptr;
};

TEST(MeasureText, MetresFeetAndInches) {
    EXPECT_EQ(Measure::LengthText(1.0f), "1.0m | 3' 3.4\"");
    // One foot divided by FOOT_TO_METERS is exactly 1, so no fraction is left over for the inches.
    EXPECT_EQ(Measure::LengthText(0.3048f), "0.3m | 1' 0.0\"");
    EXPECT_EQ(Measure::LengthText(0.0f), "0.0m | 0' 0.0\"");
}

TEST_F(MeasureTest, AMetreLongLineIsLabelledAboveItsMiddle) {
    EXPECT_TRUE(reticle->ActiveSelf());
    EXPECT_NEAR(reticle->Position().y, 0.005f, 1e-4f) << "on the floor, lifted along its up";
    Tap();
    ASSERT_TRUE(measure->lineInProgress);
    ASSERT_TRUE(measure->inProgressLength);
    // The frame that starts a line doesn't also follow it, so the label still has its first text.
    EXPECT_EQ(measure->inProgressLength->GetText(), "0 feet");
    EXPECT_EQ(
        measure->inProgressLength->entity()->GetComponentInParent<platform::ui::Canvas>()->WorldCamera(),
        platform::Camera::Main());
    platform::LineRenderer* line = measure->inProgressLine.Get();
    EXPECT_NEAR(line->GetPosition(0).y, 0.00635f, 1e-5f);
    EXPECT_FLOAT_EQ(line->startWidth, 0.004f);

    // The view centre moves from x = 0 to x = 1. Both ends are lifted equally, so the lift doesn't
    // change the 1 m length.
    LookAt(1.0f);
    EXPECT_EQ(measure->inProgressLength->GetText(), "1.0m | 3' 3.4\"");
    EXPECT_EQ(measure->DistanceLabel->GetText(), "1.0m | 3' 3.4\"");
    const glm::vec3 holder = measure->inProgressLength->entity()->Parent()->Position();
    EXPECT_NEAR(holder.x, 0.5f, 1e-4f);
    // The line's own height of 0.00635 plus the label's lift of 0.02 gives 0.02635.
    EXPECT_NEAR(holder.y, 0.00635f + 0.02f, 1e-4f) << "0.02 above the middle along its own up";
    Tap();
    EXPECT_FALSE(measure->lineInProgress);
    device.StepFrames(1);
    // With no line in progress this frame moves only the reticle, so the end must remain at x = 1
    // although the view is at 2.
    LookAt(2.0f);
    EXPECT_NEAR(line->GetPosition(1).x, 1.0f, 1e-4f) << "the ended line stays";
}

TEST_F(MeasureTest, ATapWithNoSurfaceUnderTheViewStartsAndEndsNothing) {
    platform::Destroy(floor);
    // Frames pass before the checks so that the floor is gone and Update has run without a hit,
    // which hides the reticle.
    device.StepFrames(2);
    EXPECT_FALSE(reticle->ActiveSelf());
    Tap();
    device.StepFrames(1);
    EXPECT_FALSE(measure->lineInProgress);
    // Checks the world as well as the flag: StartLine would have left a LineRenderer behind.
    EXPECT_EQ(platform::FindFirst<platform::LineRenderer>(), nullptr);
}

}  // namespace
}  // namespace tessel
