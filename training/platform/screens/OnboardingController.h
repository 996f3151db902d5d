#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/scenes/SceneController.h"

namespace tessel {

// Holds the sign-in scene's scene controller for the scene's other components; it does nothing itself.
class OnboardingController : public platform::Behaviour {
public:
    platform::Ref<Mindloft::SceneController> _sceneController;  // set in the scene
};

}  // namespace tessel
