#pragma once

#include "app/fades/UiEffect.h"
#include "app/position/UserPosition.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
}
namespace platform::ui {
class Image;
}

namespace tessel {

// A dock button that slides out from the controller, fading in and growing as it comes; the photo
// wall also uses one as its photo fader. Its label shows on hover only once the slide is complete.
class ControllerAttachedDockButton : public UiEffect,
                                     public platform::events::PointerEnterHandler,
                                     public platform::events::PointerExitHandler,
                                     public platform::events::PointerClickHandler {
public:
    using UserPosition = Position::UserPosition;

    static inline const std::string kExitVideoHeader = "Exit Video?";
    static inline const std::string kExitVideoMessage =
        "Navigating away will exit the current video. Are you sure?";

    // True while the buttons have slid out completely.
    static inline platform::PerDevice<bool> AllowShowDockLabels;

    // Scene-set. None for buttons without a position.
    UserPosition m_Position = UserPosition::None;
    // The local z the button slides to, and its scale there.
    float m_Distance = 0.0f;
    float m_FinalScale = 1.0f;
    // Written by the look-activated group that owns the button; the button does not use it.
    float m_Delay = 0.0f;
    platform::Ref<platform::Entity> m_Label;

    platform::Tween m_FadeTween;
    platform::Tween m_PositionTween;
    platform::Tween m_ScaleTween;

    void ShowPanel() override;
    void HidePanel() override;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

private:
    void CreateTweens();
    void ShowLabel(bool shown);
    void AskToLeaveVideo();
};

}  // namespace tessel
