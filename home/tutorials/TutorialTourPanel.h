#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace tessel {

// The panel of a tutorial: its quit prompt, its next button and the strip that flashes why the user
// cannot do something now.
class TutorialTourPanel : public platform::Behaviour {
public:
    static inline const std::string ObjectBlockNotification = "You cannot interact with this at this time.";
    static inline const std::string TutorialBlockNotification = "You cannot interact with this at this time.";
    static inline const std::string MenuBlockNotification = "You cannot use the menu at this time.";
    static inline const std::string ButtonBlockNotification = "Click the next button to continue!";
    static constexpr float kPromptFadeSeconds = 0.5f;
    static constexpr float kFlashHoldSeconds = 2.0f;
    static constexpr float kFlashFadeSeconds = 1.0f;

    platform::Ref<platform::ui::CanvasGroup> m_QuitPromptPanel;
    platform::Ref<platform::ui::CanvasGroup> notificationPanel;
    platform::Ref<platform::ui::Text> notificationText;
    platform::Ref<platform::ui::Button> nextButton;
    platform::ui::SpritePtr nextImage;
    platform::ui::SpritePtr denyImage;
    platform::Ref<platform::ui::Image> buttonImage;

    void PromptToQuitTutorial(bool shouldPrompt);
    void DisableNextButton(bool disabled);
    // Full opacity at once, fading out over a second after two; a new message starts again.
    void FlashNotification(const std::string& message);
    void DisplayCannotInteractMessage() { FlashNotification(ObjectBlockNotification); }
    void DisplayCannotTeleportMessage() { FlashNotification(TutorialBlockNotification); }
    void DisplayDockMessage() { FlashNotification(MenuBlockNotification); }
    void DisplayCannotOpenHelpMessage() { FlashNotification(ButtonBlockNotification); }
};

}  // namespace tessel
