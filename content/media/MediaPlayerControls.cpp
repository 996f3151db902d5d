/*
 * Turns presses and pointing on a video's control panel into events, and the owner's reports of
 * duration, time and buffering into texts, sliders and bars. Each update handles pointing first
 * and then copies the player's volume to the slider. ShowInterface and HideInterface share three
 * flags: one ignores input until the first update after opening, one blocks reopening for a moment
 * after a close, and one is the lock held while a leader controls the video. Owners reach the
 * panel through a view that holds most of its events.
 */
#include "content/media/MediaPlayerControls.h"

#include <cmath>

#include "app/feedback/TesselAudioManager.h"
#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/TesselApiController.h"
#include "content/media/VRMediaPlayer.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr const char* kUnblockInvoke = "UnblockShowInterface";
constexpr float kLowVolumeLimit = 0.5f;

// What the owners of the panel reach: its events live here, so they outlive the panel.
class ControlsView final : public MediaPlayerControlsView {
public:
    // Tested before each use, because an owner may keep the view after the panel is gone. Calls
    // then do nothing and the getters answer false.
    platform::Ref<MediaPlayerControls> m_Panel;

    void OnVolumeChange(float volume) override {
        if (m_Panel) {
            m_Panel->OnVolumeChange(volume);
        }
    }
    bool IsActive() const override { return m_Panel && m_Panel->m_IsActive; }
    void ShowInterface() override {
        if (m_Panel) {
            m_Panel->ShowInterface();
        }
    }
    void HideInterface() override {
        if (m_Panel) {
            m_Panel->HideInterface();
        }
    }
    bool m_PreventShowInterfaceForMultiplayer() const override {
        return m_Panel && m_Panel->m_PreventShowInterfaceForMultiplayer;
    }
    void SetPreventShowInterfaceForMultiplayer(bool prevent) override {
        if (m_Panel) {
            m_Panel->m_PreventShowInterfaceForMultiplayer = prevent;
        }
    }
};

void ShowControllersAndReticle(bool shown) {
    if (PlatformController* headset = PlatformController::Instance()) {
        headset->ToggleMotionControllers(shown);
        headset->ToggleReticle(shown);
    }
}

bool UsesDirectControllerRay() {
    const int32_t headset = PlatformController::HeadsetType();
    return headset == TesselApiController::kStandaloneHeadset ||
           headset == TesselApiController::kStandaloneHeadsetLinked;
}

}  // namespace

// The event members set here are references into the view, so m_View has to stay declared before
// them in the class: members are initialised in declaration order, whatever the order of this
// list. OnClickBack is not among them and belongs to the panel itself.
MediaPlayerControls::MediaPlayerControls()
    : m_View(std::make_shared<ControlsView>()),
      OnClickPlay(m_View->m_OnPlayClicked),
      OnClickPause(m_View->m_OnPauseClicked),
      OnClickExit(m_View->m_OnExitClicked),
      OnClickSeek(m_View->m_OnSeekClicked),
      OnVolumeSet(m_View->m_OnVolumeChanged) {
    // Linked from the start: owners call through the view before the panel first opens, and a panel
    // built hidden does not wake until then.
    static_cast<ControlsView&>(*m_View).m_Panel = platform::Ref<MediaPlayerControls>(this);
}

// Rounds down before splitting, so 75.9 becomes 75 and reads "01:15". The input has to be finite,
// since infinity has no integer value to convert to.
std::string MediaPlayerControls::GetStringForTimeSpan(double seconds) {
    const auto whole = static_cast<int64_t>(std::floor(seconds));
    const int64_t minutes = whole / 60;
    const int64_t rest = whole % 60;
    return platform::text::Format(minutes < 100 ? "{0:D2}:{1:D2}" : "{0:D3}:{1:D2}", minutes, rest);
}

void MediaPlayerControls::Awake() {
    if (currentTimeSlider) {
        if (auto* rect = currentTimeSlider->GetComponent<platform::ui::RectTransform>()) {
            // Read once, on waking. The seek bubble and the buffered bar are scaled by this width,
            // so it stays 0 for both if the slider is not set by then.
            _SliderWidth = rect->Size().x;
        }
    }
}

void MediaPlayerControls::Start() {
    m_PreventShowInterface = false;
}

void MediaPlayerControls::Update() {
    SeekByPointing();
    if (localSlider && mediaPlayer) {
        // Follows volume changes made elsewhere. Setting it without notifying keeps the copy from
        // coming back as a change by the user.
        localSlider->SetValueWithoutNotify(mediaPlayer->Playback().Volume());
    }
}

void MediaPlayerControls::SeekByPointing() {
    // The button handlers test this flag too, but it is cleared here, so they work again from the
    // first update after opening. That update does no pointing at all.
    if (m_PreventClick) {
        m_PreventClick = false;
        return;
    }
    platform::Ray ray = RaycastHelper::GetRay();
    // On these headsets the helper's direct ray replaces the general one; without a helper the
    // general ray stays in use.
    if (UsesDirectControllerRay()) {
        if (RaycastHelper* helper = RaycastHelper::singleton()) {
            ray = helper->GetDirectRay();
        }
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray, &hit, kSeekRayLength, mSliderLayer)) {
        if (mSeekTimeContainer) {
            mSeekTimeContainer->SetActive(false);
        }
        return;
    }
    if (!hit.collider) {
        return;
    }
    // The hit's horizontal texture coordinate serves as the fraction along the slider. With u =
    // 0.25, a width of 400 and a duration of 200 seconds, the bubble moves to x = 100 and reads
    // "00:50".
    const float u = hit.textureCoord.x;
    if (mSeekTimeContainer) {
        mSeekTimeContainer->SetActive(true);
        if (auto* rect = mSeekTimeContainer->GetComponent<platform::ui::RectTransform>()) {
            rect->SetAnchoredPosition({u * _SliderWidth, rect->AnchoredPosition().y});
        }
    }
    if (seekTimeText) {
        seekTimeText->SetText(GetStringForTimeSpan(u * _Duration));
    }
    // Pointing alone only previews the time. The event carries the fraction, not seconds, so the
    // listener has to apply the duration.
    if (*UserInputController::ButtonOneDown && !Seam<TutorialView>::Get().IsTutorialPlaying()) {
        OnClickSeek.Invoke(u);
    }
}

void MediaPlayerControls::OnVolumeChange(float volume) {
    if (mediaPlayer) {
        mediaPlayer->Playback().SetVolume(volume);
        if (platform::media::VideoControl* control = mediaPlayer->Control()) {
            control->SetVolume(volume);
        }
    }
    if (volumeIcon) {
        // The limit belongs to the low icon: 0 shows volumeOff, 0.5 still shows volumeMin and 0.51
        // shows volumeMax.
        volumeIcon->SetSprite(volume == 0 ? volumeOff : volume <= kLowVolumeLimit ? volumeMin : volumeMax);
    }
    // A hidden panel does not update itself: it shows the volume it was given when it opens.
    if (localSlider) {
        localSlider->SetValueWithoutNotify(volume);
    }
    OnVolumeSet.Invoke(volume);
}

void MediaPlayerControls::ClickPlayPauseBtn() {
    if (m_PreventClick) {
        return;
    }
    VRMediaPlayer* player = VRMediaPlayer::Instance();
    // With no player the state counts as NOT_READY, so the press takes the play branch.
    const MEDIAPLAYER_STATE state = player ? player->GetCurrentState() : MEDIAPLAYER_STATE::NOT_READY;
    platform::Log::Info(std::string(platform::EnumName(state).value_or("")));
    if (state == MEDIAPLAYER_STATE::PLAYING) {
        // The icon shows what the next press will do. It is set before the event, so a listener
        // that sets the icon itself has the last word.
        SetPlayIcon();
        OnClickPause.Invoke();
    } else {
        SetPauseIcon();
        OnClickPlay.Invoke();
    }
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMediumClick(entity());
    }
}

void MediaPlayerControls::ClickBackButton() {
    if (!m_PreventClick) {
        OnClickBack.Invoke();
    }
}

void MediaPlayerControls::ClickExitButton() {
    if (!m_PreventClick) {
        OnClickExit.Invoke();
    }
}

void MediaPlayerControls::SetPlayIcon() {
    SetPlayPauseSprites(mPlaySprite, mPlayHoverSprite);
}

void MediaPlayerControls::SetPauseIcon() {
    SetPlayPauseSprites(mPauseSprite, mPauseHoverSprite);
}

void MediaPlayerControls::SetPlayPauseSprites(const platform::SpritePtr& sprite,
                                              const platform::SpritePtr& hover) {
    if (mPlayPauseImage) {
        mPlayPauseImage->SetSprite(sprite);
    }
    if (mPlayPauseBtn) {
        mPlayPauseBtn->SetSprites({.highlightedSprite = hover,
                                   .pressedSprite = hover,
                                   .selectedSprite = nullptr,
                                   .disabledSprite = sprite});
    }
}

void MediaPlayerControls::SetVideoDuration(float seconds) {
    // Infinity blanks the text but leaves _Duration and the slider's maximum at their earlier
    // values, so the later divisions and the slider range stay finite.
    if (std::isinf(seconds)) {
        if (durationText) {
            durationText->SetText("");
        }
        return;
    }
    _Duration = seconds;
    if (durationText) {
        durationText->SetText(GetStringForTimeSpan(seconds));
    }
    if (currentTimeSlider) {
        currentTimeSlider->SetMaxValue(seconds);
    }
}

void MediaPlayerControls::UpdateTime(float seconds) {
    _CurrentTs = seconds;
    if (currentTimeText) {
        currentTimeText->SetText(GetStringForTimeSpan(seconds));
    }
    if (currentTimeSlider) {
        // Does not notify, so the passing of time is not taken for the user moving the slider.
        currentTimeSlider->SetValueWithoutNotify(seconds);
    }
}

void MediaPlayerControls::UpdateBuffered(float fraction) {
    if (bufferedImageRect) {
        bufferedImageRect->SetAnchoredPosition({0, 0});
        bufferedImageRect->SetSizeDelta({_SliderWidth * fraction, 5});
    }
}

// Until the duration is known there is nothing to measure the range against.
void MediaPlayerControls::UpdateBuffered(float start, float end) {
    if (!bufferedImageRect || _Duration <= 0) {
        return;
    }
    // With a duration of 100, a range from 50 to 100 gives x = 10 + 0.5 * 110 = 65 and a width of
    // 1 * (120 - 65) = 55.
    const float x = 10 + start / _Duration * 110;
    bufferedImageRect->SetAnchoredPosition({x, 0});
    bufferedImageRect->SetSizeDelta({end / _Duration * (120 - x), 2});
}

void MediaPlayerControls::ShowInterface() {
    if (m_PreventShowInterface) {
        return;
    }
    // RefuseForLeader comes last because it acts as well as answers: it either shows a notice or
    // stops the synchronisation. A follower skips it and opens the panel despite the lock.
    if (m_PreventShowInterfaceForMultiplayer && !Seam<FollowModeView>::Get().IsFollower() &&
        RefuseForLeader()) {
        return;
    }
    entity()->SetActive(true);
    m_PreventClick = true;
    m_IsActive = true;
}

// Looks the leader up in the current room. Having no room counts like a leader who has left, and
// the false result lets ShowInterface go on and open the panel in the same call.
bool MediaPlayerControls::RefuseForLeader() {
    VrVideoSyncView& sync = Seam<VrVideoSyncView>::Get();
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    const platform::relay::Player* leader = nullptr;
    if (room) {
        if (auto found = room->players.find(sync.LeaderId()); found != room->players.end()) {
            leader = &found->second;
        }
    }
    if (!leader) {
        // The leader has left: the lock goes with them.
        sync.StopSync();
        return false;
    }
    // The controllers and reticle are brought up for the notice, and accepting it hides them again
    // if a video is playing.
    ShowControllersAndReticle(true);
    NotificationData notice;
    notice.HeaderText = "Cannot Open Interface";
    notice.MessageText = "This video is currently being controlled by " + leader->nickName;
    notice.AcceptButtonText = "Ok";
    notice.CancelButtonText = "";
    // The notice may be accepted after the panel is gone, so the callback holds a reference it can
    // test rather than the bare pointer.
    platform::Ref<MediaPlayerControls> self(this);
    notice.AcceptCallback = [self] {
        if (Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo()) {
            ShowControllersAndReticle(false);
        }
        if (MediaPlayerControls* panel = self.Get()) {
            panel->BlockShowingBriefly();
        }
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(notice));
    return true;
}

void MediaPlayerControls::HideInterface() {
    m_IsActive = false;
    entity()->SetActive(false);
    // The timer starts on an entity that is already inactive, so reopening depends on Invoke
    // running while the panel is hidden.
    BlockShowingBriefly();
}

void MediaPlayerControls::BlockShowingBriefly() {
    m_PreventShowInterface = true;
    Invoke(kUnblockInvoke, kReopenBlockSeconds, [this] { m_PreventShowInterface = false; });
}

}  // namespace tessel
