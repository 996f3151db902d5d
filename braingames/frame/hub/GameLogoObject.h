#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/physics/BoxCollider.h"

namespace tessel {

// A game tile of the game-selection canvas: grows with a bounce while pointed at, and begins its game
// when clicked.
class GameLogoObject : public platform::Behaviour,
                       public platform::events::PointerEnterHandler,
                       public platform::events::PointerExitHandler,
                       public platform::events::PointerClickHandler {
public:
    static constexpr float kScaleSeconds = 0.2f;

    float scaleMultiplier = 1.3f;
    std::string gameReference;  // the game's object template
    glm::vec3 _originalScale{1.0f};
    platform::Ref<platform::BoxCollider> _collider;
    platform::Ref<platform::Entity> _transform;
    bool _Initialized = false;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace tessel
