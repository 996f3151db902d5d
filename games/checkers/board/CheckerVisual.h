#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace tessel {

// One piece object of the table. Pointed at and clicked, it sends its piece's click to every client.
class CheckerVisual : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    // The piece it shows (-1 while it stands for an already captured piece).
    int32_t Id = 0;
    platform::Ref<platform::Renderer> CheckerRenderer;
    platform::Ref<platform::Collider> CheckerCollider;
    // The crown, shown on a king.
    platform::Ref<platform::SpriteRenderer> SuperCheckerRenderer;

    void Init(int32_t id) { Id = id; }
    // Shrinks the piece away and then destroys it.
    void RemoveChecker();
    void DestroyChecker();

    // Shows the piece upside down along its vertical axis, or as it was made.
    void SetMirrored(bool mirrored);
    bool IsMirrored() const;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    // The vertical scale the piece was made with.
    float m_MadeScaleY = 1.0f;
};

}  // namespace tessel
