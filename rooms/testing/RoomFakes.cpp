/*
 * Stands in for the home's controllers and panels: the fakes log each request as text, keep just
 * enough state to answer queries, and raise the events the app listens to. HomeFakes::Install puts
 * them behind the seams and links the position controller to the VR player. Position changes go
 * through MoveTo, which updates the fake, the real controller's statics and the listeners in that
 * order. Seats are chosen from what other players publish in the relay room, so several devices
 * can share a position without sharing a seat.
 */
#include "rooms/testing/RoomFakes.h"

#include <algorithm>
#include <set>

#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/ThirdPartyExperienceType.h"
#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/EnumNames.h"
#include "rooms/room/VrVideoSyncController.h"

namespace tessel::testing {

using Position::UserPosition;

// --- position controller ---

int32_t FakePositionController::FreeSeat(UserPosition position) {
    const platform::relay::RelayClient& relay = platform::relay::RelayClient::Current();
    const platform::relay::Room* room = relay.CurrentRoom();
    if (!room) {
        return 0;
    }
    std::set<int32_t> taken;
    for (const auto& [actor, player] : room->players) {
        // The user's own published seat is skipped; otherwise choosing the same position again
        // would push the user to the next seat.
        if (actor == relay.LocalActorNumber()) {
            continue;
        }
        const auto& props = player.customProperties;
        auto location = props.find("EnvironmentLocation");
        auto seat = props.find("EnvironmentPositionIndex");
        // A player counts only when both properties are present and are integers, since get on a
        // value of another type could throw; one who has published just one of them blocks no
        // seat.
        if (location != props.end() && seat != props.end() && location->is_number_integer() &&
            seat->is_number_integer() && location->get<int32_t>() == static_cast<int32_t>(position)) {
            taken.insert(seat->get<int32_t>());
        }
    }
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (!taken.count(seat)) {
            return seat;
        }
    }
    return 0;
}

glm::vec3 FakePositionController::SeatPosition(UserPosition position, int32_t seat) {
    // Gives each pair its own point: x is the position's enum number and z grows by 0.5 per seat,
    // so seat 2 lies at z = 1.0. Tests can tell from an object's place where it was put.
    return {static_cast<float>(position), 0.0f, 0.5f * static_cast<float>(seat)};
}

void FakePositionController::SetUserPosition(UserPosition position) {
    Record("SetUserPosition " + platform::EnumToString(position));
    MoveTo(position, FreeSeat(position));
}

void FakePositionController::ResetPosition() {
    Record("ResetPosition");
    // A user inside a VR video or a 360 photo stays put, as those places use seat 0 and are left
    // through StopVideoPlayer or Exit360Photo. The request is logged all the same.
    if (m_Position == UserPosition::MediaPlayer || m_Position == UserPosition::SphericalPhoto) {
        return;
    }
    MoveTo(m_Position, FreeSeat(m_Position));
}

void FakePositionController::SetObjectPosition(platform::Entity* object, UserPosition position,
                                               int32_t seatIndex) {
    if (!object) {
        return;
    }
    // Valid seats run from 0 to kSeats - 1; anything else, or None, is logged as not found and the
    // object keeps its place.
    if (position == UserPosition::None || seatIndex < 0 || seatIndex >= kSeats) {
        platform::Log::Info("SetObjectPosition : Could not find position");
        return;
    }
    object->SetPosition(SeatPosition(position, seatIndex));
}

// With the scene's VR video synchronisation: a video of the user's own choice ends following, and
// the started video becomes the user's VR video for the others.
void FakePositionController::StartVrVideo(const std::string& videoJson, bool following) {
    Record(std::string("StartVrVideo") + (following ? " following" : ""));
    VrVideoSyncController* sync = VrVideoSyncController::Instance();
    if (sync && !following) {
        sync->StopSync();
    }
    if (vrPlayer) {
        vrPlayer->Start(videoJson);
    }
    // Must be read before MoveTo overwrites m_Position, because LeaveImmersion uses it as the way
    // back.
    m_BeforeImmersion = m_Position;
    MoveTo(UserPosition::MediaPlayer, 0);
    if (sync && vrPlayer) {
        std::optional<platform::json::Json> parsed = platform::json::Parse(videoJson);
        // Text that does not parse, or is not a JSON object, leaves this empty, and the
        // synchronisation is then given null for the video while playback goes on.
        std::optional<ApiVideo> video;
        if (parsed && parsed->is_object()) {
            video = ApiVideo::FromJson(*parsed);
        }
        sync->SetVrVideoForSelf(video ? &*video : nullptr, vrPlayer);
    }
}

void FakePositionController::StopVideoPlayer(UserPosition position) {
    Record("StopVideoPlayer " + platform::EnumToString(position));
    // The player and the shared VR video are cleared only if something was playing, but the user
    // is moved in either case.
    if (vrPlayer && vrPlayer->CurrentlyPlayingVideo()) {
        vrPlayer->Stop();
        if (VrVideoSyncController* sync = VrVideoSyncController::Instance()) {
            sync->ClearVrVideoForSelf();
        }
    }
    LeaveImmersion(position);
}

void FakePositionController::Start360Photo(const std::string& photoJson) {
    Record("Start360Photo");
    (void)photoJson;
    m_BeforeImmersion = m_Position;
    MoveTo(UserPosition::SphericalPhoto, 0);
}

void FakePositionController::Exit360Photo(UserPosition position) {
    Record("Exit360Photo " + platform::EnumToString(position));
    LeaveImmersion(position);
}

void FakePositionController::LeaveImmersion(UserPosition position) {
    // None means back to where the user was: someone at Family who starts a VR video and leaves
    // with None returns to Family, while a named position wins over it. The seat is picked afresh,
    // since another player may have taken the old one.
    UserPosition target = position == UserPosition::None ? m_BeforeImmersion : position;
    MoveTo(target, FreeSeat(target));
}

void FakePositionController::SetThirdPartySpawnPoints(const SeatPoints& seats,
                                                      ThirdPartyExperienceType type) {
    Record("SetThirdPartySpawnPoints " + platform::EnumToString(type));
    // Only Tabletop and Room have seats to store; other types are logged and change nothing.
    if (type == ThirdPartyExperienceType::Tabletop) {
        m_ExperienceSeats[UserPosition::ThirdPartyTable] = seats;
    } else if (type == ThirdPartyExperienceType::Room) {
        m_ExperienceSeats[UserPosition::ThirdPartyRoom] = seats;
    }
}

void FakePositionController::ResetThirdPartySpawnPoints(ThirdPartyExperienceType type) {
    Record("ResetThirdPartySpawnPoints " + platform::EnumToString(type));
    if (type == ThirdPartyExperienceType::Tabletop) {
        m_ExperienceSeats.erase(UserPosition::ThirdPartyTable);
    } else if (type == ThirdPartyExperienceType::Room) {
        m_ExperienceSeats.erase(UserPosition::ThirdPartyRoom);
    }
}

std::optional<FakePositionController::SeatPoints> FakePositionController::ExperienceSeats(
    UserPosition position) const {
    auto found = m_ExperienceSeats.find(position);
    // No value means that no seats are set for the position, which differs from a stored but empty
    // list.
    if (found == m_ExperienceSeats.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FakePositionController::MoveTo(UserPosition position, int32_t seat) {
    m_Position = position;
    m_Seat = seat;
    // The real controller's statics, which the rest of the app reads.
    Position::TesselPositionController::CurrentUserPosition = position;
    Position::TesselPositionController::CurrentUserPositionIndex = seat;
    m_OnPositionChanged.Invoke(position, seat);
}

// --- notification panel ---

void FakeNotificationPanel::ShowNotification(NotificationData data) {
    Record("ShowNotification " + data.HeaderText.value_or(""));
    Seam<QuickMenuView>::Get().ForceClose();
    m_Shown = std::move(data);  // the callbacks of one still shown are lost
    m_Visible = true;
}

bool FakeNotificationPanel::Accept() {
    return Close(true);
}

bool FakeNotificationPanel::Cancel() {
    return Close(false);
}

bool FakeNotificationPanel::Close(bool accepted) {
    if (!m_Visible || !m_Shown) {
        return false;
    }
    // Hidden before the callback runs, so a second Accept or Cancel from inside it returns false,
    // and a notification that it shows stays visible.
    m_Visible = false;
    // Taken as a copy, because the callback may call ShowNotification, which overwrites m_Shown
    // and would destroy the function while it runs.
    auto callback = accepted ? m_Shown->AcceptCallback : m_Shown->CancelCallback;
    if (callback) {
        callback();
    }
    return true;
}

// --- quick menu, backdrop, guide ---

void FakeQuickMenu::Open() {
    Record("Open");
    m_Open = true;
    m_OnDockOpened.Invoke();
}

void FakeQuickMenu::ManageQuickMenu() {
    Record("ManageQuickMenu");
    // Opening through the toggle logs "ManageQuickMenu" and then "Open" and raises the event;
    // closing logs only the first and raises nothing.
    if (m_Open) {
        m_Open = false;
    } else {
        Open();
    }
}

void FakeQuickMenu::ForceClose() {
    Record("ForceClose");
    m_Open = false;
}

void FakeBackdrop::SelectEnvironment(int32_t environment) {
    Record("SelectEnvironment " + std::to_string(environment));
    // The loaded flag lets the first selection through even if it equals the initial m_Active;
    // after that, repeating the active environment is logged but raises no event.
    if (m_Loaded && environment == m_Active) {
        return;
    }
    m_Active = environment;
    m_Loaded = true;
    m_OnChangedEnvironment.Invoke(environment);
}

void FakeGuide::SetNaviState(bool on, bool raiseEvent) {
    Record(std::string("SetNaviState ") + (on ? "on" : "off") + (raiseEvent ? " raise" : ""));
    m_On = on;
    // Listeners are told on request even if the state did not change, so on followed by on raises
    // the event twice.
    if (raiseEvent) {
        m_NaviStateChange.Invoke(on);
    }
}

// --- photo wall, carousel ---

void FakePhotoWall::SetCurrentPhotoWithIndex(int32_t index, bool raiseEvent) {
    Record("SetCurrentPhotoWithIndex " + std::to_string(index) + (raiseEvent ? " raise" : ""));
    photoIndex = index;
    if (raiseEvent) {
        m_OnSetPhotoIndex.Invoke(index);
    }
}

void FakePhotoWall::SetupForMyPhotos() {
    Record("SetupForMyPhotos");
    // Copies the prepared values, so later changes to assignments or rotations leave the user's
    // own set intact for the next call.
    assignments = myAssignments;
    rotations = myRotations;
}

void FakeCarousel::GenerateContentButtons(const std::vector<std::shared_ptr<IPlatformContent>>& entries,
                                          ContentType type, const std::string& titleKey,
                                          const std::string& alternateTitle) {
    (void)type;
    (void)alternateTitle;
    // The entries are reduced to their count: three of them under the title key "videos" are
    // logged as "GenerateContentButtons videos 3".
    Record("GenerateContentButtons " + titleKey + " " + std::to_string(entries.size()));
}

void FakeCarousel::Show() {
    Record("Show");
    m_Shown = true;
}

void FakeCarousel::Hide() {
    Record("Hide");
    m_Shown = false;
}

void FakeCarousel::ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation) {
    shownAt = position;
    shownRotation = rotation;
    Record("ShowAtCustomLocation");
    m_Shown = true;
}

void HomeFakes::Install() const {
    Seam<PositionControllerView>::Set(position);
    Seam<NotificationPanelView>::Set(notifications);
    Seam<QuickMenuView>::Set(quickMenu);
    Seam<EnvironmentView>::Set(backdrop);
    Seam<CairnView>::Set(guide);
    Seam<FamilyPhotosView>::Set(photoWall);
    Seam<FamilyPortalApiView>::Set(portal);
    Seam<ContentBrowserView>::Set(carousel);
    Seam<EntertainmentCenterView>::Set(tv);
    Seam<VideoPlayerView>::Set(vrPlayer);
    Seam<ContentIndicatorView>::Set(indicators);
    // A plain pointer that does not keep the player alive, so the player must outlive its use by
    // the position controller. Both fakes must exist before Install is called.
    position->vrPlayer = vrPlayer.get();
}

// --- home-scene objects ---

void RecordingFader::FadeIn(Callback callback, bool forceBlack) {
    (void)forceBlack;
    fades.push_back("in");
    // Runs at once, with no fade time, so code waiting for the fade goes on within the same call.
    // The fade is logged first, which keeps the order right when the callback starts another one.
    if (callback) {
        callback();
    }
}

void RecordingFader::FadeOut(Callback callback, bool showLoading, bool forceBlack) {
    (void)showLoading;
    (void)forceBlack;
    fades.push_back("out");
    if (callback) {
        callback();
    }
}

}  // namespace tessel::testing
