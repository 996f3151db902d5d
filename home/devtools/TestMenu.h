#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// A test scene's two on-screen switches: one swaps the opaque models for their shadow-only copies,
// the other shows or hides a test card.
class TestMenu : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Entity>> opaqueSet;
    std::vector<platform::Ref<platform::Entity>> shadowOnlySet;
    platform::Ref<platform::Entity> testCard;

    void SwitchShader();
    void ToggleTestCard();
};

}  // namespace tessel
