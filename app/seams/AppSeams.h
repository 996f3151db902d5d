#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/AppConfig.h"
#include "app/position/UserPosition.h"
#include "app/seams/DefaultThumbnail.h"
#include "app/seams/NotificationData.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"
#include "platform/log/Log.h"
#include "platform/services/DownloadService.h"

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
class AppContent;
class IPlatformContent;
class UiEffect;
enum class ContentType : int32_t;
enum class ThirdPartyExperienceType : int32_t;
struct FamilyPhotoData;
struct ThirdPartyExperienceData;

// How the folders below a class reach it: each class they need has a view here, a narrow struct
// whose defaults answer as if the class were absent. The class installs its view through a
// SeamInstall member (Seam's Set); callers read the view through Seam's Get and never learn which
// they got.
//
// Every view declares what it is (kSeamStatus): a lasting seam, whose class will always live above
// its readers, or a stand-in for a class still to come. Both name the class that installs them. In
// Debug builds a device's first call on a default logs one warning naming the view and the member,
// so a missing installer shows in the log of every run (a component that will install the view
// once it wakes holds the warning back).

// What a view is, for its readers and for the seams check.
struct SeamStatus {
    enum class Kind { Lasting, StandIn };
    Kind kind;
    // A lasting seam: the class that installs it. A stand-in: the class that will, once it lands.
    const char* installer;

    static constexpr SeamStatus Lasting(const char* installer) { return {Kind::Lasting, installer}; }
    static constexpr SeamStatus StandIn(const char* installer) { return {Kind::StandIn, installer}; }
};

// The warning on a default's first answer: on in Debug builds (and so in every test), off in
// Release. Tests switch it to see both.
class SeamWarnings {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
    // Writes "no <view> installed: <member> answered as absent".
    static void Report(const std::string& view, const std::string& member);
};

template <typename T>
class SeamInstall;

namespace seams_detail {

// One device's state of one view.
template <typename T>
struct Slot {
    std::shared_ptr<T> installed;
    // The SeamInstall that put `installed` there; only it takes the view away again.
    const void* installer = nullptr;
    // The life of the component that installed it: once the component is removed the view goes.
    std::shared_ptr<platform::LifeBlock> ownerLife;
    // The default, made on the first read without a view and kept for the device's life, so that a
    // caller holding it never holds a freed view.
    std::shared_ptr<T> fallback;
    bool warned = false;
    // Components bound to install the view that have not woken yet: while there are any, the class
    // is there and answering as absent until it wakes is no missing installer.
    int waitingInstallers = 0;

    void Clear() {
        installed.reset();
        installer = nullptr;
        ownerLife.reset();
    }
};

}  // namespace seams_detail

// The view T of the current device: the installed one, or the default.
template <typename T>
class Seam {
public:
    static T& Get() {
        seams_detail::Slot<T>& slot = CurrentSlot();
        DropRemovedOwner(slot);
        if (slot.installed) {
            return *slot.installed;
        }
        if (!slot.fallback) {
            slot.fallback = std::make_shared<T>();
        }
        return *slot.fallback;
    }

    // The installed view of the current device, or null: for readers that do without the class
    // rather than ask a default.
    static T* Find() {
        seams_detail::Slot<T>& slot = CurrentSlot();
        DropRemovedOwner(slot);
        return slot.installed.get();
    }

    // Whether the current device has a view installed (an explicitly installed default counts).
    static bool IsInstalled() {
        seams_detail::Slot<T>& slot = CurrentSlot();
        DropRemovedOwner(slot);
        return slot.installed != nullptr;
    }

    // Installs `view` on the current device through `member`, the installer's SeamInstall, in place
    // of whatever is installed there; it goes when the member or its component goes.
    static void Set(SeamInstall<T>& member, std::shared_ptr<T> view) { member.Install(std::move(view)); }
    // The same for a view the member's owner keeps alive (the owner itself, or one of its parts).
    static void Set(SeamInstall<T>& member, T& view) { member.Install(view); }

    // Installs a view the device itself holds (one view shared by every object of a kind, a
    // fixture's fake) until another install replaces it or the device goes.
    static void Set(std::shared_ptr<T> view);
    // The same for a view that something else keeps alive for as long as the device reads it.
    static void Set(T& view) { Set(std::shared_ptr<T>(std::shared_ptr<void>(), &view)); }
    // Installs the default explicitly, for code that means to run without the class: it answers as
    // absent without the warning.
    static void SetDefault() { Set(std::make_shared<T>()); }
    // Takes away the view the device holds, if it is still the installed one.
    static void Reset();

    // Called by the defaults' members: the device's first answer of its default is logged.
    static void NoteDefaultAnswer(const T* view, const char* member) {
        if (!SeamWarnings::Enabled()) {
            return;
        }
        seams_detail::Slot<T>& slot = CurrentSlot();
        if (slot.warned || slot.fallback.get() != view || slot.waitingInstallers > 0) {
            return;
        }
        slot.warned = true;
        SeamWarnings::Report(platform::TypeFullName<T>(), member);
    }

private:
    static_assert(std::is_same_v<decltype(T::kSeamStatus), const SeamStatus>,
                  "a view declares whether it is a lasting seam or a stand-in (kSeamStatus)");
    friend class SeamInstall<T>;

    static std::shared_ptr<seams_detail::Slot<T>>& CurrentSlotHandle() {
        std::shared_ptr<seams_detail::Slot<T>>& slot = gSlot.Get();
        if (!slot) {
            slot = std::make_shared<seams_detail::Slot<T>>();
        }
        return slot;
    }
    static seams_detail::Slot<T>& CurrentSlot() { return *CurrentSlotHandle(); }
    // A view whose component was removed goes with it, even before the component is freed.
    static void DropRemovedOwner(seams_detail::Slot<T>& slot) {
        if (slot.ownerLife && !slot.ownerLife->alive) {
            slot.Clear();
        }
    }

    static inline platform::PerDevice<std::shared_ptr<seams_detail::Slot<T>>> gSlot;
};

// A default member's first line: `AnsweredAsAbsent(this, __func__);`.
template <typename T>
void AnsweredAsAbsent(const T* view, const char* member) {
    Seam<T>::NoteDefaultAnswer(view, member);
}

// The only way to install a view. A component holds one as a member bound to itself
// (`SeamInstall<QuickMenuView> m_Install{*this};`) and installs through it at its wake with Seam's
// Set (`Set(m_Install, *this)`); its view goes away when the component is removed or this member is
// destroyed, whichever comes first, and never takes away a view another installer put there after
// it. Each install is for the device current then.
template <typename T>
class SeamInstall {
public:
    // Bound to a component of the current device: Install at its wake; the component's removal
    // takes the view away.
    explicit SeamInstall(const platform::Object& owner) : m_OwnerLife(owner.Life()) {
        std::shared_ptr<seams_detail::Slot<T>>& slot = Seam<T>::CurrentSlotHandle();
        ++slot->waitingInstallers;
        m_Waiting = slot;
    }
    // Installs `view` on the current device until this member goes.
    explicit SeamInstall(std::shared_ptr<T> view) { Install(std::move(view)); }
    ~SeamInstall() {
        StopWaiting();
        Uninstall();
    }
    SeamInstall(const SeamInstall&) = delete;
    SeamInstall& operator=(const SeamInstall&) = delete;

    // Takes the view away if it is still the one this member installed; a no-op once its device is
    // gone.
    void Uninstall() {
        if (std::shared_ptr<seams_detail::Slot<T>> slot = m_Slot.lock(); slot && slot->installer == this) {
            slot->Clear();
        }
        m_Slot.reset();
    }

    // Whether the view this member installed is still the installed one.
    bool IsInstalled() const {
        std::shared_ptr<seams_detail::Slot<T>> slot = m_Slot.lock();
        return slot && slot->installer == this && !(slot->ownerLife && !slot->ownerLife->alive);
    }

private:
    friend class Seam<T>;

    void Install(std::shared_ptr<T> view) {
        StopWaiting();
        Uninstall();
        std::shared_ptr<seams_detail::Slot<T>>& slot = Seam<T>::CurrentSlotHandle();
        slot->installed = std::move(view);
        slot->installer = this;
        slot->ownerLife = m_OwnerLife;
        m_Slot = slot;
    }
    void Install(T& view) { Install(std::shared_ptr<T>(std::shared_ptr<void>(), &view)); }

    void StopWaiting() {
        if (std::shared_ptr<seams_detail::Slot<T>> slot = m_Waiting.lock()) {
            --slot->waitingInstallers;
        }
        m_Waiting.reset();
    }

    std::shared_ptr<platform::LifeBlock> m_OwnerLife;
    std::weak_ptr<seams_detail::Slot<T>> m_Slot;
    // The device this member's component was made on, until it first installs.
    std::weak_ptr<seams_detail::Slot<T>> m_Waiting;
};

// The device's own install of each view, behind Seam's Set(view).
template <typename T>
struct DeviceSeamInstall {
    static inline platform::PerDevice<std::shared_ptr<SeamInstall<T>>> held;
};

template <typename T>
void Seam<T>::Set(std::shared_ptr<T> view) {
    DeviceSeamInstall<T>::held.Get() = std::make_shared<SeamInstall<T>>(std::move(view));
}

template <typename T>
void Seam<T>::Reset() {
    DeviceSeamInstall<T>::held.Get() = nullptr;
}

// ---- The home room and its neighbours: the VR player, the carousel, the position controller, the
// head-mounted anchor, the tutorials, the experience host, the shared room, the TV panels, analytics.

// The VR player's wish to show the controllers (shown until the player says otherwise).
struct VrPlayerUiView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("VrPlayerUiController");

    virtual ~VrPlayerUiView() = default;
    virtual bool ShouldShowControllers() const {
        AnsweredAsAbsent(this, __func__);
        return true;
    }
};

// The VR video player: whether a VR video plays now, its media player and its control panel.
struct MediaPlayerControlsView;
struct VideoPlayerView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("VideoPlayerController");

    virtual ~VideoPlayerView() = default;
    virtual bool CurrentlyPlayingVideo() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Null while there is no VR video player.
    virtual platform::media::VideoPlayer* m_MediaPlayer() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    virtual MediaPlayerControlsView* m_MediaPlayerControls() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
};

// The VR video player's control panel.
struct MediaPlayerControlsView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("MediaPlayerControls");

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
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("ContentBrowserController");

    virtual ~ContentBrowserView() = default;
    // False while the scene has no carousel.
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Whether the carousel is open.
    virtual bool m_IsActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual bool CarouselHovered() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Shown for content whose thumbnail is the catalogue's "default_video.png"; shared, never
    // destroyed by the surfaces that show it.
    virtual std::shared_ptr<platform::Texture> DefaultThumbnail() const {
        AnsweredAsAbsent(this, __func__);
        return DefaultThumbnailTexture();
    }
    virtual void GenerateContentButtons(const std::vector<std::shared_ptr<IPlatformContent>>& entries,
                                        ContentType type, const std::string& titleKey,
                                        const std::string& alternateTitle) {
        AnsweredAsAbsent(this, __func__);
        (void)entries;
        (void)type;
        (void)titleKey;
        (void)alternateTitle;
    }
    virtual void Show() { AnsweredAsAbsent(this, __func__); }
    virtual void Hide() { AnsweredAsAbsent(this, __func__); }
    virtual void ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation) {
        AnsweredAsAbsent(this, __func__);
        (void)position;
        (void)rotation;
    }
};

// The position controller of the home room: its moves and the seats of the experience places.
// Videos and photos cross as their JSON texts. The current position and its seat are the
// controller's statics (TesselPositionController::CurrentUserPosition, CurrentUserPositionIndex).
struct PositionControllerView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TesselPositionController");

    using UserPosition = Position::UserPosition;
    using SeatPoints = std::array<platform::Ref<platform::Entity>, 4>;

    virtual ~PositionControllerView() = default;
    // False while the home room has no position controller.
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // The controller's statics, for the folders that cannot name the controller.
    virtual UserPosition CurrentPosition() const {
        AnsweredAsAbsent(this, __func__);
        return UserPosition::Entertainment;
    }
    virtual int32_t CurrentPositionIndex() const {
        AnsweredAsAbsent(this, __func__);
        return 0;
    }
    // Raised after every move with the new position and seat.
    platform::Event<UserPosition, int32_t> m_OnPositionChanged;
    virtual void SetUserPosition(UserPosition position) {
        AnsweredAsAbsent(this, __func__);
        (void)position;
    }
    virtual void ResetPosition() { AnsweredAsAbsent(this, __func__); }
    virtual void SetObjectPosition(platform::Entity* object, UserPosition position, int32_t seatIndex) {
        AnsweredAsAbsent(this, __func__);
        (void)object;
        (void)position;
        (void)seatIndex;
    }
    virtual void StartVrVideo(const std::string& videoJson, bool following) {
        AnsweredAsAbsent(this, __func__);
        (void)videoJson;
        (void)following;
    }
    virtual void StopVideoPlayer(UserPosition position) {
        AnsweredAsAbsent(this, __func__);
        (void)position;
    }
    virtual void Start360Photo(const std::string& photoJson) {
        AnsweredAsAbsent(this, __func__);
        (void)photoJson;
    }
    virtual void Exit360Photo(UserPosition position) {
        AnsweredAsAbsent(this, __func__);
        (void)position;
    }
    // Whether the user is inside a 360 photo's sphere.
    virtual bool HoldsPhotoSphere() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // An experience's four seats replace those of the table (Tabletop) or the room (Room); other
    // types change nothing. Reset gives the place back the seats it had when the controller woke.
    virtual void SetThirdPartySpawnPoints(const SeatPoints& seats, ThirdPartyExperienceType type) {
        AnsweredAsAbsent(this, __func__);
        (void)seats;
        (void)type;
    }
    virtual void ResetThirdPartySpawnPoints(ThirdPartyExperienceType type) {
        AnsweredAsAbsent(this, __func__);
        (void)type;
    }
    // The controller's flag that the room is launching another application.
    virtual void SetLoadingOtherApp(bool loading) {
        AnsweredAsAbsent(this, __func__);
        (void)loading;
    }
};

// The head-mounted interface anchor.
struct HeadMountedUiView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("HeadMountedUIBehaviour");

    virtual ~HeadMountedUiView() = default;
    virtual void ResetTransformImmediate() { AnsweredAsAbsent(this, __func__); }
};

// The tutorial sequencer.
struct TutorialView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TutorialSingleton");

    virtual ~TutorialView() = default;
    virtual bool IsTutorialPlaying() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // The index of the tutorial that plays (0 the controls tutorial, 1 the guided tour); -1 for none.
    virtual int32_t ActiveTutorialIndex() const {
        AnsweredAsAbsent(this, __func__);
        return -1;
    }
};

// The experience host of partner experiences (installed while the home scene's host exists).
struct ThirdPartyExperienceView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TesselThirdPartyExperienceController");

    virtual ~ThirdPartyExperienceView() = default;
    // The running experience, or null.
    virtual platform::Component* CurrentThirdPartyExperience() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    // The running experience's record, or null.
    virtual const ThirdPartyExperienceData* CurrentThirdPartyExperienceData() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    virtual bool ExperienceActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Shows the carousel of interactive experiences over the experience table.
    virtual void DisplayInteractiveContentBrowser() { AnsweredAsAbsent(this, __func__); }
    // The carousel's pick.
    virtual void StartThirdPartyExperience(const ThirdPartyExperienceData& data) {
        AnsweredAsAbsent(this, __func__);
        (void)data;
    }
    virtual void InstantiateThirdPartyExperience(const ThirdPartyExperienceData& data) {
        AnsweredAsAbsent(this, __func__);
        (void)data;
    }
    virtual void ExitExperience() { AnsweredAsAbsent(this, __func__); }
    // The select button at the experience table.
    virtual void ShowSelectButton() { AnsweredAsAbsent(this, __func__); }
    virtual void HideSelectButton() { AnsweredAsAbsent(this, __func__); }
    // An experience ended for a VR video and made again when the video closes.
    virtual bool ShouldReinstantiateAfterVideo() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void SetShouldReinstantiateAfterVideo(bool value) {
        AnsweredAsAbsent(this, __func__);
        (void)value;
    }
    // The record kept for that (null without the host).
    virtual const ThirdPartyExperienceData* LastThirdPartyExperienceData() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    virtual void SetLastThirdPartyExperienceData(const ThirdPartyExperienceData& data) {
        AnsweredAsAbsent(this, __func__);
        (void)data;
    }
    // One carousel entry per experience on offer, in the host's order.
    virtual std::vector<std::shared_ptr<IPlatformContent>> InteractiveContentList() const {
        AnsweredAsAbsent(this, __func__);
        return {};
    }
};

// Follow mode: whom the local user follows in a shared room.
struct FollowModeView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("FollowModeController");

    virtual ~FollowModeView() = default;
    // The relay actor number of the leader; -1 while the user follows nobody.
    virtual int32_t LeaderId() const {
        AnsweredAsAbsent(this, __func__);
        return -1;
    }
    bool IsFollower() const { return LeaderId() != -1; }
    // Raised with the leader's actor number once following has started.
    platform::Event<int32_t> m_OnFollowPlayer;
    // The event mask physics raycasters have while the user follows nobody; none: each keeps the
    // mask it had.
    virtual std::optional<int32_t> m_StandardLayerMask() const {
        AnsweredAsAbsent(this, __func__);
        return std::nullopt;
    }
    // Asks whether to stop following; stops at once when the leader has left the room.
    virtual void ShowUnfollowNotification() { AnsweredAsAbsent(this, __func__); }
};

// The synchronisation of each person's VR video in a shared room.
struct VrVideoSyncView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("VrVideoSyncController");

    virtual ~VrVideoSyncView() = default;
    // The actor whose VR video the local user follows; -1 for none.
    virtual int32_t LeaderId() const {
        AnsweredAsAbsent(this, __func__);
        return -1;
    }
    // Follows that actor into the VR player with the video (as its JSON text).
    virtual void JoinUserInVideo(int32_t actorNumber, const std::string& videoJson) {
        AnsweredAsAbsent(this, __func__);
        (void)actorNumber;
        (void)videoJson;
    }
    // False while the room has no synchronisation.
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // The VR player's plug-in player and its controller component.
    virtual void SetPlayer(platform::media::VideoPlayer* mediaPlayer,
                           platform::Component* videoPlayerController) {
        AnsweredAsAbsent(this, __func__);
        (void)mediaPlayer;
        (void)videoPlayerController;
    }
    // Publishes the video the user watches (its JSON text) with the player's times.
    virtual void SetVrVideoForSelf(const std::string& videoJson, platform::Component* videoPlayerController) {
        AnsweredAsAbsent(this, __func__);
        (void)videoJson;
        (void)videoPlayerController;
    }
    virtual void ClearVrVideoForSelf() { AnsweredAsAbsent(this, __func__); }
    virtual void SeekToLeader() { AnsweredAsAbsent(this, __func__); }
    // Stops following a leader's video.
    virtual void StopSync() { AnsweredAsAbsent(this, __func__); }
};

// The guided tour: the clip its bus ride plays in the VR player.
struct GuidedTourView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TourManager");

    virtual ~GuidedTourView() = default;
    // Relative to the streaming-assets folder; empty while there is no tour.
    virtual std::string BusTourClipPath() const {
        AnsweredAsAbsent(this, __func__);
        return "";
    }
};

// The shared room's synchronisation of the TV and the porch TV.
struct VideoSyncView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("VideoSyncController");

    virtual ~VideoSyncView() = default;
    // False without a synchronisation in the scene.
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Forgets the porch video the room shares.
    virtual void ClearPorchVideo() { AnsweredAsAbsent(this, __func__); }
};

// The shared room's controller, as the home room and the content reach it.
struct MultiplayerControllerView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("MultiplayerPhotonOculusController");

    virtual ~MultiplayerControllerView() = default;
    // True outside a shared room (and without the controller): the user's own room.
    virtual bool IsRoomOwner() const {
        AnsweredAsAbsent(this, __func__);
        return true;
    }
    // The photo shown in the 360-photo sphere, for the others (null: none).
    virtual void SetVrPhotoVideoForSelf(const FamilyPhotoData* photo) {
        AnsweredAsAbsent(this, __func__);
        (void)photo;
    }
    virtual void ClearVrPhotoForSelf() { AnsweredAsAbsent(this, __func__); }
    // The indicator over the user's avatar while the user is inside a VR video or a 360 photo.
    virtual void ShowVrVideoIndicator(const ApiVideo& video) {
        AnsweredAsAbsent(this, __func__);
        (void)video;
    }
    virtual void Show360PhotoIndicator(const FamilyPhotoData& photo) {
        AnsweredAsAbsent(this, __func__);
        (void)photo;
    }
    virtual void DestroyVrContentIndicator() { AnsweredAsAbsent(this, __func__); }
    // Places the local avatar for the local player's position properties.
    virtual void SetLocalPlayerPosition() { AnsweredAsAbsent(this, __func__); }
    // Leaves the current room and opens a fresh one for the user.
    virtual void CreateNewRoom() { AnsweredAsAbsent(this, __func__); }
    // The relay room's name while the user is in a shared room; none outside one.
    virtual std::optional<std::string> SharedRoomName() const {
        AnsweredAsAbsent(this, __func__);
        return std::nullopt;
    }
};

// The content indicators that float over the room (VR videos, then photos).
struct ContentIndicatorView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("IndicatorDatum");

    virtual ~ContentIndicatorView() = default;
    virtual std::vector<platform::Entity*> VrContentIndicators() const {
        AnsweredAsAbsent(this, __func__);
        return {};
    }
    virtual std::vector<platform::Entity*> PhotoIndicators() const {
        AnsweredAsAbsent(this, __func__);
        return {};
    }
};

// The rooms subsystem's players panel: told about every pointer click.
struct PlayersPanelView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("ActivePlayerUIPanel");

    virtual ~PlayersPanelView() = default;
    virtual bool IsPanelActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void OnPointerClick() { AnsweredAsAbsent(this, __func__); }
};

// The TV's side panels; Exists is false while the home room has no TV panel controller.
struct TvPanelView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TvPanelController");

    virtual ~TvPanelView() = default;
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void BlockForDuration(float seconds) {
        AnsweredAsAbsent(this, __func__);
        (void)seconds;
    }
};

// The family photo wall: which panel is its photo fader.
struct PhotoWallView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("FamilyPhotosController");

    virtual ~PhotoWallView() = default;
    virtual const UiEffect* PhotoFader() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    // Whether a photo is open in the large view.
    virtual bool IsPhotoActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void HidePhoto(bool triggerCallback) {
        AnsweredAsAbsent(this, __func__);
        (void)triggerCallback;
    }
};

// The objects a hand can pick up. Every GrabbableObject that wakes installs the same answer for the
// device; it reads the object's own component, so it stays right after they are all gone.
struct GrabbableObjectView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("GrabbableObject");

    virtual ~GrabbableObjectView() = default;
    // The home pose of the object when it can be picked up; null otherwise.
    virtual platform::Entity* OriginalPositionOf(const platform::Entity& object) const {
        AnsweredAsAbsent(this, __func__);
        (void)object;
        return nullptr;
    }
};

// The usage-analytics writer (installed by the analytics controller). No details or token is absent,
// which a written event leaves out.
struct AnalyticsView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("AnalyticsController");

    virtual ~AnalyticsView() = default;
    virtual void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                            const std::optional<std::string>& contentToken) {
        AnsweredAsAbsent(this, __func__);
        (void)eventName;
        (void)details;
        (void)contentToken;
    }
};

// ---- The content controllers the shared room drives. Records cross as their JSON texts: the photo
// wall and the TV own their records, a room only carries the texts.

// The family photo wall. Maps are JSON objects (frame id to portal photo, frame id to degrees).
struct FamilyPhotosView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("FamilyPhotosController");

    virtual ~FamilyPhotosView() = default;

    virtual std::string CurrentPhotoAssignmentDict() const {
        AnsweredAsAbsent(this, __func__);
        return "";
    }
    virtual void SetCurrentPhotoAssignmentDict(const std::string& json) {
        AnsweredAsAbsent(this, __func__);
        (void)json;
    }
    virtual std::string CurrentPhotoRotationsDict() const {
        AnsweredAsAbsent(this, __func__);
        return "";
    }
    virtual void SetCurrentPhotoRotationsDict(const std::string& json) {
        AnsweredAsAbsent(this, __func__);
        (void)json;
    }
    virtual int32_t m_CurrentPhotoIndex() const {
        AnsweredAsAbsent(this, __func__);
        return -1;
    }
    virtual int32_t m_CurrentPageNumber() const {
        AnsweredAsAbsent(this, __func__);
        return 0;
    }
    // The user's own assignments and rotations, and the portal's answer listing the user's videos.
    virtual std::string PhotoAssignmentDictionary() const {
        AnsweredAsAbsent(this, __func__);
        return "";
    }
    virtual std::string PhotoRotationsDictionary() const {
        AnsweredAsAbsent(this, __func__);
        return "";
    }
    virtual std::string MyVideos() const {
        AnsweredAsAbsent(this, __func__);
        return "";
    }

    // Assignments JSON, rotations JSON.
    platform::Event<std::string, std::string> m_OnPhotoAssignmentsChanged;
    // The wall index of the opened photo, -1 when it closes.
    platform::Event<int32_t> m_OnSetPhotoIndex;
    // The portal's answer listing the user's uploaded videos.
    platform::Event<std::string> m_OnVideoDataLoaded;

    virtual void LoadWallPhotos() { AnsweredAsAbsent(this, __func__); }
    // Downloads the user's photos again and refills the wall.
    virtual void ReloadContent() { AnsweredAsAbsent(this, __func__); }
    virtual void LoadWallPhotosFromAssignments() { AnsweredAsAbsent(this, __func__); }
    virtual void SetCurrentPhotoWithIndex(int32_t index, bool raiseEvent) {
        AnsweredAsAbsent(this, __func__);
        (void)index;
        (void)raiseEvent;
    }
    virtual void SetupForMyPhotos() { AnsweredAsAbsent(this, __func__); }
    virtual void SetupForMyVideos() { AnsweredAsAbsent(this, __func__); }
    // Puts a portal photo (its JSON text) into the selected frame.
    virtual void SetNewPhotoForCurrentlySelected(const std::string& photoJson) {
        AnsweredAsAbsent(this, __func__);
        (void)photoJson;
    }
};

// The family portal's client.
struct FamilyPortalApiView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("FamilyPhotosController");

    virtual ~FamilyPortalApiView() = default;
    virtual void SetupVideosDataFromVideosApiResponse(const std::string& videosJson) {
        AnsweredAsAbsent(this, __func__);
        (void)videosJson;
    }
};

// The entertainment centre: the TV and the porch TV. Videos are `ApiVideo` JSON texts.
struct EntertainmentCenterView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("EntertainmentCenterController");

    virtual ~EntertainmentCenterView() = default;

    // The video on a TV, none for none.
    virtual std::optional<std::string> m_CurrentVideo() const {
        AnsweredAsAbsent(this, __func__);
        return std::nullopt;
    }
    // The TV's media player; null while there is no TV.
    virtual platform::media::VideoPlayer* m_MediaPlayer() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }

    // Video JSON, autoplay.
    platform::Event<std::string, bool> m_OnVideoStarted;
    platform::Event<> m_OnVideoPlay;
    platform::Event<> m_OnVideoPaused;
    // Seconds into the video.
    platform::Event<float> m_OnVideoSeek;
    platform::Event<> m_OnPorchVideoClosed;

    virtual float GetVideoTimeInSeconds() const {
        AnsweredAsAbsent(this, __func__);
        return 0.0f;
    }
    virtual void PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                           float startTimeSeconds) {
        AnsweredAsAbsent(this, __func__);
        (void)videoJson;
        (void)autoplay;
        (void)raiseEvent;
        (void)porch;
        (void)startTimeSeconds;
    }
    virtual void PlayFamilyVideo(const std::string& videoJson, bool autoplay, float startTimeSeconds,
                                 bool raiseEvent) {
        AnsweredAsAbsent(this, __func__);
        (void)videoJson;
        (void)autoplay;
        (void)startTimeSeconds;
        (void)raiseEvent;
    }
    virtual void SetCategory(const std::string& categoryKey) {
        AnsweredAsAbsent(this, __func__);
        (void)categoryKey;
    }
    // Forgets the video on the TV (the VR player and the photo sphere take over the screen).
    virtual void ClearCurrentVideo() { AnsweredAsAbsent(this, __func__); }

    // True when no video is on either screen, or the one on is a porch video.
    virtual bool CurrentVideoIsAbsentOrPorchVideo() const {
        AnsweredAsAbsent(this, __func__);
        return true;
    }
    // False stops and closes a playing porch video and puts the porch screen away.
    virtual void ManagePorchTv(bool shouldUsePorchTv) {
        AnsweredAsAbsent(this, __func__);
        (void)shouldUsePorchTv;
    }
    // Resumes the last main-TV video, if there is one.
    virtual void PlayTvVideo() { AnsweredAsAbsent(this, __func__); }

    // The category entries of the user's own portal content ("My Videos", "My VR Videos", "My VR
    // Photos"), shown while the user has content of that kind.
    virtual void AddMyVideosCategory() { AnsweredAsAbsent(this, __func__); }
    virtual void RemoveMyVideosCategory() { AnsweredAsAbsent(this, __func__); }
    virtual void AddMyVrVideosCategory() { AnsweredAsAbsent(this, __func__); }
    virtual void RemoveMyVrVideosCategory() { AnsweredAsAbsent(this, __func__); }
    virtual void AddMy360PhotosCategory() { AnsweredAsAbsent(this, __func__); }
    virtual void RemoveMy360PhotosCategory() { AnsweredAsAbsent(this, __func__); }
};

// The panel that launches another application.
struct InterstitialView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("InterstitialController");

    virtual ~InterstitialView() = default;
    virtual std::shared_ptr<AppContent> App() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    virtual void SetApp(std::shared_ptr<AppContent> app) {
        AnsweredAsAbsent(this, __func__);
        (void)app;
    }
    // Whether the panel's object is active; activating it shows the panel.
    virtual bool IsActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void SetActive(bool active) {
        AnsweredAsAbsent(this, __func__);
        (void)active;
    }
    // The pointer is on the panel.
    virtual bool IsHovered() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
};

// Offline copies of VR videos, made by the device's download helper.
struct DownloadHelperView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("DownloadHelperBehaviour");

    // The download states the helper reports.
    using DownloadStatus = platform::services::DownloadState;

    virtual ~DownloadHelperView() = default;
    // The id of the video's download when the user's downloads hold it.
    virtual std::optional<int64_t> ActiveDownloadId(const ApiVideo& video) const {
        AnsweredAsAbsent(this, __func__);
        (void)video;
        return std::nullopt;
    }
    virtual DownloadStatus GetDownloadStatus(const ApiVideo& video) const {
        AnsweredAsAbsent(this, __func__);
        (void)video;
        return DownloadStatus::DoesNotExist;
    }
    // Sets the video's LocalPath to where its download goes.
    virtual void DownloadVideo(ApiVideo& video) {
        AnsweredAsAbsent(this, __func__);
        (void)video;
    }
    // The file URL a download of the video goes to ("file://" and the escaped file name).
    virtual std::string DownloadPathForVideo(const ApiVideo& video) const {
        AnsweredAsAbsent(this, __func__);
        (void)video;
        return "";
    }
    // Stops a running download or deletes a finished one.
    virtual void CancelDownload(int64_t downloadId) {
        AnsweredAsAbsent(this, __func__);
        (void)downloadId;
    }
};

// Image decoding into textures.
struct ImageLoadingView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("ImageLoading");

    virtual ~ImageLoadingView() = default;
    // Texture format and filter mode as their 32-bit values; the caller owns the texture; none for
    // no bytes (and, by default, always).
    virtual std::shared_ptr<platform::Texture> DataAsTex(const std::vector<uint8_t>& bytes,
                                                         int32_t textureFormat, bool useMipMaps,
                                                         int32_t filterMode) {
        AnsweredAsAbsent(this, __func__);
        (void)bytes;
        (void)textureFormat;
        (void)useMipMaps;
        (void)filterMode;
        return nullptr;
    }
};

// The guided-breathing guide.
struct CairnView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("CairnController");

    virtual ~CairnView() = default;
    // Guided breathing on.
    platform::Event<bool> m_NaviStateChange;
    // Guided breathing is on.
    virtual bool NaviState() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void SetNaviState(bool on, bool raiseEvent) {
        AnsweredAsAbsent(this, __func__);
        (void)on;
        (void)raiseEvent;
    }
};

// ---- The app-foundation controllers. Each default answers as if the controller were absent, except
// where noted.

// The logging switches' controller (TesselLoggingController installs itself while it exists).
struct TesselLoggingView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TesselLoggingController");

    // Callers pass it; it changes nothing in the output.
    enum class LogLevel : int32_t { Info = 0, Error = 1 };
    static constexpr const char* kMultiplayerPrefix = "[Multiplayer] ";

    virtual ~TesselLoggingView() = default;
    // Without the controller multiplayer lines are still written, so a room can be followed in the log.
    virtual void LogMultiplayer(const std::string& text, LogLevel level) {
        AnsweredAsAbsent(this, __func__);
        (void)level;
        platform::Log::Info(kMultiplayerPrefix + text);
    }
};

// The app's own headset-platform application id, which both launch routes send as the sender.
inline std::string AppIdFromConfig() {
    return AppConfig::Current().GetString("platform.appId", "0");
}

// Launching another application through the headset platform.
struct OculusDeepLinkView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("OculusDeepLinkController");

    using Callback = std::function<void(const std::string&)>;

    virtual ~OculusDeepLinkView() = default;
    // Extra data and room id may be absent (a launch that belongs to no room has no room id).
    virtual void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                                       const std::optional<std::string>& extraData,
                                       const std::optional<std::string>& roomId, Callback onError,
                                       Callback onSuccess) {
        AnsweredAsAbsent(this, __func__);
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
        (void)onError;
        (void)onSuccess;
    }
    // Set while this route launches another application.
    virtual bool LaunchingOtherApp() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void SetLaunchingOtherApp(bool launching) {
        AnsweredAsAbsent(this, __func__);
        (void)launching;
    }
    virtual std::string GetAppIDFromConfig() const {
        AnsweredAsAbsent(this, __func__);
        return AppIdFromConfig();
    }
};

// Launching another application through the device's own launcher, and reading the launch intent.
struct NativeDeepLinkView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("NativeDeepLinkController");

    virtual ~NativeDeepLinkView() = default;
    virtual void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                                       const std::optional<std::string>& extraData,
                                       const std::optional<std::string>& roomId) {
        AnsweredAsAbsent(this, __func__);
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
    }
    // Set while this route launches another application.
    virtual bool LaunchingOtherApp() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void SetLaunchingOtherApp(bool launching) {
        AnsweredAsAbsent(this, __func__);
        (void)launching;
    }
    virtual std::string GetAppIDFromConfig() const {
        AnsweredAsAbsent(this, __func__);
        return AppIdFromConfig();
    }
    virtual void LogIntent() { AnsweredAsAbsent(this, __func__); }
    virtual std::optional<std::string> GetIntentUri() const {
        AnsweredAsAbsent(this, __func__);
        return std::nullopt;
    }
};

// The internet-reachability watcher's last status. VerifyConnectionController installs it for the
// device when it first wakes, and it stays when the controller goes, as the last status does.
struct VerifyConnectionView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("VerifyConnectionController");

    virtual ~VerifyConnectionView() = default;
    // True while reachability is pending verification or verified.
    virtual bool ReturnInternetStatus() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
};

// ---- The home-room controllers the shared room drives.

// The backdrop controller. Backdrops cross as their 32-bit EnvironmentType value.
struct EnvironmentView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("EnvironmentController");

    virtual ~EnvironmentView() = default;
    virtual int32_t activeEnvironment() const {
        AnsweredAsAbsent(this, __func__);
        return 0;
    }
    // Raised each time a backdrop is loaded.
    platform::Event<int32_t> m_OnChangedEnvironment;
    virtual void SelectEnvironment(int32_t environment) {
        AnsweredAsAbsent(this, __func__);
        (void)environment;
    }
};

// The quick menu (dock).
struct QuickMenuView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("QuickMenuBehaviour");

    virtual ~QuickMenuView() = default;
    platform::Event<> m_OnDockOpened;
    // Opens or closes the quick menu; closing returns the multiplayer panel to its normal state.
    virtual void ManageQuickMenu() { AnsweredAsAbsent(this, __func__); }
    virtual bool IsOpen() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void ForceClose() { AnsweredAsAbsent(this, __func__); }
    // Opens the quick menu whatever its state.
    virtual void ForceOpen() { AnsweredAsAbsent(this, __func__); }
    // Shows or hides the strip of a running download.
    virtual void QuickMenuViewDownload(bool downloading, const std::string& title,
                                       const std::shared_ptr<platform::Texture>& image) {
        AnsweredAsAbsent(this, __func__);
        (void)downloading;
        (void)title;
        (void)image;
    }
};

// The help canvas.
struct HelpCanvasView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("HelpCanvasController");

    virtual ~HelpCanvasView() = default;
    // Whether the canvas is active in the scene.
    virtual bool IsActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // The close button's click.
    virtual void ClickClose() { AnsweredAsAbsent(this, __func__); }
    // Closes the canvas without a usage event.
    virtual void ForceClose() { AnsweredAsAbsent(this, __func__); }
    // Opens the canvas at its first page.
    virtual void Reset() { AnsweredAsAbsent(this, __func__); }
};

// The what's-new panel.
struct WhatsNewView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("WhatsNewPanel");

    virtual ~WhatsNewView() = default;
    // Whether the panel exists and is shown.
    virtual bool IsShown() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void ClosePanel() { AnsweredAsAbsent(this, __func__); }
};

// The home room's two-button dialog.
struct NotificationPanelView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("NotificationPanel");

    virtual ~NotificationPanelView() = default;
    virtual void ShowNotification(NotificationData data) {
        AnsweredAsAbsent(this, __func__);
        (void)data;
    }
    virtual bool IsVisible() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Closes the panel through its cancel path (as hiding all the interface does).
    virtual void ClickCancel() { AnsweredAsAbsent(this, __func__); }
};

// The settings panel of the player interface; Exists is false while the scene has none.
struct SettingsPanelView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("SettingsPanel");

    virtual ~SettingsPanelView() = default;
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Whether the panel is open.
    virtual bool IsActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual void ClosePanel() { AnsweredAsAbsent(this, __func__); }
};

// The notice shown while the device has no internet; Exists is false while the scene has none.
struct NoInternetNoticeView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("NoInternetDetectedNotification");

    virtual ~NoInternetNoticeView() = default;
    virtual bool Exists() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    virtual bool m_IsNotificationActive() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
};

// The home room's interface controller.
struct TesselUiView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TesselUiController");

    virtual ~TesselUiView() = default;
    // Closes every panel of the home room's interface.
    virtual void HideAllUi() { AnsweredAsAbsent(this, __func__); }
};

// The switch that hides the whole interface for a screenshot. It waits for the canvas hider HideUI,
// which will install it; until then there is nothing to hide.
struct HideUiView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("HideUI");

    virtual ~HideUiView() = default;
    virtual void ToggleUIHidden(bool shouldBeHidden) {
        AnsweredAsAbsent(this, __func__);
        (void)shouldBeHidden;
    }
};

// The quick menu's multiplayer panel, as the quick menu drives it (installed by the rooms subsystem's
// panel while it exists). States: 0 small with the players panel, 1 large with the invitation list.
struct SecondaryQuickMenuView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("SecondaryQuickMenuBehaviour");

    virtual ~SecondaryQuickMenuView() = default;
    virtual void ChangeMenuState(int32_t state) {
        AnsweredAsAbsent(this, __func__);
        (void)state;
    }
    // The quick menu opening and closing: the invitation list refreshes only while it is open.
    virtual void StartMenuStatusLoop() { AnsweredAsAbsent(this, __func__); }
    virtual void StopMenuStatusLoop() { AnsweredAsAbsent(this, __func__); }
    virtual bool IsBrowsingPlayerList() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
};

// What the tutorial sequencer tells beyond TutorialView: the stage of the tutorial that plays and a
// message flashed on that tutorial's panel (installed with the tutorials).
struct TutorialStageView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("TutorialSingleton");

    virtual ~TutorialStageView() = default;
    // The 0-based index of the active stage in its tutorial; -1 while none plays.
    virtual int32_t ActiveStageIndex() const {
        AnsweredAsAbsent(this, __func__);
        return -1;
    }
    virtual void FlashNotification(const std::string& message) {
        AnsweredAsAbsent(this, __func__);
        (void)message;
    }
    // Flashes the active tutorial's cannot-interact message.
    virtual void DisplayCannotInteractMessage() { AnsweredAsAbsent(this, __func__); }
};

}  // namespace tessel
