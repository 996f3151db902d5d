/*
 * Moves the user between the named places of the home room and in and out of the VR video player
 * and the photo sphere. Awake indexes the place records by UserPosition; SetUserPosition then
 * picks a seat, moves the player object, switches probes and colliders, and announces the change.
 * Immersive entries store what to show, fade to black and do the switch in the fade's callback,
 * where a pseudo position replaces the room position. Leave fades out again and returns through
 * SetUserPosition, so the room is set up as after an ordinary teleport.
 */
#include "home/TesselPositionController.h"

#include <limits>

#include "app/AnalyticsController.h"
#include "app/BuildManager.h"
#include "app/fades/Fader.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/images/ImageLoading.h"
#include "content/vrplayer/SphericalPhotoController.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "home/teleport/Bezier.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel::Position {
namespace {

std::string NameOf(UserPosition position) {
    return platform::EnumToString(position);
}

// A player property as a 32-bit integer; nothing for a missing key or a value of any other kind.
std::optional<int32_t> IntegerProperty(const platform::relay::Value& properties, const char* key) {
    auto found = properties.find(key);
    if (found == properties.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    int64_t value = found->get<int64_t>();
    // The unsigned value is checked before the signed range. Read as int64_t, 18446744073709551615
    // would become -1 and pass the range test below as a valid number.
    if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
        return std::nullopt;
    }
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// Gives the room only while the client is in one; null tells the callers to treat the user as
// alone.
const platform::relay::Room* SharedRoom() {
    platform::relay::RelayClient& client = platform::relay::RelayClient::Current();
    return client.InRoom() ? client.CurrentRoom() : nullptr;
}

// A player whose location property is missing or not a 32-bit integer is at no position.
bool IsAt(const platform::relay::Player& player, UserPosition position) {
    auto location = IntegerProperty(player.customProperties, TesselPositionController::kLocationProperty);
    return location && *location == static_cast<int32_t>(position);
}

}  // namespace

void TesselPositionController::Awake() {
    // The dictionary points into the two record lists, so the records must stay where they are
    // while it is in use. If two records name the same position the later one wins, and a minor
    // record replaces a major one because minors are added second.
    m_PositionDict.clear();
    for (MajorPositionData& major : majorPositions) {
        m_PositionDict[major.position] = &major;
    }
    for (MinorPositionData& minor : minorPositions) {
        m_PositionDict[minor.position] = &minor;
    }

    NativeDeepLinkView& deepLinks = Seam<NativeDeepLinkView>::Get();
    if (platform::Device::Current()->Application().isDebugBuild) {
        deepLinks.LogIntent();
        platform::Log::Info("Intent uri is " + deepLinks.GetIntentUri().value_or(""));
    }

    FindMarkerParts();

    if (IPositionData* table = Find(UserPosition::ThirdPartyTable)) {
        // Keeps the scene's own seats, so that ResetThirdPartySpawnPoints can put them back after
        // SetThirdPartySpawnPoints has replaced them.
        _originalThirdPartyTableSpawnPoints = table->SpawnPoints();
    } else {
        platform::Log::Info("Failed to set original third party table positions.");
    }
    if (IPositionData* room = Find(UserPosition::ThirdPartyRoom)) {
        _originalThirdPartyRoomSpawnPoints = room->SpawnPoints();
    } else {
        platform::Log::Info("Failed to set original third party room positions.");
    }

    // The camera rig asks this controller to reset the position when the tracking origin resets.
    Seam<PositionControllerView>::Set(m_Install, *this);
}

// Runs the full teleport for the position already held, which brings the rig, probes, colliders
// and markers into line with it. It needs the dictionary built in Awake.
void TesselPositionController::Start() {
    SetUserPosition(*CurrentUserPosition);
}

// Looks up the parts of the major marker once. A part that isn't found stays null, and
// ShowTeleportationMarkerForPosition skips it.
void TesselPositionController::FindMarkerParts() {
    if (!majorTeleportationContainer) {
        return;
    }
    _majorTeleportationIcon = majorTeleportationContainer->GetComponentInChildren<platform::ui::Image>(true);
    _majorTeleportationName = majorTeleportationContainer->GetComponentInChildren<platform::ui::Text>(true);
    _majorTeleportationCircle =
        majorTeleportationContainer->GetComponentInChildren<platform::ui::EllipseShape>(true);
}

IPositionData* TesselPositionController::Find(UserPosition position) const {
    auto found = m_PositionDict.find(position);
    return found == m_PositionDict.end() ? nullptr : found->second;
}

// Returns the lowest seat at the position that no other player has claimed in the shared room.
// With others on seats 0 and 2 the answer is 1. Outside a room, or when the four seats are taken,
// it is 0, so two players can end up with the same index.
int32_t TesselPositionController::GetPositionIndex(UserPosition position) const {
    const platform::relay::Room* room = SharedRoom();
    if (!room) {
        return 0;
    }
    std::array<bool, kSeatCount> taken{};
    int localActor = platform::relay::RelayClient::Current().LocalActorNumber();
    for (const auto& [actor, player] : room->players) {
        // The local player's own seat counts as free; otherwise resetting in place from seat 0
        // would push the user on to seat 1.
        if (actor == localActor || !IsAt(player, position)) {
            continue;
        }
        // A seat that is missing, not a whole number or not one of the four marks nothing.
        auto seat = IntegerProperty(player.customProperties, kSeatProperty);
        if (seat && *seat >= 0 && *seat < kSeatCount) {
            taken[static_cast<size_t>(*seat)] = true;
        }
    }
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        if (!taken[static_cast<size_t>(seat)]) {
            return seat;
        }
    }
    return 0;
}

// Unlike GetPositionIndex, this counts the local player too, as far as the room's properties place
// them there. Outside a room the answer is false.
bool TesselPositionController::IsAnyPlayerAtPosition(UserPosition position) {
    const platform::relay::Room* room = SharedRoom();
    if (!room) {
        return false;
    }
    for (const auto& [actor, player] : room->players) {
        if (IsAt(player, position)) {
            return true;
        }
    }
    return false;
}

// Teleports to the first free seat and then may open the experience browser. The offer is checked
// after the move because ShouldOfferExperiences reads the position and seat that the move has just
// stored. Callers of the overload with an explicit seat get no offer.
void TesselPositionController::SetUserPosition(UserPosition position) {
    SetUserPosition(position, GetPositionIndex(position));
    if (ShouldOfferExperiences()) {
        Seam<ThirdPartyExperienceView>::Get().DisplayInteractiveContentBrowser();
    }
}

// The user on seat 0 of an experience place picks the experience, unless one runs or the guided tour
// plays.
bool TesselPositionController::ShouldOfferExperiences() const {
    UserPosition position = *CurrentUserPosition;
    if (position != UserPosition::ThirdPartyRoom && position != UserPosition::ThirdPartyTable) {
        return false;
    }
    // Only seat 0 gets the offer, so with players on different seats a single user is asked to
    // choose.
    if (*CurrentUserPositionIndex != 0 ||
        Seam<ThirdPartyExperienceView>::Get().CurrentThirdPartyExperience()) {
        return false;
    }
    const TutorialView& tutorials = Seam<TutorialView>::Get();
    return !(tutorials.IsTutorialPlaying() && tutorials.ActiveTutorialIndex() == 1);
}

// Carries out a teleport to a given seat. Position and index are stored first and the listeners
// are told last, so a listener finds the player object, probes, colliders and markers already
// updated. The seat isn't checked here; SetObjectPosition leaves the object where it is when the
// seat doesn't exist.
void TesselPositionController::SetUserPosition(UserPosition position, int32_t seat) {
    CurrentUserPosition = position;
    CurrentUserPositionIndex = seat;
    ActivateArea(position);
    SetObjectPosition(playerObject.Get(), position, seat);

    // Enabling the colliders of the whole room first gives the place just left its collider back,
    // without having to remember which place that was. Records in the Immersed state are left as
    // they are.
    for (const auto& [key, data] : m_PositionDict) {
        if (data->PositionState() != PositionState::Immersed && data->Collision()) {
            data->Collision()->SetEnabled(true);
        }
    }
    // The user cannot teleport to where they stand.
    if (IPositionData* here = Find(position);
        here && here->PositionState() != PositionState::Immersed && here->Collision()) {
        here->Collision()->SetEnabled(false);
    }

    // The markers have done their work once the user has moved, so both of them and the arc are
    // hidden on every teleport.
    HideTeleportationMarkers();
    ManagePorchTv(position);
    TurnIndicatorsToCamera();
    // Must follow SetObjectPosition, which gives the rig the seat's own height; this step then
    // replaces it with FloorHeight when tracking is at floor level.
    KeepRigAtFloorHeight();
    if (AnalyticsController* analytics = AnalyticsController::Instance()) {
        analytics->WriteEvent(AnalyticsController::EventType::Teleported, NameOf(position));
    }
    m_OnPositionChanged.Invoke(*CurrentUserPosition, *CurrentUserPositionIndex);
}

// Decides what the porch TV does at the new position. Health leaves it alone, the entertainment
// place and the two immersive positions switch it off, and elsewhere the TV video may start again.
void TesselPositionController::ManagePorchTv(UserPosition position) {
    EntertainmentCenterView& tv = Seam<EntertainmentCenterView>::Get();
    switch (position) {
        case UserPosition::Health:
            return;  // the porch TV keeps playing
        case UserPosition::Entertainment:
        case UserPosition::MediaPlayer:
        case UserPosition::SphericalPhoto:
            tv.ManagePorchTv(false);
            return;
        default: {
            // Asked before the porch TV is switched off, so the decision to resume rests on what
            // the TV was showing when the user arrived.
            bool resumeTv = tv.CurrentVideoIsAbsentOrPorchVideo();
            tv.ManagePorchTv(false);
            if (resumeTv) {
                tv.PlayTvVideo();
            }
        }
    }
}

void TesselPositionController::TurnIndicatorsToCamera() {
    const ContentIndicatorView& indicators = Seam<ContentIndicatorView>::Get();
    for (const auto& list : {indicators.VrContentIndicators(), indicators.PhotoIndicators()}) {
        for (platform::Entity* indicator : list) {
            if (indicator) {
                CameraController::TurnObjectToFaceCamera(indicator, true);
            }
        }
    }
}

// Sets only the height and keeps x and z. With any other tracking origin the rig keeps the height
// its seat gave it.
void TesselPositionController::KeepRigAtFloorHeight() {
    if (!playerObject ||
        platform::HeadsetRuntime::Current().GetTrackingOrigin() != platform::TrackingOrigin::FloorLevel) {
        return;
    }
    glm::vec3 at = playerObject->Position();
    at.y = FloorHeight;
    playerObject->SetPosition(at);
}

// Puts an object on a seat of a position; the teleport uses it for the player and the marker code
// for the markers. A major seat sets place and heading, a minor seat only the place. An unknown
// position, a null object or a seat that can't be resolved leaves the object unmoved.
void TesselPositionController::SetObjectPosition(platform::Entity* object, UserPosition position,
                                                 int32_t seat) {
    IPositionData* data = Find(position);
    if (!data) {
        platform::Log::Error("SetObjectPosition : Could not find position");
        return;
    }
    if (!object) {
        return;
    }
    bool minor = dynamic_cast<MinorPositionData*>(data) != nullptr;
    const SeatList& seats = data->SpawnPoints();
    // The sign is tested before the cast: seat -1 turned into a size_t would be a huge number. An
    // index in range can still hold an empty reference, which is why the point is tested
    // separately.
    bool inRange = seat >= 0 && static_cast<size_t>(seat) < seats.size();
    platform::Entity* point = inRange ? seats[static_cast<size_t>(seat)].Get() : nullptr;
    if (!point) {
        // Only a minor position reports the unresolved seat; for a major one the object stays put
        // without a message.
        if (minor) {
            platform::Log::Error("Failed to set object position with UserPosition " + NameOf(position) +
                                 " and index " + std::to_string(seat));
            platform::Log::Error(inRange ? "The seat is missing from the scene."
                                         : "The position has " + std::to_string(seats.size()) + " seats.");
        }
        return;
    }
    if (minor) {
        // The heading is written to the seat entity itself, so the call below can treat both kinds
        // alike. The seat stays turned that way afterwards.
        point->SetRotation(object->Rotation());  // a minor seat fixes only where: keep the heading
    }
    object->SetPositionAndRotation(point->Position(), point->Rotation());
}

// Leaves at most one of the room's reflection probes on: those outside the Immersed state are
// switched off, then the one at the given position is switched on. If that position has no probe,
// none of them is lit.
void TesselPositionController::ActivateArea(UserPosition position) {
    for (const auto& [key, data] : m_PositionDict) {
        if (data->PositionState() != PositionState::Immersed && data->ReflectionProbe()) {
            data->ReflectionProbe()->SetEnabled(false);
        }
    }
    if (IPositionData* here = Find(position);
        here && here->PositionState() != PositionState::Immersed && here->ReflectionProbe()) {
        here->ReflectionProbe()->SetEnabled(true);
    }
}

bool TesselPositionController::TryGetMajorPosition(UserPosition position, MajorPositionData*& data) const {
    // A dynamic_cast of null gives null, so an unknown position and a record of the other kind
    // both end as false with data set to null.
    data = dynamic_cast<MajorPositionData*>(Find(position));
    return data != nullptr;
}

bool TesselPositionController::TryGetMinorPosition(UserPosition position, MinorPositionData*& data) const {
    data = dynamic_cast<MinorPositionData*>(Find(position));
    return data != nullptr;
}

// Previews a teleport by putting the matching marker on the seat the user would get now. The seat
// is worked out again at the real teleport, so it can differ if another player arrives in between.
void TesselPositionController::ShowTeleportationMarkerForPosition(UserPosition position) {
    MajorPositionData* major = nullptr;
    bool isMajor = TryGetMajorPosition(position, major);
    platform::Entity* marker =
        isMajor ? majorTeleportationContainer.Get() : minorTeleportationContainer.Get();
    if (!marker) {
        return;
    }
    SetObjectPosition(marker, position, GetPositionIndex(position));
    glm::vec3 at = marker->Position();
    // The marker belongs on the floor, whatever height the seat has.
    at.y = FloorHeight;
    marker->SetPosition(at);
    if (isMajor) {
        if (_majorTeleportationIcon) {
            _majorTeleportationIcon->SetSprite(major->roomIcon);
        }
        if (_majorTeleportationCircle) {
            _majorTeleportationCircle->SetFillColor(major->roomColor.ToColor32().ToColor());
        }
        if (_majorTeleportationName) {
            _majorTeleportationName->SetText(major->roomName);
        }
    }
    marker->SetActive(true);
}

// Switches the arc on and aims it at the target; HideTeleportationMarkers switches it off together
// with the markers.
void TesselPositionController::ShowBezierForTarget(platform::Entity* target) {
    if (Bezier* arc = m_Bezier.Get()) {
        arc->entity()->SetActive(true);
        arc->SetNewTarget(target);
    }
}

void TesselPositionController::HideTeleportationMarkers() {
    for (platform::Entity* marker : {majorTeleportationContainer.Get(), minorTeleportationContainer.Get()}) {
        if (marker) {
            marker->SetActive(false);
        }
    }
    if (Bezier* arc = m_Bezier.Get()) {
        arc->entity()->SetActive(false);
    }
}

void TesselPositionController::SetUserPositionForTutorial(const std::string& positionName) {
    auto position = platform::EnumFromExactName<UserPosition>(positionName);
    // Staying put when the user is already there avoids a second round of analytics and change
    // events, and keeps the seat they have.
    if (!position || *position == *CurrentUserPosition) {
        return;
    }
    // The tutorial asks for seat 0 directly, so the search for a free seat and the offer of
    // experiences are both passed over.
    SetUserPosition(*position, 0);
}

// Repeats the teleport to the current position, for instance when the tracking origin resets. In
// the player or the sphere it does nothing, since the user then stands at the immersive place and
// not on a seat. The seat is chosen anew, so the index may change.
void TesselPositionController::ResetPosition() {
    UserPosition position = *CurrentUserPosition;
    if (position == UserPosition::MediaPlayer || position == UserPosition::SphericalPhoto ||
        !Find(position)) {
        return;
    }
    platform::Log::Info("Reset position");
    SetUserPosition(position);
}

// Maps an experience type to its position. The result means something only when known is true: any
// type other than Tabletop gives ThirdPartyRoom, so callers must test known first.
UserPosition TesselPositionController::ExperiencePositionOf(ThirdPartyExperienceType type, bool& known) {
    known = type == ThirdPartyExperienceType::Tabletop || type == ThirdPartyExperienceType::Room;
    return type == ThirdPartyExperienceType::Tabletop ? UserPosition::ThirdPartyTable
                                                      : UserPosition::ThirdPartyRoom;
}

// Replaces the seats of the place used by this kind of experience. Nobody is moved; the new seats
// count from the next placement on. A type without a place of its own changes nothing.
void TesselPositionController::SetThirdPartySpawnPoints(const SeatPoints& seats,
                                                        ThirdPartyExperienceType type) {
    bool known = false;
    UserPosition position = ExperiencePositionOf(type, known);
    if (IPositionData* data = known ? Find(position) : nullptr) {
        data->SetSpawnPoints(SeatList(seats.begin(), seats.end()));
    }
}

void TesselPositionController::ResetThirdPartySpawnPoints(ThirdPartyExperienceType type) {
    bool known = false;
    UserPosition position = ExperiencePositionOf(type, known);
    if (IPositionData* data = known ? Find(position) : nullptr) {
        data->SetSpawnPoints(type == ThirdPartyExperienceType::Tabletop ? _originalThirdPartyTableSpawnPoints
                                                                        : _originalThirdPartyRoomSpawnPoints);
    }
}

void TesselPositionController::OnApplicationPause(bool isPaused) {
    // The first pause callback of either kind only clears _FirstPause, so the fade from black is
    // kept for a later resume.
    if (!isPaused && !_FirstPause) {
        platform::Log::Info("Resumed: fading in from black");
        Fader::FadeInAll({}, true);
    }
    // Must come before the launching flag is cleared below, because the relaunch check reads it to
    // tell our own launch of another app from the user leaving.
    if (isPaused) {
        RelaunchIfLeftInLocalFiles();
    }
    _FirstPause = false;
    Seam<OculusDeepLinkView>::Get().SetLaunchingOtherApp(false);
}

// In local-files mode the home app is the only app: a pause while the user still wears the headset,
// and not for a launch of our own, brings it straight back.
void TesselPositionController::RelaunchIfLeftInLocalFiles() {
    if (!BuildManager::IsUsingLocalFiles() || !platform::HeadsetRuntime::Current().IsUserPresent() ||
        Seam<OculusDeepLinkView>::Get().LaunchingOtherApp()) {
        return;
    }
    platform::Log::Info("Relaunching the home app after a pause in local-files mode");
    NativeDeepLinkView& deepLinks = Seam<NativeDeepLinkView>::Get();
    deepLinks.DeepLinkToApplication(deepLinks.GetAppIDFromConfig(),
                                    platform::Device::Current()->Application().packageId, std::nullopt,
                                    std::nullopt);
}

// Entering and leaving the VR video player and the photo sphere: the only doors into and out of
// them. Each fades every fader out and does the rest when the screen is black.

namespace {

// Both the immersive prefab and the player object are put at this one point, well away from the
// origin, so the user stands at the prefab's own origin.
constexpr glm::vec3 kImmersivePlace{1000.0f, 1000.0f, 1000.0f};
constexpr const char* kBusTourMarker = "VR Bus";

// Tests the user's pseudo position. It is separate from PositionState::Immersed, which marks a
// place record and keeps its probe and collider from being switched.
bool IsImmersed(UserPosition position) {
    return position == UserPosition::MediaPlayer || position == UserPosition::SphericalPhoto;
}

void WriteEvent(AnalyticsController::EventType type, const std::optional<std::string>& details,
                const std::optional<std::string>& token = std::nullopt) {
    Seam<AnalyticsView>::Get().WriteEvent(platform::EnumToString(type), details, token);
}

void ShowControllers(bool visible) {
    if (PlatformController* headset = PlatformController::Instance()) {
        headset->ToggleMotionControllers(visible);
        headset->ToggleReticle(visible);
    }
}

}  // namespace

// Hides or shows the listed room objects as a group: off while the user is in the player or
// sphere, on again when they leave. Empty references are skipped.
void TesselPositionController::ConfigureWorldObjects(bool active) {
    for (const platform::Ref<platform::Entity>& object : worldObjects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void TesselPositionController::CloseInterfaceForImmersion() {
    Seam<QuickMenuView>::Get().ForceClose();
    Seam<HelpCanvasView>::Get().ClickClose();
    Seam<ContentBrowserView>::Get().Hide();
}

// Stops the TV and forgets its video (remembered to play it again on the way out); true when the TV
// was playing or paused.
bool TesselPositionController::StopTvForImmersion() {
    EntertainmentCenterView& tv = Seam<EntertainmentCenterView>::Get();
    bool wasPlaying = false;
    if (platform::media::VideoPlayer* player = tv.m_MediaPlayer()) {
        // Read before Stop, which would change the answer. An open video that hasn't finished
        // counts, so a paused one does too.
        const platform::media::VideoPlayback& playback = player->Playback();
        wasPlaying = playback.IsOpen() && !playback.IsFinished();
        if (auto* control = player->Control()) {
            control->Stop();
        }
    }
    // A second entry from inside keeps what the first one remembered.
    if (!IsImmersed(*CurrentUserPosition)) {
        // Must come before ClearCurrentVideo, or there would be nothing left to replay on the way
        // out.
        m_CurrentTvVideo = tv.m_CurrentVideo();
    }
    tv.ClearCurrentVideo();
    return wasPlaying;
}

// Turns the JSON into a record and hands it to the other overload. Empty text and text that isn't
// a JSON object both lead to a null video; the player still opens, but nothing is announced to the
// room.
void TesselPositionController::StartVrVideo(const std::string& videoJson, bool following) {
    std::shared_ptr<ApiVideo> video;
    if (!videoJson.empty()) {
        if (auto json = platform::json::Parse(videoJson); json && json->is_object()) {
            video = std::make_shared<ApiVideo>(ApiVideo::FromJson(*json));
        } else {
            platform::Log::Error("StartVrVideo: the video is not a video record");
        }
    }
    StartVrVideo(std::move(video), following);
}

// Does what can be done while the room is still visible, then fades out and leaves the switch to
// EnterVrPlayer. StopTvForImmersion has to run here, while CurrentUserPosition still tells whether
// this is a first entry from the room or a second one from inside.
void TesselPositionController::StartVrVideo(std::shared_ptr<ApiVideo> video, bool followingOtherUser) {
    CloseInterfaceForImmersion();
    bool tvWasPlaying = StopTvForImmersion();
    if (video && video->Description().find(kBusTourMarker) != std::string::npos) {
        // Changes the shared record itself, so whoever else holds this video sees the new packing
        // as well.
        video->SetStereoPacking(StereoPacking::TopBottom);
    }
    // Set before the fade, so the video is in place by the time EnterVrPlayer creates the player
    // prefab.
    VideoPlayerController::VideoToLoad = video;
    if (CairnView& cairn = Seam<CairnView>::Get(); cairn.NaviState()) {
        cairn.SetNaviState(false, false);
    }
    VideoPlayerController::CurrentlyPlayingVideo = true;
    // The fade may outlast this controller. The lambda holds a Ref and tests it, so a controller
    // destroyed in the meantime is not called.
    platform::Ref<TesselPositionController> self(this);
    Fader::FadeOutAll(
        [self, video, followingOtherUser] {
            if (TesselPositionController* controller = self.Get()) {
                controller->EnterVrPlayer(video, followingOtherUser);
            }
        },
        false);
    if (tvWasPlaying) {
        WriteEvent(AnalyticsController::EventType::StopFlatVideo, std::nullopt);
    }
}

// Runs when the screen is black: clears the room away, creates the player, moves the user to it
// and fades back in. Only then, and only with a video, are the sync, the indicator and the
// analytics event set up.
void TesselPositionController::EnterVrPlayer(const std::shared_ptr<ApiVideo>& video,
                                             bool followingOtherUser) {
    VrVideoSyncView& sync = Seam<VrVideoSyncView>::Get();
    // A follower keeps the running sync, since that is what brought them here; a user who starts a
    // video of their own leaves it.
    if (!followingOtherUser) {
        sync.StopSync();
    }
    ConfigureWorldObjects(false);
    ShowControllers(false);
    // Has to come before Instantiate, because it destroys whatever m_VrVideoPlayerObj refers to at
    // that moment.
    RemoveImmersiveObjects();
    m_VrVideoPlayerObj = platform::Instantiate(m_VrVideoPlayerPrefab, kImmersivePlace, glm::quat(1, 0, 0, 0));
    if (playerObject) {
        playerObject->SetPositionAndRotation(kImmersivePlace, glm::quat(1, 0, 0, 0));
    }
    EnterPseudoPosition(UserPosition::MediaPlayer);
    Fader::FadeInAll({}, false);
    if (!video) {
        return;
    }
    VideoPlayerController* player =
        m_VrVideoPlayerObj ? m_VrVideoPlayerObj->GetComponentInChildren<VideoPlayerController>(true)
                           : nullptr;
    sync.SetVrVideoForSelf(video->ToJsonText(), player);
    Seam<MultiplayerControllerView>::Get().ShowVrVideoIndicator(*video);
    WriteEvent(AnalyticsController::EventType::PlayVrVideo, video->Name(), video->PublicToken());
}

void TesselPositionController::Start360Photo(const std::string& photoJson) {
    auto json = platform::json::Parse(photoJson);
    // A bad record ends the call before the interface closes or the TV stops. This differs from
    // the video entry, which goes on without a video.
    if (!json || !json->is_object()) {
        platform::Log::Error("Start360Photo: the photo is not a photo record");
        return;
    }
    Start360Photo(FamilyPhotoData::FromJson(*json));
}

// Follows the same steps as the video entry: close the interface, stop the TV, store the photo,
// fade out. The event for the stopped TV is written only if it was playing or paused.
void TesselPositionController::Start360Photo(const FamilyPhotoData& photo) {
    CloseInterfaceForImmersion();
    bool tvWasPlaying = StopTvForImmersion();
    if (CairnView& cairn = Seam<CairnView>::Get(); cairn.NaviState()) {
        cairn.SetNaviState(false, false);
    }
    SphericalPhotoController::CurrentPhoto = photo;
    platform::Ref<TesselPositionController> self(this);
    Fader::FadeOutAll(
        [self, photo] {
            if (TesselPositionController* controller = self.Get()) {
                controller->EnterPhotoSphere(photo);
            }
        },
        false);
    if (tvWasPlaying) {
        WriteEvent(AnalyticsController::EventType::StopFlatVideo, std::nullopt);
    }
}

// Does the switch into the sphere when the screen is black. Any video sync is stopped, as there is
// no following of photos here. The fade back in doesn't wait for the image, which may still be
// loading.
void TesselPositionController::EnterPhotoSphere(const FamilyPhotoData& photo) {
    Seam<VrVideoSyncView>::Get().StopSync();
    ConfigureWorldObjects(false);
    RemoveImmersiveObjects();
    m_PhotoSphereObj = platform::Instantiate(m_PhotoSpherePrefab, kImmersivePlace, glm::quat(1, 0, 0, 0));
    LoadPhotoIntoSphere(photo);
    if (playerObject) {
        playerObject->SetPositionAndRotation(kImmersivePlace, glm::quat(1, 0, 0, 0));
    }
    VideoPlayerController::SetStereoMode(photo.StereoMode);
    ShowControllers(false);
    EnterPseudoPosition(UserPosition::SphericalPhoto);
    MultiplayerControllerView& room = Seam<MultiplayerControllerView>::Get();
    // Called after the player object has moved and the pseudo position is set, so the room code
    // meets the immersive state and not the seat just left.
    room.SetLocalPlayerPosition();
    Fader::FadeInAll({}, false);
    room.Show360PhotoIndicator(photo);
    room.SetVrPhotoVideoForSelf(&photo);
    WriteEvent(AnalyticsController::EventType::Show360Photo, photo.Title);
}

// The photo lands on the sphere's first mesh renderer; only a texture that load made is freed later.
void TesselPositionController::LoadPhotoIntoSphere(const FamilyPhotoData& photo) {
    m_PhotoTexture.reset();
    auto* renderer =
        m_PhotoSphereObj ? m_PhotoSphereObj->GetComponentInChildren<platform::MeshRenderer>(true) : nullptr;
    if (!renderer) {
        return;
    }
    // Loading may end after the controller or the sphere has gone. Both are held as Refs and
    // tested in the callback before use.
    platform::Ref<TesselPositionController> self(this);
    platform::Ref<platform::Renderer> surface(renderer);
    ImageLoading::LoadImageIntoRenderer(
        photo.PhotoUrl, surface, 1.0f, nullptr,
        [self, surface] {
            TesselPositionController* controller = self.Get();
            platform::Renderer* shown = surface.Get();
            if (!controller || !shown || !shown->GetMaterial()) {
                return;  // the sphere went before its photo came
            }
            // Remembered so that RemoveImmersiveObjects can destroy the texture along with the
            // sphere.
            controller->m_PhotoTexture = shown->GetMaterial()->MainTexture();
            Fader::FadeInAll({}, false);
        },
        false);
}

// Stores an immersive position and tells the listeners, but unlike SetUserPosition moves nothing
// and leaves the seat index, probes and colliders alone. Going from Entertainment to a photo and
// from there to a video keeps Entertainment as the way back.
void TesselPositionController::EnterPseudoPosition(UserPosition position) {
    // From inside (a leader's next video) the way out still leads to the room position held before.
    if (!IsImmersed(*CurrentUserPosition)) {
        _UserPositionBeforeEnteringSphere = *CurrentUserPosition;
    }
    CurrentUserPosition = position;
    m_OnPositionChanged.Invoke(*CurrentUserPosition, *CurrentUserPositionIndex);
}

// A player or sphere still there when another entry arrives goes first, as its exit would take it.
void TesselPositionController::RemoveImmersiveObjects() {
    if (m_VrVideoPlayerObj) {
        // Destroyed at once, so the old player is gone before an entry creates the next one a few
        // lines later.
        platform::Device::Current()->DestroyImmediate(m_VrVideoPlayerObj.Get());
    }
    m_VrVideoPlayerObj = platform::Ref<platform::Entity>();
    if (m_PhotoSphereObj) {
        // The texture is destroyed on its own, ahead of the sphere that shows it. It is empty if
        // the photo never arrived.
        if (m_PhotoTexture) {
            m_PhotoTexture->Destroy();
        }
        platform::Device::Current()->DestroyImmediate(m_PhotoSphereObj.Get());
    }
    m_PhotoSphereObj = platform::Ref<platform::Entity>();
    m_PhotoTexture.reset();
}

void TesselPositionController::StopVideoPlayer(UserPosition positionToMoveTo) {
    Leave(positionToMoveTo, false);
}

void TesselPositionController::Exit360Photo(UserPosition positionToMoveTo) {
    Leave(positionToMoveTo, true);
}

// None goes back to where the user stood before entering. The indicator goes at once.
void TesselPositionController::Leave(UserPosition positionToMoveTo, bool fromPhoto) {
    UserPosition target =
        positionToMoveTo == UserPosition::None ? _UserPositionBeforeEnteringSphere : positionToMoveTo;
    platform::Ref<TesselPositionController> self(this);
    Fader::FadeOutAll(
        [self, target, fromPhoto] {
            if (TesselPositionController* controller = self.Get()) {
                controller->LeaveImmersion(target, fromPhoto);
            }
        },
        false);
    Seam<MultiplayerControllerView>::Get().DestroyVrContentIndicator();
    WriteEvent(fromPhoto ? AnalyticsController::EventType::Exit360Photo
                         : AnalyticsController::EventType::StopVrVideo,
               std::nullopt);
}

// Runs in the dark and rebuilds the room in the reverse sense: controllers and world objects
// return, the immersive object goes, and the user is placed on a seat again. The fade in comes
// last, so the user doesn't see the steps in between.
void TesselPositionController::LeaveImmersion(UserPosition target, bool fromPhoto) {
    ShowControllers(true);
    ConfigureWorldObjects(true);
    RemoveImmersiveObjects();
    // Comes before SetUserPosition, whose porch TV step asks whether the TV has a video of its
    // own; it should find the replayed one.
    ReplayTvVideo();
    if (!fromPhoto) {
        Seam<VrVideoSyncView>::Get().ClearVrVideoForSelf();
    }
    // The one-argument form looks for a free seat again, as others may have sat down in the
    // meantime, and it can offer experiences if the target is an experience place.
    SetUserPosition(target);
    if (fromPhoto) {
        VideoPlayerController::SetStereoMode(StereoPacking::None);
        Seam<MultiplayerControllerView>::Get().ClearVrPhotoForSelf();
    }
    Fader::FadeInAll({}, false);
}

// The main-TV video from before the player or sphere plays again, paused at its start.
void TesselPositionController::ReplayTvVideo() {
    if (!m_CurrentTvVideo) {
        return;
    }
    // Copied and cleared before use, so a remembered video is replayed at most once, even if it
    // turns out to be unreadable.
    std::string videoJson = *m_CurrentTvVideo;
    m_CurrentTvVideo.reset();
    auto json = platform::json::Parse(videoJson);
    if (!json || !json->is_object()) {
        return;
    }
    ApiVideo::VideoType type = ApiVideo::FromJson(*json).ContentType();
    // VR videos are not put back on the flat TV; they are dropped from memory without being
    // played.
    if (type == ApiVideo::VideoType::vrvideo || type == ApiVideo::VideoType::uservrvideo) {
        return;
    }
    Seam<EntertainmentCenterView>::Get().PlayVideo(videoJson, false, true, false, 0.0f);
}

}  // namespace tessel::Position
