#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class CanvasGroup;
}

namespace tessel {

// The cover over the main scene as it opens: it stays a moment, fades out by itself and goes.
class MainSceneIntroOverlayController : public platform::Behaviour {
public:
    static constexpr float kWaitSeconds = 1.75f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kEditorWaitSeconds = 0.1f;
    static constexpr float kEditorFadeSeconds = 0.25f;

protected:
    void Start() override;

private:
    platform::ui::CanvasGroup* Group();
    platform::Routine FadeAway();

    platform::Ref<platform::ui::CanvasGroup> group;
};

}  // namespace tessel
