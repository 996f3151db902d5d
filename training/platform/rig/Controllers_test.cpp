/*
 * Tests the controller rig: start-up, side changes, pausing, activation types, canvas cameras,
 * pointer visuals, buttons, attachers and haptics. The ControllersTest cases share a rig whose
 * manager has already picked the right controller, and they read its change events as strings.
 * ControllerStartUpTest begins with nothing connected instead. The plain TEST cases make a device
 * of their own with just the components they need. Scene changes are made inside device.Run, and
 * StepFrames is called where start-up or a routine has to advance first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerAttachment.h"
#include "training/platform/rig/ControllerButton.h"
#include "training/platform/rig/ControllerOculusHelper.h"
#include "training/platform/rig/ControllerPointer.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/rig/ControllerVibrationManager.h"
#include "training/platform/rig/PointerCrosshair.h"
#include "training/platform/rig/PointerLine.h"
#include "training/platform/testing/RigFixture.h"

namespace tessel {
namespace {

using Mindloft::Controller;
using platform::ControllerKind;

// Lets events be compared as text. A null controller reads "none", which is how the manager's
// first event of each change shows up.
std::string SideOf(const Controller* controller) {
    return controller ? platform::EnumToString(controller->ControllerType()) : "none";
}

// Begins each test with Right active and an empty event list, which makes Left the side to change
// to.
class ControllersTest : public testing::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        // Must come before the frames below: the manager asks the headset only while it has no
        // active controller.
        headset.SetActiveController(ControllerKind::RightTouch);
        Manager().ActiveControllerChanged.Add(
            [this](ControllerManager*, Controller* last, Controller* current) {
                events.push_back(SideOf(last) + " -> " + SideOf(current));
            });
        device.StepFrames(2);  // the manager starts with the headset's active controller
        // Start-up raises an event of its own, which would otherwise head the list in each test.
        events.clear();
    }

    // The home is given in world space, while the attachment saves its parent and local pose;
    // after a release both lead to the same place. The tool is returned unattached.
    ControllerAttachment* AddTool(const std::string& name, const glm::vec3& home) {
        ControllerAttachment* tool = nullptr;
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create(name);
            object->SetPosition(home);
            tool = object->AddComponent<ControllerAttachment>();
        });
        return tool;
    }

    bool PointerShown(const Controller& controller) const {
        // ActiveSelf reads the pointer object's own switch, so the state of the objects above it
        // does not change the answer.
        return controller.Pointer()->entity()->ActiveSelf();
    }
    bool ButtonLit(const ControllerButton* button) const {
        // Highlight writes exactly 1 or 0, so comparing the float with == is reliable here.
        return button->_mainRenderer->GetMaterial()->GetFloat(ControllerButton::MAT_HIGHLIGHT_FLAG) == 1.0f;
    }

    std::vector<std::string> events;
};

TEST_F(ControllersTest, StartUpActivatesTheHeadsetsActiveControllerAndShowsOnlyItsPointer) {
    EXPECT_EQ(Manager().GetActiveController(), &Right());
    EXPECT_TRUE(Right().IsActive());
    EXPECT_FALSE(Left().IsActive());
    EXPECT_TRUE(PointerShown(Right()));
    EXPECT_FALSE(PointerShown(Left()));
    // The manager stays enabled only in the Active type, so this also shows which type start-up
    // applied.
    EXPECT_TRUE(Manager().Enabled());
    // Awake put the manager behind this seam, so EnablePointer calls made through it reach the
    // manager.
    EXPECT_EQ(TrainingSeams::Pointer.Get(), &Manager());
}

TEST_F(ControllersTest, ChangingSidesMovesToolsAndHighlightsAndRaisesTwoEvents) {
    // Away from the origin, so that a return home cannot be confused with the zero local position
    // of an attached tool.
    ControllerAttachment* tool = AddTool("Hammer", {3.0f, 1.0f, 0.0f});
    // Read before the attach, which replaces the parent.
    platform::Entity* home = tool->entity()->Parent();
    device.Run([&] {
        Right().Attacher()->Attach(tool);
        Right().HighlightButton(true, InputType::ButtonOneRight, ControllerMappingType::Individual);
    });
    ControllerButton* rightButton =
        Right().GetButton(InputType::ButtonOneRight, ControllerMappingType::Individual);
    // ASSERT and not EXPECT, because ButtonLit dereferences the pointer on the next line.
    ASSERT_NE(rightButton, nullptr);
    EXPECT_TRUE(ButtonLit(rightButton));
    EXPECT_EQ(tool->CurrentController(), ControllerType::Right);

    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    // SetActiveController raises the first event without a last controller; the second follows
    // once the tool and the highlights have been handed over.
    EXPECT_EQ(events, (std::vector<std::string>{"none -> Left", "Right -> Left"}));
    EXPECT_EQ(tool->entity()->Parent(), Left().Attacher()->Root());
    EXPECT_EQ(tool->entity()->LocalPosition(), glm::vec3(0.0f));
    // The hand-over calls Attached again with the new side and no release in between, so the tool
    // stays attached throughout.
    EXPECT_EQ(tool->CurrentController(), ControllerType::Left);
    EXPECT_FALSE(Right().Attacher()->HasAttachments());
    EXPECT_TRUE(Left().Attacher()->IsEnabled());
    // The left has no button mapped to the right's button one: nothing lights up there.
    EXPECT_FALSE(Left().HighlightedButtons().has_value());
    // The right's list was made by its highlight and emptied by the hand-over, so it exists but
    // holds nothing; the left's was never made.
    EXPECT_TRUE(Right().HighlightedButtons()->empty());
    EXPECT_FALSE(ButtonLit(rightButton));
    EXPECT_TRUE(PointerShown(Left()));
    EXPECT_FALSE(PointerShown(Right()));

    // The home pose is that of the first attach, however often the tool changes hands.
    device.Run([&] {
        Manager().ChangeActiveController(ControllerType::Right);
        // The detach has to come from the attacher that holds the tool, which is the right one
        // again after the second change.
        Right().Attacher()->Detach(tool);
    });
    EXPECT_EQ(tool->entity()->Parent(), home);
    EXPECT_EQ(tool->entity()->Position(), glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_FALSE(tool->IsAttached());
    EXPECT_FALSE(tool->CurrentController().has_value());
}

TEST_F(ControllersTest, HighlightsFollowTheSideSpecificMapping) {
    device.Run([&] {
        Right().HighlightButton(true, InputType::TriggerIndexRight, ControllerMappingType::Individual);
        Manager().ChangeActiveController(ControllerType::Left);
    });
    // The left looks up "TriggerIndexRight", which only the right controller has.
    EXPECT_FALSE(Left().HighlightedButtons().has_value());
    // Combined compares the side-independent input, which the left controller does have, so one
    // button is found and listed.
    device.Run(
        [&] { Left().HighlightButton(true, InputType::TriggerIndex, ControllerMappingType::Combined); });
    // Stops the test when the list is missing, before the next line dereferences it.
    ASSERT_TRUE(Left().HighlightedButtons().has_value());
    EXPECT_EQ(Left().HighlightedButtons()->size(), 1u);
}

TEST_F(ControllersTest, ChangingSidesWhilePausedTurnsPointersOnAndLeavesToolsInPlace) {
    ControllerAttachment* tool = AddTool("Brush", glm::vec3(0.0f));
    device.Run([&] {
        Right().Attacher()->Attach(tool);
        player->Pause(true);
    });
    EXPECT_TRUE(Right().IsPaused());
    // Pausing disables the attacher but releases nothing, so the tool still hangs on it.
    EXPECT_FALSE(Right().Attacher()->IsEnabled());
    events.clear();
    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    // The same two events as without a pause: the paused branch skips MoveToNewController but
    // still raises the second one.
    EXPECT_EQ(events, (std::vector<std::string>{"none -> Left", "Right -> Left"}));
    EXPECT_TRUE(Left().PointerIsVisible());
    EXPECT_TRUE(PointerShown(Left()));
    // Left is active now, yet the tool's parent is still the right attach root, because the paused
    // branch returns before any attachments are reassigned.
    EXPECT_EQ(tool->entity()->Parent(), Right().Attacher()->Root());

    // Resuming applies the parked Active type first and calls EnablePointer(false) last, so the
    // pointers end up off although Left is active.
    device.Run([&] { player->Pause(false); });
    EXPECT_FALSE(PointerShown(Left()));  // pointers are off after resuming
    EXPECT_FALSE(Left().PointerIsVisible());
    EXPECT_EQ(Manager().ActivationType(), ControllerActivationType::Active);
}

TEST_F(ControllersTest, ActivatingWithAHiddenPointerOnlyEnablesTheAttacher) {
    device.Run([&] {
        Left().Activate(false);
        // Cleared between the two calls, so the second Activate finds the pointer marked as hidden
        // and must leave it off.
        Left().SetPointerIsVisible(false);
        Left().Activate(true);
    });
    EXPECT_TRUE(Left().IsActive());
    EXPECT_FALSE(PointerShown(Left()));
    EXPECT_TRUE(Left().Attacher()->IsEnabled());
}

TEST_F(ControllersTest, ActivationTypes) {
    device.Run([&] { Manager().SetActivationType(ControllerActivationType::Both); });
    EXPECT_TRUE(Left().IsActive());
    EXPECT_TRUE(Right().IsActive());
    // Both activates the two sides, but only the Active type leaves the manager itself enabled.
    EXPECT_FALSE(Manager().Enabled());

    // A side of its own is not supported: the type is kept, nothing else changes.
    device.Run([&] { Manager().SetActivationType(ControllerActivationType::Left); });
    EXPECT_TRUE(log.Contains("Not supporting left controller activation type"));
    EXPECT_EQ(Manager().ActivationType(), ControllerActivationType::Left);
    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    // The list is still empty from SetUp: Both goes through ActivateAll, which raises no event,
    // the Left type returns early, and the requested change is refused.
    EXPECT_TRUE(events.empty());  // changes only in the Active type
    device.Run([&] { Manager().SetActivationType(ControllerActivationType::Right); });
    EXPECT_TRUE(log.Contains("Not supporting right controller activation type"));

    device.Run([&] { Manager().SetActivationType(ControllerActivationType::None); });
    EXPECT_FALSE(Left().IsActive());
    EXPECT_FALSE(Right().IsActive());
    // None deactivated both sides but kept the remembered active controller, so Active picks Right
    // again without asking the headset.
    device.Run([&] { Manager().SetActivationType(ControllerActivationType::Active); });
    EXPECT_TRUE(Manager().Enabled());
    // Re-activating is not a change of side, so no second event with a last controller follows
    // this one.
    EXPECT_EQ(events.back(), "none -> Right");
}

TEST_F(ControllersTest, ModelFollowsTheSystemHeadset) {
    // Pairs a headset type code with the child model that must be chosen for it.
    struct Case {
        int32_t headsetType;
        const char* model;
    };
    for (const Case& c : {Case{9, "Mesh_Quest2"}, Case{7, "Mesh_GO"}, Case{8, "Mesh_Quest"}}) {
        SCOPED_TRACE(c.model);
        // The type changes on a rig that is already running, so a model chosen once at start-up
        // would fail the later cases.
        headset.MutableIdentity().headsetType = c.headsetType;
        device.Run([&] { Left().HideController(); });
        for (const char* name : {"Mesh_Quest2", "Mesh_GO", "Mesh_Quest"}) {
            // Only the chosen model is switched off by HideController, so the one child found
            // inactive tells which was picked.
            EXPECT_EQ(Left().entity()->FindChild(name)->ActiveSelf(), std::string(name) != c.model) << name;
        }
        // Shows the model again; the next case expects it to be active.
        device.Run([&] { Left().ShowController(); });
    }
}

class ControllerStartUpTest : public testing::RigFixture {
protected:
    // With no kind connected HasControllers is false, so the manager's start-up routine keeps
    // waiting.
    void PrepareHeadset() override { headset.SetConnectedControllers(ControllerKind::None); }
};

TEST_F(ControllerStartUpTest, WaitsUntilAControllerConnects) {
    // Several frames pass, so the routine has had its chance to ask and has found nothing.
    device.StepFrames(5);
    EXPECT_FALSE(Left().IsActive());
    EXPECT_FALSE(Right().IsActive());
    headset.SetConnectedControllers(ControllerKind::LeftTouch);
    headset.SetActiveController(ControllerKind::LeftTouch);
    // The routine asks once per frame, so it needs frames to see the connection and then activate
    // the side that the headset names.
    device.StepFrames(2);
    EXPECT_TRUE(Left().IsActive());
    // Start-up disables a side without a connection, which switches off its whole object and goes
    // further than leaving it inactive.
    EXPECT_FALSE(Right().entity()->ActiveSelf());  // not connected
}

TEST(ControllerOculusHelper, ActiveSideByCodeThenDominantHandThenConnection) {
    platform::Device device;
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
    // The helper keeps a reference to the headset, so one helper sees the state set in each round
    // of the loop.
    ControllerOculusHelper helper(headset);
    struct Case {
        const char* what;
        ControllerKind active;
        ControllerKind connected;
        bool handSupported;
        platform::Handedness hand;
        ControllerType expected;
    };
    using platform::Handedness;
    // The rows set each rule against the next. Where the active kind names a side, the dominant
    // hand is the opposite one, so a wrong order of rules gives the wrong side. In the rows
    // without hand support the hand again points away from the expected side, which shows that it
    // is ignored.
    const Case cases[] = {
        {"left touch", ControllerKind::LeftTouch, ControllerKind::BothTouch, true, Handedness::Right,
         ControllerType::Left},
        {"left remote", ControllerKind::LeftTrackedRemote, ControllerKind::None, true, Handedness::Right,
         ControllerType::Left},
        {"right touch", ControllerKind::RightTouch, ControllerKind::BothTouch, true, Handedness::Left,
         ControllerType::Right},
        {"right remote", ControllerKind::RightTrackedRemote, ControllerKind::None, true, Handedness::Left,
         ControllerType::Right},
        {"both: left-handed", ControllerKind::BothTouch, ControllerKind::BothTouch, true, Handedness::Left,
         ControllerType::Left},
        {"both: right-handed", ControllerKind::BothTouch, ControllerKind::BothTouch, true, Handedness::Right,
         ControllerType::Right},
        {"no hand: left connected", ControllerKind::None, ControllerKind::BothTouch, false, Handedness::Right,
         ControllerType::Left},
        {"no hand: right remote connected", ControllerKind::None, ControllerKind::RightTrackedRemote, false,
         Handedness::Left, ControllerType::Right},
        {"no hand, nothing connected", ControllerKind::None, ControllerKind::None, false, Handedness::Right,
         ControllerType::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headset.SetActiveController(c.active);
        headset.SetConnectedControllers(c.connected);
        headset.SetDominantHandSupported(c.handSupported);
        headset.SetDominantHand(c.hand);
        device.StepFrames(1);
        EXPECT_EQ(helper.GetActive(), c.expected);
        // This looks at connections alone: in the two remote rows it is false although GetActive
        // names a side.
        EXPECT_EQ(helper.HasControllers(), c.connected != ControllerKind::None);
    }
}

TEST(ControllerAttacher, EnableRaisesOncePerAttachmentAndOnceMoreAndDetachingTheLastDisables) {
    platform::Device device;
    device.Run([] {
        auto* attacher = platform::Entity::Create("AttachPoint")->AddComponent<ControllerAttacher>();
        attacher->_attachRoot = platform::Ref<platform::Entity>(attacher->entity());
        std::vector<ControllerAttachment*> tools;
        for (const char* name : {"A", "B", "C"}) {
            tools.push_back(platform::Entity::Create(name)->AddComponent<ControllerAttachment>());
            attacher->Attach(tools.back());
        }
        std::vector<bool> raised;
        // Added after the attaches, so the list holds only what is raised from here on.
        attacher->EnableStatusChanged.Add(
            [&raised](ControllerAttacher*, bool enabled) { raised.push_back(enabled); });
        attacher->Enable(false);
        // Three attachments give three events and the closing one makes four.
        EXPECT_EQ(raised, (std::vector<bool>{false, false, false, false}));
        for (ControllerAttachment* tool : tools) {
            // IsEnabled reads the object's state in the scene, so this shows that Enable reached
            // the tools and not just the attacher's own flag.
            EXPECT_FALSE(tool->IsEnabled());
        }

        attacher->Enable(true);
        attacher->Detach(tools[0]);
        attacher->Detach(tools[0]);  // no longer held: nothing happens
        attacher->Detach(tools[1]);
        // One tool is still held at this point, so the attacher stays enabled until the next
        // detach.
        EXPECT_TRUE(attacher->IsEnabled());
        attacher->Detach(tools[2]);
        EXPECT_FALSE(attacher->IsEnabled());
        EXPECT_FALSE(attacher->HasAttachments());

        for (ControllerAttachment* tool : tools) {
            attacher->Attach(tool);
        }
        attacher->DetachAll();
        for (ControllerAttachment* tool : tools) {
            EXPECT_FALSE(tool->IsAttached());
            // The tools were created without a parent, so the home saved at the attach has none,
            // and the release must bring that back.
            EXPECT_EQ(tool->entity()->Parent(), nullptr);
        }
        // Handing the tools to the attacher itself keeps them.
        attacher->Attach(tools[0]);
        // Source and target share one list here, so moving the entries over and then clearing the
        // source would lose the tool.
        attacher->ReassignAttachments(attacher);
        EXPECT_TRUE(attacher->HasAttachment(tools[0]));
    });
}

TEST(ControllerButton, HighlightSetsTheMaterialAndAButtonMayBeListedTwice) {
    platform::Device device;
    device.Run([] {
        platform::Entity* object = platform::Entity::Create("Controller");
        auto* controller = object->AddComponent<Controller>();
        auto* renderer = object->AddComponent<platform::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<platform::Material>("ControllerButton"));
        // The button sits on a child object while the renderer is on the parent, so the material
        // can still be read after the button's object is destroyed below.
        auto* trigger = platform::Entity::Create("Trigger", object)->AddComponent<ControllerButton>();
        trigger->_mainRenderer = platform::Ref<platform::Renderer>(renderer);
        trigger->_combinedMapping = InputType::TriggerIndex;
        trigger->_individualMapping = InputType::TriggerIndex;
        controller->_buttons.emplace_back(trigger);
        auto material = [renderer] { return renderer->GetMaterial(); };
        // Any value but 0 would do; it makes the reset to 0 by the highlight visible.
        material()->SetFloat(ControllerButton::MAT_HIGHLIGHT_BUTTON, 12.0f);

        // Both look-ups find the same button and each adds an entry, so the list counts highlight
        // requests and not distinct buttons.
        controller->HighlightButton(true, InputType::TriggerIndex, ControllerMappingType::Combined);
        controller->HighlightButton(true, InputType::TriggerIndex, ControllerMappingType::Individual);
        EXPECT_EQ(controller->HighlightedButtons()->size(), 2u);
        EXPECT_FLOAT_EQ(material()->GetFloat("_ButtonHighlight"), 1.0f);
        EXPECT_FLOAT_EQ(material()->GetFloat("_StartFrame"), 0.0f);
        // Takes out one of the two entries, yet the material goes dark at once although the other
        // entry remains.
        controller->HighlightButton(false, InputType::TriggerIndex, ControllerMappingType::Combined);
        EXPECT_EQ(controller->HighlightedButtons()->size(), 1u);
        EXPECT_FLOAT_EQ(material()->GetFloat("_ButtonHighlight"), 0.0f);
        EXPECT_EQ(controller->GetButton(InputType::ButtonOne, ControllerMappingType::Combined), nullptr);
        // The cast gives a value that is neither Combined nor Individual; the look-up must answer
        // null and not match the trigger.
        EXPECT_EQ(controller->GetButton(InputType::TriggerIndex, static_cast<ControllerMappingType>(7)),
                  nullptr);

        // Lit directly and not through the controller, so the check below depends on the button's
        // own OnDestroy to clear the flag.
        trigger->Highlight(true);
        // Destroyed at once and not later, so OnDestroy has run before the material is read.
        platform::DestroyImmediate(trigger->entity());
        EXPECT_FLOAT_EQ(material()->GetFloat("_ButtonHighlight"), 0.0f);
    });
}

TEST(ControllerVibration, PulsesEveryFrequencySamplesOnTheTouchControllersHand) {
    platform::testing::LogCapture log;
    platform::Device device;
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
    ControllerVibrationManager* first = nullptr;
    // A Ref and not a plain pointer, because this manager is destroyed during the test and the Ref
    // then tests as empty.
    platform::Ref<ControllerVibrationManager> second;
    device.Run([&] {
        first = platform::Entity::Create("Haptics")->AddComponent<ControllerVibrationManager>();
        second = platform::Entity::Create("Haptics 2")->AddComponent<ControllerVibrationManager>();
    });
    // Start runs within these frames: the first manager takes the slot, and the second finds it
    // taken.
    device.StepFrames(2);
    device.Run([&] { EXPECT_EQ(ControllerVibrationManager::singleton->Get(), first); });
    EXPECT_FALSE(second);  // a later manager removes itself

    device.Run([&] {
        // The pulse falls on samples 0 and 4, and 300 keeps only its low byte: 300 - 256 = 44.
        first->TriggerVibration(8, 4, 300, 1);
        // With a step of 1 each of the three samples carries the pulse.
        first->TriggerVibration(3, 1, 7, 2);
        first->TriggerVibration(3, 1, 7, 16777216);  // a tracked remote: nothing
        first->TriggerVibration(3, 0, 7, 1);         // frequency 0: nothing
    });
    // Stops the test if nothing plays on the left, before the samples are dereferenced.
    ASSERT_NE(headset.PlayingHapticsSamples(platform::Handedness::Left), nullptr);
    EXPECT_EQ(*headset.PlayingHapticsSamples(platform::Handedness::Left),
              (std::vector<uint8_t>{44, 0, 0, 0, 44, 0, 0, 0}));
    EXPECT_EQ(*headset.PlayingHapticsSamples(platform::Handedness::Right), (std::vector<uint8_t>{7, 7, 7}));
    // Four calls but two clips: the refused calls send nothing, not even an empty clip.
    EXPECT_EQ(headset.HapticsSampleClips().size(), 2u);
    EXPECT_TRUE(log.ContainsPrefix("Vibration frequency 0 is below 1"));
}

TEST_F(ControllersTest, CanvasesFollowTheActiveControllersInteractionCamera) {
    CanvasRaycaster* canvasRaycaster = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Panel");
        canvas = object->AddComponent<platform::ui::Canvas>();
        canvasRaycaster = object->AddComponent<CanvasRaycaster>();
        // Its _canvasRaycaster is left unset, so Awake has to find the one on the same object;
        // that is why the CanvasRaycaster is added first.
        object->AddComponent<ControllerRaycaster>();
    });
    device.StepFrames(2);
    EXPECT_EQ(canvasRaycaster->GetCamera(), Right().InteractionCamera());
    // Giving the raycaster a camera must also reach the canvas's own world camera.
    EXPECT_EQ(canvas->WorldCamera(), Right().InteractionCamera());
    EXPECT_TRUE(canvasRaycaster->IsEnabled());
    // The ControllerRaycaster's Update has already switched the behaviour off by now, so the new
    // camera can only come from the change event.
    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    EXPECT_EQ(canvasRaycaster->GetCamera(), Left().InteractionCamera());
}

TEST_F(ControllersTest, PointerLineAndCrosshairFollowCanvasHits) {
    ControllerPointer* pointer = Right().Pointer();
    PointerLine* line = pointer->_line.Get();
    PointerCrosshair* crosshair = pointer->_crosshair.Get();
    platform::Camera* camera = Right().InteractionCamera();
    // Raised by hand with a null raycaster, which the pointer's handlers ignore.
    device.Run([&] { CanvasRaycaster::HitDetected->Invoke(nullptr, camera, glm::vec3(0.0f, 1.0f, 2.0f)); });
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_TRUE(crosshair->IsEnabled());
    // Point 1 is the line's far end and is kept in the line's own space, so it is converted to
    // world space before the comparison.
    EXPECT_NEAR(line->_lineRenderer->entity()->TransformPoint(line->_lineRenderer->GetPosition(1)).z, 2.0f,
                1e-4f);
    // The crosshair is not placed exactly on the hit: for a hit at z 2.0 it is expected at 2.1.
    EXPECT_NEAR(crosshair->entity()->Position().z, 2.1f, 1e-4f);
    const glm::vec3 placed = crosshair->entity()->Position();
    device.Run([&] { CanvasRaycaster::HitDetected->Invoke(nullptr, camera, glm::vec3(0.0f)); });
    EXPECT_EQ(crosshair->entity()->Position(), placed);  // (0, 0, 0) is no hit point
    device.Run([&] { CanvasRaycaster::HitLost->Invoke(nullptr, camera); });
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_FALSE(crosshair->IsEnabled());
    // Hiding alone would leave the last hit in place; the reset brings the line's end and the
    // crosshair back to their local zero.
    EXPECT_EQ(line->_lineRenderer->GetPosition(1), glm::vec3(0.0f));
    EXPECT_EQ(crosshair->entity()->LocalPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace tessel
