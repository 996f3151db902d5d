/*
 * Switches the experience between single player, multiplayer and no mode, and passes the app's
 * requests on to the single-player host. SwitchMode is the centre: it tears the old mode down,
 * builds the new one and sets the localization phase to Unknown. From there StartLocalizing, the
 * cloud's events and the per-frame Update move the phase towards Ready, when the player is
 * announced as ready. The launchpad holds one queued object type, and a count per type follows
 * what is in the world. Requests that need a local player do nothing, or return a default, when
 * LocalPlayer gives null.
 */
#include "pet/entry/PlayerFacade.h"

#include <algorithm>

#include "app/seams/AppSeams.h"
#include "navmesh/ar/MeshAreaMonitor.h"
#include "pet/entry/ExperienceStats.h"
#include "pet/entry/MurmelhopTags.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/SPQuibblyPlayer.h"
#include "pet/objects/RabbitHoleController.h"
#include "pet/objects/ThrowableObject.h"
#include "pet/phone/AlertDialog.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/tools/LiteNetLibAutoNetworkManager.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/ar/ScannedMesh.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toolkit/data/DebugText.h"
#include "toolkit/util/InterfaceQueries.h"

namespace tessel {
namespace {

using ArFacade = Brightwarp::ARCloudFacade;

constexpr const char* kUploadTroubleMessage =
    "We\u2019re having trouble setting up Multiplayer. You can keep waiting or switch to Single Player mode.";

}  // namespace

// --- lifecycle ---

void PlayerFacade::Awake() {
    Seam<Brightwarp::Navigation::NavMeshPlayerView>::Set(m_NavMeshViewInstall, *this);
    JumpManager::OnNavPathModified->Add(this, &PlayerFacade::ForwardNavPathModified);
    platform::Tweens::SetCapacity(kTweenCapacity);
    platform::Log::Warning(">>> PlayerFacade awake: starting single player");
    // SwitchMode is called directly, so the mode is built whatever the current value says, and
    // OnPlayModeChanged is not raised.
    SwitchMode(PlayMode::SINGLE_PLAYER);
}

void PlayerFacade::Start() {
    if (FollowMeReticle* followMe = FollowMe.Get()) {
        followMe->entity()->SetActive(false);
    }
    ArFacade::OnLocalizationEvent->Add(this, &PlayerFacade::HandleLocalizationEvent);
    ThrowableObject::OnThrowableAdded->Add(this, &PlayerFacade::HandleThrowableSpawned);
    ThrowableObject::OnThrowableRemoved->Add(this, &PlayerFacade::HandleThrowableRemoved);
    if (platform::Entity* spawn = platform::FindWithTag(MurmelhopTags::THROWABLE_SPAWN)) {
        throwableSpawnPosition = spawn;
    }
}

void PlayerFacade::ForwardNavPathModified(glm::vec3 startPos, glm::vec3 endPos) {
    Brightwarp::Navigation::NavMeshPlayerView::OnNavPathModified->Invoke(startPos, endPos);
}

void PlayerFacade::OnDestroy() {
    // The listeners go first, so events raised while the mode is torn down no longer call into
    // this object.
    JumpManager::OnNavPathModified->Remove(this, &PlayerFacade::ForwardNavPathModified);
    ArFacade::OnLocalizationEvent->Remove(this, &PlayerFacade::HandleLocalizationEvent);
    ThrowableObject::OnThrowableAdded->Remove(this, &PlayerFacade::HandleThrowableSpawned);
    ThrowableObject::OnThrowableRemoved->Remove(this, &PlayerFacade::HandleThrowableRemoved);
    LiteNetLibAutoNetworkManager::OnLostConnectionToHost->Remove(this,
                                                                 &PlayerFacade::HandleLostConnectionToHost);
    TeardownPlayerMode();
}

// --- play modes ---

IPlayerController* PlayerFacade::LocalPlayer() const {
    // Gives a player only in single player, and only while the host is not marked for destruction,
    // so callers must check for null. SetupPlayerMode runs while the mode is still UNKNOWN, so a
    // host that asks during its own creation gets null too.
    if (currentPlayMode != PlayMode::SINGLE_PLAYER) {
        return nullptr;
    }
    platform::Component* host = SinglePlayerInstance.Get();
    if (!host || host->entity()->IsDestroyPending()) {
        return nullptr;
    }
    return dynamic_cast<IPlayerController*>(host);
}

void PlayerFacade::SwitchMode(PlayMode mode) {
    // The order matters. Teardown reads currentPlayMode to learn what to take down and then resets
    // it to UNKNOWN, so the new mode is recorded last. The Unknown phase keeps Update idle until a
    // phase is set again.
    SetCurrentLocalizationPhase(LocalizationPhase::Unknown);
    TeardownPlayerMode();
    SetupPlayerMode(mode);
    currentPlayMode = mode;
}

void PlayerFacade::SetPlayMode(PlayMode mode) {
    // Asking for the current mode changes nothing and raises no event. SetSinglePlayerMode goes
    // round this check, so it rebuilds single player with new objects even when that mode is
    // already on.
    if (mode == currentPlayMode) {
        return;
    }
    SwitchMode(mode);
    OnPlayModeChanged->Invoke(mode);
}

void PlayerFacade::SetSinglePlayerMode() {
    SwitchMode(PlayMode::SINGLE_PLAYER);
}

void PlayerFacade::SetUnknownMode() {
    SetPlayMode(PlayMode::UNKNOWN);
}

void PlayerFacade::SetMultiplayerMode() {
    if (!IsEditor()) {
        if (AlertDialog* alert = PromptsDialog.Get()) {
            alert->ShowAlert(kInitializingHeader, kInitializingText);
        }
    }
    SetPlayMode(PlayMode::MULTI_PLAYER);
}

void PlayerFacade::TeardownPlayerMode() {
    if (currentPlayMode == PlayMode::MULTI_PLAYER) {
        ClearLaunchpad();
        DestroyOwnedObjects();
        if (LiteNetLibAutoNetworkManager* manager = NetworkManagerInstance.Get()) {
            if (manager->isHost) {
                manager->StopHost();
            } else {
                manager->StopClient();
            }
            platform::Destroy(manager->gameObject());
        }
        NetworkManagerInstance = platform::Ref<LiteNetLibAutoNetworkManager>();
    } else if (currentPlayMode == PlayMode::SINGLE_PLAYER) {
        ClearLaunchpad();
        // This must come before the host is destroyed: DestroyOwnedObjects works through
        // LocalPlayer, which gives null once the host is marked for destruction.
        DestroyOwnedObjects();
        // The entity is tracked apart from its controller, so one without a controller is
        // destroyed as well.
        if (platform::Entity* host = singlePlayerObject.Get()) {
            platform::Destroy(host);
        }
        singlePlayerObject = platform::Ref<platform::Entity>();
        SinglePlayerInstance = platform::Ref<platform::Component>();
    }
    currentPlayMode = PlayMode::UNKNOWN;
}

void PlayerFacade::SetupPlayerMode(PlayMode mode) {
    if (mode == PlayMode::MULTI_PLAYER) {
        platform::Entity* object = platform::Instantiate(NetworkManagerPrefab);
        NetworkManagerInstance = object ? object->GetComponent<LiteNetLibAutoNetworkManager>() : nullptr;
    } else if (mode == PlayMode::SINGLE_PLAYER) {
        platform::Log::Warning(">>> Setting up single player");
        platform::Entity* object = platform::Instantiate(SinglePlayerPrefab);
        singlePlayerObject = object;
        auto* host = Kettleforge::GetInterface<IPlayerController>(object);
        SinglePlayerInstance = platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(host));
        if (object && !host) {
            platform::Log::Error("The single-player template " + SinglePlayerPrefab +
                                 " carries no player controller");
        }
    }
    // Readiness starts over with each setup, so OnPlayerReady can be raised again after a switch.
    playerIsReady = false;
}

void PlayerFacade::HandleLostConnectionToHost() {
    // The lost session is taken down before the dialog is looked up, so the mode is reset even
    // when there is no dialog to show.
    SwitchMode(PlayMode::UNKNOWN);
    AlertDialog* alert = PromptsDialog.Get();
    if (!alert) {
        return;
    }
    // The callback holds its own reference and not the facade, since OK may be pressed after
    // either the facade or the panel is gone. A lost panel resolves to null and nothing happens.
    platform::Ref<platform::Entity> selection = PlayModeSelectionDialog;
    alert->ShowAlert(kLostConnectionHeader, kLostConnectionText, "OK", [selection] {
        if (platform::Entity* panel = selection.Get()) {
            panel->SetActive(true);
        }
    });
}

SPQuibblyPlayer* PlayerFacade::EditorPlayer() {
    // The search runs once. A miss is remembered as well, so a player added later is not found.
    if (!playerLookedUp) {
        playerLookedUp = true;
        player = entity()->GetComponentInChildren<SPQuibblyPlayer>(true);
    }
    return player.Get();
}

bool PlayerFacade::SPorMPHost() const {
    if (currentPlayMode == PlayMode::SINGLE_PLAYER) {
        return true;
    }
    return currentPlayMode == PlayMode::MULTI_PLAYER && NetworkManagerInstance &&
           NetworkManagerInstance->isHost;
}

// --- objects and the saved player ---

bool PlayerFacade::HasControlOfObject(const platform::Component* who) {
    auto* view = who ? who->GetComponent<platform::relay::NetworkView>() : nullptr;
    return view && view->IsMine();
}

int32_t PlayerFacade::RandomAppearanceSeed() const {
    // Randomizing draws a new seed on each call and leaves the saved one alone. Otherwise the
    // saved seed is returned, or 0 when there is no local player or it has no data.
    if (RandomizeRabbitAppearance) {
        return PlayerData::DrawUnseeded();
    }
    IPlayerController* local = LocalPlayer();
    PlayerData* data = local ? local->PlayerData() : nullptr;
    return data ? data->Rabbit().randomSeed : 0;
}

std::string PlayerFacade::HatChoice() const {
    IPlayerController* local = LocalPlayer();
    PlayerData* data = local ? local->PlayerData() : nullptr;
    return data ? data->GetHat() : "0";
}

void PlayerFacade::SaveHatChoice(const std::string& hatId) {
    IPlayerController* local = LocalPlayer();
    if (PlayerData* data = local ? local->PlayerData() : nullptr) {
        data->SetHat(hatId);
    }
}

std::vector<QuibblyRabbit*> PlayerFacade::GetLocalRabbits() const {
    std::vector<QuibblyRabbit*> local;
    IPlayerController* player = LocalPlayer();
    if (!player) {
        return local;
    }
    for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>()) {
        if (player->HasControlOfObject(rabbit)) {
            local.push_back(rabbit);
        }
    }
    return local;
}

void PlayerFacade::SetRandomAppearanceSeed(int32_t newSeed, bool saveSeed) {
    // Without saving, the seed goes to the rabbits alone and the stored one stays as it was. With
    // saving, the record is updated before the rabbits are reset, so a reset that reads the stored
    // seed finds the new one.
    if (!saveSeed) {
        for (QuibblyRabbit* rabbit : GetLocalRabbits()) {
            rabbit->TryNewRandomSeed(newSeed);
        }
        return;
    }
    IPlayerController* player = LocalPlayer();
    tessel::PlayerData* data = player ? player->PlayerData() : nullptr;
    if (!data) {
        return;
    }
    data->SetSeed(newSeed);
    for (QuibblyRabbit* rabbit : GetLocalRabbits()) {
        rabbit->ResetRabbit();
    }
}

void PlayerFacade::ResetRabbits() {
    if (IPlayerController* player = LocalPlayer()) {
        player->ResetRabbit();
    }
}

void PlayerFacade::SetDebugVisibility(bool isVisible) {
    if (Mesh) {
        Mesh->SetActive(isVisible);
    }
    if (NavMeshVisualizer) {
        NavMeshVisualizer->SetEnabled(isVisible);
    }
}

bool PlayerFacade::PlayerEngagedInActivity() const {
    return PlayerIsHoldingAThrowable() || Seam<SpeechListenerView>::Get().PlayerIsSpeaking();
}

void PlayerFacade::SetPlayerIsReady(bool ready) {
    // The event marks the change from not ready to ready; repeated calls with true stay silent.
    // The flag is stored first, so a listener that reads it sees the new value.
    bool becameReady = ready && !playerIsReady;
    playerIsReady = ready;
    if (becameReady) {
        OnPlayerReady->Invoke();
    }
}

std::optional<std::string> PlayerFacade::TossMessageForType(ObjectType type) const {
    for (const TypeTossMessage& toss : TossMessages) {
        if (toss.type == type) {
            return toss.message;
        }
    }
    return std::nullopt;
}

// The spawn point can come into the scene after the facade started (with the experience's panel).
glm::vec3 PlayerFacade::LaunchPosition() const {
    // The spawn point found by Start is used if there is one. Otherwise the tag is searched on
    // each call, and the world origin is returned when nothing carries it.
    const platform::Entity* spawn = throwableSpawnPosition
                                        ? throwableSpawnPosition.Get()
                                        : platform::FindWithTag(MurmelhopTags::THROWABLE_SPAWN);
    return spawn ? spawn->Position() : glm::vec3(0.0f);
}

// --- the launch pad ---

void PlayerFacade::QueueRabbitInitiatedFetchToy() {
    // Only an empty launchpad is filled, so the rabbit cannot push out what is queued, nor toggle
    // a queued fetch toy off.
    if (objectInLaunchpad == ObjectType::Unknown) {
        QueueObject(ObjectType::FetchToy);
    }
}

void PlayerFacade::QueueObject(ObjectType type) {
    IPlayerController* player = LocalPlayer();
    if (!player) {
        return;
    }
    const bool anyInWorld = !ThrowableObject::GetLocalThrowablesOfType(type).empty();
    // Queueing the type that is already there takes it off: with FetchToy queued,
    // QueueObject(FetchToy) raises the dequeued event for it and leaves Unknown. This comes before
    // the in-world check, so a queued type can be taken off even when an object of that type is in
    // the world.
    if (type == objectInLaunchpad) {
        player->QueueObjectToLaunchpad(ObjectType::Unknown, LaunchPosition());
        OnThrowableDequeued->Invoke(objectInLaunchpad, 1);
        objectInLaunchpad = ObjectType::Unknown;
        return;
    }
    // A type that already has a local object in the world is not queued, and the launchpad keeps
    // what it had.
    if (anyInWorld) {
        return;
    }
    // Replacing reports both sides: the old type is dequeued, then the new one queued. Passing
    // Unknown empties the launchpad, so only the dequeued event is raised.
    if (objectInLaunchpad != ObjectType::Unknown) {
        OnThrowableDequeued->Invoke(objectInLaunchpad, 1);
    }
    objectInLaunchpad = type;
    player->QueueObjectToLaunchpad(type, LaunchPosition());
    if (type != ObjectType::Unknown) {
        OnThrowableQueued->Invoke(type, 1);
    }
}

void PlayerFacade::HandleSwipe(const glm::vec2& swipe, float speed) {
    IPlayerController* player = LocalPlayer();
    if (objectInLaunchpad == ObjectType::Unknown || !player) {
        return;
    }
    lastSwipe = swipe;
    lastSwipeSpeed = speed;
    // The type is copied because the QueueObject call below clears the field. Passing Unknown
    // there, and not the thrown type, takes the replacing path and does not depend on the toggle.
    const ObjectType thrown = objectInLaunchpad;
    player->MakeObject(thrown, LaunchPosition(), true);
    ExperienceStats::Report("Threw Object", {{"Type", platform::EnumToString(thrown)}});
    QueueObject(ObjectType::Unknown);
}

int32_t PlayerFacade::GetCurrentThrowableCount(ObjectType type) const {
    const auto counted = throwablesInWorld.find(type);
    return counted == throwablesInWorld.end() ? 0 : counted->second;
}

void PlayerFacade::HandleThrowableSpawned(ObjectType type) {
    const int32_t count = ++throwablesInWorld[type];
    OnThrowableCountChanged->Invoke(type, count);
}

void PlayerFacade::HandleThrowableRemoved(ObjectType type) {
    const auto counted = throwablesInWorld.find(type);
    // No object of this type was ever counted. Listeners are told 0 all the same, and no entry is
    // made.
    if (counted == throwablesInWorld.end()) {
        platform::Log::Warning("Destroy message without a create message.");
        OnThrowableCountChanged->Invoke(type, 0);
        return;
    }
    // Held at 0, so one removal too many reports 0 again and not -1.
    counted->second = std::max(0, counted->second - 1);
    OnThrowableCountChanged->Invoke(type, counted->second);
}

// The experience's objects go with the mode that made them; the host deletes each one it owns
// over the relay, so the rabbits and holes do not stay behind in the room and pile up.
void PlayerFacade::DestroyOwnedObjects() {
    IPlayerController* player = LocalPlayer();
    if (!player) {
        return;
    }
    for (QuibblyRabbit* rabbit : GetLocalRabbits()) {
        player->DeleteObject(rabbit->entity());
    }
    for (ThrowableObject* throwable : platform::FindAll<ThrowableObject>(true)) {
        // Objects already marked for destruction are skipped. The others are counted off by a
        // direct call, which still works after OnDestroy has taken the removal listener away.
        if (player->HasControlOfObject(throwable) && !throwable->entity()->IsDestroyPending()) {
            HandleThrowableRemoved(throwable->ObjectType);
            player->DeleteObject(throwable->entity());
        }
    }
    for (RabbitHoleController* hole : platform::FindAll<RabbitHoleController>(true)) {
        if (player->HasControlOfObject(hole)) {
            player->DeleteObject(hole->entity());
        }
    }
}

// --- localisation phases ---

bool PlayerFacade::IsEditor() const {
    platform::Device* device = GetDevice();
    return device && device->Application().isEditor;
}

Brightwarp::ARCloudFacade* PlayerFacade::CloudFacade() const {
    // A cloud facade on the same entity is preferred to the shared instance. The result is cached,
    // but an empty cache is looked up again on the next call, so a facade that appears later is
    // still found.
    if (!arCloudFacade) {
        Brightwarp::ARCloudFacade* own = GetComponent<Brightwarp::ARCloudFacade>();
        arCloudFacade = own ? own : Brightwarp::ARCloudFacade::Instance();
    }
    return arCloudFacade.Get();
}

ArFacade::LocalizationState PlayerFacade::LocalizeState() const {
    Brightwarp::ARCloudFacade* facade = CloudFacade();
    return facade ? facade->LocalizeState() : ArFacade::LocalizationState::Unknown;
}

std::optional<std::string> PlayerFacade::LocationID() const {
    Brightwarp::ARCloudFacade* facade = CloudFacade();
    return facade ? facade->LocationID : std::nullopt;
}

void PlayerFacade::SetCurrentLocalizationPhase(LocalizationPhase phase) {
    // Setting the same phase again does not restart the clock, from which HaveMeshedEnough and the
    // upload trouble message measure. On a real change both fields are stored before listeners
    // run, so they see the new phase.
    if (phase == currentLocalizationPhase) {
        return;
    }
    lastLocalizationPhaseChangeTime = platform::Time::Now();
    currentLocalizationPhase = phase;
    OnLocalizationPhaseChanged->Invoke(phase);
}

void PlayerFacade::StartLocalizing(bool automatic) {
    Brightwarp::ARCloudFacade* facade = CloudFacade();
    // In the editor, or without a cloud facade, only the phase moves. In the editor the next
    // Update turns Localizing into Ready.
    if (!IsEditor() && facade) {
        facade->Reset();
        if (automatic) {
            facade->SetLocalizationMode(ArFacade::LocalizerMode::AutoLocalizing);
        } else {
            facade->TryToReLocalize();
        }
    }
    SetCurrentLocalizationPhase(LocalizationPhase::Localizing);
}

void PlayerFacade::StartUploadingToARCloud(bool automatic) {
    Brightwarp::ARCloudFacade* facade = CloudFacade();
    if (IsEditor() || !facade) {
        return;
    }
    if (automatic) {
        facade->SetLocalizationMode(ArFacade::LocalizerMode::AutoSaving);
    } else {
        facade->TryToUpdateARCloud();
    }
}

bool PlayerFacade::HaveMeshedEnough() const {
    // A missing mesh counts as area 0. The area and the time since the last phase change must both
    // exceed their limits, so entering Localized starts the wait anew even when the area is
    // already large enough.
    auto* scanned = Mesh ? Mesh->GetComponent<platform::ar::ScannedMesh>() : nullptr;
    float area = scanned ? Brightwarp::MeshAreaMonitor::AreaOf(*scanned) : 0.0f;
    return area > SizeOfNavMeshToStartLocalization &&
           platform::Time::Now() - lastLocalizationPhaseChangeTime > MinimumTimeForMeshing;
}

bool PlayerFacade::IsHostSide() const {
    return currentPlayMode == PlayMode::SINGLE_PLAYER ||
           (currentPlayMode == PlayMode::MULTI_PLAYER && NetworkManagerInstance &&
            NetworkManagerInstance->isHost);
}

void PlayerFacade::ReportPhaseChange() {
    if (currentLocalizationPhase != lastReported) {
        platform::Log::Warning("PF>>>>>Moved into phase: " +
                               platform::EnumToString(currentLocalizationPhase));
        lastReported = currentLocalizationPhase;
    }
}

void PlayerFacade::Update() {
    if (currentLocalizationPhase == LocalizationPhase::Unknown) {
        return;
    }
    if (IsEditor()) {
        SetCurrentLocalizationPhase(LocalizationPhase::Ready);
    } else {
        ReportPhaseChange();
        LocalizationPhase phase = currentLocalizationPhase;
        Brightwarp::ARCloudFacade* facade = CloudFacade();
        // One copy of the phase decides both the test and the next step. From ScanningForMesh the
        // phase becomes Uploading and waits for the Uploaded event; from Localized it goes
        // straight to Ready without waiting for the upload's result.
        if (IsHostSide() &&
            (phase == LocalizationPhase::ScanningForMesh || phase == LocalizationPhase::Localized) &&
            HaveMeshedEnough()) {
            StartUploadingToARCloud(true);
            SetCurrentLocalizationPhase(phase == LocalizationPhase::Localized ? LocalizationPhase::Ready
                                                                              : LocalizationPhase::Uploading);
        } else if (IsHostSide() && phase == LocalizationPhase::Localizing && facade &&
                   facade->LocalizeState() == ArFacade::LocalizationState::ReLocalizing &&
                   facade->TimeInCurrentState() > MaximumInitialLocalizationAttemptSeconds) {
            // The host side gives up relocalizing after the limit and goes back to scanning, from
            // where it can upload. A multiplayer guest does not take this branch and stays in
            // Localizing.
            platform::Log::Warning(
                "PF >>> Cancelling after " +
                platform::text::FormatNumber(MaximumInitialLocalizationAttemptSeconds, "0.00"));
            facade->Cancel();
            SetCurrentLocalizationPhase(LocalizationPhase::ScanningForMesh);
        }
    }
    // Worked out after the phase changes above, so readiness can follow in the same frame. Single
    // player may begin while the upload is still running; multiplayer waits for Ready.
    bool readyPhase = currentLocalizationPhase == LocalizationPhase::Ready ||
                      (currentLocalizationPhase == LocalizationPhase::Uploading &&
                       currentPlayMode == PlayMode::SINGLE_PLAYER);
    if (!playerIsReady && readyPhase) {
        SetPlayerIsReady(true);
    }
}

void PlayerFacade::HandleLocalizationEvent(ArFacade::LocalizationEvent e) {
    using Event = ArFacade::LocalizationEvent;
    const LocalizationPhase phase = currentLocalizationPhase;
    if (phase == LocalizationPhase::Unknown) {
        if (StateDebugText) {
            StateDebugText->SetText(StateDebugText->GetText() + "\n" + kUnknownPhaseWarning);
        }
        Kettleforge::DebugText::Debug(kUnknownPhaseWarning);
        return;
    }
    switch (e) {
        case Event::Localized:
            if (phase != LocalizationPhase::Localizing) {
                break;
            }
            // A multiplayer guest is done once localized and goes to Ready. The host side, in
            // either mode, stops at Localized so that Update can start an upload once enough has
            // been meshed.
            if (currentPlayMode == PlayMode::SINGLE_PLAYER) {
                SetCurrentLocalizationPhase(LocalizationPhase::Localized);
            } else if (currentPlayMode == PlayMode::MULTI_PLAYER) {
                SetCurrentLocalizationPhase(IsHostSide() ? LocalizationPhase::Localized
                                                         : LocalizationPhase::Ready);
            } else {
                SetCurrentLocalizationPhase(LocalizationPhase::Ready);
            }
            break;
        case Event::Uploaded:
            if (phase == LocalizationPhase::Uploading) {
                SetCurrentLocalizationPhase(LocalizationPhase::Ready);
            }
            break;
        case Event::UploadingFailed:
            // A failure leaves the phase at Uploading, so a later success still leads to Ready.
            // The message appears only in multiplayer, once the phase has lasted beyond the limit;
            // in single player Uploading already counts as ready.
            if (phase == LocalizationPhase::Uploading && currentPlayMode == PlayMode::MULTI_PLAYER &&
                platform::Time::Now() - lastLocalizationPhaseChangeTime >
                    MaximumTimeToWaitForUploadingToSucceed) {
                Seam<MessageBannerView>::Get().ShowMessage({kUploadTroubleMessage, true, true, false});
            }
            break;
        case Event::ConnectivityProblem:
        case Event::ReLocalizationFailed:
        case Event::RelocalizationUnavailable:
            // The host side falls back to scanning, which leads to an upload. A guest stays in
            // Localizing, where a later Localized event still counts.
            if (phase == LocalizationPhase::Localizing && IsHostSide()) {
                SetCurrentLocalizationPhase(LocalizationPhase::ScanningForMesh);
            }
            break;
    }
}

}  // namespace tessel
