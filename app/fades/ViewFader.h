#pragma once

#include <functional>

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace tessel {

// A short dip to black through its own canvas group, with an action while the view is black (the
// tracking origin changes behind it).
class ViewFader : public SceneSingleton<ViewFader> {
public:
    platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
    platform::Sequence _fadeSequence;

    // Black over `speed` seconds, the action, `pause` seconds of black, clear over `speed` seconds.
    void ViewFadeInOut(float speed, float pause, std::function<void()> action);

protected:
    void Awake() override;
};

}  // namespace tessel
