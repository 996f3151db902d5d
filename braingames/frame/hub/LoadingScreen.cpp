/*
 * Runs the title card as a chain of completion callbacks: OnEnable fades in, its end starts the
 * fade-out, and that one's end loads the scene. Each step takes 3 s of delay plus 3 s of fade, so
 * loading starts about 12 s after enabling.
 */
#include "braingames/frame/hub/LoadingScreen.h"

#include <optional>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/ObjectAlpha.h"
#include "platform/core/Ref.h"
#include "platform/scenes/SceneManager.h"

namespace varnesse {

void LoadingScreen::OnEnable() {
    FadeTo(1.0f, &LoadingScreen::FadeOutThenLoad);
}

void LoadingScreen::FadeOutThenLoad() {
    FadeTo(0.0f, &LoadingScreen::LoadBrainGames);
}

void LoadingScreen::LoadBrainGames() {
    // The brain games' own build index 1 is the brain-games scene of this app.
    platform::SceneManager::Current().LoadScene(tessel::UIManager::kBrainGamesScene);
}

void LoadingScreen::FadeTo(float alpha, void (LoadingScreen::*then)()) {
    std::optional<platform::Tween> fade = tessel::TweenObjectAlpha(entity(), alpha, kStepSeconds);
    // Without a tween there is no completion, so the chain stops here and the scene isn't loaded.
    if (!fade) {
        return;
    }
    platform::Ref<LoadingScreen> self(this);
    fade->SetDelay(kStepSeconds).SetEase(tweenType).OnComplete([self, then] {
        if (self) {
            (self.Get()->*then)();
        }
    });
}

}  // namespace varnesse
