#pragma once

#include <string>

#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/pointerkit/KitPointer.h"

namespace tessel::testing {

// A small camera rig for tests: the headset rig with the models of every headset, a laser and a
// reticle, the camera controller and the headset manager, and the pointer's event system (left out
// with `pointerEvents` false, for a scene that reads no pointer). Set the runtime's identity before
// Build; the components wake at the end of Build.
struct TestRig {
    platform::Entity* rig = nullptr;
    PlatformController* headset = nullptr;
    CameraController* camera = nullptr;
    UserInputController* input = nullptr;
    platform::pointerkit::LaserPointer* laser = nullptr;
    platform::pointerkit::GazePointer* reticle = nullptr;

    void Build(platform::Device& device, bool pointerEvents = true) {
        device.SuspendWake();
        if (pointerEvents) {
            platform::Entity* system = platform::Entity::Create("EventSystem");
            system->AddComponent<platform::events::EventSystem>();
            system->AddComponent<platform::pointerkit::KitInputModule>();
            system->AddComponent<RaycastHelper>();
            input = system->AddComponent<UserInputController>();
        }
        rig = platform::HeadsetRig::Create("CameraRig");
        platform::Entity* eye = rig->FindChild("TrackingSpace/CenterEyeAnchor");
        for (const char* side : {"Left", "Right"}) {
            std::string anchor =
                std::string("TrackingSpace/") + side + "HandAnchor/" + side + "ControllerAnchor";
            platform::Entity* holder = platform::Entity::Create("ControllerTemplate", rig->FindChild(anchor));
            for (std::string name :
                 {std::string("OculusTouchForQuestAndRiftS") + side + "Model",
                  std::string(side) + "Quest2Touch", std::string("OculusGoControllerModel")}) {
                platform::Entity::Create(name, holder)->SetActive(false);
            }
        }
        laser = platform::Entity::Create("Laser", rig)->AddComponent<platform::pointerkit::LaserPointer>();
        reticle = platform::Entity::Create("Reticle", eye)->AddComponent<platform::pointerkit::GazePointer>();
        camera = rig->AddComponent<CameraController>();
        headset = rig->AddComponent<PlatformController>();
        headset->_Laser = laser;
        headset->_Reticle = reticle;
        device.ResumeWake();
    }

    bool LaserShown() const { return laser->entity()->ActiveSelf(); }
    std::string LaserParent() const { return laser->entity()->Parent()->Name(); }
};

}  // namespace tessel::testing
