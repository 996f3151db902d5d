#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace tessel {

// What the phone's two title screens share: their words, the fade of their content and whether a
// title was already shown in this run of the app.
class BaseTitleMenu : public platform::Behaviour {
public:
    static constexpr const char* WelcomeMessageFirstTime = "Welcome!";
    static constexpr const char* WelcomeMessageWelcomeBack = "Welcome Back!";
    static constexpr const char* StartButtonLabelToIntro = "Start";
    static constexpr const char* StartButtonLabelNoIntro = "Let's Go!";
    static constexpr float kContentFadeInSeconds = 0.5f;
    static constexpr float kExitFadeSeconds = 0.35f;

    static inline platform::PerDevice<bool> HaveDisplayedTitleInSession{false};

    platform::Ref<platform::ui::Text> StartButtonText;
    platform::Ref<platform::ui::Text> WelcomeMessageDisplay;
    platform::Ref<platform::ui::CanvasGroup> ContentPanel;
    platform::Ref<platform::ui::Image> Background;

protected:
    // "Start" and "Welcome!" when the introduction follows, else "Let's Go!" and "Welcome Back!".
    void SetTitleTexts(bool introFollows);
    // After three frames' time the content fades in.
    void FadeContentInSoon();
    // The backdrop covers the view, the content fades out, then the backdrop does, then `done` runs.
    void FadeOutThen(std::function<void()> done);
};

}  // namespace tessel
