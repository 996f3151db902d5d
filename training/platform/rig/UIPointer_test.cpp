/*
 * Drives the UI input module and the physics pointer through a simulated headset. Each test builds
 * elements on a world-space canvas, aims the right controller at one, works the trigger or stick
 * and steps frames. Recorder components write the events they receive into a journal, and the
 * tests compare its text, so both the receiver and the order are checked. The last test leaves the
 * canvas out and follows hover and click on colliders instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/EventSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerAttachment.h"
#include "training/platform/rig/ControllerPointer.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/rig/Pointer.h"
#include "training/platform/rig/PointerCrosshair.h"
#include "training/platform/rig/PointerHitable.h"
#include "training/platform/rig/PointerLine.h"
#include "training/platform/rig/XRInputModule.h"
#include "training/platform/testing/RigFixture.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
namespace events = platform::events;
namespace ui = platform::ui;

// Recorders are added without arguments, so they reach the journal through this global. Note does
// not check it, so it must be set whenever a Recorder can receive an event.
std::vector<std::string>* g_Events = nullptr;

// Writes every event that reaches its object into the test's journal.
class Recorder : public platform::Behaviour,
                 public events::SubmitHandler,
                 public events::PointerDownHandler,
                 public events::PointerUpHandler,
                 public events::DragHandler,
                 public events::ScrollHandler,
                 public events::MoveHandler {
public:
    void OnSubmit(events::BaseEventData&) override { Note("Submit"); }
    void OnPointerDown(events::PointerEventData&) override { Note("PointerDown"); }
    void OnPointerUp(events::PointerEventData&) override { Note("PointerUp"); }
    void OnDrag(events::PointerEventData&) override { Note("Drag"); }
    void OnScroll(events::PointerEventData&) override { Note("Scroll"); }
    void OnMove(events::AxisEventData& data) override {
        // The direction is written as its enum number, so an expected entry has to be built with
        // the same cast.
        Note("Move " + std::to_string(static_cast<int>(data.moveDir)));
    }

private:
    // An entry is the event and the receiver's name, such as "Submit Button". The receiver may be
    // an ancestor of the object that was hit.
    void Note(const std::string& what) { g_Events->push_back(what + " " + Name()); }
};

// The rig's right controller 1 m up, pointing along +z at a 4 x 3 m canvas 2 m ahead (1 cm a unit).
class UIPointerTest : public testing::RigFixture {
protected:
    void SetUp() override {
        // Runs first because headset, device and player, used below, come from the base fixture.
        RigFixture::SetUp();
        g_Events = &journal;
        headset.SetActiveController(ControllerKind::RightTouch);
        headset.SetControllerPose(ControllerKind::RightTouch,
                                  {{0.0f, 1.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        device.Run([this] {
            canvas = platform::Entity::Create("Canvas");
            canvas->SetPosition({0.0f, 1.0f, 2.0f});
            canvas->SetLocalScale(glm::vec3(0.01f));
            canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 300});
            canvas->AddComponent<ui::Canvas>();
            canvas->AddComponent<ui::GraphicRaycaster>();
            canvas->AddComponent<CanvasRaycaster>();
            canvas->AddComponent<ControllerRaycaster>();
            // Catches events that no element below the canvas handled, which shows how far they
            // bubbled.
            canvas->AddComponent<Recorder>();
        });
        device.StepFrames(3);
        module = player->entity()->GetComponentInChildren<Mindloft::XRInputModule>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use module
        // without a check.
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override { g_Events = nullptr; }

    // Position and size are in canvas units: a size of {80, 40} is 0.8 by 0.4 m at the canvas
    // scale of 0.01. Without a parent the element goes directly under the canvas.
    platform::Entity* Element(const std::string& name, glm::vec2 at, glm::vec2 size,
                              platform::Entity* parent = nullptr) {
        platform::Entity* element = nullptr;
        device.Run([&] {
            element = platform::Entity::Create(name, parent ? parent : canvas);
            auto* rect = element->AddComponent<ui::RectTransform>();
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(at);
            element->AddComponent<ui::Image>();
        });
        return element;
    }
    void AimAt(platform::Entity* element) {
        headset.Aim(ControllerKind::RightTouch, element->Position());
        // The module takes its hit once a frame, so a frame must pass before a press can land on
        // the new target.
        device.StepFrames(1);
    }
    void PressTrigger() {
        // The last argument makes the press end by itself after one frame; without it, as in the
        // scroll view test, the trigger stays down until Release.
        headset.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
        device.StepFrames(1);
    }

    // The journal without drags (a held trigger drags from its first frame on).
    std::vector<std::string> Presses() const {
        std::vector<std::string> presses;
        // Matching at position 0 tests the prefix only: "Drag Button" is dropped and "Submit
        // Button" is kept.
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(presses),
                     [](const std::string& line) { return line.rfind("Drag ", 0) != 0; });
        return presses;
    }

    std::vector<std::string> journal;
    platform::Entity* canvas = nullptr;
    Mindloft::XRInputModule* module = nullptr;
};

TEST_F(UIPointerTest, APressOnAButtonSubmitsInTheSameFrameAndTheReleaseSendsNothing) {
    platform::Entity* button = Element("Button", {-100, 0}, {80, 40});
    device.Run([&] {
        button->AddComponent<ui::Button>();
        button->AddComponent<Recorder>();
    });
    AimAt(button);
    EXPECT_EQ(module->CurrentObject(), button);
    // Something must be selected beforehand, or the null selection checked after the press would
    // prove nothing.
    events::EventSystem::Current()->SetSelectedGameObject(button);
    PressTrigger();
    // One frame is enough because the module sends the click at the end of the frame in which the
    // trigger went down.
    EXPECT_EQ(Presses(), (std::vector<std::string>{"Submit Button"}));
    EXPECT_EQ(events::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
    device.StepFrames(2);  // the release
    // The journal is not cleared, so a count still at 1 means the release added nothing but drags.
    EXPECT_EQ(Presses().size(), 1u);
    EXPECT_EQ(module->DownObject(), nullptr);
}

// Covers two branches of the module's default events: an InputField takes the pointer-down, while
// an object with no Button, InputField or Toggle falls through to the pointer-up.
TEST_F(UIPointerTest, AnInputFieldGetsPointerDownAndPlainTextAPointerUp) {
    platform::Entity* field = Element("Field", {100, 0}, {120, 40});
    platform::Entity* label = Element("Label", {0, -100}, {120, 40});
    device.Run([&] {
        field->AddComponent<ui::InputField>();
        field->AddComponent<Recorder>();
    });
    AimAt(field);
    PressTrigger();
    EXPECT_EQ(Presses(), (std::vector<std::string>{"PointerDown Field"}));
    journal.clear();
    // Lets the first press end before the second one starts.
    device.StepFrames(2);
    AimAt(label);
    PressTrigger();
    // Nobody on the label takes it: the pointer-up rises to the canvas.
    EXPECT_EQ(Presses(), (std::vector<std::string>{"PointerUp Canvas"}));
}

TEST_F(UIPointerTest, HoldingOnAScrollViewDragsItsVerticalScrollbarEveryFrame) {
    platform::Entity* view = Element("View", {0, 50}, {200, 100});
    // The bar spans x 140 to 160 and the view -100 to 100, so they don't overlap and the ray at
    // the view's centre cannot hit the bar. Drags on the bar must therefore have been passed on by
    // the view.
    platform::Entity* bar = Element("Bar", {150, 50}, {20, 100});
    device.Run([&] {
        auto* scrollbar = bar->AddComponent<ui::Scrollbar>();
        bar->AddComponent<Recorder>();
        view->AddComponent<ui::ScrollRect>()->SetVerticalScrollbar(scrollbar);
    });
    AimAt(view);
    headset.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    device.StepFrames(3);
    headset.Release(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    device.StepFrames(2);
    // Three held frames give three drags and the two frames after the release give none. Only the
    // exact text counts, so a drag that reached another object would not be included.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Drag Bar"), 3);
}

TEST_F(UIPointerTest, TheStickScrollsUnderAScrollbarAndMovesElsewhere) {
    platform::Entity* list = Element("List", {-150, 100}, {60, 60});
    // Item, Row and List form a chain because the module looks for a Scrollbar on the hit object
    // and on its grandparent. The one on List is exactly two levels above Item.
    platform::Entity* row = Element("Row", {0, 0}, {60, 60}, list);
    platform::Entity* item = Element("Item", {0, 0}, {40, 40}, row);
    platform::Entity* button = Element("Plain", {150, -100}, {60, 40});
    device.Run([&] {
        list->AddComponent<ui::Scrollbar>();
        item->AddComponent<Recorder>();
        button->AddComponent<ui::Button>();
        button->AddComponent<Recorder>();
    });
    AimAt(item);
    headset.SetThumbstick(ControllerKind::RightTouch, {0.0f, 0.5f});
    device.StepFrames(1);
    // The scrollbar only decides the kind of event; the scroll itself is sent to the hit object,
    // whose own Recorder takes it first.
    EXPECT_EQ(journal.front(), "Scroll Item");
    headset.SetThumbstick(ControllerKind::RightTouch, glm::vec2(0.0f));
    AimAt(button);
    // Cleared after re-aiming with a centred stick, so only events of the next frame are compared.
    journal.clear();
    // The x part is the larger, 0.8 against 0.1, and negative, so the direction is Left. No
    // scrollbar lies on the button or two levels up, so the stick moves instead of scrolling.
    headset.SetThumbstick(ControllerKind::RightTouch, {-0.8f, 0.1f});
    device.StepFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "Move " + std::to_string(static_cast<int>(events::MoveDirection::Left)) + " Plain"}));
}

TEST_F(UIPointerTest, ACanvasReportsHitsEveryFrameAndItsLossOnce) {
    platform::Entity* panel = Element("Panel", {0, 0}, {100, 100});
    int hits = 0;
    int losses = 0;
    glm::vec3 last{0.0f};
    device.Run([&] {
        CanvasRaycaster::HitDetected->Add([&](CanvasRaycaster*, platform::Camera*, glm::vec3 at) {
            ++hits;
            last = at;
        });
        CanvasRaycaster::HitLost->Add([&](CanvasRaycaster*, platform::Camera*) { ++losses; });
    });
    AimAt(panel);
    device.StepFrames(2);
    // One frame from AimAt and two more make at least three reports.
    EXPECT_GE(hits, 3);
    // The canvas stands at z = 2, so a reported world point must lie in that plane.
    EXPECT_NEAR(last.z, 2.0f, 1e-3f);
    EXPECT_TRUE(Right().Pointer()->_line->IsEnabled());
    headset.Aim(ControllerKind::RightTouch, {0.0f, 1.0f, -2.0f});  // away from the canvas
    device.StepFrames(3);
    // Three frames pass without a hit, yet the loss is reported for the first of them only.
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(Right().Pointer()->_line->IsEnabled());
}

// Follows one hover through target, wall and empty sky, then switches interaction off through the
// attachment.
TEST_F(UIPointerTest, ThePhysicsPointerKeepsItsHoverOverAWallAndLosesItInTheSky) {
    platform::Entity* target = nullptr;
    platform::Entity* wall = nullptr;
    Pointer* pointer = nullptr;
    ControllerAttachment* tool = nullptr;
    std::vector<std::string> hover;
    device.Run([&] {
        target = platform::Entity::Create("Target");
        target->SetPosition({0.0f, 1.0f, 5.0f});
        target->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
        auto* hitable = target->AddComponent<PointerHitable>();
        hitable->HoverEntered.Add([&](PointerHitable*) { hover.push_back("enter"); });
        hitable->HoverExited.Add([&](PointerHitable*) { hover.push_back("exit"); });
        hitable->Clicked.Add([&](PointerHitable*) { hover.push_back("click"); });
        wall = platform::Entity::Create("Wall");
        wall->SetPosition({5.0f, 1.0f, 0.0f});
        wall->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 3.0f, 3.0f));

        platform::Entity* brush = platform::Entity::Create("Brush");
        // Pointer::Awake installs its callback only on an attachment that is already set, so the
        // brush stays inactive until the field is filled in.
        brush->SetActive(false);
        tool = brush->AddComponent<ControllerAttachment>();
        pointer = brush->AddComponent<Pointer>();
        pointer->_attachment = platform::Ref<ControllerAttachment>(tool);
        brush->SetActive(true);
        Right().Attacher()->Attach(tool);
        // A pointer starts with interaction off; without this its Update would return before
        // looking for a hitable.
        tool->EnableInteraction(true);
    });
    // The canvas at z = 2 stands between the controller at z = 0 and the target at z = 5.
    canvas->SetActive(false);
    AimAt(target);
    device.StepFrames(1);
    EXPECT_EQ(pointer->CurrentHitable(), target->GetComponent<PointerHitable>());
    PressTrigger();
    headset.Aim(ControllerKind::RightTouch, wall->Position());
    device.StepFrames(2);
    // The wall has a collider but no PointerHitable, so the pointer leaves its current target
    // alone and no exit is sent.
    EXPECT_EQ(hover, (std::vector<std::string>{"enter", "click"}));  // a wall keeps the hover
    // Nothing stands in this direction, so the ray misses and the hover ends.
    headset.Aim(ControllerKind::RightTouch, {0.0f, 50.0f, 0.0f});
    device.StepFrames(2);
    EXPECT_EQ(hover, (std::vector<std::string>{"enter", "click", "exit"}));
    device.Run([&] { tool->EnableInteraction(false); });
    EXPECT_FALSE(pointer->InteractionIsEnabled());
}

}  // namespace
}  // namespace tessel
