/*
 * Plays the guided tour's stages as timed routines that act on the TV, the glowing objects, the
 * backdrop, the VR player and the checkers board. Each Start method goes through StartStage, which
 * keeps the handle so that CleanupTour can stop whatever still runs. Clicks and glows are started
 * beside a stage as short routines outside that list, so the stage does not wait for them. Objects
 * are held by references that are tested before use, because a routine may resume after its target
 * is gone.
 */
#include "home/tour/TourManager.h"

#include <algorithm>
#include <utility>

#include "app/seams/BoardGameStart.h"
#include "content/media/MediaPlayerControls.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvPanelController.h"
#include "content/vrplayer/VrPlayerUiController.h"
#include "home/EnvironmentController.h"
#include "home/TesselPositionController.h"
#include "home/globe/GlowEffect.h"
#include "home/ui/QuickMenuButton.h"
#include "home/widgets/ShowCanvasOnHover.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/log/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/FileRoots.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

namespace {

using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;
using Environment = EnvironmentController::EnvironmentType;

void Say(const std::string& what) {
    platform::Log::Info("Guided tour: " + what);
}

std::string NameOf(const platform::Ref<platform::Entity>& object) {
    return object ? object->Name() : std::string("nothing");
}

}  // namespace

void TourManager::Awake() {
    // The first manager stays. A later one destroys its own entity and returns before it can
    // replace the instance or the tour view.
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<TourManager>(this);
    Seam<GuidedTourView>::Set(m_Install, *this);
}

void TourManager::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the manager that
    // stays.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<TourManager>();
    }
}

// A new stage does not stop an earlier one; each is kept so that the clean-up can stop them all.
void TourManager::StartStage(platform::Routine routine) {
    // Finished stages are dropped first, so the list does not grow over a long tour.
    // currentRoutine names only the latest stage, while the list may hold several that overlap.
    std::erase_if(m_StageRoutines, [](const platform::RoutineHandle& stage) { return !stage.IsRunning(); });
    currentRoutine = StartRoutine(std::move(routine));
    m_StageRoutines.push_back(currentRoutine);
}

void TourManager::StartFlatVideoTour() {
    StartStage(PlayFlatVideo());
}
void TourManager::StartScrollFlatVideoTour() {
    StartStage(ScrollFlatVideo());
}
void TourManager::StartChangeEnvironment() {
    StartStage(ChangeEnvironment());
}
void TourManager::StartHighlightTravelInteractables() {
    StartStage(HighlightTravelInteractables());
}
void TourManager::StartHighlightHealthAndWellnessInteractables() {
    StartStage(HighlightHealthAndWellnessInteractables());
}
void TourManager::StartBusTour() {
    StartStage(BusTourInteractive());
}
void TourManager::StartFamilyPortalTour() {
    StartStage(FamilyPortal());
}
void TourManager::InstantiateCheckers() {
    StartStage(SpawnCheckers());
}

void TourManager::SimulateClickButton(platform::Entity* object) {
    // The raw pointer is wrapped at once, because the click happens 0.6 seconds later and the
    // object may be destroyed by then.
    StartRoutine(InitiateClick(platform::Ref<platform::Entity>(object)));
}

void TourManager::MuteTv(bool muted) {
    if (platform::media::VideoPlayer* player = m_MediaPlayer.Get()) {
        player->Playback().SetMuted(muted);
        Say(muted ? "the TV is muted" : "the TV is unmuted");
    }
}

void TourManager::ShowTvControls(bool shown) {
    ShowCanvasOnHover* hover = m_MediaPlayerShowCanvasOnHover.Get();
    if (!hover) {
        return;
    }
    // An event made up here drives the same hover handlers that a real pointer would, so the
    // controls show and hide in their usual way.
    platform::events::PointerEventData data;
    if (shown) {
        hover->OnPointerEnter(data);
    } else {
        hover->OnPointerExit(data);
    }
    Say(shown ? "the TV's controls show" : "the TV's controls hide");
}

platform::Routine TourManager::PlayFlatVideo() {
    Say("the TV demonstration starts");
    // Counted from the start, the controls show at 1 second, the first click lands at 1.6 and they
    // hide at 3. They show again at 6, the second click lands at 6.6, and at 8 they hide and the
    // sound returns. The panels close at 18.
    MuteTv(true);
    if (MediaPlayerControls* controls = m_MediaPlayerControls.Get()) {
        controls->SetPlayIcon();
    }
    if (TvPanelController* panels = m_TvPanelController.Get()) {
        panels->ForceOpen();
    }
    // Both clicks use this reference. Without a button it is empty, and InitiateClick then ends
    // without doing anything.
    const platform::Ref<platform::Entity> playPause(m_MediaPlayPauseButton ? m_MediaPlayPauseButton->entity()
                                                                           : nullptr);
    co_await WaitForSeconds(1);
    ShowTvControls(true);
    // Not awaited: the click comes 0.6 seconds later, well inside the two seconds for which the
    // controls are visible.
    StartRoutine(InitiateClick(playPause));
    co_await WaitForSeconds(2);
    ShowTvControls(false);
    co_await WaitForSeconds(3);
    ShowTvControls(true);
    StartRoutine(InitiateClick(playPause));
    co_await WaitForSeconds(2);
    ShowTvControls(false);
    MuteTv(false);
    co_await WaitForSeconds(10);
    if (TvPanelController* panels = m_TvPanelController.Get()) {
        panels->ForceClose();
    }
    if (platform::media::VideoPlayer* player = m_MediaPlayer.Get()) {
        player->Playback().Pause();
    }
    Say("the TV demonstration ends");
}

void TourManager::MoveListY(const platform::Ref<platform::ui::RectTransform>& list, float y, float seconds) {
    if (platform::ui::RectTransform* rect = list.Get()) {
        // The move goes on by itself after this returns, so a caller that wants it finished must
        // wait at least that many seconds.
        platform::Tweens::LocalMoveY(rect->entity(), y, seconds).SetEase(platform::Ease::InOutSine);
        Say("the list " + rect->entity()->Name() + " moves to " + std::to_string(static_cast<int>(y)));
    }
}

platform::Routine TourManager::ScrollFlatVideo() {
    Say("the TV's lists are browsed");
    if (platform::ui::Button* foldout = categoryFoldoutButton.Get()) {
        foldout->onClick.Invoke();
    }
    co_await WaitForSeconds(1);
    // The half-second move ends before the one-second wait does, so the move back does not compete
    // with it. The video list below follows the same rule, with a one-second move and a
    // three-second wait.
    MoveListY(CategoryRectTransform, 45, 0.5f);
    co_await WaitForSeconds(1);
    MoveListY(CategoryRectTransform, 0, 0.5f);
    co_await WaitForSeconds(2);
    // Looked up after the wait, since the button may be gone by now; without it the browsing goes
    // on with the video list.
    if (CategoryListItem* item =
            categorySpecificButton ? categorySpecificButton->GetComponent<CategoryListItem>() : nullptr) {
        item->OnClick();
        Say("the category " + item->m_AssociatedCategory + " opens");
    }
    co_await WaitForSeconds(2);
    MoveListY(VideoRectTransform, 500, 1);
    co_await WaitForSeconds(3);
    MoveListY(VideoRectTransform, 0, 1);
    // The last move takes a second, so it is still under way when this stage ends.
    co_await platform::NextFrame();
}

platform::Routine TourManager::ChangeEnvironment() {
    co_await WaitForSeconds(3.75);
    EnvironmentView& environments = Seam<EnvironmentView>::Get();
    // Read after the delay, so a change made meanwhile counts. Ocean turns to Meadow, and every
    // other backdrop turns to Ocean.
    const bool ocean = environments.activeEnvironment() == static_cast<int32_t>(Environment::Ocean);
    const Environment next = ocean ? Environment::Meadow : Environment::Ocean;
    Say(std::string("the backdrop changes to ") + (ocean ? "Meadow" : "Ocean"));
    environments.SelectEnvironment(static_cast<int32_t>(next));
}

void TourManager::Highlight(const platform::Ref<platform::Entity>& object, float duration) {
    StartRoutine(HighlightObject(object, duration));
}

platform::Routine TourManager::HighlightTravelInteractables() {
    Say("the travel objects glow");
    // The glows start at 5, 7.5 and 10 seconds, each lasting 2, which leaves half a second between
    // objects. The photos follow together at 12.5 and the diving mask at 16.2.
    co_await WaitForSecondsRealtime(5);
    Highlight(m_HotAirBalloon, 2);
    co_await WaitForSecondsRealtime(2.5);
    Highlight(m_TourBus, 2);
    co_await WaitForSecondsRealtime(2.5);
    Highlight(m_Convertible, 2);
    co_await WaitForSecondsRealtime(2.5);
    for (const platform::Ref<platform::Entity>& photo : m_TravelWallPhotos) {
        Highlight(photo, 2);
    }
    co_await WaitForSecondsRealtime(3.7);
    Highlight(m_DivingMask, 3);
    co_await WaitForSecondsRealtime(3);
}

platform::Routine TourManager::HighlightHealthAndWellnessInteractables() {
    Say("the health and wellness objects glow");
    // Here the gap equals the glow's length, so one object fades as the next lights up, at 4.75,
    // 6.75, 8.75, 10.75 and 12.75 seconds. The last glow outlasts the stage.
    co_await WaitForSeconds(4.75);
    Highlight(m_ZenMat, 2);
    co_await WaitForSeconds(2);
    Highlight(m_YourHealthMattersBook, 2);
    co_await WaitForSeconds(2);
    Highlight(m_GuidedBreathing, 2);
    co_await WaitForSeconds(2);
    Highlight(m_MemoryCube, 2);
    co_await WaitForSeconds(2);
    Highlight(m_Dumbbell, 2);
}

platform::Routine TourManager::BusTourInteractive() {
    Say("the bus ride starts");
    MuteTv(true);
    // From the start, the bus glows at 1.5 seconds, the video starts at 4.5, the panel shows at
    // 11.5, the pause comes at 12.5 and the video stops at 15.5. The stage ends at 20.5.
    co_await WaitForSeconds(1.5);
    Highlight(m_TourBus, 1.5f);
    co_await WaitForSeconds(1.5);
    co_await WaitForSeconds(1.5);
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    positions.StartVrVideo("", false);
    // The position controller's media player is the TV's.
    MuteTv(true);
    co_await WaitForSeconds(7);
    Position::TesselPositionController* controller = Position::TesselPositionController::Instance();
    platform::Entity* player = controller ? controller->m_VrVideoPlayerObj.Get() : nullptr;
    if (VrPlayerUiController* ui =
            player ? player->GetComponentInChildren<VrPlayerUiController>(true) : nullptr) {
        ui->ShowPanel();
        Say("the VR player's panel shows");
    }
    co_await WaitForSeconds(1);
    // Fetched again, because the player object may have been destroyed during the second just
    // waited.
    player = controller ? controller->m_VrVideoPlayerObj.Get() : nullptr;
    if (MediaPlayerControls* controls =
            player ? player->GetComponentInChildren<MediaPlayerControls>(true) : nullptr) {
        controls->ClickPauseButton();
        Say("the bus ride pauses");
    }
    co_await WaitForSeconds(3);
    Seam<PositionControllerView>::Get().StopVideoPlayer(Position::UserPosition::None);
    MuteTv(false);
    co_await WaitForSeconds(5);
    MuteTv(false);
    Say("the bus ride ends");
}

// Clears the TV's video and plays its last TV video again from the start, paused.
void TourManager::ReplayTvVideo() {
    EntertainmentCenterController* tv = m_EntertainmentCenter.Get();
    if (!tv) {
        return;
    }
    tv->m_CurrentVideo = nullptr;
    // The local copy keeps the video alive during the call, even if PlayVideo replaces the member.
    // With no last TV video the TV is left cleared.
    if (std::shared_ptr<ApiVideo> video = tv->m_CurrentTvVideo) {
        tv->PlayVideo(video, false, true, false, 0);
    }
}

platform::Routine TourManager::FamilyPortal() {
    Say("the family portal clip plays on the TV");
    if (platform::media::VideoPlayer* player = m_MediaPlayer.Get()) {
        // The running video is closed before the clip is opened on the same player. The clip's
        // path is joined to the streaming assets folder, so it should be relative: an absolute one
        // would replace the folder.
        player->Playback().Close();
        player->OpenMedia(
            (platform::FileRoots::Current().StreamingAssetsPath() / m_FamilyPortalVideoPath).string(), true);
    }
    // A fixed time, not the clip's real length: a longer clip is cut off, and a shorter one leaves
    // a gap before the TV's own video returns.
    co_await WaitForSeconds(21);
    ReplayTvVideo();
    Say("the TV's own video is back");
}

platform::Routine TourManager::SpawnCheckers() {
    // Removes the board of an earlier run first, so only one is tracked at a time.
    CleanUpCheckers();
    if (platform::Entity* table = m_TableTransform.Get()) {
        _CheckersInstance = platform::Ref<platform::Entity>(
            platform::Instantiate(m_Checkers, table->Position(), table->Rotation()));
        Say("a checkers board stands on the table");
    }
    co_await WaitForSeconds(3.5);
    // Read again after the wait, since the board may have been removed. It is also empty when
    // there was no table to stand it on.
    if (platform::Entity* board = _CheckersInstance.Get()) {
        for (platform::Component* part : board->GetComponentsInChildren<platform::Component>(true)) {
            // The game is recognised by its BoardGameStart interface, so any component that
            // implements it will do. Only the first match is started.
            if (auto* game = dynamic_cast<BoardGameStart*>(part)) {
                game->StartNewGame(false);
                break;
            }
        }
    }
}

platform::Routine TourManager::HighlightObject(platform::Ref<platform::Entity> object, float duration) {
    // Kept as a reference across the wait, so an object destroyed while glowing is skipped at the
    // end. An object without the effect still takes the full duration but shows nothing.
    platform::Ref<GlowEffect> glow(object ? object->GetComponent<GlowEffect>() : nullptr);
    if (glow) {
        glow->StartTutorialPointEffects();
        Say(NameOf(object) + " glows");
    }
    co_await WaitForSeconds(duration);
    if (glow) {
        glow->CancelPointEffects();
        // Look effects are cancelled as well, though only the point effects were started here.
        glow->CancelLookEffects();
    }
}

platform::Routine TourManager::InitiateClick(platform::Ref<platform::Entity> object) {
    co_await WaitForSeconds(0.6);
    platform::Entity* target = object.Get();
    if (!target) {
        co_return;
    }
    // The play/pause button is tested first because it is invoked through its own onClick. Any
    // other target needs a QuickMenuButton, and one without it is ignored.
    if (m_MediaPlayPauseButton && target == m_MediaPlayPauseButton->entity()) {
        m_MediaPlayPauseButton->onClick.Invoke();
        Say("the play/pause button is clicked");
    } else if (auto* button = target->GetComponent<UI::QuickMenuButton>()) {
        platform::events::PointerEventData data;
        button->OnPointerClick(data);
        Say(target->Name() + " is clicked");
    }
}

void TourManager::CleanUpCheckers() {
    if (platform::Entity* board = _CheckersInstance.Get()) {
        platform::Destroy(board);
    }
    // Emptied even when there was no board, so calling this repeatedly does no harm.
    _CheckersInstance = platform::Ref<platform::Entity>();
}

// Every stage the tour started stops, not only the last: a stage still running after the tour
// would go on acting on the room.
void TourManager::CleanupTour() {
    // Stages stop before anything is put back; one that resumed later could start a video or place
    // a board again.
    for (const platform::RoutineHandle& stage : m_StageRoutines) {
        if (stage.IsRunning()) {
            StopRoutine(stage);
        }
    }
    m_StageRoutines.clear();
    currentRoutine = platform::RoutineHandle();
    Seam<PositionControllerView>::Get().StopVideoPlayer(Position::UserPosition::Entertainment);
    // Comes after the VR player was stopped, and also replaces a family portal clip whose stage
    // was cut short.
    ReplayTvVideo();
    if (TvPanelController* panels = m_TvPanelController.Get()) {
        // A TV stage stopped in, say, its fourth second never reaches its own closing at 18, so
        // the panels are closed here.
        panels->ForceClose();
    }
    CleanUpCheckers();
    Say("the tour is cleaned up");
}

}  // namespace tessel
