#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/seams/AppSeams.h"
#include "content/media/MediaPlayerIconPanel.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Entity;
}
namespace platform::media {
class VideoPlayer;
}
namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace platform::ui

namespace tessel {

// The control panel of a video: play/pause, a time slider the user seeks on by pointing, the time
// texts, a buffered bar, a volume slider with its icon, back and exit. It plays nothing itself: its
// events are turned into player calls by its owner, and it shows what its owner tells it. The events
// live on the panel's view (View()), so an owner holding the view hears what the panel raises.
class MediaPlayerControls : public MediaPlayerIconPanel {
    std::shared_ptr<MediaPlayerControlsView> m_View;

public:
    // Seconds after a close during which the panel does not open.
    static constexpr float kReopenBlockSeconds = 0.1f;
    // How far the pointer reaches for the time slider.
    static constexpr float kSeekRayLength = 20.0f;

    MediaPlayerControls();

    platform::Event<>& OnClickPlay;
    platform::Event<>& OnClickPause;
    platform::Event<> OnClickBack;
    platform::Event<>& OnClickExit;
    // The fraction (0 to 1) of the time slider the user pressed.
    platform::Event<float>& OnClickSeek;
    platform::Event<float>& OnVolumeSet;

    // Set in the scene.
    platform::Ref<platform::media::VideoPlayer> mediaPlayer;
    platform::Ref<platform::ui::Slider> currentTimeSlider;
    platform::Ref<platform::ui::Text> currentTimeText;
    platform::Ref<platform::ui::Text> durationText;
    platform::Ref<platform::ui::Text> seekTimeText;
    platform::Ref<platform::Entity> mSeekTimeContainer;
    int32_t mSliderLayer = 0;
    platform::Ref<platform::ui::RectTransform> bufferedImageRect;
    platform::Ref<platform::ui::Image> mPlayPauseImage;
    platform::Ref<platform::ui::Button> mPlayPauseBtn;
    platform::SpritePtr mPlaySprite;
    platform::SpritePtr mPlayHoverSprite;
    platform::SpritePtr mPauseSprite;
    platform::SpritePtr mPauseHoverSprite;
    platform::Ref<platform::ui::Slider> localSlider;
    platform::Ref<platform::ui::Image> volumeIcon;
    platform::SpritePtr volumeMax;
    platform::SpritePtr volumeMin;
    platform::SpritePtr volumeOff;

    bool m_PreventShowInterface = false;
    // Set while a leader controls the video (by the room's video synchronisation).
    bool m_PreventShowInterfaceForMultiplayer = false;
    // Swallows the press that opened the panel.
    bool m_PreventClick = false;
    bool m_IsActive = false;

    float _Duration = 0;
    float _SliderWidth = 0;
    // The current time in seconds.
    double _CurrentTs = 0;

    // "MM:SS" below 100 minutes, "MMM:SS" from there on.
    static std::string GetStringForTimeSpan(double seconds);

    std::shared_ptr<MediaPlayerControlsView> View() const { return m_View; }

    void ShowInterface();
    void HideInterface();
    void ClickPlayButton() { OnClickPlay.Invoke(); }
    void ClickPauseButton() { OnClickPause.Invoke(); }
    void ClickPlayPauseBtn();
    void ClickBackButton();
    void ClickExitButton();
    void OnVolumeChange(float volume);
    void SetPlayIcon() override;
    void SetPauseIcon() override;
    void SetVideoDuration(float seconds);
    void UpdateTime(float seconds);
    void UpdateBuffered(float fraction);
    void UpdateBuffered(float start, float end);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SeekByPointing();
    // Tells the user who controls the video, unless the leader has left; true when it told them.
    bool RefuseForLeader();
    void SetPlayPauseSprites(const platform::SpritePtr& sprite, const platform::SpritePtr& hover);
    void BlockShowingBriefly();
};

}  // namespace tessel
