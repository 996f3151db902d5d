#pragma once

#include "app/fades/UiEffect.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace tessel {

// An interface panel that fades in and out through the canvas group on its object, with one kept
// tween played forward to show and rewound smoothly to hide.
class FadingUiPanel : public UiEffect {
public:
    platform::Tween _FadeTween;

    void ShowPanel() override;
    void HidePanel() override;

protected:
    void Start() override;

private:
    void CreateTween();
};

}  // namespace tessel
