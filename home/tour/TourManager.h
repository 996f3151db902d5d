#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class AudioClip;
class Entity;
namespace media {
class VideoPlayer;
}
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace tessel {

class EntertainmentCenterController;
class MediaPlayerControls;
class ShowCanvasOnHover;
class TvPanelController;

// One stage of the tour as the scene describes it (no code makes or reads one).
struct TourStageData {
    std::shared_ptr<platform::AudioClip> m_Audio;
    std::string m_Text;
    int32_t m_UserPosition = 0;
    int32_t rotation = 0;
};

// The guided tour's stages: each stage of the sequencer's tutorial 1 starts one of these routines,
// which shows a part of the room (the TV and its lists, a backdrop change, glowing objects, a bus
// ride in the VR player, a family-portal clip, a checkers board) and ends by itself.
class TourManager : public SceneSingleton<TourManager>, public GuidedTourView {
public:
    // Set in the scene.
    platform::Ref<MediaPlayerControls> m_MediaPlayerControls;
    platform::Ref<platform::ui::Button> m_MediaPlayPauseButton;
    platform::Ref<ShowCanvasOnHover> m_MediaPlayerShowCanvasOnHover;
    platform::Ref<platform::media::VideoPlayer> m_MediaPlayer;
    platform::Ref<TvPanelController> m_TvPanelController;
    platform::Ref<platform::Entity> m_HotAirBalloon;
    platform::Ref<platform::Entity> m_DivingMask;
    platform::Ref<platform::Entity> m_TourBus;
    platform::Ref<platform::Entity> m_Convertible;
    std::vector<platform::Ref<platform::Entity>> m_TravelWallPhotos;
    platform::Ref<platform::Entity> m_ZenMat;
    platform::Ref<platform::Entity> m_YourHealthMattersBook;
    platform::Ref<platform::Entity> m_GuidedBreathing;
    platform::Ref<platform::Entity> m_MemoryCube;
    platform::Ref<platform::Entity> m_Dumbbell;
    std::string m_TrimmedParisBusTourPath;
    std::string m_FamilyPortalVideoPath;
    platform::Ref<platform::ui::RectTransform> CategoryRectTransform;
    platform::Ref<platform::ui::Button> categoryFoldoutButton;
    platform::Ref<platform::Entity> categorySpecificButton;
    platform::Ref<platform::ui::RectTransform> VideoRectTransform;
    // The board's template and where the experience table stands.
    std::string m_Checkers;
    platform::Ref<platform::Entity> m_TableTransform;
    // The TV whose video the tour replaces and restores.
    platform::Ref<EntertainmentCenterController> m_EntertainmentCenter;

    platform::Ref<platform::Entity> _CheckersInstance;
    // The stage routine started last.
    platform::RoutineHandle currentRoutine;

    void StartFlatVideoTour();
    void StartScrollFlatVideoTour();
    void StartChangeEnvironment();
    void StartHighlightTravelInteractables();
    void StartHighlightHealthAndWellnessInteractables();
    void StartBusTour();
    void StartFamilyPortalTour();
    void InstantiateCheckers();
    void SimulateClickButton(platform::Entity* object);
    void CleanupTour();

    // GuidedTourView.
    std::string BusTourClipPath() const override { return m_TrimmedParisBusTourPath; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartStage(platform::Routine routine);
    platform::Routine PlayFlatVideo();
    platform::Routine ScrollFlatVideo();
    platform::Routine ChangeEnvironment();
    platform::Routine HighlightTravelInteractables();
    platform::Routine HighlightHealthAndWellnessInteractables();
    platform::Routine BusTourInteractive();
    platform::Routine FamilyPortal();
    platform::Routine SpawnCheckers();
    platform::Routine HighlightObject(platform::Ref<platform::Entity> object, float duration);
    platform::Routine InitiateClick(platform::Ref<platform::Entity> object);
    void Highlight(const platform::Ref<platform::Entity>& object, float duration);
    void MuteTv(bool muted);
    void ShowTvControls(bool shown);
    void MoveListY(const platform::Ref<platform::ui::RectTransform>& list, float y, float seconds);
    void ReplayTvVideo();
    void CleanUpCheckers();

    // Every stage routine the tour started, so that the clean-up stops them all.
    std::vector<platform::RoutineHandle> m_StageRoutines;
    SeamInstall<GuidedTourView> m_Install{*this};
};

}  // namespace tessel
