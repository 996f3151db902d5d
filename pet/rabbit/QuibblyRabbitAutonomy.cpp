// What the rabbit does by itself on its owner's device: keeping company with the player. Kept apart
// from QuibblyRabbit.cpp because it grows with the rabbit's walking.
#include <cmath>
#include <limits>
#include <memory>

#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Camera.h"
#include "toolkit/audio/KFAudio.h"

namespace tessel {
namespace {

constexpr float kLookSeconds = 2.0f;
constexpr float kPlayerMovingSpeed = 0.1f;
constexpr float kSettleSeconds = 0.5f;
// The two weights start at 50 and shift in pairs, so one loses what the other gains and their sum
// stays at 100.
constexpr float kPropensityStep = 10.0f;
// Just under one step, so a weight of about 10 can still give its last step and end near 0, even
// with float rounding. From 50 a weight can give five steps; at 0 it gives none, so it does not go
// negative.
constexpr float kLowestShiftablePropensity = 9.9f;
constexpr float kLowestQuorvelPitch = 0.75f;
constexpr float kShortestQuorvel = 1.5f;
constexpr float kLongestQuorvel = 2.5f;
const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr float kSampleRounding = 1e-3f;

// The player's place at height `y`: the camera's horizontal position.
glm::vec3 PlayerAt(const platform::Entity& camera, float y) {
    // The camera's height is dropped, so distances and directions taken against this point are
    // horizontal when `y` is the height of the other point.
    const glm::vec3 eye = camera.Position();
    return {eye.x, y, eye.z};
}

double Now() {
    return platform::Time::Now();
}

// An empty action is allowed: several callers here pass nullptr when nothing has to follow.
void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

// Moves one step of weight from `from` to `to` unless `from` is (about) used up.
void ShiftPropensity(float& from, float& to) {
    if (from > kLowestShiftablePropensity) {
        from -= kPropensityStep;
        to += kPropensityStep;
    }
}

bool PlayerIsSpeaking() {
    return Seam<SpeechListenerView>::Get().PlayerIsSpeaking();
}

}  // namespace

// --- where the player is, and whether the rabbit is busy ---

glm::vec3 QuibblyRabbit::AgentPosition() {
    // The agent may sit on another entity than the rabbit, so walks are planned from the agent's
    // place; the rabbit's own place stands in when there is no agent.
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    platform::NavigationAgent* agent = control ? control->Agent() : nullptr;
    return agent ? agent->entity()->Position() : entity()->Position();
}

// Also serves as the search radius for mesh points in the walks below, so changing it alters which
// destinations are accepted as well as where a walk ends.
float QuibblyRabbit::StoppingDistance() {
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    return control ? control->stoppingDistance : 0.0f;
}

bool QuibblyRabbit::IsFollowingPlayer() const {
    const FollowMeReticle* reticle = followMe.Get();
    return reticle && reticle->entity()->ActiveSelf() && reticle->IsOn();
}

// An actionID of -1 means that no action runs. A walk counts as busy through its target position,
// so the idle rules do not start a second move on top of one they started themselves.
bool QuibblyRabbit::IsEngagedInActivity() {
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    FerroweAnimations::Animal* animal = MyAnimal();
    const platform::Entity* carried = inMouthObject.Get();
    return IsDressingUp || GoingByeBye || myRunAroundBehavior || myHideBehavior || myInitiateFetchBehavior ||
           (control && control->HasTargetPosition()) || (animal && animal->actionID != -1) ||
           (carried && carried->ActiveSelf()) || IsFollowingPlayer() || IsStayingPut || amBeingNamed;
}

float QuibblyRabbit::DistanceToPlayer() const {
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        // Infinity makes each "nearer than" test fail, so without a camera the rabbit neither
        // steps back nor glances at a passing player.
        return std::numeric_limits<float>::infinity();
    }
    const glm::vec3 at = entity()->Position();
    return glm::distance(PlayerAt(*camera, at.y), at);
}

bool QuibblyRabbit::IsFacingPlayer() const {
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        return false;
    }
    const glm::vec3 at = entity()->Position();
    // A positive dot product means the player is somewhere in the half-space ahead: 60 degrees off
    // the nose counts as facing (0.5), 120 degrees does not (-0.5).
    return glm::dot(entity()->Forward(), platform::math::SafeNormalize(PlayerAt(*camera, at.y) - at)) > 0.0f;
}

bool QuibblyRabbit::PlayerIsFacingMe() const {
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        return false;
    }
    const glm::vec3 at = entity()->Position();
    // The flattened gaze is not unit length, which is fine because only the sign of the product is
    // used.
    const glm::vec3 gaze = platform::math::ProjectOnPlane(camera->Forward(), kWorldUp);
    return glm::dot(platform::math::SafeNormalize(at - PlayerAt(*camera, at.y)), gaze) > 0.0f;
}

bool QuibblyRabbit::PlayerIsBusy() {
    PlayerFacade* facade = MyPlayerFacade();
    // Without a facade only speech can be checked; a throwable waiting in the launch pad then goes
    // unnoticed.
    return facade ? facade->PlayerEngagedInActivity() : PlayerIsSpeaking();
}

void QuibblyRabbit::LookAtPlayer(float seconds) {
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->LookAtPlayer(seconds);
    }
}

// --- idle rules ---

void QuibblyRabbit::PayAttentionToPlayer() {
    const double now = Now();
    const float distance = DistanceToPlayer();
    if (IsEngagedInActivity()) {
        // A following or staying rabbit still glances at the player now and then.
        if ((IsFollowingPlayer() || IsStayingPut) &&
            now - timeOfLastInitiatedActivity > maximumTimeNotInitiatingAction) {
            LookAtPlayer(kLookSeconds);
            timeOfLastInitiatedActivity = now;
        }
        return;
    }
    // Both waits must be over. With the last interaction at 100 s and the last activity at 105 s,
    // the rabbit acts just after 114 s, unless the player is busy.
    if (now - timeOfLastPlayerInteraction > maximumPlayerIgnoreTime &&
        now - timeOfLastInitiatedActivity > maximumTimeNotInitiatingAction && !PlayerIsBusy()) {
        InitiateAction();
        // Stamped at the start, so the 9 s wait holds even if the completion never runs; a
        // completion stamps it again, which counts the wait from the end of the activity.
        timeOfLastInitiatedActivity = now;
        return;
    }
    // A player moving nearby gets a look without a wait between looks, and the activity time is
    // left alone, so these glances do not postpone the next initiated action. With the default
    // distance of 1, nearby means closer than 2.
    platform::Camera* camera = CameraController::MainCamera();
    if (camera && glm::length(camera->Velocity()) > kPlayerMovingSpeed &&
        distance < 2.0f * closestDistanceToPlayer) {
        LookAtPlayer(kLookSeconds);
    }
}

void QuibblyRabbit::InitiateAction() {
    InitiateAction(platform::Random::Range(0.0f, 100.0f));
}

// The weights shift as the move starts, so each choice makes the other likelier next time.
void QuibblyRabbit::InitiateAction(float draw) {
    // The completions run after a walk, when the rabbit may be gone, so they hold this reference
    // and check it instead of capturing `this`.
    platform::Ref<QuibblyRabbit> self(this);
    // Only the look weight is compared; chatter takes the rest of the range. At 50 a draw of 45
    // looks at the player and lowers the weight to 40, after which the same draw of 45 chatters.
    if (draw <= lookAtPlayerPropensity) {
        MoveToProperDistanceFromPlayer([self] {
            if (QuibblyRabbit* rabbit = self.Get()) {
                rabbit->LookAtPlayer(kLookSeconds);
                rabbit->timeOfLastInitiatedActivity = Now();
            }
        });
        ShiftPropensity(lookAtPlayerPropensity, quorvelPropensity);
        return;
    }
    MoveToProperDistanceFromPlayer([self] {
        QuibblyRabbit* rabbit = self.Get();
        if (!rabbit) {
            return;
        }
        // Stamped on arrival and again when the chatter ends, so neither the walk nor the chatter
        // uses up the wait before the next action.
        rabbit->timeOfLastInitiatedActivity = Now();
        rabbit->Quorvel([self] {
            if (QuibblyRabbit* chattered = self.Get()) {
                chattered->timeOfLastInitiatedActivity = Now();
            }
        });
    });
    ShiftPropensity(quorvelPropensity, lookAtPlayerPropensity);
}

// --- chatter ---

void QuibblyRabbit::Quorvel(std::function<void()> completeAction) {
    FerroweAnimations::Animal* animal = MyAnimal();
    // Nothing new starts over a running chatter or the player's speech, but the completion still
    // runs so that the caller's sequence goes on.
    if ((animal && animal->actionID == kQuorvelActionId) || PlayerIsSpeaking()) {
        Run(completeAction);
        return;
    }
    Kettleforge::Audio::KFAudio* audio = MyKFAudio();
    if (!audio) {
        return;
    }
    // A playing video silences only the sound; the animation and the look at the player go ahead.
    if (!Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo()) {
        audio->PlaySound(kQuorvelSounds, 0.0f, platform::Random::Range(kLowestQuorvelPitch, 1.0f),
                         QuorvelSoundSourceTransform.Get());
    }
    if (animal) {
        // The scene-set action must have the id kQuorvelActionId: the checks for a running chatter
        // and StopQuorveling compare with that constant, not with this field.
        animal->actionID = QuorvelActionTrigger.ID;
        animal->SetIntID(1);
    }
    const float seconds = platform::Random::Range(kShortestQuorvel, kLongestQuorvel);
    // The look and the routine get the same duration, so the gaze lasts as long as the chatter.
    LookAtPlayer(seconds);
    StartRoutine(StopQuorveling(seconds, std::move(completeAction)));
}

// The completion is taken by value because it must live in the coroutine across the wait, after
// the caller's own copy is gone.
platform::Routine QuibblyRabbit::StopQuorveling(float quorvelTime, std::function<void()> completeAction) {
    if (quorvelTime > 0.0f) {
        co_await platform::WaitForSeconds(quorvelTime);
    }
    FerroweAnimations::Animal* animal = MyAnimal();
    // Checked after the wait, since another action may have replaced the chatter by then; that one
    // is left running, and the completion runs either way.
    if (animal && animal->actionID == kQuorvelActionId) {
        animal->actionID = -1;
        animal->SetIntID(-1);
    }
    Run(completeAction);
}

void QuibblyRabbit::QuorvelIfMine() {
    OnQuorvelIfMyRabbit->Invoke();
}

void QuibblyRabbit::HandleQuorvelIfMyRabbit() {
    if (!ControllingLocalRabbit() || GoingByeBye || IsEngagedInActivity()) {
        return;
    }
    // Wider than the speech check inside Quorvel: a throwable waiting in the launch pad also keeps
    // the rabbit quiet.
    if (!PlayerIsBusy()) {
        Quorvel(nullptr);
    }
}

// --- moves near the player ---

void QuibblyRabbit::MoveToProperDistanceFromPlayer(std::function<void()> completionAction) {
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    QuibblyPathNavigator* pathing = Navigator();
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!control || !pathing || !camera) {
        Run(completionAction);
        return;
    }
    control->StopAnimal();
    const glm::vec3 agentAt = AgentPosition();
    const glm::vec3 player = PlayerAt(*camera, agentAt.y);
    // Points from the player to the rabbit. With the player at (0, 0, 0), the rabbit at (3, 0, 0)
    // and a distance of 1 it is (1, 0, 0), which is the spot to walk to; a rabbit at (0.4, 0, 0)
    // first backs off to (2, 0, 0).
    const glm::vec3 offset = platform::math::SafeNormalize(agentAt - player) * closestDistanceToPlayer;
    platform::Ref<QuibblyRabbit> self(this);

    if (DistanceToPlayer() > closestDistanceToPlayer) {
        platform::NavMeshHit hit;
        const float stopping = StoppingDistance();
        const bool found = platform::NavigationSystem::Of(*GetDevice())
                               .SamplePosition(player + offset, hit, stopping, platform::kNavAllAreas);
        // The sample of a point exactly at the comfortable distance lies at that distance, give or
        // take rounding; only a point nearer than that is refused.
        if (!found || glm::distance(hit.position, player) + kSampleRounding <= closestDistanceToPlayer ||
            glm::distance(hit.position, agentAt) <= stopping) {
            // No walk is worth starting: there is no usable mesh point, or the spot is already
            // within the stopping distance of the agent. The rabbit only turns and looks.
            TryLookingAtPlayer(std::move(completionAction));
            return;
        }
        pathing->StartPathing(hit.position);
        control->OnTargetPositionArrived.Add(
            [self, completionAction](glm::vec3) {
                QuibblyRabbit* rabbit = self.Get();
                if (!rabbit) {
                    return;
                }
                rabbit->LookAtPlayer(kLookSeconds);
                // Runs before the clear below, so the completion must not rely on an arrival
                // listener that it adds itself.
                Run(completionAction);
                // Every listener goes, other behaviours' ones too.
                if (FerroweAnimations::AnimalAIControl* arrived = rabbit->MyAIControl()) {
                    arrived->OnTargetPositionArrived.Clear();
                }
            },
            this);
        return;
    }

    // Too near: step back to twice the distance, then settle again from there.
    if (!TrySettingDestination(player + 2.0f * offset)) {
        TryLookingAtPlayer(std::move(completionAction));
        return;
    }
    control->OnTargetPositionArrived.Add(
        [self, completionAction](glm::vec3) {
            QuibblyRabbit* rabbit = self.Get();
            if (!rabbit) {
                return;
            }
            // Cleared before the next round, which adds its own arrival listener. The completion
            // is not run here but handed on to that round, which normally starts beyond the
            // comfortable distance and walks in.
            if (FerroweAnimations::AnimalAIControl* arrived = rabbit->MyAIControl()) {
                arrived->OnTargetPositionArrived.Clear();
            }
            rabbit->After(kSettleSeconds, [completionAction](QuibblyRabbit& settled) {
                settled.MoveToProperDistanceFromPlayer(completionAction);
            });
        },
        this);
}

// The small search radius refuses a point well off the mesh instead of sending the rabbit to some
// distant spot; the callers then fall back to looking.
bool QuibblyRabbit::TrySettingDestination(const glm::vec3& destination) {
    platform::NavMeshHit hit;
    if (!platform::NavigationSystem::Of(*GetDevice())
             .SamplePosition(destination, hit, StoppingDistance(), platform::kNavAllAreas)) {
        return false;
    }
    if (QuibblyPathNavigator* pathing = Navigator()) {
        pathing->StartPathing(hit.position);
    }
    return true;
}

void QuibblyRabbit::TryLookingAtPlayer(std::function<void()> completionAction) {
    if (!IsFacingPlayer()) {
        FacePlayer(std::move(completionAction));
        return;
    }
    LookAtPlayer(kLookSeconds);
    Run(completionAction);
}

void QuibblyRabbit::FacePlayer(std::function<void()> completionAction) {
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!control || !camera) {
        Run(completionAction);
        return;
    }
    control->StopAnimal();
    const glm::vec3 agentAt = AgentPosition();
    const glm::vec3 player = PlayerAt(*camera, agentAt.y);
    const float step = StoppingDistance();
    // The margin of two stopping distances keeps the short step from aiming inside the comfortable
    // distance. With a distance of 1 and a stopping distance of 0.25, far starts beyond 1.5 and
    // the step is 0.375, longer than the stopping distance so that there is a walk to turn the
    // rabbit.
    const bool far = DistanceToPlayer() > closestDistanceToPlayer + 2.0f * step;
    const glm::vec3 destination =
        far ? entity()->Position() + platform::math::SafeNormalize(player - agentAt) * step * 1.5f
            : player + platform::math::SafeNormalize(agentAt - player) * closestDistanceToPlayer * 2.0f;
    if (!TrySettingDestination(destination)) {
        LookAtPlayer(kLookSeconds);
        Run(completionAction);
        return;
    }
    // Add returns the token only after the listener is built, so the listener shares this slot and
    // reads it on arrival. That lets it remove itself alone and leave other arrival listeners in
    // place.
    auto token = std::make_shared<platform::EventToken>(0);
    platform::Ref<QuibblyRabbit> self(this);
    *token = control->OnTargetPositionArrived.Add(
        [self, completionAction, far, token](glm::vec3) {
            QuibblyRabbit* rabbit = self.Get();
            if (!rabbit) {
                return;
            }
            if (FerroweAnimations::AnimalAIControl* arrived = rabbit->MyAIControl()) {
                arrived->OnTargetPositionArrived.Remove(*token);
            }
            if (far) {
                rabbit->LookAtPlayer(kLookSeconds);
                Run(completionAction);
                return;
            }
            // A near rabbit has just walked away from the player and so faces away; settling again
            // walks it back towards them, and the completion waits for that.
            rabbit->After(kSettleSeconds, [completionAction](QuibblyRabbit& settled) {
                settled.MoveToProperDistanceFromPlayer(completionAction);
            });
        },
        this);
}

void QuibblyRabbit::LookAtPlayerAfterArrival(glm::vec3 arrivedAt) {
    (void)arrivedAt;
    LookAtPlayer(kLookSeconds);
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->OnTargetPositionArrived.Remove(this, &QuibblyRabbit::LookAtPlayerAfterArrival);
    }
}

// --- reactions ---

void QuibblyRabbit::HandleRabbitAction(int32_t animationTag) {
    // Nearer than the comfortable distance, so the move takes its step-back branch. The busy check
    // comes last and keeps this from cutting off a walk or behaviour under way.
    if (animationTag == FerroweAnimations::Animal::Idle && DistanceToPlayer() < closestDistanceToPlayer &&
        !IsEngagedInActivity()) {
        MoveToProperDistanceFromPlayer(nullptr);
    }
}

void QuibblyRabbit::HandleUserSpokeWord() {
    if (!IsEngagedInActivity()) {
        TryLookingAtPlayer(nullptr);
    }
}

void QuibblyRabbit::HandleUserStartedSpeechSession() {
    // A negative time skips the wait, so the chatter stops as the player begins to speak. The
    // interrupted chatter's own routine still waits out its time and runs its completion then.
    StartRoutine(StopQuorveling(-1.0f, nullptr));
}

}  // namespace tessel
