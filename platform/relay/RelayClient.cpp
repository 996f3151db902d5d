/*
 * Drives one device's session with the relay service: connection, lobby, room membership,
 * properties, events and networked objects. Requests check m_State, move it to a transitional
 * value and call RelayService; the answers come in through the Receive methods, which update the
 * local copy of the room before raising events. m_Views maps view ids to live objects and is the
 * meeting point of creation, remote calls, ownership and streams. A frame hook calls
 * SerializeViews, which sends the state of the objects this client controls. Event handlers may
 * call back into the client, so several methods check the state again after raising an event.
 */
#include "platform/relay/RelayClient.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayService.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"

namespace platform::relay {

namespace {

// A value nested too deeply to copy safely is not sent at all (see kMaxValueDepth).
bool FitsToSend(const Value& value, const std::string& what) {
    if (WithinDepthLimit(value)) {
        return true;
    }
    Log::Error(what + " nest deeper than " + std::to_string(kMaxValueDepth) + " levels; not sent");
    return false;
}

}  // namespace

RelayClient::RelayClient(Device& device, RelayService& service) : m_Device(device), m_Service(service) {
    // The hook captures a bare this, so the destructor has to remove it before the client is gone.
    m_FrameHook = m_Device.AddFrameHook(FramePhase::RelaySerialisation, [this] { SerializeViews(); });
}

RelayClient::~RelayClient() {
    m_Service.Drop(*this);
    m_Device.RemoveFrameHook(m_FrameHook);
}

void RelayClient::SetState(ClientState state) {
    if (m_State == state) {
        return;
    }
    // Stored before the event, so that handlers read the new state. A handler may itself change
    // the state, so callers cannot assume afterwards that it is still the one they set.
    m_State = state;
    OnStateChanged.Invoke(m_State);
}

bool RelayClient::IsConnectedAndReady() const {
    // The transitional states, such as JoiningRoom and LeavingRoom, do not count as ready.
    return m_State == ClientState::ConnectedToMaster || m_State == ClientState::InLobby ||
           m_State == ClientState::InRoom;
}

bool RelayClient::IsMasterClient() const {
    return InRoom() && m_Room.masterClientActor == m_LocalPlayer.actorNumber;
}

// --- connection ---

bool RelayClient::Connect(const RelaySettings& settings, const std::string& appVersion) {
    if (IsConnected()) {
        Log::Warning("Relay client is connected already");
        return false;
    }
    m_Settings = settings;
    m_AppVersion = appVersion;
    SetState(ClientState::Connecting);
    if (settings.appId.empty()) {
        Log::Error("Relay connection needs an application id");
        std::weak_ptr<RelayClient> weak = weak_from_this();
        // The failure is reported from the main queue and not from inside Connect, so the caller
        // gets its false result first and the events later. The weak pointer covers a client
        // destroyed meanwhile, and the state check covers one that has moved on, for instance by
        // Disconnect.
        m_Device.MainQueue().Post([weak] {
            if (auto c = weak.lock(); c && c->m_State == ClientState::Connecting) {
                c->SetState(ClientState::Disconnected);
                c->OnConnectionFailed.Invoke(DisconnectCause::InvalidSettings);
                c->OnDisconnected.Invoke(DisconnectCause::InvalidSettings);
            }
        });
        return false;
    }
    return m_Service.Connect(*this);
}

void RelayClient::ReceiveConnected(bool joinLobby) {
    SetState(ClientState::ConnectedToMaster);
    OnConnected.Invoke();
    OnConnectedToMaster.Invoke();
    // A handler of the events above may already have joined a room or disconnected; the lobby is
    // joined only if nothing changed.
    if (joinLobby && m_State == ClientState::ConnectedToMaster) {
        JoinLobby();
    }
}

void RelayClient::ReceiveConnectionFailed(DisconnectCause cause) {
    // The session is removed and the connection number cleared before any event, so handlers find
    // a client that is fully disconnected.
    m_Service.m_Sessions.erase(this);
    m_Connection = 0;
    SetState(ClientState::Disconnected);
    OnConnectionFailed.Invoke(cause);
    OnDisconnected.Invoke(cause);
}

void RelayClient::ReceiveConnectionLost() {
    // The service has already taken this client out of its room and forgotten the session. A client
    // that was in a room (or on its way out of one) hears that it left it, as after its own
    // Disconnect, so that everything kept for the room (avatars, panels) goes before the reconnect.
    // The service has already ended the membership, so the state tells.
    bool wasInRoom = m_State == ClientState::InRoom || m_State == ClientState::LeavingRoom;
    DestroyNetworkedCopies();
    ForgetRoom();
    m_Connection = 0;
    m_Membership = 0;
    m_RoomList.clear();
    SetState(ClientState::Disconnected);
    if (wasInRoom) {
        OnLeftRoom.Invoke();
    }
    OnDisconnected.Invoke(DisconnectCause::ConnectionLost);
}

void RelayClient::Disconnect() {
    if (!IsConnected()) {
        return;
    }
    // Read before the room is forgotten, because the posted callback below needs it to decide
    // whether OnLeftRoom is due.
    bool wasInRoom = InMembership();
    if (wasInRoom) {
        DestroyNetworkedCopies();
        ForgetRoom();
    }
    SetState(ClientState::Disconnecting);
    m_Service.Disconnect(*this);
    m_Connection = 0;
    m_Membership = 0;
    m_RoomList.clear();
    SetState(ClientState::Disconnected);
    std::weak_ptr<RelayClient> weak = weak_from_this();
    // State changes are announced during Disconnect itself, but OnLeftRoom and OnDisconnected come
    // later from the main queue, in that order. The weak pointer lets the client be destroyed
    // before the callback runs.
    m_Device.MainQueue().Post([weak, wasInRoom] {
        auto c = weak.lock();
        if (!c) {
            return;
        }
        if (wasInRoom) {
            c->OnLeftRoom.Invoke();
        }
        c->OnDisconnected.Invoke(DisconnectCause::ClientDisconnect);
    });
}

// Returns true when the lobby is already joined or being joined, without asking the service again.
// Otherwise true means only that the request was made; ReceiveLobbyJoined completes it.
bool RelayClient::JoinLobby() {
    if (m_State == ClientState::InLobby || m_State == ClientState::JoiningLobby) {
        return true;
    }
    if (m_State != ClientState::ConnectedToMaster) {
        Log::Warning(std::string("Relay client cannot join the lobby while ") + ToString(m_State));
        return false;
    }
    SetState(ClientState::JoiningLobby);
    m_Service.JoinLobby(*this);
    return true;
}

void RelayClient::ReceiveLobbyJoined(std::vector<RoomInfo> rooms) {
    if (m_State != ClientState::JoiningLobby) {
        return;  // the client went on to a room meanwhile
    }
    SetState(ClientState::InLobby);
    m_RoomList = std::move(rooms);
    OnJoinedLobby.Invoke();
    OnRoomListUpdate.Invoke(m_RoomList);
}

void RelayClient::ReceiveRoomList(std::vector<RoomInfo> rooms) {
    // A list that arrives after the client has left the lobby is ignored, and m_RoomList keeps its
    // last contents.
    if (m_State != ClientState::InLobby) {
        return;
    }
    m_RoomList = std::move(rooms);
    OnRoomListUpdate.Invoke(m_RoomList);
}

void RelayClient::SetNickName(const std::string& name) {
    // The name is kept outside rooms too: ReceiveJoined copies m_LocalPlayer into the player list
    // of the room. While in a room both copies have to be changed.
    m_LocalPlayer.nickName = name;
    if (InRoom()) {
        m_Room.players[m_LocalPlayer.actorNumber].nickName = name;
    }
}

// --- rooms ---

bool RelayClient::CheckCanJoin(const std::string& what) const {
    // JoiningLobby is accepted as well, so a room can be requested before the lobby answers.
    // ReceiveLobbyJoined then finds another state and ignores the late answer.
    bool ready = m_State == ClientState::ConnectedToMaster || m_State == ClientState::JoiningLobby ||
                 m_State == ClientState::InLobby;
    if (!ready) {
        Log::Error("Relay client cannot " + what + " while " + ToString(m_State));
    }
    return ready;
}

// Shared by the three public room requests, which differ in the two flags: create and join both
// set means join if the room exists, otherwise create it. True means that the request went out;
// the result arrives through ReceiveJoined or ReceiveJoinFailed.
bool RelayClient::RequestJoin(const std::string& name, const RoomOptions& options, bool create, bool join) {
    if (!CheckCanJoin("join room " + name)) {
        return false;
    }
    // Set before the service is called, because ReceiveJoinFailed ignores an answer in any state
    // other than JoiningRoom.
    SetState(ClientState::JoiningRoom);
    m_Service.Join(*this, name, options, create, join);
    return true;
}

bool RelayClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return RequestJoin(name, options, true, true);
}

bool RelayClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    return RequestJoin(name, options, true, false);
}

bool RelayClient::JoinRoom(const std::string& name) {
    return RequestJoin(name, RoomOptions{}, false, true);
}

void RelayClient::ReceiveJoined(Room room, int localActor, bool created) {
    m_Room = std::move(room);
    m_LocalPlayer.actorNumber = localActor;
    Player& self = m_Room.players[localActor];
    self = m_LocalPlayer;  // writes made while joining are already in the local copy
    self.isLocal = true;
    // Master flags are derived from masterClientActor for every player, which also corrects the
    // entry just overwritten with the local copy. The result is then copied back to m_LocalPlayer
    // so that the two agree.
    for (auto& [actor, player] : m_Room.players) {
        player.isMasterClient = actor == m_Room.masterClientActor;
    }
    m_LocalPlayer.isMasterClient = self.isMasterClient;
    // The room and the local player are complete by now, since handlers of the state change may
    // already read them.
    SetState(ClientState::InRoom);
    if (created) {
        OnCreatedRoom.Invoke();
    }
    OnJoinedRoom.Invoke();
}

void RelayClient::ReceiveJoinFailed(int code, const std::string& message) {
    if (m_State != ClientState::JoiningRoom) {
        return;
    }
    m_Membership = 0;
    // A client that asked from the lobby does not return there; it has to call JoinLobby again.
    SetState(ClientState::ConnectedToMaster);
    OnJoinRoomFailed.Invoke(code, message);
}

bool RelayClient::LeaveRoom(bool /*becomeInactive*/) {
    if (!InMembership()) {
        Log::Warning("Relay client is not in a room");
        return false;
    }
    // Objects and room data go at once, while OnLeftRoom waits for ReceiveLeft. Handlers of the
    // LeavingRoom change therefore already see an empty room.
    DestroyNetworkedCopies();
    ForgetRoom();
    SetState(ClientState::LeavingRoom);
    m_Service.Leave(*this);
    return true;
}

void RelayClient::ReceiveLeft() {
    if (m_State != ClientState::LeavingRoom) {
        return;
    }
    SetState(ClientState::ConnectedToMaster);
    OnLeftRoom.Invoke();
    // A handler of OnLeftRoom may have requested another room, in which case joining the lobby
    // would interfere.
    if (m_Settings.autoJoinLobby && m_State == ClientState::ConnectedToMaster) {
        JoinLobby();
    }
}

// Clears what belongs to one room, including the records of dropped views and given warnings, so
// the next room starts afresh. The nickname and custom properties of the local player are kept for
// it.
void RelayClient::ForgetRoom() {
    m_Room = Room{};
    m_DroppedViews.clear();
    m_WarnedFloods.clear();
    m_LocalPlayer.actorNumber = -1;
    m_LocalPlayer.isMasterClient = false;
}

void RelayClient::DestroyNetworkedCopies() {
    // The map is emptied before anything is destroyed, so code that runs during destruction finds
    // no views and cannot disturb this loop. Objects that were merely given an id by SetViewId
    // lose their registration but stay alive.
    auto views = std::move(m_Views);
    m_Views.clear();
    for (auto& [viewId, ref] : views) {
        NetworkView* view = ref.Get();
        if (view && view->IsNetworkCreated()) {
            m_Device.Destroy(view->entity());
        }
    }
}

void RelayClient::ReceivePlayerEntered(Player player) {
    // Both flags depend on the receiving client's view of the room, so they are set here whatever
    // the incoming record holds.
    player.isLocal = false;
    player.isMasterClient = player.actorNumber == m_Room.masterClientActor;
    int actor = player.actorNumber;
    m_Room.players[actor] = std::move(player);
    OnPlayerEnteredRoom.Invoke(m_Room.players[actor]);
}

void RelayClient::ReceivePlayerLeft(int actorNumber, int newMaster) {
    auto found = m_Room.players.find(actorNumber);
    if (found == m_Room.players.end()) {
        return;
    }
    // Copied because the erase below destroys the entry, while OnPlayerLeftRoom still has to hand
    // the player out.
    Player gone = found->second;
    m_Room.players.erase(found);
    bool switched = m_Room.masterClientActor != newMaster;
    m_Room.masterClientActor = newMaster;
    for (auto& [actor, player] : m_Room.players) {
        player.isMasterClient = actor == newMaster;
    }
    // All master flags are updated before the first event, so a handler of OnPlayerLeftRoom
    // already sees the new master.
    m_LocalPlayer.isMasterClient = newMaster == m_LocalPlayer.actorNumber;
    OnPlayerLeftRoom.Invoke(gone);
    // The event needs a player to report; if the new master is not in the list, it is left out.
    if (switched && m_Room.players.count(newMaster)) {
        OnMasterClientSwitched.Invoke(m_Room.players[newMaster]);
    }
}

bool RelayClient::SetMasterClient(int actorNumber) {
    if (!IsMasterClient()) {
        Log::Error("Only the master client hands the master role on");
        return false;
    }
    if (actorNumber == m_LocalPlayer.actorNumber) {
        return true;
    }
    if (!m_Room.players.count(actorNumber) || !m_Service.SetMasterClient(*this, actorNumber)) {
        Log::Error("No player " + std::to_string(actorNumber) + " in the room to become master client");
        return false;
    }
    // Applied here directly once the service agrees. If the same change is also announced to this
    // client, ReceiveMasterClient sees no difference and raises no second event.
    ReceiveMasterClient(actorNumber);
    return true;
}

void RelayClient::ReceiveMasterClient(int actorNumber) {
    if (m_Room.masterClientActor == actorNumber || !m_Room.players.count(actorNumber)) {
        return;
    }
    m_Room.masterClientActor = actorNumber;
    for (auto& [actor, player] : m_Room.players) {
        player.isMasterClient = actor == actorNumber;
    }
    m_LocalPlayer.isMasterClient = actorNumber == m_LocalPlayer.actorNumber;
    OnMasterClientSwitched.Invoke(m_Room.players[actorNumber]);
}

// --- properties ---

bool RelayClient::SetRoomProperties(const Value& changes) {
    if (!InRoom()) {
        Log::Warning("Room properties can only be set in a room");
        return false;
    }
    if (!changes.is_object()) {
        Log::Error("Room properties must be a table of keys");
        return false;
    }
    if (!FitsToSend(changes, "Room properties")) {
        return false;
    }
    // The local copy changes and the event fires within this call, without waiting for an answer
    // from the service.
    ApplyPropertyChange(m_Room.customProperties, changes);
    m_Service.SetRoomProperties(*this, changes);
    OnRoomPropertiesChanged.Invoke(changes);
    return true;
}

bool RelayClient::SetLocalPlayerProperties(const Value& changes) {
    if (!changes.is_object()) {
        Log::Error("Player properties must be a table of keys");
        return false;
    }
    if (!FitsToSend(changes, "Player properties")) {
        return false;
    }
    // The local player's properties can be set outside a room too; ReceiveJoined later brings them
    // into the player list.
    ApplyPropertyChange(m_LocalPlayer.customProperties, changes);
    // The service returns an order number for the change, and the same kind of number comes with
    // remote changes in ReceivePlayerProperties. Without a membership nothing is sent and 0 stands
    // in.
    const uint64_t order = InMembership() ? m_Service.SetPlayerProperties(*this, changes) : 0;
    if (InRoom()) {
        Player& self = m_Room.players[m_LocalPlayer.actorNumber];
        ApplyPlayerPropertyChange(self, changes, order);
        OnPlayerPropertiesChanged.Invoke(self, changes);
    }
    return true;
}

void RelayClient::ReceiveRoomProperties(const Value& changes) {
    ApplyPropertyChange(m_Room.customProperties, changes);
    OnRoomPropertiesChanged.Invoke(changes);
}

void RelayClient::ReceivePlayerProperties(int actorNumber, const Value& changes, uint64_t order) {
    auto found = m_Room.players.find(actorNumber);
    // Changes for a player who is not in the list, such as one who has just left, are dropped
    // without an event.
    if (found == m_Room.players.end()) {
        return;
    }
    ApplyPlayerPropertyChange(found->second, changes, order);
    OnPlayerPropertiesChanged.Invoke(found->second, changes);
}

// --- events ---

bool RelayClient::RaiseEvent(uint8_t code, const Value& content, const RaiseEventOptions& options,
                             bool /*reliable*/) {
    if (!InRoom()) {
        Log::Warning("Relay events can only be raised in a room");
        return false;
    }
    if (!FitsToSend(content, "Contents of event " + std::to_string(code))) {
        return false;
    }
    EventData event;
    event.code = code;
    event.content = content;
    m_Service.RaiseEvent(*this, event, options);
    return true;
}

void RelayClient::RemoveCachedEvents(int code) {
    if (InRoom()) {
        m_Service.RemoveCachedEvents(*this, code);
    }
}

void RelayClient::ReceiveEvent(const EventData& event) {
    OnEvent.Invoke(event);
}

// --- networked objects ---

Entity* RelayClient::Instantiate(const std::string& templateName, const glm::vec3& position,
                                 const glm::quat& rotation, uint8_t group, const Value& data) {
    if (!InRoom()) {
        Log::Error("Networked object " + templateName + " can only be created in a room");
        return nullptr;
    }
    if (!TemplateRegistry::Has(templateName)) {
        Log::Error("No template named " + templateName);
        return nullptr;
    }
    if (!FitsToSend(data, "Creation data of " + templateName)) {
        return nullptr;
    }
    RelayService::ObjectRecord record{0, templateName, position, rotation, group, data};
    // The service is asked first because it hands out the view id. On 0 nothing is spawned here,
    // so no copy exists without an id.
    int viewId = m_Service.CreateObject(*this, record, false);
    if (viewId == 0) {
        return nullptr;
    }
    int actor = LocalActorNumber();
    return SpawnLocal(templateName, position, rotation, group, data, viewId, actor, actor);
}

Entity* RelayClient::InstantiateSceneObject(const std::string& templateName, const glm::vec3& position,
                                            const glm::quat& rotation, uint8_t group, const Value& data) {
    if (!IsMasterClient()) {
        Log::Error("Only the master client creates room objects (" + templateName + ")");
        return nullptr;
    }
    if (!TemplateRegistry::Has(templateName)) {
        Log::Error("No template named " + templateName);
        return nullptr;
    }
    if (!FitsToSend(data, "Creation data of " + templateName)) {
        return nullptr;
    }
    RelayService::ObjectRecord record{0, templateName, position, rotation, group, data};
    int viewId = m_Service.CreateObject(*this, record, true);
    if (viewId == 0) {
        return nullptr;
    }
    // Owner and creator 0 make it an object of the room: IsMine then follows whoever is master
    // client, instead of the actor that created it.
    return SpawnLocal(templateName, position, rotation, group, data, viewId, 0, 0);
}

Entity* RelayClient::SpawnLocal(const std::string& templateName, const glm::vec3& position,
                                const glm::quat& rotation, uint8_t group, const Value& data, int viewId,
                                int owner, int creator) {
    DeviceScope scope(&m_Device);
    // Keep the copy asleep until its view carries the id, owner and data that Awake may read.
    m_Device.SuspendWake();
    Entity* root = platform::Instantiate(templateName, position, rotation);
    if (root) {
        NetworkView* view = root->GetComponent<NetworkView>();
        if (!view) {
            // A template without a network view gets one here, so every object spawned this way
            // can be registered.
            view = root->AddComponent<NetworkView>();
        }
        view->SetNetworkCreated(templateName, data, group, creator);
        // Written directly and not through SetViewId, which would overwrite the creator with the
        // owner. The two can differ for an object that was handed over before this client received
        // it.
        view->m_ViewId = viewId;
        view->m_Owner = owner;
        RegisterView(*view);
    }
    // Reached also when no object was made, so that the suspension above is always ended.
    m_Device.ResumeWake();
    return root;
}

// Limits how many live copies of one template a single creator may have here. With a limit of 3,
// the third creation finds 2 live and is admitted, while the fourth finds 3 and is dropped. Copies
// that are gone do not count, so destroying one makes room again.
bool RelayClient::AdmitsCreation(const std::string& templateName, int viewId, int creator) {
    const int limit = TemplateRegistry::LivePerCreator(templateName);
    int live = 0;
    for (const auto& [id, view] : m_Views) {
        if (view && view->CreatorActor() == creator && view->TemplateName() == templateName) {
            ++live;
        }
    }
    if (live < limit) {
        return true;
    }
    // Remembered so that ReceiveCall can ignore later calls to this id without logging a warning
    // for each.
    m_DroppedViews.insert(viewId);
    // insert reports true only for a new pair, so the warning appears once per creator and
    // template until ForgetRoom clears the set.
    if (m_WarnedFloods.insert({creator, templateName}).second) {
        Log::Warning("[Relay] Dropped networked " + templateName + " objects from player " +
                     std::to_string(creator) + ": more than " + std::to_string(limit) + " live at once");
    }
    return false;
}

void RelayClient::ReceiveCreation(const std::string& templateName, const glm::vec3& position,
                                  const glm::quat& rotation, uint8_t group, const Value& data, int viewId,
                                  int owner, int creator) {
    // A creation for an id that already has a live view is ignored, so a repeated notice does not
    // make a second copy.
    if (FindView(viewId) || !AdmitsCreation(templateName, viewId, creator)) {
        return;
    }
    if (!SpawnLocal(templateName, position, rotation, group, data, viewId, owner, creator)) {
        Log::Error("Networked object " + templateName + " could not be created here");
    }
}

bool RelayClient::Destroy(Entity* entity) {
    NetworkView* view = entity ? entity->GetComponent<NetworkView>() : nullptr;
    if (!view) {
        Log::Error("Networked destroy of an object without a network view");
        return false;
    }
    return Destroy(view);
}

bool RelayClient::Destroy(NetworkView* view) {
    if (!view || view->ViewId() == 0) {
        Log::Error("Networked destroy of an object without a view id");
        return false;
    }
    // In a room the service has to agree first, and its refusal leaves the object untouched.
    // Outside a room the object is simply destroyed locally.
    if (InRoom() && !m_Service.DestroyObject(*this, view->ViewId())) {
        return false;
    }
    // Unregistered before the entity is destroyed, so messages for this id no longer find the
    // view.
    m_Views.erase(view->ViewId());
    m_Device.Destroy(view->entity());
    return true;
}

void RelayClient::ReceiveDestroy(int viewId) {
    auto found = m_Views.find(viewId);
    if (found == m_Views.end()) {
        return;
    }
    NetworkView* view = found->second.Get();
    // Erased even when the reference is already empty, which happens if the object was destroyed
    // locally by other means.
    m_Views.erase(found);
    if (view) {
        m_Device.Destroy(view->entity());
    }
}

int RelayClient::AllocateViewId() {
    if (!InRoom()) {
        Log::Error("View ids are given out in a room only");
        return 0;
    }
    return m_Service.AllocateViewId(*this, false);
}

NetworkView* RelayClient::FindView(int viewId) const {
    auto found = m_Views.find(viewId);
    // Null covers two cases: an id that was never registered, and an entry whose view has since
    // been destroyed.
    return found == m_Views.end() ? nullptr : found->second.Get();
}

void RelayClient::RegisterView(NetworkView& view) {
    view.m_Client = this;
    // A view with id 0 is bound to this client but not entered in the map, where all such views
    // would share one key.
    if (view.m_ViewId != 0) {
        m_Views[view.m_ViewId] = Ref<NetworkView>(&view);
    }
}

// --- remote calls and ownership ---

bool RelayClient::SendCall(NetworkView& view, const std::string& name, CallTarget target, const Value& list) {
    // The name has to be registered on this client's view even when the call is meant to run only
    // elsewhere.
    if (!view.HasCall(name)) {
        Log::Error("Remote call " + name + " is not registered on " + view.Name());
        return false;
    }
    if (!FitsToSend(list, "Arguments of remote call " + name)) {
        return false;
    }
    bool networked = InRoom() && view.ViewId() != 0;
    // A call for the master client also runs here when it cannot be networked, that is, outside a
    // room or for a view with id 0. In a room, a client that is not the master only sends it.
    bool runsHere = target == CallTarget::All || target == CallTarget::AllBuffered ||
                    (target == CallTarget::MasterClient && (!networked || IsMasterClient()));
    if (networked) {
        // Sent before it runs here, so that whatever the call itself sends follows it.
        m_Service.Call(*this, view.ViewId(), name, list, target);
    }
    if (runsHere) {
        CallInfo info{LocalActorNumber(), m_Device.GetClock().frameCount};
        // False can mean that the handler failed here although the call has already gone out to
        // the others.
        return view.Dispatch(name, list, info);
    }
    return true;
}

void RelayClient::ReceiveCall(int viewId, const std::string& name, const Value& list, int sender) {
    NetworkView* view = FindView(viewId);
    if (!view) {
        if (!m_DroppedViews.count(viewId)) {
            Log::Warning("Remote call " + name + " for unknown view " + std::to_string(viewId) + " dropped");
        }
        return;
    }
    view->Dispatch(name, list, CallInfo{sender, m_Device.GetClock().frameCount});
}

bool RelayClient::SendOwnership(NetworkView& view, int actorNumber) {
    // Outside a room, or for a view without an id, there is nobody to ask and the owner is changed
    // locally without a check.
    if (InRoom() && view.ViewId() != 0) {
        if (!view.IsMine()) {
            Log::Error("Only the owner or the master client hands over " + view.Name());
            return false;
        }
        if (!m_Service.TransferOwnership(*this, view.ViewId(), actorNumber)) {
            return false;
        }
    }
    // Runs only after the service has accepted the transfer, so OnOwnershipChanged is not raised
    // for a refused one.
    view.SetOwnerFromService(actorNumber);
    return true;
}

void RelayClient::ReceiveOwnership(int viewId, int owner) {
    if (NetworkView* view = FindView(viewId)) {
        view->SetOwnerFromService(owner);
    }
}

// --- serialisation ---

void RelayClient::SetSerializationRate(int perSecond) {
    // At least 1, because SerializeViews divides by this rate.
    m_SerializationRate = perSecond < 1 ? 1 : perSecond;
}

void RelayClient::SerializeViews() {
    // With fewer than two players nobody would receive the streams. The timer is cleared so that a
    // full interval passes after a second player arrives.
    if (!InRoom() || m_Room.PlayerCount() < 2) {
        m_SinceSerialization = 0;
        return;
    }
    m_SinceSerialization += m_Device.GetClock().unscaledDeltaTime;
    double interval = 1.0 / m_SerializationRate;
    // The small tolerance stops rounding in the summed frame times from delaying a send by a whole
    // frame.
    if (m_SinceSerialization + 1e-9 < interval) {
        return;
    }
    // Carries the remainder over to keep the average rate. At 10 per second and 72 frames per
    // second, the eighth frame reaches 0.111 s and leaves 0.011 s, so the next send comes after
    // seven frames. After a long frame, say 0.25 s, the timer restarts at 0 instead of sending
    // again on the following frames to catch up.
    m_SinceSerialization = m_SinceSerialization >= 2 * interval ? 0 : m_SinceSerialization - interval;
    // Observers may create or destroy networked objects, which changes m_Views; the copied list
    // stays valid. Its references are resolved one by one below, so a view destroyed during the
    // pass is skipped.
    std::vector<Ref<NetworkView>> views;
    for (const auto& [viewId, ref] : m_Views) {
        views.push_back(ref);
    }
    for (const auto& ref : views) {
        NetworkView* view = ref.Get();
        if (!view || !view->IsMine() || view->entity()->IsDestroyPending()) {
            continue;
        }
        auto observers = view->Observers();
        if (observers.empty()) {
            continue;
        }
        RelayStream stream = RelayStream::ForWriting();
        for (StreamObserver* observer : observers) {
            observer->OnSerializeView(stream, *view);
        }
        // Observers that wrote nothing cause no message.
        if (stream.Count() > 0) {
            m_Service.Serialize(*this, view->ViewId(), stream.TakeItems());
        }
    }
}

void RelayClient::ReceiveSerialization(int viewId, std::vector<StreamItem> items, int sender) {
    NetworkView* view = FindView(viewId);
    if (!view) {
        return;
    }
    // Only the controlling client may set an object's state. With owner 3, a stream from actor 2
    // is dropped; with owner 0, the sender has to be the current master client.
    bool fromController =
        view->OwnerActor() == sender || (view->OwnerActor() == 0 && sender == m_Room.masterClientActor);
    if (!fromController) {
        Log::Debug("Stream for view " + std::to_string(viewId) + " from a non-owner dropped");
        return;
    }
    RelayStream stream = RelayStream::ForReading(std::move(items));
    // All observers read from the one stream in component order, so each must read as many items
    // as its counterpart wrote, or the next one starts at the wrong item.
    for (StreamObserver* observer : view->Observers()) {
        observer->OnSerializeView(stream, *view);
    }
}

RelayClient& RelayClient::Of(Device& device) {
    static PerDeviceObject<RelayClient> clients;
    // Each device gets its own client, kept with that device's statics. It is made as a shared
    // object because the posted callbacks rely on weak_from_this().
    return clients.In(device.Statics(),
                      [&device] { return std::make_shared<RelayClient>(device, RelayService::Shared()); });
}

RelayClient& RelayClient::Current() {
    // Needs a current device, because the pointer is dereferenced without a check; NetworkView
    // opens a DeviceScope before calling this.
    return Of(*Device::Current());
}

}  // namespace platform::relay
