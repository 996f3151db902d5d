/*
 * Drives the kit's input module on a simulated device with a world-space canvas, one button and a
 * laser. Each test changes the ray, trigger, hooks or layout, steps frames and checks how many
 * clicks reached the button. A click needs a frame with the trigger down and a later one with it
 * released.
 */
#include "platform/pointerkit/KitInputModule.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/EventSystem.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace platform::pointerkit {
namespace {

class KitTest : public ::testing::Test {
protected:
    KitTest() : scope(&device) {
        Entity* systemEntity = Entity::Create("EventSystem");
        systemEntity->AddComponent<events::EventSystem>();
        module = systemEntity->AddComponent<KitInputModule>();

        canvas = Entity::Create("Canvas");
        // At scale 0.01 the 400 by 300 canvas measures 4 by 3 units at z = 2, and the centred
        // button covers 0.5 either side of the axis. The hand at x = 3 therefore points beyond the
        // canvas edge at x = 2.
        canvas->SetPosition({0, 0, 2});
        canvas->SetLocalScale(glm::vec3(0.01f));
        canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 300});
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<KitGraphicRaycaster>();
        Entity* b = Entity::Create("Button", canvas);
        b->AddComponent<ui::RectTransform>()->SetSizeDelta({100, 100});
        b->AddComponent<ui::Image>();
        button = b->AddComponent<ui::Button>();
        button->onClick.Add([this] { ++clicks; });

        Entity* head = Entity::Create("Head");
        camera = head->AddComponent<Camera>();
        camera->SetEnabled(false);  // renders nothing, still aims
        Entity* hand = Entity::Create("Hand");
        hand->SetPosition({3, 0, 0});  // pointing past the canvas
        laser = hand->AddComponent<LaserPointer>();
        laser->eventCamera = camera;
    }
    // Hooks may capture locals of a test body, which are gone by now. This runs before the device
    // member is destroyed, so teardown cannot call them.
    ~KitTest() override { PointerKit::Hooks() = {}; }

    void Click() {
        // The press and the release each need their own frame, or the module would see no edge
        // between them.
        laser->SetTrigger(true);
        device.StepFrames(1, 1.0 / 72.0);
        laser->SetTrigger(false);
        device.StepFrames(1, 1.0 / 72.0);
    }

    Device device;
    // Declared after the device so that it is built on a live one and destroyed before it.
    DeviceScope scope;
    KitInputModule* module;
    Entity* canvas;
    ui::Button* button;
    Camera* camera;
    LaserPointer* laser;
    int clicks = 0;
};

// Three clicks with the same hand pose: a miss, a hit through the ray hook, and a hit through the
// camera. Only the first adds to the log count, and only once, as the message belongs to the press
// frame.
TEST_F(KitTest, RaycastModes_DirectUsesTheRaySourceHookCameraUsesADisabledCamera) {
    testing::LogCapture log;
    Click();
    EXPECT_EQ(clicks, 0);  // the hand points past the canvas
    EXPECT_FALSE(laser->IsHitting());
    EXPECT_EQ(log.Count("Pointer press hit nothing"), 1);

    PointerKit::Hooks().raySource = [] { return Ray({0, 0, 0}, {0, 0, 1}); };
    Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(laser->IsHitting());
    EXPECT_NEAR(laser->EndPoint().z, 2, 1e-4);

    // With the hook cleared, only the mode change can bring the ray back to the button: the camera
    // stands at the origin, facing the canvas centre.
    PointerKit::Hooks().raySource = nullptr;
    laser->raycastMode = RaycastMode::Camera;
    Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.Count("Pointer press hit nothing"), 1);
    ASSERT_NE(module->CurrentPointerEventData(), nullptr);
    EXPECT_EQ(module->CurrentPointerEventData()->pointerEnter.Get(), button->entity());
}

// The trigger comes from the hooks here, so the laser's own SetTrigger is not used.
TEST_F(KitTest, Hooks_TriggerFirstHitNoHitsAndPendingClick) {
    laser->raycastMode = RaycastMode::Camera;
    bool held = false;
    bool wasHeld = false;
    PointerKit::Hooks().triggerHeld = [&] { return held; };
    PointerKit::Hooks().triggerDown = [&] { return held && !wasHeld; };
    PointerKit::Hooks().triggerUp = [&] { return !held && wasHeld; };
    int pending = 0;
    PointerKit::Hooks().onPendingClick = [&](events::PointerEventData&) { ++pending; };
    auto step = [&](bool h) {
        held = h;
        device.StepFrames(1, 1.0 / 72.0);
        // Updated after the frame, so step(true) after a release reads as down for one frame and
        // step(false) after it as up.
        wasHeld = h;
    };
    step(true);
    step(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pending, 1);

    int choices = 0;
    PointerKit::Hooks().chooseFirstHit = [&](std::vector<events::RaycastResult>& results) {
        ++choices;
        // An empty list must give an invalid result, since back() on it is undefined.
        return results.empty() ? events::RaycastResult{} : results.back();
    };
    step(true);
    step(false);
    EXPECT_GT(choices, 0);
    EXPECT_EQ(clicks, 2);

    bool faded = true;
    // While the hook returns true a full press and release adds no click; the same gesture counts
    // again once it returns false.
    PointerKit::Hooks().noHits = [&] { return faded; };
    step(true);
    step(false);
    EXPECT_EQ(clicks, 2);
    faded = false;
    step(true);
    step(false);
    EXPECT_EQ(clicks, 3);
}

// The canvas's layout is at rest and its raycaster has kept where the button lies; a longer label
// pushes the button down in the very next frame, and the laser finds it there and not where it was.
TEST_F(KitTest, AButtonMovedByALayoutChange_IsClickedWhereItNowIs) {
    auto* column = canvas->AddComponent<ui::VerticalLayoutGroup>();
    column->childAlignment = ui::TextAnchor::UpperCenter;
    column->childControlWidth = false;
    column->childForceExpandHeight = false;
    Entity* labelEntity = Entity::Create("Label", canvas);
    labelEntity->AddComponent<ui::RectTransform>();
    auto* label = labelEntity->AddComponent<ui::Text>();
    label->SetFontSize(50);
    label->SetText("One");
    labelEntity->SetAsFirstSibling();
    button->entity()->AddComponent<ui::LayoutElement>()->preferredHeight = 100;
    // The canvas is 300 high with its centre on the ray's line: the label takes its top 50 and the
    // button, 100 wide in the middle, the 100 below; a second line of text moves the button down 50.
    auto aimAt = [](float heightOnCanvas) {
        // The height is captured by value because the hook runs after aimAt has returned. Canvas
        // units become world units: 80 gives y = 0.8.
        return [heightOnCanvas] { return Ray({0, heightOnCanvas * 0.01f, 0}, {0, 0, 1}); };
    };
    // Lets the first layout settle before aiming at it.
    device.StepFrames(5, 1.0 / 72.0);
    // Height 80 is 20 below the button's top, which first spans 100 down to 0.
    PointerKit::Hooks().raySource = aimAt(150 - 50 - 20);
    Click();
    ASSERT_EQ(clicks, 1);

    // The label now takes 100, so the button spans 50 down to -50 and the unchanged ray at 80
    // passes above it.
    label->SetText("One\nTwo");
    device.StepFrames(1, 1.0 / 72.0);
    Click();
    EXPECT_EQ(clicks, 1) << "the button has left the top of its old place";
    // Height -30 lies in the button's new span but outside its old one, so a hit proves the new
    // position is used.
    PointerKit::Hooks().raySource = aimAt(150 - 100 - 80);
    Click();
    EXPECT_EQ(clicks, 2);
}

// Kit raycasters appear in their own list and in the general one. Swapping the plain raycaster for
// a kit one therefore raises the kit count from 1 to 2 while the general count stays at 2.
TEST_F(KitTest, KitRaycasters_AreListedAndCanReplaceThePlainOnes) {
    ASSERT_EQ(KitGraphicRaycaster::Instances().size(), 1u);
    Entity* list = Entity::Create("List", canvas);
    list->AddComponent<ui::Canvas>()->SetOverrideSorting(true);
    auto* plain = list->AddComponent<ui::GraphicRaycaster>();
    EXPECT_EQ(events::BaseRaycaster::All().size(), 2u);
    DestroyImmediate(plain);
    list->AddComponent<KitGraphicRaycaster>();
    EXPECT_EQ(KitGraphicRaycaster::Instances().size(), 2u);
    EXPECT_EQ(events::BaseRaycaster::All().size(), 2u);
    EXPECT_TRUE(KitPhysicsRaycaster::Instances().empty());
}

}  // namespace
}  // namespace platform::pointerkit
