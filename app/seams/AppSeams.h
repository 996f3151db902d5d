#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/position/UserPosition.h"
#include "app/seams/ContentViews.h"
#include "app/seams/DefaultThumbnail.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Component;
class Entity;
class Texture;
namespace media {
class VideoPlayer;
}
}  // namespace platform

namespace tessel {

class ApiVideo;
class IPlatformContent;
class UiEffect;
enum class ContentType : int32_t;
enum class ThirdPartyExperienceType : int32_t;
struct FamilyPhotoData;
struct ThirdPartyExperienceData;

// Narrow views of controllers that live in later parts of the app (the VR player, the carousel, the
// position controller, the head-mounted anchor, the tutorials, the TV panels, analytics). Each view
// has a default that answers as if the controller were absent; the real controller installs itself
// with Seam<T>::Set when it wakes, and tests install fakes.
template <typename T>
class Seam {
public:
    // The installed view of the current device, or the default one.
    static T& Get() {
        auto& installed = gInstalled.Get();
        if (!installed) {
            installed = std::make_shared<T>();
        }
        return *installed;
    }
    static void Set(std::shared_ptr<T> view) { gInstalled = std::move(view); }
    static void Reset() { gInstalled = std::shared_ptr<T>(); }
    // Removes `view` if it is still the installed one (a controller going away leaves a view that
    // was installed after it).
    static void ResetIf(const T* view) {
        if (gInstalled->get() == view) {
            Reset();
        }
    }

private:
    static inline platform::PerDevice<std::shared_ptr<T>> gInstalled;
};

// The VR player's wish to show the controllers (shown until the player says otherwise).
struct VrPlayerUiView {
    virtual ~VrPlayerUiView() = default;
    virtual bool ShouldShowControllers() const { return true; }
};

// The VR video player: whether a VR video plays now, its media player and its control panel.
struct MediaPlayerControlsView;
struct VideoPlayerView {
    virtual ~VideoPlayerView() = default;
    virtual bool CurrentlyPlayingVideo() const { return false; }
    // Null while there is no VR video player.
    virtual platform::media::VideoPlayer* m_MediaPlayer() const { return nullptr; }
    virtual MediaPlayerControlsView* m_MediaPlayerControls() const { return nullptr; }
};

// The VR video player's control panel.
struct MediaPlayerControlsView {
    virtual ~MediaPlayerControlsView() = default;
    platform::Event<> m_OnPlayClicked;
    platform::Event<> m_OnPauseClicked;
    platform::Event<> m_OnExitClicked;
    // A click on the seek bar, as the fraction of the video's length.
    platform::Event<float> m_OnSeekClicked;
    // The volume chosen on the panel, 0 to 1.
    platform::Event<float> m_OnVolumeChanged;
    virtual void OnVolumeChange(float volume) { (void)volume; }
    // Whether the panel is shown.
    virtual bool IsActive() const { return false; }
    virtual void ShowInterface() {}
    virtual void HideInterface() {}
    // Blocks showing the interface while the user follows a leader.
    virtual bool m_PreventShowInterfaceForMultiplayer() const { return false; }
    virtual void SetPreventShowInterfaceForMultiplayer(bool prevent) { (void)prevent; }
};

// The content carousel: its hover state, its fallback thumbnail, filling and showing it.
struct ContentBrowserView {
    virtual ~ContentBrowserView() = default;
    virtual bool CarouselHovered() const { return false; }
    // Shown for content whose thumbnail is the catalogue's "default_video.png"; shared, never
    // destroyed by the surfaces that show it.
    virtual std::shared_ptr<platform::Texture> DefaultThumbnail() const { return DefaultThumbnailTexture(); }
    virtual void GenerateContentButtons(const std::vector<std::shared_ptr<IPlatformContent>>& entries,
                                        ContentType type, const std::string& titleKey,
                                        const std::string& alternateTitle) {
        (void)entries;
        (void)type;
        (void)titleKey;
        (void)alternateTitle;
    }
    virtual void Show() {}
    virtual void Hide() {}
    virtual void ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation) {
        (void)position;
        (void)rotation;
    }
};

// The position controller of the home room: its moves and the seats of the experience places.
// Videos and photos cross as their JSON texts. The current position and its seat are the
// controller's statics (TesselPositionController::CurrentUserPosition, CurrentUserPositionIndex).
struct PositionControllerView {
    using UserPosition = Position::UserPosition;
    using SeatPoints = std::array<platform::Ref<platform::Entity>, 4>;

    virtual ~PositionControllerView() = default;
    // False while the home room has no position controller.
    virtual bool Exists() const { return false; }
    // The controller's statics, for the folders that cannot name the controller.
    virtual UserPosition CurrentPosition() const { return UserPosition::Entertainment; }
    virtual int32_t CurrentPositionIndex() const { return 0; }
    // Raised after every move with the new position and seat.
    platform::Event<UserPosition, int32_t> m_OnPositionChanged;
    virtual void SetUserPosition(UserPosition position) { (void)position; }
    virtual void ResetPosition() {}
    virtual void SetObjectPosition(platform::Entity* object, UserPosition position, int32_t seatIndex) {
        (void)object;
        (void)position;
        (void)seatIndex;
    }
    virtual void StartVrVideo(const std::string& videoJson, bool following) {
        (void)videoJson;
        (void)following;
    }
    virtual void StopVideoPlayer(UserPosition position) { (void)position; }
    virtual void Start360Photo(const std::string& photoJson) { (void)photoJson; }
    virtual void Exit360Photo(UserPosition position) { (void)position; }
    // An experience's four seats replace those of the table (Tabletop) or the room (Room); other
    // types change nothing. Reset gives the place back the seats it had when the controller woke.
    virtual void SetThirdPartySpawnPoints(const SeatPoints& seats, ThirdPartyExperienceType type) {
        (void)seats;
        (void)type;
    }
    virtual void ResetThirdPartySpawnPoints(ThirdPartyExperienceType type) { (void)type; }
};

// The head-mounted interface anchor.
struct HeadMountedUiView {
    virtual ~HeadMountedUiView() = default;
    virtual void ResetTransformImmediate() {}
};

// The tutorial sequencer.
struct TutorialView {
    virtual ~TutorialView() = default;
    virtual bool IsTutorialPlaying() const { return false; }
    // The index of the tutorial that plays (0 the controls tutorial, 1 the guided tour); -1 for none.
    virtual int32_t ActiveTutorialIndex() const { return -1; }
};

// The entertainment centre (the TV and the porch TV) is in ContentViews.h.

// The experience host of partner experiences (installed while the home scene's host exists).
struct ThirdPartyExperienceView {
    virtual ~ThirdPartyExperienceView() = default;
    // The running experience, or null.
    virtual platform::Component* CurrentThirdPartyExperience() const { return nullptr; }
    // The running experience's record, or null.
    virtual const ThirdPartyExperienceData* CurrentThirdPartyExperienceData() const { return nullptr; }
    virtual bool ExperienceActive() const { return false; }
    // Shows the carousel of interactive experiences over the experience table.
    virtual void DisplayInteractiveContentBrowser() {}
    // The carousel's pick.
    virtual void StartThirdPartyExperience(const ThirdPartyExperienceData& data) { (void)data; }
    virtual void InstantiateThirdPartyExperience(const ThirdPartyExperienceData& data) { (void)data; }
    virtual void ExitExperience() {}
    // The select button at the experience table.
    virtual void ShowSelectButton() {}
    virtual void HideSelectButton() {}
    // An experience ended for a VR video and made again when the video closes.
    virtual bool ShouldReinstantiateAfterVideo() const { return false; }
    virtual void SetShouldReinstantiateAfterVideo(bool value) { (void)value; }
    // The record kept for that (null without the host).
    virtual const ThirdPartyExperienceData* LastThirdPartyExperienceData() const { return nullptr; }
    virtual void SetLastThirdPartyExperienceData(const ThirdPartyExperienceData& data) { (void)data; }
};

// Follow mode: whom the local user follows in a shared room.
struct FollowModeView {
    virtual ~FollowModeView() = default;
    // The relay actor number of the leader; -1 while the user follows nobody.
    virtual int32_t LeaderId() const { return -1; }
    bool IsFollower() const { return LeaderId() != -1; }
    // Raised with the leader's actor number once following has started.
    platform::Event<int32_t> m_OnFollowPlayer;
    // The event mask physics raycasters have while the user follows nobody; none: each keeps the
    // mask it had.
    virtual std::optional<int32_t> m_StandardLayerMask() const { return std::nullopt; }
};

// The synchronisation of each person's VR video in a shared room.
struct VrVideoSyncView {
    virtual ~VrVideoSyncView() = default;
    // The actor whose VR video the local user follows; -1 for none.
    virtual int32_t LeaderId() const { return -1; }
    // Follows that actor into the VR player with the video (as its JSON text).
    virtual void JoinUserInVideo(int32_t actorNumber, const std::string& videoJson) {
        (void)actorNumber;
        (void)videoJson;
    }
    // False while the room has no synchronisation.
    virtual bool Exists() const { return false; }
    // The VR player's plug-in player and its controller component.
    virtual void SetPlayer(platform::media::VideoPlayer* mediaPlayer,
                           platform::Component* videoPlayerController) {
        (void)mediaPlayer;
        (void)videoPlayerController;
    }
    // Publishes the video the user watches (its JSON text) with the player's times.
    virtual void SetVrVideoForSelf(const std::string& videoJson, platform::Component* videoPlayerController) {
        (void)videoJson;
        (void)videoPlayerController;
    }
    virtual void ClearVrVideoForSelf() {}
    virtual void SeekToLeader() {}
    // Stops following a leader's video.
    virtual void StopSync() {}
};

// The guided tour: the clip its bus ride plays in the VR player.
struct GuidedTourView {
    virtual ~GuidedTourView() = default;
    // Relative to the streaming-assets folder; empty while there is no tour.
    virtual std::string BusTourClipPath() const { return ""; }
};

// The shared room's synchronisation of the TV and the porch TV.
struct VideoSyncView {
    virtual ~VideoSyncView() = default;
    // False without a synchronisation in the scene.
    virtual bool Exists() const { return false; }
    // Forgets the porch video the room shares.
    virtual void ClearPorchVideo() {}
};

// The shared room's controller, as the home room and the content reach it.
struct MultiplayerControllerView {
    virtual ~MultiplayerControllerView() = default;
    // True outside a shared room (and without the controller): the user's own room.
    virtual bool IsRoomOwner() const { return true; }
    // The photo shown in the 360-photo sphere, for the others (null: none).
    virtual void SetVrPhotoVideoForSelf(const FamilyPhotoData* photo) { (void)photo; }
    virtual void ClearVrPhotoForSelf() {}
    // The indicator over the user's avatar while the user is inside a VR video or a 360 photo.
    virtual void ShowVrVideoIndicator(const ApiVideo& video) { (void)video; }
    virtual void Show360PhotoIndicator(const FamilyPhotoData& photo) { (void)photo; }
    virtual void DestroyVrContentIndicator() {}
    // Places the local avatar for the local player's position properties.
    virtual void SetLocalPlayerPosition() {}
    // Leaves the current room and opens a fresh one for the user.
    virtual void CreateNewRoom() {}
};

// The content indicators that float over the room (VR videos, then photos).
struct ContentIndicatorView {
    virtual ~ContentIndicatorView() = default;
    virtual std::vector<platform::Entity*> VrContentIndicators() const { return {}; }
    virtual std::vector<platform::Entity*> PhotoIndicators() const { return {}; }
};

// The rooms subsystem's players panel: told about every pointer click.
struct PlayersPanelView {
    virtual ~PlayersPanelView() = default;
    virtual bool IsPanelActive() const { return false; }
    virtual void OnPointerClick() {}
};

// The TV's side panels; Exists is false while the home room has no TV panel controller.
struct TvPanelView {
    virtual ~TvPanelView() = default;
    virtual bool Exists() const { return false; }
    virtual void BlockForDuration(float seconds) { (void)seconds; }
};

// The family photo wall: which panel is its photo fader.
struct PhotoWallView {
    virtual ~PhotoWallView() = default;
    virtual const UiEffect* PhotoFader() const { return nullptr; }
};

// The usage-analytics writer (installed by the analytics controller). No details or token is absent,
// which a written event leaves out.
struct AnalyticsView {
    virtual ~AnalyticsView() = default;
    virtual void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                            const std::optional<std::string>& contentToken) {
        (void)eventName;
        (void)details;
        (void)contentToken;
    }
};

}  // namespace tessel
