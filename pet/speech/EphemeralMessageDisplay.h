#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "app/seams/AppSeams.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/ui/OrientationLayoutAdjuster.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/text/EnumNames.h"

namespace platform {
class Entity;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The experience's message banner: a panel that slides on with a short text, stays long enough to
// be read (a second, and a second a word more), and slides away by itself, on a tap, or when the play
// mode changes. A message that may not be interrupted is not replaced by one that may.
class EphemeralMessageDisplay : public OrientationLayoutAdjuster, public MessageBannerView {
public:
    enum class DisplayState : int32_t { Hiding = 0, Showing = 1, OnScreen = 2, OffScreen = 3 };

    static constexpr float kSlideOnSeconds = 0.5f;
    static constexpr float kSlideOffSeconds = 0.25f;
    static constexpr int kAspectSettleFrames = 3;

    platform::Ref<platform::ui::Text> Display;
    int32_t NormalFontSize = 36;
    int32_t LargeFontSize = 44;
    float SecondsPerWord = 1.0f;
    platform::Ref<platform::ui::RectTransform> EphemeralDisplayContainer;
    platform::Ref<platform::ui::RectTransform> OnScreenPortraitPosition;
    platform::Ref<platform::ui::RectTransform> OffScreenPortraitPosition;
    platform::Ref<platform::ui::RectTransform> OnScreenLandscapePosition;
    platform::Ref<platform::ui::RectTransform> OffScreenLandscapePosition;
    glm::vec2 OnScreenOffsetnForLargerMessages{0.0f};
    platform::Ref<platform::Entity> MicrophoneArrow;
    platform::Ref<platform::Entity> VideoArrow;

    bool isInteruptable = true;
    bool isDismissable = true;
    bool usingLargeType = false;
    bool showMicrophoneArrow = false;
    bool showVideoArrow = false;
    std::string nextMessage;
    double nextEphemeralUpdateTime = 0.0;

    // This device's banner, or null.
    static EphemeralMessageDisplay* Instance();

    void SetDisplayText(const std::string& message, bool largeType, bool interruptible, bool dismissable,
                        bool microphoneArrow, bool videoArrow);
    // A tap on the banner: dismisses a dismissable message.
    void OnUserTapped();
    void Dismiss();

    DisplayState State() const { return state; }
    bool IsInteruptable() const { return isInteruptable; }
    bool IsDismissable() const { return isDismissable; }
    bool IsBusy() const { return state == DisplayState::Showing || state == DisplayState::OnScreen; }
    bool ShouldShowMicrophoneArrow() const;
    bool ShouldShowVideoArrow() const;

    // The view the rest of the experience shows its messages through.
    void ShowMessage(const Message& message) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void AdjustLayoutForAspect(ScreenAspect aspect) override;

private:
    platform::ui::RectTransform* OnScreenParent() const;
    platform::ui::RectTransform* OffScreenParent() const;
    void SlideOn();
    void SlideOff(std::function<void()> then = nullptr);
    void DismissNow();
    void PlaceUnder(platform::ui::RectTransform* parent);
    // Off screen the panel is not drawn: in a headset there is no screen edge to hide behind.
    void SetPanelShown(bool shown);
    void HandlePlayModeChanged(PlayerFacade::PlayMode mode);
    void ReplaceAfterAspectChange();
    void KillSlides();

    DisplayState state = DisplayState::OffScreen;
    platform::EventToken m_PlayModeToken{};
    SeamInstall<MessageBannerView> m_Install{*this};
    static inline platform::PerDevice<platform::Ref<EphemeralMessageDisplay>> s_Instance;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::EphemeralMessageDisplay::DisplayState> {
    using State = tessel::EphemeralMessageDisplay::DisplayState;
    static constexpr platform::EnumEntry<State> entries[] = {{State::Hiding, "Hiding"},
                                                             {State::Showing, "Showing"},
                                                             {State::OnScreen, "OnScreen"},
                                                             {State::OffScreen, "OffScreen"}};
};
