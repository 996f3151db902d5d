#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Ease.h"

namespace platform {
class Entity;
}

namespace tessel {

class UiDisabler;

// One floating category ball: it appears after its delay and breathes; pointed at, it inflates;
// clicked, it opens its category's canvas in front of the user while the other balls shrink away.
class UiBalls : public platform::Behaviour,
                public platform::events::PointerEnterHandler,
                public platform::events::PointerExitHandler,
                public platform::events::PointerClickHandler {
public:
    static constexpr float kAppearSeconds = 0.25f;
    static constexpr float kBreathSeconds = 4.0f;
    static constexpr float kHoverSeconds = 0.5f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.25f;

    int32_t CallingIndex = 0;
    platform::Ref<UiDisabler> UiDisablerCall;
    glm::vec3 InitialAppearance{1.0f};
    glm::vec3 HoverSize{3.5f};
    float StartDelay = 0.0f;
    platform::Ref<platform::Entity> Canvas;
    platform::Ref<platform::Entity> TargetPosFront;
    glm::vec3 InitialRoation{0.0f};
    // Raised when a click opens the canvas, and when its close button starts closing it; the canvas's
    // logo pages follow them.
    platform::Event<> Opening;
    platform::Event<> Closing;

    void StartingScale();
    void Breathing();
    void HoverInflate();
    void HoverDeflate();
    void CanvasOpener();
    void CanvasCloser();
    void SetOpen();
    void SetClose();
    // Cancels the ball's tweens and shrinks it away, then deactivates it.
    void ShrinkAway();
    void DisableGO();

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    bool CanvasOpen() const;
    void ScaleThenBreathe(glm::vec3 size, float seconds, platform::Ease ease);
};

}  // namespace tessel
