#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

class NetworkScaleController;
class PlayerFacade;

// The hole a rabbit comes out of and leaves through. Every device runs it on its own copy: the hole
// opens, stays a moment, closes and is deleted through the local player (the owner's device
// destroys it for everyone, the others remove their copy).
class RabbitHoleController : public platform::Behaviour {
public:
    static constexpr float kOpenSeconds = 3.5f;

    glm::vec3 startingScale{0.01f, 0.01f, 0.01f};
    glm::vec3 fullScale{1.0f, 1.0f, 1.0f};
    glm::vec3 disappearScale{0.01f, 0.01f, 0.01f};
    platform::Ref<PlayerFacade> myPlayerFacade;

    // Switches every renderer under the hole, those of inactive objects too.
    void SetVisible(bool visible);

protected:
    void Start() override;

private:
    platform::Routine OpenAndClose();
    void DeleteHole();
    NetworkScaleController* Scale();
};

}  // namespace tessel
