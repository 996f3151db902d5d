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

namespace platform::pointerkit {
namespace {

class KitTest : public ::testing::Test {
protected:
    KitTest() : scope(&device) {
        Entity* systemEntity = Entity::Create("EventSystem");
        systemEntity->AddComponent<events::EventSystem>();
        module = systemEntity->AddComponent<KitInputModule>();

        canvas = Entity::Create("Canvas");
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
    ~KitTest() override { PointerKit::Hooks() = {}; }

    void Click() {
        laser->SetTrigger(true);
        device.StepFrames(1, 1.0 / 72.0);
        laser->SetTrigger(false);
        device.StepFrames(1, 1.0 / 72.0);
    }

    Device device;
    DeviceScope scope;
    KitInputModule* module;
    Entity* canvas;
    ui::Button* button;
    Camera* camera;
    LaserPointer* laser;
    int clicks = 0;
};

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

    PointerKit::Hooks().raySource = nullptr;
    laser->raycastMode = RaycastMode::Camera;
    Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.Count("Pointer press hit nothing"), 1);
    ASSERT_NE(module->CurrentPointerEventData(), nullptr);
    EXPECT_EQ(module->CurrentPointerEventData()->pointerEnter.Get(), button->entity());
}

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
        wasHeld = h;
    };
    step(true);
    step(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pending, 1);

    int choices = 0;
    PointerKit::Hooks().chooseFirstHit = [&](std::vector<events::RaycastResult>& results) {
        ++choices;
        return results.empty() ? events::RaycastResult{} : results.back();
    };
    step(true);
    step(false);
    EXPECT_GT(choices, 0);
    EXPECT_EQ(clicks, 2);

    bool faded = true;
    PointerKit::Hooks().noHits = [&] { return faded; };
    step(true);
    step(false);
    EXPECT_EQ(clicks, 2);
    faded = false;
    step(true);
    step(false);
    EXPECT_EQ(clicks, 3);
}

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
