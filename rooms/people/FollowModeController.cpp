/*
 * Keeps the user with a chosen leader: it moves them when the leader's room properties change and
 * limits what the pointer can reach meanwhile. LeaderId holds the state on this device, and
 * SetLeader also publishes it under LEADER_ID_PROP, from which the other devices update their
 * labels and buttons. Following starts from a click or from a master client's order, and both end
 * in SetLeader. Stopping goes through Unfollow, which also restores the pointer. Relay callbacks
 * are heard only between OnEnable and OnDisable.
 */
#include "rooms/people/FollowModeController.h"

#include <optional>
#include <string>
#include <vector>

#include "app/input/UserInputController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "home/TesselPositionController.h"
#include "platform/json/Json.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/EnumNames.h"
#include "platform/text/RichText.h"
#include "platform/ui/GraphicRaycaster.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/PeerValues.h"
#include "rooms/room/VrVideoSyncController.h"

namespace tessel {

namespace {

using platform::relay::Player;
using platform::relay::RelayClient;
using platform::relay::Value;
using Position::UserPosition;
using EventCode = MultiplayerPhotonOculusController::TesselPhotonEventCodes;

void Log(const std::string& text, TesselLoggingView::LogLevel level = TesselLoggingView::LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

// In these two places the user is inside a video or a photo, which has to be entered and left by
// its own calls and not by a plain move.
bool IsImmersive(UserPosition position) {
    return position == UserPosition::MediaPlayer || position == UserPosition::SphericalPhoto;
}

const Player* PlayerInRoom(int32_t actor) {
    const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
    return room ? room->GetPlayer(actor) : nullptr;
}

// What the carousel, the VR player, the indicators and the offline notice reach follow mode by.
class FollowView final : public FollowModeView {
public:
    explicit FollowView(FollowModeController* controller) : m_Controller(controller) {}

    // The leader is read from the static, so it can be answered even after the controller is gone;
    // the other two members need the controller and check for it.
    int32_t LeaderId() const override { return *FollowModeController::LeaderId; }
    void ShowUnfollowNotification() override {
        if (FollowModeController* controller = m_Controller.Get()) {
            controller->ShowUnfollowNotification();
        }
    }
    std::optional<int32_t> m_StandardLayerMask() const override {
        if (const FollowModeController* controller = m_Controller.Get()) {
            return controller->m_StandardLayerMask;
        }
        return std::nullopt;
    }

private:
    platform::Ref<FollowModeController> m_Controller;
};

// An order's content: boxed 32-bit integers, exactly `count` of them.
std::optional<std::vector<int32_t>> OrderContent(const Value& content, size_t count) {
    // The whole order is refused if one item does not fit. A follow order from actor 1 to actor 3
    // is [3, 1] and passes with a count of 2; [3] alone does not.
    if (!content.is_array() || content.size() != count) {
        return std::nullopt;
    }
    std::vector<int32_t> numbers;
    for (const Value& item : content) {
        std::optional<int32_t> number = PeerValues::Int32Of(item);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

// --- waking and going ---

void FollowModeController::Awake() {
    gInstance = platform::Ref<FollowModeController>(this);
    m_View = std::make_shared<FollowView>(this);
    Seam<FollowModeView>::Set(m_Install, m_View);
}

void FollowModeController::OnEnable() {
    RelayClient& relay = RelayClient::Current();
    relay.OnEvent.Add(this, &FollowModeController::OnRelayEvent);
    relay.OnPlayerPropertiesChanged.Add(this, &FollowModeController::OnPlayerPropertiesChanged);
    relay.OnPlayerLeftRoom.Add(this, &FollowModeController::OnPlayerLeftRoom);
}

void FollowModeController::Start() {
    // Publishes "no leader" at the start, so that the others find a defined value for this player.
    RelayClient::Current().SetLocalPlayerProperties({{LEADER_ID_PROP, kNoLeader}});
}

void FollowModeController::OnDisable() {
    RelayClient& relay = RelayClient::Current();
    relay.OnEvent.Remove(this, &FollowModeController::OnRelayEvent);
    relay.OnPlayerPropertiesChanged.Remove(this, &FollowModeController::OnPlayerPropertiesChanged);
    relay.OnPlayerLeftRoom.Remove(this, &FollowModeController::OnPlayerLeftRoom);
}

void FollowModeController::OnDestroy() {
    // Without this, the raycasters and masks narrowed by SetLeader would stay narrowed after the
    // controller is gone.
    Unfollow();
    // A newer controller may have put itself here in its Awake, and then its entry must stay.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<FollowModeController>();
    }
}

// --- following and stopping ---

void FollowModeController::SetLeader(int32_t id) {
    // The id is stored before anything else runs, so the callbacks and listeners reached from here
    // already see the new leader.
    LeaderId = id;
    RelayClient::Current().SetLocalPlayerProperties({{LEADER_ID_PROP, id}});
    // Clearing the leader stops here: the pointer is restored by Unfollow, so calling
    // SetLeader(kNoLeader) alone would leave it limited.
    if (id == kNoLeader) {
        return;
    }
    for (platform::pointerkit::KitGraphicRaycaster* raycaster :
         platform::pointerkit::KitGraphicRaycaster::Instances()) {
        const platform::ui::GraphicRaycaster* plain = raycaster;
        // The notification panels must stay clickable, or the question whether to stop following
        // could not be answered.
        raycaster->SetEnabled(plain == m_NotificationRaycaster.Get() ||
                              plain == m_InternetNotificationRaycaster.Get());
    }
    // This pass comes after the general one, so the leader's label is switched on again if its
    // raycaster was among those just turned off. The other labels and their colliders go off,
    // which leaves the leader's avatar as the one to point at.
    for (AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
        bool leaders = label->m_PlayerId == id;
        if (label->m_Raycaster) {
            label->m_Raycaster->SetEnabled(leaders);
        }
        if (label->m_Collider) {
            label->m_Collider->SetEnabled(leaders);
        }
    }
    int32_t avatarLayer = platform::LayerMask::NamedLayer(kAvatarLayer);
    // The mask has one bit per layer: layer 8 would give 1 << 8 = 256. A missing layer is negative
    // and cannot be shifted by, so the mask becomes 0 and matches nothing.
    int32_t avatarsOnly = avatarLayer >= 0 ? 1 << avatarLayer : 0;
    for (platform::pointerkit::KitPhysicsRaycaster* raycaster :
         platform::pointerkit::KitPhysicsRaycaster::Instances()) {
        raycaster->eventMask = avatarsOnly;
    }
    // If the leader is not in the room, there is nowhere to go yet, but the limits above and the
    // events below still apply.
    if (const Player* leader = PlayerInRoom(id)) {
        VisitPlayer(*leader);
        for (AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
            if (label->m_PlayerId == id) {
                label->SetFollowText(AvatarUiController::kUnfollowText);
            }
        }
    }
    m_OnFollowPlayer.Invoke(id);
    if (m_View) {
        m_View->m_OnFollowPlayer.Invoke(id);
    }
}

void FollowModeController::Unfollow() {
    // The leader is cleared first, so listeners of m_OnUnfollow already find nobody followed. It
    // also runs when nobody was followed, and then simply sets the same state again.
    SetLeader(kNoLeader);
    RestorePointer();
    m_OnUnfollow.Invoke();
}

void FollowModeController::RestorePointer() {
    for (platform::pointerkit::KitGraphicRaycaster* raycaster :
         platform::pointerkit::KitGraphicRaycaster::Instances()) {
        raycaster->SetEnabled(true);
    }
    for (platform::pointerkit::KitPhysicsRaycaster* raycaster :
         platform::pointerkit::KitPhysicsRaycaster::Instances()) {
        // Puts back the mask kept in m_StandardLayerMask, not the one each raycaster had before; a
        // raycaster with a mask of its own would lose it here.
        raycaster->eventMask = m_StandardLayerMask;
    }
    for (AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
        if (label->m_Raycaster) {
            label->m_Raycaster->SetEnabled(true);
        }
        if (label->m_Collider) {
            label->m_Collider->SetEnabled(true);
        }
        label->SetFollowText(AvatarUiController::kFollowText);
    }
}

// --- going where the leader goes ---

void FollowModeController::VisitPlayer(const Player& player) {
    // The player is looked up again, so the location comes from the room's present properties and
    // not from the caller's copy.
    const Player* inRoom = PlayerInRoom(player.actorNumber);
    const Value* location = inRoom
                                ? PeerValues::Find(inRoom->customProperties,
                                                   MultiplayerPhotonOculusController::EnvironmentLocationKey)
                                : nullptr;
    if (!location) {
        return;
    }
    std::optional<int32_t> value = PeerValues::Int32Of(*location);
    // The number comes from another device and may name no position here, so it is checked before
    // it is used as one.
    if (!value || !platform::IsDefinedEnum(static_cast<UserPosition>(*value))) {
        PeerValues::LogIgnoredPlayerValue(MultiplayerPhotonOculusController::EnvironmentLocationKey,
                                          *location, "not a position");
        return;
    }
    auto target = static_cast<UserPosition>(*value);
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    UserPosition own = *Position::TesselPositionController::CurrentUserPosition;
    // The leader's VR video and 360 photo take the follower in through their own keys; a move
    // there would leave the follower inside without them.
    if (target == own || IsImmersive(target)) {
        return;
    }
    Log("Got new position from follow mode " + platform::EnumToString(target) +
        " and our current position is " + platform::EnumToString(own));
    // A user inside a video or photo must leave it first, so the target is handed to the call that
    // closes it. From MediaPlayer, for example, StopVideoPlayer(target) is called and
    // SetUserPosition is not.
    if (own == UserPosition::MediaPlayer) {
        Log("Should stop video player from follow mode controller");
        positions.StopVideoPlayer(target);
    } else if (own == UserPosition::SphericalPhoto) {
        Log("Should exit VR photo from follow mode controller");
        positions.Exit360Photo(target);
    } else {
        positions.SetUserPosition(target);
    }
}

void FollowModeController::OnPlayerPropertiesChanged(const Player& player, const Value& changes) {
    // The user's own changes come back through this callback too; they concern neither the labels
    // of others nor a leader to go after.
    if (player.actorNumber == RelayClient::Current().LocalActorNumber()) {
        return;
    }
    if (const Value* leaderValue = PeerValues::Find(changes, LEADER_ID_PROP)) {
        ShowFollowersOf(player, *leaderValue);
    }
    // The first part runs for every other player, but only the followed leader's changes may move
    // the user.
    if (IsFollower() && player.actorNumber == *LeaderId) {
        FollowLeaderInto(player, changes);
    }
}

// The labels and buttons of a player say whom that player follows.
void FollowModeController::ShowFollowersOf(const Player& player, const Value& leaderValue) {
    std::optional<int32_t> leaderId = PeerValues::Int32Of(leaderValue);
    if (!leaderId) {
        PeerValues::LogIgnoredPlayerValue(LEADER_ID_PROP, leaderValue, "not an actor number");
        return;
    }
    // Null stands for two cases: the player follows nobody, or follows someone who is not in the
    // room. If player 3 publishes leader 1, the label of 3 reads "Following You" on the device of
    // actor 1 and "Following" with the name of 1 on the others.
    const Player* leader = *leaderId == kNoLeader ? nullptr : PlayerInRoom(*leaderId);
    for (AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
        if (label->m_PlayerId != player.actorNumber) {
            continue;
        }
        // The label tells the two cases apart by the id: it is reset for kNoLeader and left as it
        // was for a leader who is not in the room.
        if (*leaderId == kNoLeader) {
            label->SetAsNotFollower();
        } else if (leader) {
            label->SetAsFollowerOfPlayer(*leader);
        }
    }
    if (ActivePlayerUIPanel* panel = ActivePlayerUIPanel::Instance()) {
        for (const auto& button : panel->allPlayerButtons) {
            if (button && button->entity()->ActiveSelf() && button->player &&
                button->player->actorNumber == player.actorNumber) {
                button->ShowFollowing(leader);
            }
        }
    }
}

void FollowModeController::FollowLeaderInto(const Player& leader, const Value& changes) {
    // The location goes first, so a move to an ordinary place is asked for before a video or photo
    // from the same change is opened.
    if (PeerValues::Find(changes, MultiplayerPhotonOculusController::EnvironmentLocationKey)) {
        VisitPlayer(leader);
    }
    if (const Value* video = PeerValues::Find(changes, VrVideoSyncController::CurrentVrVideoJsonKey)) {
        Log("Opening video from follow");
        std::optional<std::string> text = PeerValues::TextOf(video);
        std::optional<platform::json::Json> parsed =
            text ? PeerValues::ParseJson(*text, "the leader's video") : std::nullopt;
        // The text must parse to a JSON object, but it is passed on unparsed. Empty text opens
        // nothing and logs no failure, while a value that is not text, or JSON such as a list, is
        // logged as an error.
        if (text && !text->empty() && parsed && parsed->is_object()) {
            Seam<VrVideoSyncView>::Get().JoinUserInVideo(leader.actorNumber, *text);
        } else if (!text || !text->empty()) {
            Log("Failed to follow user to video", TesselLoggingView::LogLevel::Error);
        }
    }
    if (const Value* photo = PeerValues::Find(changes, MultiplayerPhotonOculusController::VrPhotoKey)) {
        Log("Opening photo from follow");
        std::optional<std::string> text = PeerValues::TextOf(photo);
        std::optional<platform::json::Json> parsed =
            text ? PeerValues::ParseJson(*text, "the leader's photo") : std::nullopt;
        // The same rules as for the video: an object is opened, empty text is passed over, and the
        // rest is logged.
        if (text && !text->empty() && parsed && parsed->is_object()) {
            Seam<PositionControllerView>::Get().Start360Photo(*text);
        } else if (!text || !text->empty()) {
            Log("Failed to follow user to photo", TesselLoggingView::LogLevel::Error);
        }
    }
}

void FollowModeController::OnPlayerLeftRoom(const Player& player) {
    if (IsFollower() && player.actorNumber == *LeaderId) {
        Unfollow();
    }
}

// --- asking to stop ---

void FollowModeController::Update() {
    // A click on the leader's own follow button is left to that button, which stops following
    // without a question. With leader 2, hovering button 2 asks nothing, while a click elsewhere
    // does. A visible notification also holds the question back, so the click that answers it does
    // not raise another.
    if (*UserInputController::ButtonOneClick && IsFollower() && *HoveredButtonPlayerId != *LeaderId &&
        !Seam<NotificationPanelView>::Get().IsVisible()) {
        Log("Going to show unfollow notification");
        ShowUnfollowNotification();
    }
}

void FollowModeController::ShowUnfollowNotification() {
    const Player* leader = PlayerInRoom(*LeaderId);
    // With the leader gone there is nobody to name in the question, so following ends without
    // asking.
    if (!leader) {
        Unfollow();
        return;
    }
    ShowControllersForQuestion(true);
    // The answer can come after this controller is destroyed, so the callbacks hold a Ref and test
    // it before use.
    platform::Ref<FollowModeController> self(this);
    NotificationData question;
    question.HeaderText = "Exit Follow Mode";
    question.MessageText = "You are currently following " +
                           platform::text::NeutraliseRichText(leader->nickName) + ", would you like to stop?";
    question.AcceptButtonText = "Yes";
    question.CancelButtonText = "No";
    question.AcceptCallback = [self] {
        if (self) {
            self->Unfollow();
            self->ShowControllersForQuestion(false);
        }
    };
    question.CancelCallback = [self] {
        if (self) {
            self->ShowControllersForQuestion(false);
        }
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(question));
}

// Inside a VR video the controllers and the reticle are hidden; the user needs them to answer.
void FollowModeController::ShowControllersForQuestion(bool shown) {
    PlatformController* platformController = PlatformController::Instance();
    // Outside a video nothing is switched. This is tested again at the answer, so if the video has
    // ended by then, the controllers and reticle are not hidden.
    if (!platformController || !Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo()) {
        return;
    }
    platformController->ToggleMotionControllers(shown);
    platformController->ToggleReticle(shown);
}

bool FollowModeController::IsHoveringUnfollowButton() const {
    for (const AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
        // The test is whether the leader's label is showing, which it does while the pointer is on
        // the avatar, not whether the pointer is on the button itself.
        if (label->m_PlayerId == *LeaderId && label->m_UiContainer && label->m_UiContainer->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

// --- the master client's orders ---

void FollowModeController::ForcePlayerToFollowMe(const Player& player) {
    RelayClient& relay = RelayClient::Current();
    // The receivers drop orders whose sender is not the master client, so sending one from here
    // would have no effect.
    if (!relay.IsMasterClient()) {
        return;
    }
    // The order of the numbers matters: first who must follow, then whom. The receiver reads them
    // by position.
    relay.RaiseEvent(static_cast<uint8_t>(EventCode::ForceFollow),
                     Value::array({player.actorNumber, relay.LocalActorNumber()}));
}

void FollowModeController::ForcePlayerToUnfollow(const Player& player) {
    RelayClient& relay = RelayClient::Current();
    if (!relay.IsMasterClient()) {
        return;
    }
    relay.RaiseEvent(static_cast<uint8_t>(EventCode::ForceUnfollow), Value::array({player.actorNumber}));
}

void FollowModeController::OnRelayEvent(const platform::relay::EventData& event) {
    bool follow = event.code == static_cast<uint8_t>(EventCode::ForceFollow);
    bool unfollow = event.code == static_cast<uint8_t>(EventCode::ForceUnfollow);
    if (!follow && !unfollow) {
        return;
    }
    const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
    std::optional<std::vector<int32_t>> order = OrderContent(event.content, follow ? 2 : 1);
    // The room is tested before its master is read. The sender is compared with the room's present
    // master, so an order from a client that is no longer master is refused.
    if (!room || room->masterClientActor != event.sender || !order) {
        Log("Ignoring follow order " + std::to_string(event.code) + " from " + std::to_string(event.sender) +
                ": not the master client's, or not its actor numbers",
            TesselLoggingView::LogLevel::Error);
        return;
    }
    // The order names its addressee, and everyone else ignores it. When master 1 sends [3, 1],
    // actor 3 sets leader 1 and actor 2 returns here.
    if ((*order)[0] != RelayClient::Current().LocalActorNumber()) {
        return;
    }
    if (follow) {
        SetLeader((*order)[1]);
    } else {
        Unfollow();
    }
}

}  // namespace tessel
