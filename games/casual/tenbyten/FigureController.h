#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/casual/base/NumberedBrick.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/EventSystem.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

// A slot of the block puzzle's tray: the figure waiting in it, which the player drags onto the
// board. While held it follows the pointer over the tray's plane at full size; on release it asks
// the game to place it (PointerUp) and glides back to its home place and size.
class FigureController : public platform::Behaviour,
                         public platform::events::PointerDownHandler,
                         public platform::events::PointerUpHandler {
public:
    static constexpr float kGlideSeconds = 0.1f;
    // Where a held figure waits while the pointer points at nothing: out of sight.
    static constexpr glm::vec2 kParked{0.0f, -5000.0f};

    std::vector<platform::Ref<NumberedBrick>> bricks;

    platform::Event<FigureController*> PointerUp;

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;
    // Back home at once, at the home size.
    void ResetPosition();

    bool HoldsBricks() const;
    bool IsDragging() const { return m_Dragging; }
    platform::ui::RectTransform* Rect() const { return m_Rect.Get(); }
    glm::vec2 HomePosition() const { return m_HomePosition; }
    glm::vec3 HomeScale() const { return m_HomeScale; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Where the held figure goes this frame, in its anchored coordinates.
    glm::vec2 DragTarget() const;
    glm::vec2 AnchoredPositionOf(glm::vec3 world) const;
    platform::Routine ScaleTo(glm::vec3 target, const char* doneLog);
    platform::Routine MoveTo(glm::vec2 target, const char* doneLog);
    void StopGlides();

    platform::Ref<platform::ui::RectTransform> m_Rect;
    glm::vec2 m_HomePosition{0};
    glm::vec3 m_HomeScale{1};
    bool m_Dragging = false;
    // The pointer that holds the figure; its hit is read each frame while the event system lasts.
    platform::events::PointerEventData* m_Pointer = nullptr;
    platform::Ref<platform::events::EventSystem> m_PointerSystem;
    platform::RoutineHandle m_ScaleGlide;
    platform::RoutineHandle m_MoveGlide;
};

}  // namespace tessel
