/*
 * Waits, fades the cover's alpha from 1 to 0 and then deactivates its entity. Start launches the
 * routine, so nothing else has to trigger it.
 */
#include "pet/phone/MainSceneIntroOverlayController.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

platform::ui::CanvasGroup* MainSceneIntroOverlayController::Group() {
    if (!group) {
        group = GetComponent<platform::ui::CanvasGroup>();
    }
    return group.Get();
}

void MainSceneIntroOverlayController::Start() {
    StartRoutine(FadeAway());
}

platform::Routine MainSceneIntroOverlayController::FadeAway() {
    const bool editor = GetDevice()->Application().isEditor;
    // The editor gets through wait and fade in 0.35 seconds instead of 2.25.
    co_await platform::WaitForSeconds(editor ? kEditorWaitSeconds : kWaitSeconds);
    platform::ui::CanvasGroup* cover = Group();
    // Without a CanvasGroup there is nothing to fade, so the cover goes right after the wait.
    if (!cover) {
        entity()->SetActive(false);
        co_return;
    }
    cover->SetAlpha(1.0f);
    // Checked again on completion, as the entity may be gone before the fade ends.
    platform::Ref<platform::Entity> self(entity());
    platform::Tweens::Fade(cover, 0.0f, editor ? kEditorFadeSeconds : kFadeSeconds).OnComplete([self] {
        if (platform::Entity* live = self.Get()) {
            live->SetActive(false);
        }
    });
}

}  // namespace tessel
