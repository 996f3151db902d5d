#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace platform {
class MeshRenderer;
}

namespace tessel {

// The glow around a photo frame while the pointer is on it.
class PhotoHover : public platform::Behaviour,
                   public platform::events::PointerEnterHandler,
                   public platform::events::PointerExitHandler {
public:
    static constexpr float kGlowAlpha = 0.8f;

    // Kept for the scene; the glow shows and hides at once.
    bool _IsSelected = false;
    platform::Tween m_GlowFadeTween;
    platform::Ease m_EaseType = platform::Ease::Linear;
    float m_Duration = 0.5f;
    // The glow; the renderer of the child "Glow" when not set.
    platform::Ref<platform::MeshRenderer> m_GlowRenderer;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    bool IsGlowing() const;

protected:
    void Start() override;

private:
    void ShowGlow(bool shown);
};

}  // namespace tessel
