/*
 * Turns a button press into one step back through whatever is open. Update reads the frame's press
 * and hands it to HandlePress, which tries the steps in a fixed order until one reports that the
 * press is used up. If none does, CloseLast leaves a photo sphere, swaps the settings for the
 * quick menu or toggles that menu. The class keeps no state between presses; the steps ask the
 * installed views afresh.
 */
#include "app/input/BackButtonController.h"

#include "app/input/UserInputController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"

namespace tessel {

BackButtonController::Press BackButtonController::ReadPress() {
    const bool quest = PlatformController::HeadsetType() == kQuestHeadset;
    // A is tested first, so it wins when both kinds of press fall in the same frame.
    if (*UserInputController::BackButtonDown || (quest && *UserInputController::ButtonTwoDown)) {
        return Press::A;
    }
    if (quest && platform::HeadsetRuntime::Current().GetDown(platform::Button::Start)) {
        return Press::B;
    }
    return Press::None;
}

void BackButtonController::Update() {
    if (Press press = ReadPress(); press != Press::None) {
        HandlePress(press);
    }
}

void BackButtonController::HandlePress(Press press) {
    // The order of this condition is the priority, because || stops at the first step that returns
    // true. With the carousel and a photo open, one press hides the carousel and the next hides
    // the photo.
    if (press == Press::None || CloseOfflineNotice() || LeaveFollowMode() || CloseWhatsNew() ||
        CloseCarousel() || ClosePhoto() || StopVrVideo(press)) {
        return;
    }
    CloseLast();
}

bool BackButtonController::CloseOfflineNotice() const {
    const NoInternetNoticeView& notice = Seam<NoInternetNoticeView>::Get();
    if (!notice.Exists()) {
        platform::Log::Warning("Back button: the scene has no offline notice; its step is skipped");
        return false;
    }
    if (!notice.m_IsNotificationActive()) {
        return false;
    }
    // Nothing is closed; returning true uses up the press, so the later steps stay blocked while
    // the notice is active.
    platform::Log::Info(kNoticeActiveMessage);
    return true;
}

bool BackButtonController::LeaveFollowMode() const {
    FollowModeView& follow = Seam<FollowModeView>::Get();
    if (!follow.IsFollower()) {
        return false;
    }
    // The press is used up whether or not following has ended by the time the call returns.
    follow.ShowUnfollowNotification();
    return true;
}

bool BackButtonController::CloseWhatsNew() const {
    WhatsNewView& whatsNew = Seam<WhatsNewView>::Get();
    if (!whatsNew.IsShown()) {
        return false;
    }
    whatsNew.ClosePanel();
    return true;
}

bool BackButtonController::CloseCarousel() const {
    ContentBrowserView& carousel = Seam<ContentBrowserView>::Get();
    if (!carousel.Exists()) {
        platform::Log::Warning("Back button: the scene has no content carousel; its step is skipped");
        return false;
    }
    if (!carousel.m_IsActive()) {
        return false;
    }
    carousel.Hide();
    return true;
}

bool BackButtonController::ClosePhoto() const {
    PhotoWallView& wall = Seam<PhotoWallView>::Get();
    if (!wall.IsPhotoActive()) {
        return false;
    }
    wall.HidePhoto(true);
    return true;
}

bool BackButtonController::StopVrVideo(Press press) const {
    if (!Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo()) {
        return false;
    }
    // Tested before the tutorial check, so the menu button is swallowed during a video with or
    // without a tutorial.
    if (press == Press::B) {
        return true;
    }
    // During a tutorial the button keeps its menu role: the tutorial itself ends the video.
    if (Seam<TutorialView>::Get().IsTutorialPlaying()) {
        return false;
    }
    Seam<PositionControllerView>::Get().StopVideoPlayer(Position::UserPosition::None);
    return true;
}

void BackButtonController::CloseLast() const {
    PositionControllerView& position = Seam<PositionControllerView>::Get();
    if (position.HoldsPhotoSphere()) {
        position.Exit360Photo(Position::UserPosition::None);
        return;
    }
    SettingsPanelView& settings = Seam<SettingsPanelView>::Get();
    QuickMenuView& quickMenu = Seam<QuickMenuView>::Get();
    if (!settings.Exists() || !settings.IsActive()) {
        quickMenu.ManageQuickMenu();
        return;
    }
    settings.ClosePanel();
    // The menu must end up open whatever its state was, hence not the ManageQuickMenu call used
    // above.
    quickMenu.ForceOpen();
}

}  // namespace tessel
