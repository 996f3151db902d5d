/*
 * Takes a shared pet rabbit from its hidden start through birth, changes of looks and hats,
 * carrying and dress-up to its departure. Waking registers the remote calls, and the frame update
 * shows the rabbit and settles who controls it; the owner's device then runs the birth. Looks,
 * hats and the carried object change by a call from the owner to all devices, and each receiving
 * method checks the sender before it applies the change locally. Timed sequences are chains of
 * delayed calls that stop when the rabbit is gone.
 */
#include "pet/rabbit/QuibblyRabbit.h"

#include <algorithm>
#include <exception>

#include "app/rig/CameraController.h"
#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/MurmelhopTesselController.h"
#include "pet/entry/ObjectVisibility.h"
#include "pet/entry/OwnerCallGuard.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/TweenIds.h"
#include "pet/objects/DressupStand.h"
#include "pet/objects/NetworkScaleController.h"
#include "pet/objects/ThrowableObject.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/BlendShape.h"
#include "pet/rabbit/animal/LookAt.h"
#include "pet/rabbit/animal/MaterialChanger.h"
#include "pet/speech/PlaytimeSpeechInterpreter.h"
#include "pet/tools/OneOffEffect.h"
#include "pet/ui/AnimalReticleFollower.h"
#include "pet/ui/FollowMeReticle.h"
#include "pet/ui/IdeaIndicator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/data/DebugText.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// Each birth delay counts from the step before it: the rabbit enters at 1.0 second, is alive at
// 2.5 and seeks company at 3.0.
constexpr float kBornToEnterSeconds = 1.0f;
constexpr float kEnterToAliveSeconds = 1.5f;
constexpr float kAliveToCompanySeconds = 0.5f;
constexpr float kSecondsBeforeVisible = 1.0f;
constexpr float kBirthHoleAhead = 0.15f;
constexpr float kExitHoleAhead = 0.35f;
// For a rabbit of normal size the departure adds up to 2.0 + 0.85 + 2.5 = 5.35 seconds from the
// goodbye to the deletion.
constexpr float kGoodbyeWaitSeconds = 2.0f;
constexpr float kGoodbyeLookSeconds = 0.85f;
constexpr float kExitToDeleteSeconds = 2.5f;
constexpr float kReturnToNormalSeconds = 0.5f;

// The component of the rabbit's own object, looked up once and kept while it exists.
template <typename T>
T* OwnComponent(const platform::Component& rabbit, platform::Ref<T>& cache) {
    // The reference empties when the component is destroyed, which leads to a new search. A
    // component that isn't there is searched for on each call.
    if (!cache) {
        cache = rabbit.GetComponent<T>();
    }
    return cache.Get();
}

}  // namespace

// --- waking, frames, tear-down ---

void QuibblyRabbit::Awake() {
    creationTime = platform::Time::Now();
    // The rabbit takes the counter's present value and moves it on, so the next rabbit gets a
    // different number.
    myRabbitId = (*rabbitIds)++;
    // Hidden and untouchable at first: Update shows the rabbit after a second, and the birth turns
    // collisions on once it is alive.
    SetVisible(false);
    SetDetectCollisions(false);
    ListenToBus(true);
    view = GetComponent<platform::relay::NetworkView>();
    if (platform::relay::NetworkView* own = view.Get()) {
        // These names must match the strings passed to Call further down, since a call finds its
        // method by name.
        own->RegisterCall("ChangeAppearance", this, &QuibblyRabbit::ChangeAppearanceCall);
        own->RegisterCall("ChangeTempAppearance", this, &QuibblyRabbit::ChangeTempAppearanceCall);
        own->RegisterCall("PutHatOn", this, &QuibblyRabbit::PutHatOnCall);
        own->RegisterCall("PickupFetchObject", this, &QuibblyRabbit::PickupFetchObjectCall);
        own->RegisterCall("DropFetchObject", this, &QuibblyRabbit::DropFetchObjectCall);
    } else {
        platform::Log::Error("The rabbit " + Name() + " has no network view; no device will see its looks");
    }
}

void QuibblyRabbit::Update() {
    if (!madeVisible && platform::Time::Now() - creationTime > kSecondsBeforeVisible) {
        if (ControllingLocalRabbit()) {
            // The owner sends the player's hat choice just before the rabbit is shown; without a
            // facade it sends no hat.
            PlayerFacade* facade = MyPlayerFacade();
            ChangeHats(facade ? facade->HatChoice() : Hat::NONE_ID);
        }
        SetVisible(true);
        madeVisible = true;
    }
    // The test is on authorityDecided because authorityProperlySet stays false on a peer, which
    // would then repeat the setup each frame.
    if (!authorityDecided) {
        // Only the owner moves the rabbit; a peer's copy follows the relay's position.
        SetupAuthority(ControllingLocalRabbit());
    } else if (authorityProperlySet && ControllingLocalRabbit()) {
        PayAttentionToPlayer();
    }
}

void QuibblyRabbit::OnDestroy() {
    // An exception while listeners are removed must not keep the steps below from running, or the
    // timer, the follower and the bus would still refer to this rabbit.
    try {
        UnregisterHandlers();
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("Rabbit tear-down: ") + e.what());
    }
    CancelAppearanceTimeout();
    if (AnimalReticleFollower* follower = reticleFollower.Get()) {
        follower->StopFollowing(followMe.Get());
    }
    ListenToBus(false);
}

bool QuibblyRabbit::ControllingLocalRabbit() const {
    platform::relay::NetworkView* own = view.Get();
    // Without a network view nobody controls the rabbit. The path navigator answers the other way
    // round and treats a missing view as owned.
    return own && own->IsMine();
}

// --- look-ups ---

// The facade of the device this copy of the rabbit lives on, whichever device is running code.
PlayerFacade* QuibblyRabbit::MyPlayerFacade() {
    // Only a facade that was found is kept; until then each call searches the world again, so one
    // that appears late is picked up.
    if (!myPlayerFacade) {
        platform::Device* device = GetDevice();
        myPlayerFacade = device ? device->GetWorld().FindFirst<PlayerFacade>() : nullptr;
    }
    return myPlayerFacade.Get();
}

Kettleforge::Audio::KFAudio* QuibblyRabbit::MyKFAudio() {
    if (!myKFAudio) {
        platform::Entity* tagged = platform::FindWithTag(Kettleforge::Audio::KFAudio::Tag);
        myKFAudio = tagged ? tagged->GetComponent<Kettleforge::Audio::KFAudio>() : nullptr;
    }
    return myKFAudio.Get();
}

QuibblyPathNavigator* QuibblyRabbit::Navigator() {
    return OwnComponent(*this, navigator);
}

FerroweAnimations::Animal* QuibblyRabbit::MyAnimal() {
    return OwnComponent(*this, myAnimal);
}

FerroweAnimations::AnimalAIControl* QuibblyRabbit::MyAIControl() {
    return OwnComponent(*this, myAIControl);
}

FerroweAnimations::LookAt* QuibblyRabbit::MyLookAt() {
    return OwnComponent(*this, myLookAt);
}

platform::Rigidbody* QuibblyRabbit::RB() {
    return OwnComponent(*this, rb);
}

NetworkScaleController* QuibblyRabbit::ScaleController() {
    return OwnComponent(*this, scaleController);
}

IdeaIndicator* QuibblyRabbit::MyIdeaIndicator() {
    return OwnComponent(*this, ideaIndicator);
}

// --- small steps ---

void QuibblyRabbit::SetVisible(bool visible) {
    SetRenderersEnabled(*entity(), visible);
}

void QuibblyRabbit::SetDetectCollisions(bool detect) {
    if (platform::Rigidbody* body = RB()) {
        body->SetDetectCollisions(detect);
    }
}

void QuibblyRabbit::StartAction(const AnimalAction& action) {
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->SetAction(action);
    }
}

// Runs a step later with the rabbit as its argument, so steps need not capture it. The reference
// is checked when the time is up, and a destroyed rabbit silently ends its chain here.
void QuibblyRabbit::After(float seconds, std::function<void(QuibblyRabbit&)> step) {
    platform::Ref<QuibblyRabbit> self(this);
    platform::Tweens::DelayedCall(seconds, [self, step = std::move(step)] {
        if (QuibblyRabbit* rabbit = self.Get()) {
            step(*rabbit);
        }
    });
}

void QuibblyRabbit::MakeHole(float distanceAhead) {
    PlayerFacade* facade = MyPlayerFacade();
    IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
    if (!player) {
        platform::Log::Error("The rabbit " + Name() + " has no local player to make its hole");
        return;
    }
    platform::Entity* self = entity();
    // The hole lies along the rabbit's present heading, so any turn has to come first. At the
    // origin facing (0, 0, 1), a distance of 0.35 gives (0, 0, 0.35).
    player->MakeObject(ObjectType::Hole, self->Position() + distanceAhead * self->Forward(), true);
}

// --- authority and birth ---

void QuibblyRabbit::EnableMovementParts(bool enabled) {
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->SetEnabled(enabled);
    }
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->SetEnabled(enabled);
    }
    if (FerroweAnimations::LookAt* look = MyLookAt()) {
        look->SetEnabled(enabled);
    }
    if (JumpManager* jumps = GetComponent<JumpManager>()) {
        jumps->SetEnabled(enabled);
    }
}

// A refusal is not final: authorityProperlySet stays false, so a later call with true still goes
// through. Once control is gained, further calls return at once.
void QuibblyRabbit::SetupAuthority(bool getAuthority) {
    if (authorityProperlySet) {
        return;
    }
    authorityDecided = true;
    authorityProperlySet = getAuthority;
    EnableMovementParts(getAuthority);
    if (!getAuthority) {
        if (platform::Rigidbody* body = RB()) {
            body->SetConstraints(platform::RigidbodyConstraintsNone);
            // The relay places a peer's copy; physics must not push it about.
            body->SetIsKinematic(true);
        }
        return;
    }
    FollowPlayersReticle();
    // The argument alone does not start a birth; the network view must also say that the rabbit
    // belongs to this device.
    if (ControllingLocalRabbit()) {
        PlayerFacade* facade = MyPlayerFacade();
        ApplyAppearance(facade ? facade->RandomAppearanceSeed() : 0);
        BirthRabbit();
    }
}

void QuibblyRabbit::FollowPlayersReticle() {
    PlayerFacade* facade = MyPlayerFacade();
    FollowMeReticle* reticle = facade ? facade->FollowMe.Get() : nullptr;
    if (!reticle) {
        Kettleforge::DebugText::Debug(kMissingReticleText + Name());
        return;
    }
    AnimalReticleFollower* follower = entity()->AddComponent<AnimalReticleFollower>();
    // Both ends are remembered so that Goodbye and OnDestroy can stop the same follower on the
    // same reticle.
    reticleFollower = follower;
    followMe = reticle;
    // The navigator is handed over before following starts, so the follower has it from its first
    // move.
    follower->Navigator = Navigator();
    follower->Follow(reticle);
}

void QuibblyRabbit::TurnToPlayer() {
    platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        return;
    }
    platform::Entity* self = entity();
    // Dropping the height keeps the rabbit upright as it turns: a camera at an offset of (1, 1.5,
    // 2) gives the direction (1, 0, 2).
    glm::vec3 toCamera = platform::math::ProjectOnPlane(camera->Position() - self->Position(), kWorldUp);
    // With the camera straight above or below nothing is left of the vector, so there is no
    // direction to face and the heading stays.
    if (glm::dot(toCamera, toCamera) > 0.0f) {
        self->LookAt(self->Position() + toCamera, kWorldUp);
    }
}

void QuibblyRabbit::BirthRabbit() {
    RegisterHandlers();
    // This has to come before MakeHole, which places the hole along the new heading.
    TurnToPlayer();
    SetDetectCollisions(false);
    StartAction(BornActionTrigger);
    MakeHole(kBirthHoleAhead);
    platform::Ref<QuibblyRabbit> self(this);
    // After would drop a lost rabbit silently; this first step is written out so that the loss is
    // reported.
    platform::Tweens::DelayedCall(kBornToEnterSeconds, [self] {
        QuibblyRabbit* rabbit = self.Get();
        if (!rabbit) {
            Kettleforge::DebugText::Debug(kBirthWithoutControlText);
            return;
        }
        rabbit->StartAction(rabbit->EnterWorldActionTrigger);
        rabbit->After(kEnterToAliveSeconds, [](QuibblyRabbit& born) {
            born.SetDetectCollisions(true);
            // One reading serves all three times, and they are set before the birth is announced,
            // so listeners find them filled in.
            double now = platform::Time::Now();
            born.timeOfLastInitiatedActivity = now;
            born.timeOfLastPlayerInteraction = now;
            born.timeOfLastFetch = now;
            OnRabbitIsBorn->Invoke();
            born.After(kAliveToCompanySeconds,
                       [](QuibblyRabbit& alive) { alive.MoveToProperDistanceFromPlayer(nullptr); });
        });
    });
}

// --- listeners ---

void QuibblyRabbit::ListenToBus(bool listen) {
    // Asking for the state already in force does nothing, so no handler is added twice.
    if (listen == listeningToBus) {
        return;
    }
    listeningToBus = listen;
    // Choosing the function once lets the same list of events serve both directions, so an event
    // can't be started here and forgotten when stopping.
    auto change = listen ? &KFEventManager::StartListening : &KFEventManager::StopListening;
    change(EventTypes::EVT_DRESSUP_STARTED, KFEventListener(this, &QuibblyRabbit::HandleDressupStarted));
    change(EventTypes::EVT_DRESSUP_CANCELED, KFEventListener(this, &QuibblyRabbit::HandleDressupCanceled));
    change(EventTypes::EVT_DRESSUP_COMPLETE, KFEventListener(this, &QuibblyRabbit::HandleDressupComplete));
    change(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
           KFEventListener(this, &QuibblyRabbit::HandleSpeechProcessingStateChanged));
}

// BirthRabbit is the caller, so these handlers belong to the owner's copy. The returned handles
// are kept because removal needs them.
void QuibblyRabbit::RegisterHandlers() {
    if (handlersRegistered) {
        return;
    }
    handlersRegistered = true;
    // Any change of the play mode ends what the birth listened to.
    playModeListener =
        PlayerFacade::OnPlayModeChanged->Add([this](PlayerFacade::PlayMode) { UnregisterHandlers(); }, this);
    quorvelRequestListener = OnQuorvelIfMyRabbit->Add([this] { HandleQuorvelIfMyRabbit(); }, this);
    speechSessionListener = SpeechListenerView::OnPlayerStartedSpeechSession->Add(
        [this] { HandleUserStartedSpeechSession(); }, this);
    spokeWordListener =
        PlaytimeSpeechInterpreter::OnPlayerSpokeWord->Add([this] { HandleUserSpokeWord(); }, this);
    beckonListener = OnBeckonRabbit->Add([this](glm::vec3 point) { HandleBeckonRabbit(point); }, this);
    flyingListener = ThrowableObject::OnObjectFlyingThroughAir->Add(
        [this](ThrowableObject* thrown, glm::vec3 point) { HandleObjectFlyingThroughAir(thrown, point); },
        this);
    landedListener = ThrowableObject::OnNewObjectAvailable->Add(
        [this](ThrowableObject* thrown) { HandleNewObjectLanded(thrown); }, this);
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->OnAnimationChange.Add(this, &QuibblyRabbit::HandleRabbitAction);
    }
}

// Reached from a play mode change as well as from OnDestroy; the flag turns the second call into
// nothing. In the first case it removes the very listener that is calling it.
void QuibblyRabbit::UnregisterHandlers() {
    if (!handlersRegistered) {
        return;
    }
    handlersRegistered = false;
    PlayerFacade::OnPlayModeChanged->Remove(playModeListener);
    OnQuorvelIfMyRabbit->Remove(quorvelRequestListener);
    SpeechListenerView::OnPlayerStartedSpeechSession->Remove(speechSessionListener);
    PlaytimeSpeechInterpreter::OnPlayerSpokeWord->Remove(spokeWordListener);
    OnBeckonRabbit->Remove(beckonListener);
    ThrowableObject::OnObjectFlyingThroughAir->Remove(flyingListener);
    ThrowableObject::OnNewObjectAvailable->Remove(landedListener);
}

// --- looks ---

void QuibblyRabbit::ApplyLook(const RabbitAppearance& look) {
    auto* shapes = GetComponent<FerroweAnimations::BlendShape>();
    if (shapes && !shapes->Meshes.empty()) {
        shapes->Meshes.front().SetBlendShapes(look.BlendShapeWeights);
    }
    auto* materials = GetComponent<FerroweAnimations::MaterialChanger>();
    if (materials && !materials->materialList.empty()) {
        materials->materialList.front().ChangeMaterial(look.MaterialID);
    }
}

void QuibblyRabbit::ApplyAppearance(int32_t seed) {
    if (platform::relay::NetworkView* own = view.Get(); own && ControllingLocalRabbit()) {
        // Only the seed travels; each device works out the look from it in ChangeAppearance.
        own->Call("ChangeAppearance", platform::relay::CallTarget::AllBuffered, seed);
    }
}

void QuibblyRabbit::ApplyTempAppearance(int32_t seed) {
    if (platform::relay::NetworkView* own = view.Get(); own && ControllingLocalRabbit()) {
        own->Call("ChangeTempAppearance", platform::relay::CallTarget::AllBuffered, seed, true);
    }
}

void QuibblyRabbit::ResetRabbitAfterMushroom() {
    // The seed -1 means no temporary look and leads each device back to its own randomSeed.
    ApplyTempAppearance(-1);
}

void QuibblyRabbit::ChangeAppearance(int32_t seed) {
    // Kept as the lasting look. A temporary change leaves it alone, so there is something to
    // return to.
    randomSeed = seed;
    ApplyLook(RabbitAppearance::RandomAppearance(seed));
}

// With seed 7 the temporary look appears and the owner starts a timer; when it runs out the owner
// sends -1, and the devices go back to randomSeed.
void QuibblyRabbit::ChangeTempAppearance(int32_t seed, bool showEffect) {
    tempAppearanceSeed = seed;
    if (seed == -1) {
        ChangeAppearance(randomSeed);
    } else {
        ApplyLook(RabbitAppearance::TemporaryRandomAppearance(seed));
        // Only the owner keeps time. Peers change back when its call arrives, so the devices don't
        // each follow a clock of their own.
        if (ControllingLocalRabbit()) {
            // A second change during the first stops the old timer, which would otherwise end the
            // new look too early.
            CancelAppearanceTimeout();
            appearanceTimeoutId = TweenIds::Next();
            platform::Ref<QuibblyRabbit> self(this);
            appearanceTimeout = platform::Tweens::DelayedCall(appearanceChangeForTime, [self] {
                                    if (QuibblyRabbit* rabbit = self.Get()) {
                                        // The timer has just run out, so its id is cleared before
                                        // the reset and nothing tries to stop it later.
                                        rabbit->appearanceTimeoutId = -1;
                                        rabbit->ResetRabbitAfterMushroom();
                                    }
                                }).SetId(appearanceTimeoutId);
            OnTempAppearanceChanged->Invoke(appearanceChangeForTime);
        }
    }
    // ApplyTempAppearance passes true for -1 as well, so the effect marks both the change and the
    // way back.
    if (showEffect) {
        ShowTempSkinChangeEffect();
    }
}

void QuibblyRabbit::CancelAppearanceTimeout() {
    // Ids from 0 up mean a timer was started; -1 means there is none to stop.
    if (appearanceTimeoutId >= 0) {
        platform::Tweens::KillById(appearanceTimeoutId);
        appearanceTimeoutId = -1;
    }
}

void QuibblyRabbit::ShowTempSkinChangeEffect() {
    platform::Entity* self = entity();
    OneOffEffect::Spawn(SkinChangeParticleEffectPrefab, self->Position(), self->LocalScale());
    if (Kettleforge::Audio::KFAudio* audio = MyKFAudio()) {
        audio->PlaySound(kSkinChangeSound, 0.0f, 1.0f, self);
    }
}

void QuibblyRabbit::OnStartClient() {
    if (tempAppearanceSeed == -1) {
        ChangeAppearance(randomSeed);
    } else {
        // The look is rebuilt from the stored seed, not newly changed, so the effect is left out.
        ChangeTempAppearance(tempAppearanceSeed, false);
    }
}

void QuibblyRabbit::ResetRabbit() {
    if (!ControllingLocalRabbit()) {
        return;
    }
    PlayerFacade* facade = MyPlayerFacade();
    ApplyAppearance(facade ? facade->RandomAppearanceSeed() : 0);
}

void QuibblyRabbit::TryNewRandomSeed(int32_t newSeed) {
    if (appearanceTimeoutId >= 0) {
        // The id is kept: the look below replaces the temporary one until the next change.
        platform::Tweens::KillById(appearanceTimeoutId);
    }
    ApplyAppearance(newSeed);
}

void QuibblyRabbit::TriggerTempAppearanceChange() {
    ApplyTempAppearance(PlayerData::DrawUnseeded());
}

// --- hats ---

void QuibblyRabbit::ChangeHats(const std::string& hatId) {
    if (platform::relay::NetworkView* own = view.Get(); own && ControllingLocalRabbit()) {
        own->Call("PutHatOn", platform::relay::CallTarget::AllBuffered, hatId);
    }
}

void QuibblyRabbit::PutHatOn(const std::string& hatId) {
    platform::Entity* point = HatAttachmentPoint.Get();
    if (point) {
        // The loop walks a copy because detaching a child alters the point's own list.
        for (platform::Entity* child : std::vector<platform::Entity*>(point->Children())) {
            // Detaching takes the old hat off the point before the new one is attached, whenever
            // the destruction itself happens.
            child->SetParent(nullptr);
            platform::Destroy(child);
        }
    }
    // Stored before the look-up, so the id is remembered even if the hat can't be shown, and
    // CycleHat goes on from it.
    hatBeingWorn = hatId;
    if (hatId == Hat::NONE_ID) {
        return;
    }
    Hat hat = WardrobeChoices.GetHat(hatId);
    // The id is compared because the wardrobe's answer may not be the hat requested; one without a
    // prefab can't be built either.
    if (hat.Id != hatId || hat.Prefab.empty()) {
        platform::Log::Warning("The rabbit's wardrobe has no hat " + hatId + " to wear; wearing none");
        return;
    }
    if (!point) {
        platform::Log::Warning("The rabbit " + Name() + " has nowhere to wear the hat " + hatId);
        return;
    }
    if (platform::Entity* worn = platform::Instantiate(hat.Prefab, point)) {
        // Zero offset, identity rotation and unit scale seat the hat exactly as the attachment
        // point is placed.
        worn->SetLocalPosition(glm::vec3(0.0f));
        worn->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        worn->SetLocalScale(glm::vec3(1.0f));
    }
}

std::string QuibblyRabbit::CycleHat(int32_t direction) {
    // The new id is returned as soon as it is requested; hatBeingWorn changes when PutHatOn runs.
    std::string next = WardrobeChoices.CycleHatId(hatBeingWorn, direction);
    ChangeHats(next);
    return next;
}

std::string QuibblyRabbit::HatBeingWornName() const {
    return hatBeingWorn == Hat::NONE_ID ? "None" : WardrobeChoices.GetHat(hatBeingWorn).Id;
}

// --- carried object ---

void QuibblyRabbit::PickupFetchObjectSPorMP() {
    if (platform::relay::NetworkView* own = view.Get(); own && ControllingLocalRabbit()) {
        own->Call("PickupFetchObject", platform::relay::CallTarget::AllBuffered);
    }
}

void QuibblyRabbit::DropFetchObjectSPorMP() {
    if (platform::relay::NetworkView* own = view.Get(); own && ControllingLocalRabbit()) {
        own->Call("DropFetchObject", platform::relay::CallTarget::AllBuffered);
    }
}

void QuibblyRabbit::PickupFetchObject() {
    // Both objects are hidden before the chosen one is shown, so the mouth never holds two, even
    // after the choice has changed.
    for (platform::Entity* shown : {PreaffixedCarrot.Get(), PreaffixedFetchObject.Get()}) {
        if (shown) {
            shown->SetActive(false);
        }
    }
    if (platform::Entity* carried = inMouthObject.Get()) {
        carried->SetActive(true);
    }
}

void QuibblyRabbit::ChooseCarriedObject(tessel::ObjectType kind) {
    platform::Entity* chosen =
        kind == ObjectType::Carrot ? PreaffixedCarrot.Get() : PreaffixedFetchObject.Get();
    if (!chosen) {
        return;
    }
    const platform::Entity* shown = inMouthObject.Get();
    // Read before the choice is replaced. If the old object is showing, the new one takes its
    // place at once; otherwise only the choice changes and the next pickup shows it.
    const bool showing = shown && shown->ActiveSelf();
    inMouthObject = chosen;
    if (showing) {
        PickupFetchObject();
    }
}

void QuibblyRabbit::DropFetchObject() {
    if (platform::Entity* carried = inMouthObject.Get()) {
        // Dropping only hides the object; the choice stays, so a later pickup shows the same one.
        carried->SetActive(false);
    }
}

// --- remote-call targets ---

bool QuibblyRabbit::SentByOwner(const platform::relay::CallInfo& info, const char* callName) const {
    return OwnerCallGuard::SentByOwner(view.Get(), info, callName, "the rabbit " + Name());
}

void QuibblyRabbit::ChangeAppearanceCall(int32_t seed, const platform::relay::CallInfo& info) {
    if (SentByOwner(info, "ChangeAppearance")) {
        ChangeAppearance(seed);
    }
}

void QuibblyRabbit::ChangeTempAppearanceCall(int32_t seed, bool showEffect,
                                             const platform::relay::CallInfo& info) {
    if (SentByOwner(info, "ChangeTempAppearance")) {
        ChangeTempAppearance(seed, showEffect);
    }
}

void QuibblyRabbit::PutHatOnCall(std::string hatId, const platform::relay::CallInfo& info) {
    if (SentByOwner(info, "PutHatOn")) {
        PutHatOn(hatId);
    }
}

void QuibblyRabbit::PickupFetchObjectCall(const platform::relay::CallInfo& info) {
    if (SentByOwner(info, "PickupFetchObject")) {
        PickupFetchObject();
    }
}

void QuibblyRabbit::DropFetchObjectCall(const platform::relay::CallInfo& info) {
    if (SentByOwner(info, "DropFetchObject")) {
        DropFetchObject();
    }
}

// --- dress-up hand-off ---

void QuibblyRabbit::HandleDressupStarted(const KFEventData& payload) {
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->SetEnabled(false);
    }
    if (!ControllingLocalRabbit() || GoingByeBye) {
        return;
    }
    DressupStand* stand = DressupStand::FromSource(payload.Source);
    // Only a stand under this player's control takes the rabbit, so a session at somebody else's
    // stand doesn't move it.
    if (!stand || !PlayerFacade::HasControlOfObject(stand)) {
        return;
    }
    IsDressingUp = true;
    // Hat and seed are noted before the session can change them; a cancel sends exactly these two
    // back.
    hatBeforeDressup = hatBeingWorn;
    randomSeedBeforeDressup = randomSeed;
    MoveOntoStand(stand->RabbitSpot());
    // The walk back with a fetched object stops here, so what it was bringing is delivered now.
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl(); control && returnUnderWay) {
        // The arrival handlers are removed before the delivery below, so a later arrival can't
        // deliver the same thing again.
        control->OnTargetPositionArrived.Clear();
    }
    DeliverReturnUnderWay(false);
}

void QuibblyRabbit::MoveOntoStand(const glm::vec3& spot) {
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        // The control is stopped before the move, so an old destination doesn't lead the rabbit
        // off the stand.
        control->StopAnimal();
    }
    if (JumpManager* jumps = GetComponent<JumpManager>()) {
        jumps->SetEnabled(false);
    }
    entity()->SetPosition(spot);
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->Stop();
        // The entity and the animal both get the spot, so the two agree on where the rabbit
        // stands.
        animal->SnapToPosition(spot);
    }
}

// Leaving the experience closes a session from the room glue: the rabbit keeps what it shows. A
// cancel without an open session changes nothing either: there is no look from before it to put
// back (restoring would wipe the look to the unset seed and no hat, or undo a finished session).
void QuibblyRabbit::HandleDressupCanceled(const KFEventData& payload) {
    if (MurmelhopTesselController::IsRoomGlue(payload.Source)) {
        return;
    }
    if (!ControllingLocalRabbit() || GoingByeBye || !IsDressingUp) {
        return;
    }
    // The old look and hat go out as calls to all devices, so peers see them return too.
    ApplyAppearance(randomSeedBeforeDressup);
    ChangeHats(hatBeforeDressup);
    ReturnToNormal();
}

void QuibblyRabbit::HandleDressupComplete(const KFEventData& payload) {
    (void)payload;
    if (ControllingLocalRabbit() && !GoingByeBye) {
        // Nothing is restored here: the look and hat chosen during the session stay.
        ReturnToNormal();
    }
}

void QuibblyRabbit::ReturnToNormal() {
    // The flag falls at once, while jumping and steering come back half a second later, when the
    // hop has had time to play.
    IsDressingUp = false;
    StartAction(HopActionTrigger);
    After(kReturnToNormalSeconds, [](QuibblyRabbit& rabbit) {
        if (JumpManager* jumps = rabbit.GetComponent<JumpManager>()) {
            jumps->SetEnabled(true);
        }
        if (FerroweAnimations::AnimalAIControl* control = rabbit.MyAIControl()) {
            control->SetEnabled(true);
        }
    });
}

// --- goodbye ---

void QuibblyRabbit::Goodbye() {
    OnRabbitGoingGoodbye->Invoke();
    // From here on the dress-up handlers leave this rabbit alone, so it is neither put on a stand
    // nor given back its movement while leaving.
    GoingByeBye = true;
    if (AnimalReticleFollower* follower = reticleFollower.Get()) {
        follower->StopFollowing(followMe.Get());
    }
    for (platform::Collider* collider : entity()->GetComponentsInChildren<platform::Collider>(true)) {
        collider->SetEnabled(false);
    }
    if (IdeaIndicator* idea = MyIdeaIndicator()) {
        idea->HaveIdea();
    }
    NetworkScaleController* scale = ScaleController();
    // The target is compared, not the present size, so a change still under way is judged by where
    // it will end. A rabbit headed for size 2 is first brought to 1 and leaves when that is done;
    // one already headed for 1 waits two seconds instead.
    if (scale && scale->targetScale != glm::vec3(1.0f)) {
        platform::Ref<QuibblyRabbit> self(this);
        // The rabbit may be gone by the time the scaling ends, so the callback holds a reference
        // and checks it.
        scale->RequestChangeScale(glm::vec3(1.0f), [self](NetworkScaleController*) {
            if (QuibblyRabbit* rabbit = self.Get()) {
                rabbit->ExitSequence();
            }
        });
        return;
    }
    After(kGoodbyeWaitSeconds, [](QuibblyRabbit& rabbit) { rabbit.ExitSequence(); });
}

// Both ways of saying goodbye end here. The rabbit looks at the camera for 0.85 seconds, starts
// its exit and is deleted 2.5 seconds later, 3.35 seconds in all.
void QuibblyRabbit::ExitSequence() {
    if (platform::Rigidbody* body = RB()) {
        body->SetIsKinematic(false);
    }
    MakeHole(kExitHoleAhead);
    LookAtCamera(true);
    After(kGoodbyeLookSeconds, [](QuibblyRabbit& rabbit) {
        // The look is released before the exit action starts, so the two don't overlap.
        rabbit.LookAtCamera(false);
        rabbit.StartAction(rabbit.ExitWorldActionTrigger);
        rabbit.After(kExitToDeleteSeconds, [](QuibblyRabbit& leaving) {
            PlayerFacade* facade = leaving.MyPlayerFacade();
            if (IPlayerController* player = facade ? facade->LocalPlayer() : nullptr) {
                // Deletion goes through the local player, who also makes the holes; without a
                // player no request is made.
                player->DeleteObject(leaving.entity());
            }
        });
    });
}

}  // namespace tessel
