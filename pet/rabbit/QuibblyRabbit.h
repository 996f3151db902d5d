#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "pet/entry/SpawnableObjectDefinition.h"
#include "pet/objects/Wardrobe.h"
#include "pet/rabbit/QuibblyCommand.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "pet/rabbit/animal/Action.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
class Rigidbody;
namespace relay {
class NetworkView;
}
}  // namespace platform

namespace Kettleforge::Audio {
class KFAudio;
}

namespace FerroweAnimations {
class Animal;
class AnimalAIControl;
class LookAt;
class BlendShape;
class MaterialChanger;
}  // namespace FerroweAnimations

namespace tessel {

class AnimalReticleFollower;
class FetchableObject;
class FollowMeReticle;
class HideBehavior;
class IdeaIndicator;
class ThrowableObject;
class JumpManager;
class KFEventData;
class NetworkScaleController;
class PlayerFacade;
class QuibblyPathNavigator;
class RunAroundBehavior;

// The user's rabbit, on the networked rabbit object that the user's host creates over the relay
// service: it exists on the owner's device and on every peer. Only the owner decides: it is born
// out of a hole there, and every change of what the rabbit looks like, wears or carries is a
// buffered remote call that every device (a late joiner too) runs in order. Calls that do not come
// from the owner are refused.
class QuibblyRabbit : public platform::Behaviour {
public:
    using AnimalAction = FerroweAnimations::Action;

    static constexpr float maximumPlayerIgnoreTime = 7.0f;
    static constexpr float maximumTimeNotInitiatingAction = 9.0f;
    static constexpr const char* kBirthWithoutControlText =
        "In Birth Rabbit - but we dont have control of it. SHould NOT HAPPEN";
    static constexpr const char* kMissingReticleText =
        "Missing reticle or spawner object, so can't add component for ";
    static constexpr const char* kSkinChangeSound = "MushroomDone";
    // The ends of the unseeded draw of a temporary look.
    static constexpr int32_t kLargestUnseededSeed = 2147483646;

    float maximumTimeNotFetching = 60.0f;
    float quorvelPropensity = 50.0f;
    float lookAtPlayerPropensity = 50.0f;
    bool playerHasInitiatedFetchAtLeastOnce = false;
    int32_t myRabbitId = -1;

    // Scene-set: the animations the rabbit starts.
    AnimalAction ExitWorldActionTrigger;
    AnimalAction BornActionTrigger;
    AnimalAction EnterWorldActionTrigger;
    AnimalAction HopActionTrigger;
    AnimalAction PlayDeadActionTrigger;
    AnimalAction SleepActionTrigger;
    AnimalAction DigActionTrigger;
    AnimalAction QuorvelActionTrigger;

    // Scene-set objects and templates.
    platform::Ref<platform::Entity> MagnetTarget;
    platform::Ref<platform::Entity> CarryTransform;
    platform::Ref<platform::Entity> PreaffixedFetchObject;
    platform::Ref<platform::Entity> PreaffixedCarrot;
    platform::Ref<platform::Entity> inMouthObject;
    platform::Ref<platform::Entity> PoseObjectParent;
    std::string EasterBasketPrefab;
    std::string AwardPrefab;
    std::string SkinChangeParticleEffectPrefab;
    platform::Ref<platform::Entity> QuorvelSoundSourceTransform;
    platform::Ref<platform::Entity> HatAttachmentPoint;
    Wardrobe WardrobeChoices;

    float NormalTrotThreshold = 0.5f;
    float NormalRunThreshold = 1.25f;
    float WayfindingTrotThreshold = 0.1f;
    float WayfindingRunThreshold = 9999.0f;
    float closestDistanceToPlayer = 1.0f;

    int32_t randomSeed = -1;
    int32_t tempAppearanceSeed = -1;
    std::string hatBeingWorn = Hat::NONE_ID;
    // Until the birth ends, so that the idle rules start nothing before it.
    double timeOfLastPlayerInteraction = std::numeric_limits<double>::infinity();
    double timeOfLastInitiatedActivity = 0.0;
    double timeOfLastFetch = 0.0;
    bool amBeingNamed = false;
    platform::Ref<platform::Entity> currentPoseObject;
    bool GoingByeBye = false;
    bool IsDressingUp = false;
    int32_t appearanceTimeoutId = -1;
    float appearanceChangeForTime = 30.0f;
    bool authorityProperlySet = false;
    double creationTime = 0.0;
    bool madeVisible = false;
    platform::Ref<AnimalReticleFollower> reticleFollower;
    platform::Ref<FollowMeReticle> followMe;
    bool IsStayingPut = false;
    // The running behaviour of each kind, if any: while one is attached the rabbit starts nothing
    // of its own.
    platform::Ref<RunAroundBehavior> myRunAroundBehavior;
    platform::Ref<HideBehavior> myHideBehavior;
    platform::Ref<platform::Behaviour> myInitiateFetchBehavior;
    std::string hatBeforeDressup = Hat::NONE_ID;
    int32_t randomSeedBeforeDressup = -1;

    // Per device: the next rabbit's number.
    static inline platform::PerDevice<int32_t> rabbitIds{0};
    // The seconds a temporary look lasts, when one starts on this device's rabbit.
    static inline platform::PerDevice<platform::Event<float>> OnTempAppearanceChanged;
    static inline platform::PerDevice<platform::Event<glm::vec3>> OnBeckonRabbit;
    static inline platform::PerDevice<platform::Event<>> OnQuorvelIfMyRabbit;
    static inline platform::PerDevice<platform::Event<>> OnRabbitIsBorn;
    static inline platform::PerDevice<platform::Event<>> OnRabbitGoingGoodbye;

    // Gives the rabbit's movement parts to this device (or takes them away); once.
    void SetupAuthority(bool getAuthority);
    bool ControllingLocalRabbit() const;

    // Owner only: re-applies the saved look to every device.
    void ResetRabbit();
    // Owner only: shows the seed to every device as a preview (a pending temporary look's end is
    // cancelled).
    void TryNewRandomSeed(int32_t newSeed);
    // Owner only: a temporary look from a fresh random seed, with the effect, on every device.
    void TriggerTempAppearanceChange();
    // Owner only: the next hat of the catalogue in the direction, put on for every device.
    std::string CycleHat(int32_t direction);
    const std::string& HatBeingWorn() const { return hatBeingWorn; }
    void SetHatBeingWorn(std::string hatId) { hatBeingWorn = std::move(hatId); }
    std::string HatBeingWornName() const;

    // Senders of the remote calls (owner only).
    void ApplyAppearance(int32_t seed);
    void ApplyTempAppearance(int32_t seed);
    void ResetRabbitAfterMushroom();
    void ChangeHats(const std::string& hatId);
    void PickupFetchObjectSPorMP();
    void DropFetchObjectSPorMP();
    // On every device: the carried object shows as the carrot for a carrot, else as the toy (also at
    // once, when one is shown).
    void ChooseCarriedObject(tessel::ObjectType kind);

    // --- fetching (owner only) ---
    static constexpr const char* kFetchingText = "Rabbit Fetching";
    // The action during which the rabbit pursues nothing.
    static constexpr int32_t kNoPursuitActionId = 2;
    static constexpr float kPursuitSampleFactor = 6.0f;
    // A pursuit this near the walk under way goes on with that walk.
    static constexpr float kSamePursuitDistance = 0.25f;
    static constexpr float kDropSpotSphereRadius = 0.5f;
    static constexpr float kDropSpotSearchDepth = 3.0f;
    static constexpr float kDropSpotSampleDistance = 1.0f;
    static constexpr float kDropSpotRetrySeconds = 0.1f;
    static constexpr float kDeliveryPauseSeconds = 0.5f;
    static constexpr int32_t kDropSpotTries = 3;

    void HandleObjectFlyingThroughAir(ThrowableObject* thrown, glm::vec3 floorPoint);
    void HandleNewObjectLanded(ThrowableObject* thrown);
    void PursueThrowable(ThrowableObject* thrown, const glm::vec3& destination);
    // The fetchable touched this rabbit: the user's own rabbit takes the user's object.
    void HandleInteraction(FetchableObject* fetchableObject);
    // Carries the fetchable (or nothing) to a spot in front of the user and delivers it there.
    void TryReturningFetchable(int32_t retries, FetchableObject* fetchableObject,
                               std::function<void()> deliveredAction);
    // The rabbit's own game of fetch, unless one is under way; nothing starts it in this build.
    static constexpr float kMoreTimeNotFetching = 20.0f;
    static constexpr float kInitiateFetchLookSeconds = 2.0f;
    void InitiateFetch();

    // What the remote calls do on each device.
    void ChangeAppearance(int32_t seed);
    void ChangeTempAppearance(int32_t seed, bool showEffect);
    void PutHatOn(const std::string& hatId);
    void PickupFetchObject();
    void DropFetchObject();
    // Re-applies the look this device last received.
    void OnStartClient();

    // Leaves the room through a hole, then deletes itself.
    void Goodbye();

    // --- keeping the player company (owner only) ---
    // The animal's action id while the rabbit chatters.
    static constexpr int32_t kQuorvelActionId = 5;
    static constexpr const char* kQuorvelSounds = "QuorvelSounds";

    // Busy with anything: dressing up, leaving, a behaviour, a walk, an action, carrying, following,
    // staying put or being named.
    bool IsEngagedInActivity();
    bool IsFollowingPlayer() const;
    // Horizontal distances and directions: the player is the main camera at the rabbit's height.
    float DistanceToPlayer() const;
    bool IsFacingPlayer() const;
    bool PlayerIsFacingMe() const;

    // The idle rules, each frame once the rabbit is set up on its owner.
    void PayAttentionToPlayer();
    // Looks at the player or chatters, after walking to a comfortable distance; `draw` is the
    // uniform draw from 0 to 100 that picks which.
    void InitiateAction();
    void InitiateAction(float draw);

    // Chatters for 1.5 to 2.5 s while looking at the player, then runs the completion.
    void Quorvel(std::function<void()> completeAction);
    // Ends a chatter after `quorvelTime` seconds (at once when it is not above 0).
    platform::Routine StopQuorveling(float quorvelTime, std::function<void()> completeAction);
    // Asks this device's rabbit to chatter (a spoken phrase matched nothing).
    static void QuorvelIfMine();

    // Walks to a comfortable distance from the player, then runs the completion.
    void MoveToProperDistanceFromPlayer(std::function<void()> completionAction);
    // Starts a path to the mesh point nearest `destination`; false when there is none near.
    bool TrySettingDestination(const glm::vec3& destination);
    // Looks at the player, turning towards them first by a short walk when facing away.
    void TryLookingAtPlayer(std::function<void()> completionAction);
    // Turns by walking: a short step towards a far player, or back to twice the distance.
    void FacePlayer(std::function<void()> completionAction);
    // An arrival listener: looks at the player for 2 s and removes itself.
    void LookAtPlayerAfterArrival(glm::vec3 arrivedAt);
    // Looks at the player for `seconds`; this cancels every tween and delayed call on the rabbit's
    // object.
    void LookAtPlayer(float seconds);

    // --- commands (owner only) ---
    using CommandType = QuibblyCommand::CommandType;
    static constexpr const char* kUnknownCommandText = "Rabbit received unknown command!";
    static constexpr const char* kStopDoingEverythingText = "in stop doing everything";
    static constexpr const char* kBeckonText = "Beckon rabbit to ";
    static constexpr const char* kPoseAnimatorState = "Idle 03";
    static constexpr float kWakeBeforeRetrySeconds = 3.0f;
    static constexpr float kUnposeBeforeRetrySeconds = 0.3f;
    static constexpr float kPlayDeadSeconds = 5.0f;
    static constexpr float kSleepSeconds = 20.0f;
    static constexpr float kGrowBy = 1.25f;
    static constexpr float kShrinkBy = 0.75f;
    static constexpr float kSmallestScale = 0.25f;
    static constexpr float kLargestGrowableScale = 5.0f;
    static constexpr float kLargestScale = 10.0f;
    static constexpr float kNamingSpotAhead = 1.25f;
    static constexpr int32_t kFirstPlayDeadPose = 1;
    static constexpr int32_t kLastPlayDeadPose = 5;
    static constexpr int32_t kLastHeldPose = 6;

    // True when the command was taken, false when refused.
    bool DoCommand(CommandType command);
    // Calls the rabbits that listen to the point; without any, makes this device's rabbit there.
    static void BeckonRabbitTo(const glm::vec3& beckonPosition);
    // (0, 0, 0) means no destination. While a behaviour runs it is only asked to stop; the move
    // follows when it ends.
    void StopDoingEverything(bool movingToPlayer, const glm::vec3& destinationAfterStopping, bool teleport);
    void MoveTo(const glm::vec3& beckonPosition, bool movingToPlayer, bool teleport);
    void SnapToPosition(const glm::vec3& point);
    // The normal trot and run thresholds, or the unhurried ones of a walk to a marker.
    void SwitchSpeeds(bool toDefaults);
    void GotoMarker(const glm::vec3& targetPosition);
    void StopWayfinding(glm::vec3 arrivedAt);

    void Hop();
    // False while a run-around is attached.
    bool RunAround();
    bool Grow();
    bool Shrink();
    bool ChangeScaleBy(float percent);
    void PlayDead();
    void Sleep();
    void Dig();
    void WakeUp();
    void Follow();
    void HappyEaster();
    void HappyAward();
    void StayPut();
    void PoseWithObject(const std::string& objectPrefab, bool scaleIntoPlace);
    // False while a hide is attached; says goodbye when there is nowhere to hide.
    bool Hide();
    // Cancels every pending delayed call on the rabbit's object, then schedules this one there (a
    // look at the player cancels it too). Skipped if the rabbit is gone by then.
    void delayedCallInterruptable(float delayTime, std::function<void(QuibblyRabbit&)> callback);
    void HandleBeckonRabbit(glm::vec3 beckonPosition);

    // Reactions.
    void HandleRabbitAction(int32_t animationTag);
    void HandleUserSpokeWord();
    void HandleUserStartedSpeechSession();
    void HandleQuorvelIfMyRabbit();

    // Look-ups on the rabbit's own object, kept while they exist.
    PlayerFacade* MyPlayerFacade();
    Kettleforge::Audio::KFAudio* MyKFAudio();
    QuibblyPathNavigator* Navigator();
    FerroweAnimations::Animal* MyAnimal();
    FerroweAnimations::AnimalAIControl* MyAIControl();
    FerroweAnimations::LookAt* MyLookAt();
    platform::Rigidbody* RB();
    NetworkScaleController* ScaleController();
    IdeaIndicator* MyIdeaIndicator();
    platform::relay::NetworkView* View() const { return view.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetVisible(bool visible);
    void SetDetectCollisions(bool detect);
    void EnableMovementParts(bool enabled);
    void FollowPlayersReticle();
    void BirthRabbit();
    void TurnToPlayer();
    void MakeHole(float distanceAhead);
    void RegisterHandlers();
    void UnregisterHandlers();
    void ListenToBus(bool listen);
    void ApplyLook(const RabbitAppearance& look);
    void ShowTempSkinChangeEffect();
    void CancelAppearanceTimeout();
    void StartAction(const AnimalAction& action);
    void ReturnToNormal();
    void MoveOntoStand(const glm::vec3& spot);
    void ExitSequence();
    // Runs the step after the delay if the rabbit still exists then.
    void After(float seconds, std::function<void(QuibblyRabbit&)> step);

    // Bus listeners.
    void HandleDressupStarted(const KFEventData& payload);
    void HandleDressupCanceled(const KFEventData& payload);
    void HandleDressupComplete(const KFEventData& payload);
    void HandleSpeechProcessingStateChanged(const KFEventData& payload);

    bool IsHoldingPlayDeadPose();
    bool IsSleeping();
    void ShowIdea();
    void AddMoveAfter(platform::Event<FerroweAnimations::AnimalAIControl*>& ended,
                      const glm::vec3& destination, bool movingToPlayer, bool teleport);
    void TeleportTo(const glm::vec3& point);
    void WalkTo(const glm::vec3& point, bool movingToPlayer);
    void ShowPoseObject(const std::string& objectPrefab, bool scaleIntoPlace);
    void StartHiding();
    // Turns the head towards the camera, or lets it go.
    void LookAtCamera(bool active);

    glm::vec3 AgentPosition();
    float StoppingDistance();
    // A throwable waits in the launch pad or the player speaks.
    bool PlayerIsBusy();

    // Remote-call targets: each runs only when the owner sent it.
    bool SentByOwner(const platform::relay::CallInfo& info, const char* callName) const;
    void EndInitiatedFetch();
    void DeliverFetchable(FetchableObject* fetchableObject, const std::function<void()>& deliveredAction,
                          bool afterWalk);
    // The delivery the walk back to the user ends with, once: a dress-up that stops the walk brings
    // it forward.
    void DeliverReturnUnderWay(bool afterWalk);
    // The floor spot in front of the user where a fetched object is brought, if there is one.
    std::optional<glm::vec3> FetchDropSpot();
    bool AlreadyOnTheWayTo(const glm::vec3& point);
    void ChangeAppearanceCall(int32_t seed, const platform::relay::CallInfo& info);
    void ChangeTempAppearanceCall(int32_t seed, bool showEffect, const platform::relay::CallInfo& info);
    void PutHatOnCall(std::string hatId, const platform::relay::CallInfo& info);
    void PickupFetchObjectCall(const platform::relay::CallInfo& info);
    void DropFetchObjectCall(const platform::relay::CallInfo& info);

    platform::Ref<platform::relay::NetworkView> view;
    platform::Ref<PlayerFacade> myPlayerFacade;
    platform::Ref<Kettleforge::Audio::KFAudio> myKFAudio;
    platform::Ref<QuibblyPathNavigator> navigator;
    platform::Ref<FerroweAnimations::Animal> myAnimal;
    platform::Ref<FerroweAnimations::AnimalAIControl> myAIControl;
    platform::Ref<FerroweAnimations::LookAt> myLookAt;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<NetworkScaleController> scaleController;
    platform::Ref<IdeaIndicator> ideaIndicator;
    bool handlersRegistered = false;
    // The object and the action of the walk back under way, if there is one.
    struct ReturnUnderWay {
        platform::Ref<FetchableObject> fetched;
        std::function<void()> deliveredAction;
    };
    std::optional<ReturnUnderWay> returnUnderWay;
    platform::EventToken playModeListener = 0;
    platform::EventToken quorvelRequestListener = 0;
    platform::EventToken speechSessionListener = 0;
    platform::EventToken spokeWordListener = 0;
    platform::EventToken beckonListener = 0;
    platform::EventToken flyingListener = 0;
    platform::EventToken landedListener = 0;
    bool listeningToBus = false;
    // Set once SetupAuthority has run with either answer (authorityProperlySet holds the answer).
    bool authorityDecided = false;
    platform::Tween appearanceTimeout;
};

}  // namespace tessel
