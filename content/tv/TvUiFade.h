#pragma once

#include "app/fades/UiEffect.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
namespace ui {
class CanvasGroup;
}
}  // namespace platform

namespace tessel {

// A panel of the TV that shows and hides a group of interface elements by their common alpha.
class TvUiFade : public UiEffect {
public:
    // Scene-set fields.
    platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
    // Shown while the panel is faded out; may be unset.
    platform::Ref<platform::Entity> m_EnableOnFadeOut;

    platform::Tween FadeTween;

    void CreateTween();
    void ShowPanel() override;
    void HidePanel() override;

protected:
    void OnDestroy() override;
};

}  // namespace tessel
