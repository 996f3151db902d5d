/*
 * Drives the pointer code on a simulated device: a controller is aimed, buttons or keys are
 * pressed, frames are stepped, and the handlers on a test panel show what arrived. PointerTest
 * owns the device, and LaserModuleTest extends it with an event system, a panel and a laser that
 * points at the button. Input given to the runtime is seen when a frame is stepped, so a click
 * takes two frames, one for the press and one for the release. The choice of the first hit is
 * checked apart from this, on plain lists of distances.
 */
#include <gtest/gtest.h>

#include "app/input/LaserInputModule.h"
#include "app/input/PointerRules.h"
#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "platform/core/World.h"
#include "platform/events/EventHandlers.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Camera.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;
using platform::events::PointerEventData;
using platform::events::RaycastResult;

class Probe : public platform::Behaviour,
              public platform::events::PointerDownHandler,
              public platform::events::PointerClickHandler,
              public platform::events::ScrollHandler {
public:
    int clicks = 0;
    int lastClickCount = 0;
    glm::vec2 scroll{0};
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData& data) override {
        ++clicks;
        lastClickCount = data.clickCount;
    }
    void OnScroll(PointerEventData& data) override { scroll += data.scrollDelta; }
};

// Records the order of drag events as words. A run of drags is stored as one entry, so begin,
// drag, drag, drop, end is kept as begin, drag, drop, end, and a test need not know how many
// frames the drag took.
class DragDropProbe : public platform::Behaviour,
                      public platform::events::BeginDragHandler,
                      public platform::events::DragHandler,
                      public platform::events::EndDragHandler,
                      public platform::events::DropHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        if (events.empty() || events.back() != "drag") {
            events.push_back("drag");
        }
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnDrop(PointerEventData&) override { events.push_back("drop"); }
};

// A world-space canvas 2 m ahead with one button.
template <typename Raycaster>
Probe* BuildButtonPanel(glm::vec3 at) {
    Entity* panel = Entity::Create("Panel");
    panel->SetPosition(at);
    // At a scale of 0.01 the 400 by 300 panel measures 4 by 3 world units and the 100 by 100
    // button 1 by 1.
    panel->SetLocalScale(glm::vec3(0.01f));
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({400, 300});
    panel->AddComponent<platform::ui::Canvas>();
    panel->AddComponent<Raycaster>();
    Entity* button = Entity::Create("Button", panel);
    button->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({100, 100});
    button->AddComponent<platform::ui::Image>();
    return button->AddComponent<Probe>();
}

TEST(FirstHitTest, TheNearestResultMovesToTheFrontOnlyWhenTheFirstIsFartherByMoreThanAHalfCentimetre) {
    struct Case {
        std::vector<float> distances;
        int front;  // index (in the given order) of the result that ends up first; -1 for none
    } cases[] = {
        {{2.0f, 1.999f}, 0},     {{2.0f, 1.5f}, 1},       {{2.0f, 1.5f, 1.499f}, 2},
        {{1.0f, 2.0f, 3.0f}, 0}, {{2.0f, 1.5f, 1.6f}, 1}, {{}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.distances));
        std::vector<RaycastResult> results;
        for (size_t i = 0; i < c.distances.size(); ++i) {
            RaycastResult r;
            r.distance = c.distances[i];
            // The index records the place in the given order, so a result can still be recognised
            // after the list is rearranged.
            r.index = static_cast<int>(i);
            results.push_back(r);
        }
        RaycastResult first = PointerRules::ChooseFirstHit(results);
        if (c.front < 0) {
            EXPECT_FALSE(first.IsValid());
            // An empty list has no front element, so the checks below must be skipped.
            continue;
        }
        EXPECT_EQ(first.index, c.front);
        EXPECT_EQ(results.front().index, c.front);
        EXPECT_EQ(results.size(), c.distances.size());
    }
}

class PointerTest : public ::testing::Test {
protected:
    // The scope is given the address of device, so device must stay declared before it: members
    // are built in declaration order and destroyed in reverse.
    PointerTest() : scope(&device) {}
    // The body runs before the members are destroyed, so the test's device still exists while the
    // values are put back. The TV seam is reset because a test may have replaced it with a view of
    // its own.
    ~PointerTest() override {
        Seam<TvPanelView>::SetDefault();
        UserInputController::PrimaryThumbstick = glm::vec2(0);
        UserInputController::SecondaryThumbstick = glm::vec2(0);
    }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    void Frame() { device.StepFrames(1); }

    platform::Device device;
    platform::DeviceScope scope;
};

TEST_F(PointerTest, PointerQuestions_AreFalseBeforeThePointerKitsModuleExists) {
    EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());
    EXPECT_FALSE(RaycastHelper::IsDragging());
    testing::TestRig rig;
    rig.Build(device);
    EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject()) << "no pointer event before the first frame";
    BuildButtonPanel<platform::pointerkit::KitGraphicRaycaster>({0, 1.2f, 2.3f});
    Runtime().Aim(ControllerKind::RightTouch, {0, 1.2f, 2.3f});
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
    Frame();
    EXPECT_TRUE(RaycastHelper::IsPointerOverUIObject());
    platform::Ray ray = RaycastHelper::GetRay();
    EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(0.2f, 1.2f, 0.3f)), 0, 1e-4);
}

TEST_F(PointerTest, Trigger_FollowsTheHeadsetTypeAndTheControllerKind) {
    struct Case {
        int32_t code;
        ControllerKind kind;
        ControllerButton button;
        bool down;
    } cases[] = {
        {8, ControllerKind::BothTouch, ControllerButton::IndexTrigger, true},
        {8, ControllerKind::BothTouch, ControllerButton::One, true},
        {8, ControllerKind::BothTouch, ControllerButton::HandTrigger, false},
        {7, ControllerKind::RightTrackedRemote, ControllerButton::One, true},
        {4098, ControllerKind::BothTouch, ControllerButton::IndexTrigger, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new device for each case keeps a press or a controller setting from reaching the next
        // one; the inner scope makes it current in place of the fixture's.
        platform::Device caseDevice;
        platform::DeviceScope caseScope(&caseDevice);
        auto& runtime = platform::HeadsetRuntime::Of(caseDevice);
        runtime.MutableIdentity().headsetType = c.code;
        runtime.SetConnectedControllers(c.kind);
        runtime.SetActiveController(c.kind);
        // BothTouch stands for a pair, so the press has to be sent to one of the two controllers.
        ControllerKind target = c.kind == ControllerKind::BothTouch ? ControllerKind::RightTouch : c.kind;
        runtime.Press(target, c.button, 1);
        caseDevice.StepFrames(1);
        EXPECT_EQ(PointerRules::TriggerDown(), c.down);
        // The press was given for one frame, so this second frame sees the release. A button that
        // does not count, such as HandTrigger here, must give no release either.
        caseDevice.StepFrames(1);
        EXPECT_EQ(PointerRules::TriggerUp(), c.down) << "every press that went down comes up";
        EXPECT_FALSE(PointerRules::TriggerHeld());
    }
}

TEST_F(PointerTest, PendingClick_BlocksTheTvPanelsAndRaisesTheClickEvent) {
    struct Tv : TvPanelView {
        std::vector<float> blocks;
        bool Exists() const override { return true; }
        void BlockForDuration(float seconds) override { blocks.push_back(seconds); }
    };
    auto tv = std::make_shared<Tv>();
    Seam<TvPanelView>::Set(tv);
    testing::TestRig rig;
    rig.Build(device);
    Probe* probe = BuildButtonPanel<platform::pointerkit::KitGraphicRaycaster>({0, 1.2f, 2.3f});
    int clicked = 0;
    PointerRules::PointerClicked->Add([&] { ++clicked; });
    Runtime().Aim(ControllerKind::RightTouch, {0, 1.2f, 2.3f});
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
    Frame();
    Frame();
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(tv->blocks, std::vector<float>{0.1f});
}

class LaserModuleTest : public PointerTest {
protected:
    // The base fixture is built first, so the device is already current when the entities are
    // created. Hand and button share x 0 and y 1, with the button 2 units along z, so the
    // unrotated laser points at the button's centre. The frame at the end lets the module run once
    // before a test looks at it.
    LaserModuleTest() {
        Entity* system = Entity::Create("EventSystem");
        system->AddComponent<platform::events::EventSystem>();
        module = system->AddComponent<LaserInputModule>();
        probe = BuildButtonPanel<platform::ui::GraphicRaycaster>({0, 1, 2});
        Entity* hand = Entity::Create("Hand");
        hand->SetPosition({0, 1, 0});
        laser = hand->AddComponent<platform::pointerkit::LaserPointer>();
        module->SetController(laser);
        Frame();
    }
    // One complete click by keyboard: the key is down for one frame and up in the next.
    void Space() {
        Runtime().PressKey(platform::KeyCode::Space, 1);
        Frame();
        Frame();
    }
    LaserInputModule* module = nullptr;
    Probe* probe = nullptr;
    platform::pointerkit::LaserPointer* laser = nullptr;
};

TEST_F(LaserModuleTest, HelperCamera_IsHiddenRendersNothingAndServesEveryCanvas) {
    Entity* helper = platform::FindEntity("Helper Camera");
    ASSERT_NE(helper, nullptr);
    auto* camera = helper->GetComponent<platform::Camera>();
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(camera->cullingMask, 0);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.01f);
    EXPECT_EQ(camera->clearFlags, platform::CameraClearFlags::Nothing);
    EXPECT_NE(helper->GetComponent<platform::events::PhysicsRaycaster>(), nullptr);
    auto* canvas = probe->entity()->Parent()->GetComponent<platform::ui::Canvas>();
    EXPECT_EQ(canvas->WorldCamera(), module->helperCamera.Get());
}

TEST_F(LaserModuleTest, Space_ClicksAndTwoPressesWithinTheIntervalCountTwo) {
    Space();
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->lastClickCount, 1);
    Space();
    EXPECT_EQ(probe->clicks, 2);
    EXPECT_EQ(probe->lastClickCount, 2);
    // The pause ends the series of clicks: the click after it is the third in total but counts as
    // one again.
    device.Advance(0.5);
    Space();
    EXPECT_EQ(probe->lastClickCount, 1);

    module->RemoveController(nullptr);  // not the current one: kept
    Space();
    EXPECT_EQ(probe->clicks, 4);
    module->RemoveController(laser);
    Space();
    EXPECT_EQ(probe->clicks, 4);
}

// The press lands on the button, whose probe has no drag handlers, and the drag is received by the
// panel, its parent.
TEST_F(LaserModuleTest, DragAfterTheThreshold_CancelsTheClickAndDropsOnRelease) {
    probe->entity()->Parent()->AddComponent<platform::ui::Image>();  // a background to drop on
    auto* dragDrop = probe->entity()->Parent()->AddComponent<DragDropProbe>();
    Runtime().PressKey(platform::KeyCode::Space);
    Frame();
    // The aim moves sideways by 0.25 per frame on the plane of the panel. After six steps it is
    // 1.5 from the centre: off the button, whose edge is at 0.5, but still on the panel, whose
    // edge is at 2, so there is something to drop on.
    for (int i = 1; i <= 6; ++i) {
        laser->entity()->LookAt({0.25f * static_cast<float>(i), 1, 2});
        Frame();
        if (i == 1) {
            EXPECT_TRUE(dragDrop->events.empty()) << "still below the threshold";
        }
    }
    Runtime().ReleaseKey(platform::KeyCode::Space);
    Frame();
    EXPECT_EQ(dragDrop->events, (std::vector<std::string>{"begin", "drag", "drop", "end"}));
    EXPECT_EQ(probe->clicks, 0);
}

TEST_F(LaserModuleTest, Sticks_ScrollTheListUnderThePointer) {
    platform::testing::LogCapture log;
    // Set directly, since the fixture adds no UserInputController to fill them.
    UserInputController::PrimaryThumbstick = glm::vec2(0, 0.5f);
    UserInputController::SecondaryThumbstick = glm::vec2(0, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(probe->scroll.y, 10.0f);
    EXPECT_TRUE(log.Contains("Primary thumb y 0.5 secondary 0.5"));
}

TEST_F(LaserModuleTest, ASecondModule_IsDestroyedAndTheFirstStays) {
    platform::testing::LogCapture log;
    Entity* second = Entity::Create("Second");
    second->AddComponent<LaserInputModule>();
    // Checked without stepping a frame: the second module is removed, together with its entity,
    // while it is being added. The pointer second must not be used from here on.
    EXPECT_EQ(platform::FindEntity("Second"), nullptr);
    EXPECT_EQ(LaserInputModule::instance(), module);
    EXPECT_TRUE(log.ContainsPrefix("Several laser input modules"));
    Space();
    EXPECT_EQ(probe->clicks, 1);
}

}  // namespace
}  // namespace tessel
