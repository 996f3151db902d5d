/*
 * Checks that pointer events, hover and button clicks reach what the small widgets drive:
 * callbacks, a panel effect, an opened address, a quit request and the time scale. Most tests
 * build bare entities on the fixture's device, add the widget and call its handlers or invoke the
 * button directly. One goes the whole way through a rig, a raycaster and a simulated right
 * controller, so there frames must pass between aiming, pressing and the check.
 */
#include "home/widgets/VrInteractable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fades/UiEffect.h"
#include "app/testing/TestRig.h"
#include "home/widgets/OpenUrlButton.h"
#include "home/widgets/Pause.h"
#include "home/widgets/QuitButton.h"
#include "home/widgets/UiEffectOnHover.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"

namespace tessel {
namespace {

using platform::Entity;

struct RelayWidgetsTest : ::testing::Test {
    platform::Device device;
    // Declared after the device it points at, so it is built second and destroyed first.
    platform::DeviceScope scope{&device};
    platform::events::PointerEventData pointer;
};

TEST_F(RelayWidgetsTest, AnInteractableWithoutAColliderSaysSoAndOneWithARelaysThePointer) {
    // Capturing starts before the component is added, because the message comes during
    // AddComponent, with no frame stepped.
    platform::testing::LogCapture log;
    Entity::Create("Lamp")->AddComponent<TesselVrInteractable>();
    EXPECT_TRUE(
        log.Contains("GameObject Lamp has a VrInteractor component but no collider. For interactions "
                     "to work a collider is required."));

    Entity* vase = Entity::Create("Vase");
    // The collider goes on first, since the check runs as the interactable is added.
    vase->AddComponent<platform::BoxCollider>(glm::vec3(0.2f));
    auto* interactable = vase->AddComponent<VrInteractable>();
    EXPECT_EQ(log.Count("GameObject Vase"), 0);
    // Adding the component also moved the object to this layer; the test sets none itself.
    EXPECT_EQ(platform::LayerMask::LayerToName(vase->Layer()), "PhysicsInteractable");
    std::vector<std::string> events;
    interactable->PointerEnter.Add([&] { events.push_back("enter"); });
    interactable->PointerClick.Add([&] { events.push_back("click"); });
    interactable->PointerExit.Add([&] { events.push_back("exit"); });
    interactable->OnPointerEnter(pointer);
    interactable->OnPointerClick(pointer);
    interactable->OnPointerExit(pointer);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "exit"}));
}

// The pointer reaches a 3D object's relays as a user reaches them: the right hand's laser pointed at
// it and its trigger pulled.
TEST_F(RelayWidgetsTest, TheLaserEntersClicksAndLeavesAnInteractable) {
    testing::TestRig rig;
    rig.Build(device);
    // The lamp is a collider in the scene, so the rig's eye gets a physics raycaster for the laser
    // to find it.
    rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
        ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    Entity* lamp = Entity::Create("Lamp");
    lamp->SetPosition({0.0f, 1.2f, 2.0f});
    lamp->AddComponent<platform::BoxCollider>(glm::vec3(0.3f));
    auto* interactable = lamp->AddComponent<TesselVrInteractable>();
    std::vector<std::string> events;
    interactable->PointerEnter.Add([&] { events.push_back("enter"); });
    interactable->PointerClick.Add([&] { events.push_back("click"); });
    interactable->PointerExit.Add([&] { events.push_back("exit"); });
    device.StepFrames(2);

    auto& runtime = platform::HeadsetRuntime::Of(device);
    runtime.Aim(platform::ControllerKind::RightTouch, lamp->Position());
    runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
    device.StepFrames(3);
    // The new aim point is 6.8 m higher than the lamp's centre, far outside its 0.3 m box, so the
    // laser leaves it.
    runtime.Aim(platform::ControllerKind::RightTouch, {0.0f, 8.0f, 4.0f});
    device.StepFrames(3);
    // Comparing the whole list checks the order and also that no event came twice.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "exit"}));
}

// A panel effect that writes down what it was asked.
class RecordingEffect : public UiEffect {
public:
    std::vector<std::string> calls;
    void ShowPanel() override { calls.push_back("show"); }
    void HidePanel() override { calls.push_back("hide"); }
};

TEST_F(RelayWidgetsTest, HoverShowsThePanelEffectOnTheObjectAndLeavingHidesIt) {
    Entity* object = Entity::Create("Panel");
    auto* effect = object->AddComponent<RecordingEffect>();
    auto* hover = object->AddComponent<UiEffectOnHover>();
    // A frame passes so that both components can start before the handlers are called by hand.
    device.StepFrames(1);
    hover->OnPointerEnter(pointer);
    hover->OnPointerExit(pointer);
    EXPECT_EQ(effect->calls, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(RelayWidgetsTest, TheSystemButtonsOpenTheirAddressAndQuitAndPauseHoldsTheTime) {
    Entity* link = Entity::Create("Link");
    auto* linkButton = link->AddComponent<platform::ui::Button>();
    link->AddComponent<OpenUrlButton>()->url = "https://tessel.example/help";
    Entity* quit = Entity::Create("Quit");
    auto* quitButton = quit->AddComponent<platform::ui::Button>();
    quit->AddComponent<QuitButton>();
    device.StepFrames(1);
    linkButton->onClick.Invoke();
    EXPECT_EQ(platform::services::SystemActions::Current().OpenedUrls(),
              (std::vector<std::string>{"https://tessel.example/help"}));
    // Checked between the two clicks, so opening the address is shown not to request a quit as
    // well.
    EXPECT_FALSE(device.QuitRequested());
    quitButton->onClick.Invoke();
    EXPECT_TRUE(device.QuitRequested());

    auto* pause = Entity::Create("Pause")->AddComponent<Pause>();
    // No frame is stepped: the scale is 0 as soon as the component is added, and disabling it
    // brings back 1.
    EXPECT_EQ(platform::Time::TimeScale(), 0.0);
    pause->SetEnabled(false);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
}

}  // namespace
}  // namespace tessel
