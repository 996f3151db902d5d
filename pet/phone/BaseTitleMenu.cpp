/*
 * Sets the title's words and runs its two fades, one in and one out, as chains of tween callbacks.
 * The callbacks hold Refs and look the objects up again when they run, since a scene change can
 * destroy the objects in between.
 */
#include "pet/phone/BaseTitleMenu.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void BaseTitleMenu::SetTitleTexts(bool introFollows) {
    if (platform::ui::Text* start = StartButtonText.Get()) {
        start->SetText(introFollows ? StartButtonLabelToIntro : StartButtonLabelNoIntro);
    }
    if (platform::ui::Text* welcome = WelcomeMessageDisplay.Get()) {
        welcome->SetText(introFollows ? WelcomeMessageFirstTime : WelcomeMessageWelcomeBack);
    }
}

void BaseTitleMenu::FadeContentInSoon() {
    platform::ui::CanvasGroup* content = ContentPanel.Get();
    if (!content) {
        return;
    }
    content->SetAlpha(0.0f);
    platform::Ref<platform::ui::CanvasGroup> group(content);
    // The frame time is read once, here, so this is a delay in seconds and not a count of frames:
    // at 60 frames a second it is 0.05.
    platform::Tweens::DelayedCall(static_cast<float>(3.0 * platform::Time::DeltaTime()), [group] {
        if (platform::ui::CanvasGroup* live = group.Get()) {
            platform::Tweens::Fade(live, 1.0f, kContentFadeInSeconds).OnComplete([group] {
                if (platform::ui::CanvasGroup* faded = group.Get()) {
                    faded->SetAlpha(1.0f);
                }
            });
        }
    });
}

void BaseTitleMenu::FadeOutThen(std::function<void()> done) {
    platform::ui::Image* background = Background.Get();
    if (background) {
        // Switched on before the content starts to fade, so what lies behind the title stays
        // covered.
        background->entity()->SetActive(true);
    }
    platform::Ref<platform::ui::Image> backdrop(background);
    auto fadeBackdrop = [backdrop, done = std::move(done)] {
        platform::ui::Image* live = backdrop.Get();
        // A missing backdrop skips only its own fade; `done` still runs, so whoever waits for it
        // isn't left hanging.
        if (!live) {
            done();
            return;
        }
        platform::Tweens::Fade(live, 0.0f, kExitFadeSeconds).OnComplete(done);
    };
    platform::ui::CanvasGroup* content = ContentPanel.Get();
    if (!content) {
        fadeBackdrop();
        return;
    }
    content->SetAlpha(1.0f);
    // The fades run one after the other, 0.35 + 0.35 = 0.7 seconds before `done`; without content
    // only the backdrop's 0.35 remains.
    platform::Tweens::Fade(content, 0.0f, kExitFadeSeconds).OnComplete(fadeBackdrop);
}

}  // namespace tessel
