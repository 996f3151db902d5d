// What the rabbit does when told: the spoken commands, the beckon, the walk to the player while it
// is being named, and the movement orders they share. Kept apart from QuibblyRabbit.cpp, which
// holds the rabbit's birth, looks and remote calls.
#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/objects/NetworkScaleController.h"
#include "pet/rabbit/HideBehavior.h"
#include "pet/rabbit/InitiateFetchBehavior.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RunAroundBehavior.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/LookAt.h"
#include "pet/tools/PlacementUtils.h"
#include "pet/ui/FollowMeReticle.h"
#include "pet/ui/IdeaIndicator.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

// Stands for "no move to make": StopDoingEverything compares its destination with this value, so a
// point exactly at the origin also reads as no destination.
const glm::vec3 kNoDestination{0.0f, 0.0f, 0.0f};
const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr float kRunAroundLookSeconds = 1.0f;
constexpr float kHideLookSeconds = 1.0f;

// How the pose props come and go.
constexpr float kPropShownSeconds = 9.0f;
constexpr float kBasketInSeconds = 0.75f;
constexpr float kBasketOutSeconds = 0.75f;
constexpr float kAwardDropHeight = 2.0f;
constexpr float kAwardDropSeconds = 0.6f;
constexpr float kAwardSwellScale = 1.1f;
constexpr float kAwardSwellSeconds = 0.2f;
constexpr float kAwardOutSeconds = 0.5f;

double Now() {
    return platform::Time::Now();
}

// Tweens are filed under a target object, and killing or scheduling has to name the same one.
// Going through this one conversion keeps the target given to Kill and the one given to SetTarget
// identical.
const platform::Object* TweenTarget(const platform::Entity* object) {
    return static_cast<const platform::Object*>(object);
}

// Shrinks the prop away and removes it.
void TakeAwayProp(platform::Ref<platform::Entity> prop, float seconds, platform::Ease ease) {
    // The prop may have been destroyed before its time to leave came, in which case there is
    // nothing left to shrink. The completion callback looks it up again for the same reason, since
    // the prop can also vanish while it shrinks.
    platform::Entity* shown = prop.Get();
    if (!shown) {
        return;
    }
    platform::Tweens::Scale(shown, 0.0f, seconds).SetEase(ease).OnComplete([prop] {
        if (platform::Entity* gone = prop.Get()) {
            platform::Destroy(gone);
        }
    });
}

}  // namespace

// --- the command ---

bool QuibblyRabbit::DoCommand(CommandType command) {
    // A refusal comes before any change, so staying put, the interaction time and the current
    // action all survive it. The retries scheduled below come back through this check too, so a
    // rabbit that has begun to dress up or leave meanwhile ignores them.
    if (IsDressingUp || GoingByeBye || !ControllingLocalRabbit()) {
        return false;
    }
    // Any accepted command ends staying put; STAY_PUT and the two prop poses switch it on again
    // further down.
    IsStayingPut = false;
    // Follow leaves before the stop and before the interaction time is noted, so a run-around in
    // progress carries on undisturbed.
    if (command == CommandType::FOLLOW) {
        Follow();
        return true;
    }
    FerroweAnimations::Animal* animal = MyAnimal();
    // A sleeper is woken first and the whole command is tried again after the pause. The true
    // returned here means the command was accepted, not that it has run, and the retry's own
    // result is dropped. SLEEP is let through, as waking the rabbit just to put it back to sleep
    // would be pointless.
    if (command != CommandType::SLEEP && IsSleeping()) {
        // No null check is needed: IsSleeping is true only when there is an animal, and the same
        // holds for the pose check below.
        animal->SetAction(-1);
        delayedCallInterruptable(kWakeBeforeRetrySeconds,
                                 [command](QuibblyRabbit& rabbit) { rabbit.DoCommand(command); });
        return true;
    }
    // The same detour for a held pose: the number goes back to -1 and the command waits a moment.
    // The retry starts at the top again, so both checks are repeated.
    if (command != CommandType::PLAY_DEAD && IsHoldingPlayDeadPose()) {
        animal->SetIntID(-1);
        delayedCallInterruptable(kUnposeBeforeRetrySeconds,
                                 [command](QuibblyRabbit& rabbit) { rabbit.DoCommand(command); });
        return true;
    }
    timeOfLastPlayerInteraction = Now();
    // The stop must come before the action, because it resets the animal and its pose number and
    // would wipe out what the action sets. With a run-around attached it merely asks that
    // behaviour to stop, so RunAround still finds it and refuses.
    StopDoingEverything(false, kNoDestination, false);
    switch (command) {
        case CommandType::HOP:
            Hop();
            return true;
        case CommandType::RUN_AROUND:
            return RunAround();
        case CommandType::GROW:
            return Grow();
        case CommandType::SHRINK:
            return Shrink();
        case CommandType::PLAY_DEAD:
            PlayDead();
            return true;
        case CommandType::SLEEP:
            Sleep();
            return true;
        case CommandType::DIG:
            Dig();
            return true;
        case CommandType::WAKE_UP:
            WakeUp();
            return true;
        case CommandType::STAY_PUT:
            StayPut();
            return true;
        case CommandType::HAPPY_EASTER:
            HappyEaster();
            return true;
        case CommandType::HAPPY_AWARD:
            HappyAward();
            return true;
        // Commands without a case, such as HIDE or BECKON, end up here after the rabbit has
        // already been stopped and the interaction time noted.
        default:
            platform::Log::Warning(kUnknownCommandText);
            return false;
    }
}

// Goes by the animal's current action number, so it turns false as soon as the action is set to
// -1, whatever the animation still shows.
bool QuibblyRabbit::IsSleeping() {
    FerroweAnimations::Animal* animal = MyAnimal();
    return animal && animal->actionID == SleepActionTrigger.ID;
}

// A chatter sets the pose number 1 as well, so a command given while chattering is held back too.
bool QuibblyRabbit::IsHoldingPlayDeadPose() {
    FerroweAnimations::Animal* animal = MyAnimal();
    return animal && animal->idInt >= kFirstPlayDeadPose && animal->idInt <= kLastHeldPose;
}

// Keeps at most one such call pending for the rabbit. Killing the tweens filed under its entity
// drops the earlier call, be it a command retry or the end of a sleep or pose, and the new one is
// filed under the same target. Other code that kills this target's tweens cancels the call as
// well, so a callback must not be relied on to run.
void QuibblyRabbit::delayedCallInterruptable(float delayTime, std::function<void(QuibblyRabbit&)> callback) {
    const platform::Object* target = TweenTarget(entity());
    platform::Tweens::Kill(target);
    // The callback holds a reference it can test instead of a bare pointer, as the rabbit may be
    // gone when the delay is over.
    platform::Ref<QuibblyRabbit> self(this);
    platform::Tweens::DelayedCall(delayTime, [self, callback = std::move(callback)] {
        if (QuibblyRabbit* rabbit = self.Get()) {
            callback(*rabbit);
        }
    }).SetTarget(target);
}

void QuibblyRabbit::LookAtCamera(bool active) {
    if (FerroweAnimations::LookAt* look = MyLookAt()) {
        // The target is set only when switching on; switching off leaves the last one in place.
        if (active) {
            look->Target = CameraController::MainCameraObj();
        }
        look->active = active;
    }
}

void QuibblyRabbit::ShowIdea() {
    if (IdeaIndicator* idea = MyIdeaIndicator()) {
        idea->HaveIdea();
    }
}

// --- the actions ---

void QuibblyRabbit::Hop() {
    ShowIdea();
    StartAction(HopActionTrigger);
}

bool QuibblyRabbit::RunAround() {
    // The idea shows even when the run is then refused, unlike the scale commands, which show it
    // on success alone.
    ShowIdea();
    // The field stays set until the behaviour reports its end, so a second run is refused even
    // after the first was asked to stop.
    if (myRunAroundBehavior) {
        return false;
    }
    LookAtCamera(true);
    After(kRunAroundLookSeconds, [](QuibblyRabbit& rabbit) { rabbit.LookAtCamera(false); });
    auto* run = entity()->AddComponent<RunAroundBehavior>();
    myRunAroundBehavior = run;
    platform::Ref<QuibblyRabbit> self(this);
    // The end event is what frees the slot for the next run and notes the time. Without it, each
    // later RunAround would be refused for as long as the old component lived.
    run->OnDoneRunningAround.Add(
        [self](FerroweAnimations::AnimalAIControl*) {
            if (QuibblyRabbit* rabbit = self.Get()) {
                rabbit->timeOfLastInitiatedActivity = Now();
                rabbit->myRunAroundBehavior = nullptr;
            }
        },
        this);
    return true;
}

bool QuibblyRabbit::Grow() {
    return ChangeScaleBy(kGrowBy);
}

bool QuibblyRabbit::Shrink() {
    return ChangeScaleBy(kShrinkBy);
}

// percent is a factor: above 1 grows, below 1 shrinks. Whether the change is allowed depends on
// the scale the rabbit is heading for, while the new value is worked out from the scale it has
// right now, which may still be on its way there.
bool QuibblyRabbit::ChangeScaleBy(float percent) {
    NetworkScaleController* scale = ScaleController();
    if (!scale) {
        return false;
    }
    const float target = scale->targetScale.x;
    // The two limits differ at the edge: a target equal to the smallest scale can't shrink
    // further, while one equal to the largest growable scale may still grow once more.
    if ((percent < 1.0f && target <= kSmallestScale) || (percent > 1.0f && target > kLargestGrowableScale)) {
        return false;
    }
    // Keeps the result within the absolute limits. With a factor of 1.25 and a ceiling of 10, a
    // local scale of 9 gives 11.25 and is cut to 10.
    const float newScale =
        std::min(std::max(entity()->LocalScale().x * percent, kSmallestScale), kLargestScale);
    if (!scale->RequestChangeScale(newScale)) {
        return false;
    }
    // Done only after the request was accepted, so a refused change gives no sign. The indicator
    // also gets the new scale.
    if (IdeaIndicator* idea = MyIdeaIndicator()) {
        idea->HaveIdea();
        idea->ScaleChanged(newScale);
    }
    return true;
}

void QuibblyRabbit::PlayDead() {
    ShowIdea();
    StartAction(PlayDeadActionTrigger);
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        // The + 1 is there because the upper end of the range is exclusive; without it the last
        // pose would not come up.
        animal->SetIntID(platform::Random::Range(kFirstPlayDeadPose, kLastPlayDeadPose + 1));
    }
    // By now the pose may have been cleared by something else, so it is checked again. The check
    // also proves that MyAnimal is not null.
    delayedCallInterruptable(kPlayDeadSeconds, [](QuibblyRabbit& rabbit) {
        if (rabbit.IsHoldingPlayDeadPose()) {
            rabbit.MyAnimal()->SetIntID(-1);
        }
    });
}

void QuibblyRabbit::Sleep() {
    ShowIdea();
    StartAction(SleepActionTrigger);
    // Ends the action only if it is still the sleep; otherwise the timer could cut short an action
    // that was started in the meantime.
    delayedCallInterruptable(kSleepSeconds, [](QuibblyRabbit& rabbit) {
        if (rabbit.IsSleeping()) {
            rabbit.MyAnimal()->SetAction(-1);
        }
    });
}

void QuibblyRabbit::Dig() {
    ShowIdea();
    StartAction(DigActionTrigger);
}

void QuibblyRabbit::WakeUp() {
    // Resets whatever action is current, not just sleep, so a digging rabbit stops as well. No
    // idea is shown.
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->SetAction(-1);
    }
}

// The follow reticle itself is switched on by whoever heard the word.
void QuibblyRabbit::Follow() {
    ShowIdea();
}

void QuibblyRabbit::StayPut() {
    IsStayingPut = true;
}

void QuibblyRabbit::HappyEaster() {
    PoseWithObject(EasterBasketPrefab, true);
}

void QuibblyRabbit::HappyAward() {
    PoseWithObject(AwardPrefab, false);
}

// --- posing with a prop ---

void QuibblyRabbit::PoseWithObject(const std::string& objectPrefab, bool scaleIntoPlace) {
    // The old prop's tweens must be killed along with it, because its take-away call is filed
    // under the prop and also clears IsStayingPut. With a basket shown at 0 s and an award at 5 s,
    // the basket's call would otherwise release the rabbit at 9 s, only 4 s into the award.
    if (platform::Entity* shown = currentPoseObject.Get()) {
        platform::Tweens::Kill(TweenTarget(shown));
        platform::Destroy(shown);
        currentPoseObject = nullptr;
    }
    platform::Ref<QuibblyRabbit> self(this);
    // The prop appears from the callback, once the rabbit has had its chance to turn to the
    // player. The prefab name is copied into the callback, as the caller's string need not outlive
    // this call.
    TryLookingAtPlayer([self, objectPrefab, scaleIntoPlace] {
        if (QuibblyRabbit* rabbit = self.Get()) {
            rabbit->ShowPoseObject(objectPrefab, scaleIntoPlace);
        }
    });
    IsStayingPut = true;
}

// Creates the prop, turns it to the player, plays the pose, and then brings the prop in by growing
// or by dropping it. Either way one delayed call, filed under the prop, later releases the rabbit
// and takes the prop away.
void QuibblyRabbit::ShowPoseObject(const std::string& objectPrefab, bool scaleIntoPlace) {
    platform::Entity* self = entity();
    const platform::Entity* parent = PoseObjectParent.Get();
    // The parent lends its position only; without one the prop stands where the rabbit does.
    const glm::vec3 place = parent ? parent->Position() : self->Position();
    platform::Entity* prop =
        objectPrefab.empty() ? nullptr
                             : platform::Instantiate(objectPrefab, place, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!prop) {
        platform::Log::Warning("The rabbit " + Name() + " has no prop \"" + objectPrefab + "\" to pose with");
        IsStayingPut = false;
        return;
    }
    currentPoseObject = prop;
    if (const platform::Entity* camera = CameraController::MainCameraObj()) {
        const glm::vec3 at = self->Position();
        const glm::vec3 toCamera = camera->Position() - at;
        // Drops the camera's height from the aim point so the prop doesn't tilt up towards it. For
        // a rabbit at (0, 0, 1.5) and a camera at (0, 1.6, 0) the aim point is (0, 0, 0).
        prop->LookAt(at + glm::vec3(toCamera.x, 0.0f, toCamera.z), kWorldUp);
    }
    if (platform::Animator* animator = self->GetComponentInChildren<platform::Animator>()) {
        animator->Play(kPoseAnimatorState);
    }
    platform::Ref<QuibblyRabbit> rabbit(this);
    platform::Ref<platform::Entity> shown(prop);
    if (scaleIntoPlace) {
        // Set to nothing before the tween starts, so the basket isn't seen at full size first.
        prop->SetLocalScale(glm::vec3(0.0f));
        platform::Tweens::Scale(prop, 1.0f, kBasketInSeconds).SetEase(platform::Ease::InQuad);
        // The 9 s run from the moment the prop appears and include its 0.75 s of growing.
        // Shrinking takes another 0.75 s, so the basket is gone after about 9.75 s, while the
        // rabbit is free to move from 9 s on.
        platform::Tweens::DelayedCall(kPropShownSeconds, [rabbit, shown] {
            if (QuibblyRabbit* posing = rabbit.Get()) {
                posing->IsStayingPut = false;
            }
            // A prop outlives a rabbit that left meanwhile only until it has shrunk away.
            TakeAwayProp(shown, kBasketOutSeconds, platform::Ease::OutQuad);
        }).SetTarget(TweenTarget(prop));
        return;
    }
    // The award starts 2 units above its place and falls for 0.6 s; the swell begins on landing
    // and is over at about 0.8 s. It leaves at 9 s and is gone at about 9.5 s.
    prop->SetPosition(place + kWorldUp * kAwardDropHeight);
    platform::Tweens::Move(prop, place, kAwardDropSeconds)
        .SetEase(platform::Ease::InCubic)
        .OnComplete([shown] {
            if (platform::Entity* landed = shown.Get()) {
                platform::Tweens::Scale(landed, kAwardSwellScale, kAwardSwellSeconds)
                    .SetEase(platform::Ease::InOutBounce);
            }
        });
    platform::Tweens::DelayedCall(kPropShownSeconds, [rabbit, shown] {
        if (QuibblyRabbit* posing = rabbit.Get()) {
            posing->IsStayingPut = false;
        }
        TakeAwayProp(shown, kAwardOutSeconds, platform::Ease::OutBounce);
    }).SetTarget(TweenTarget(prop));
}

// --- hiding ---

bool QuibblyRabbit::Hide() {
    if (myHideBehavior) {
        return false;
    }
    ShowIdea();
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    if (control && HideBehavior::CouldHide(*control)) {
        StartHiding();
    } else {
        Goodbye();
    }
    return true;
}

void QuibblyRabbit::StartHiding() {
    LookAtCamera(true);
    // The behaviour is attached after the look, not at once, so a dress-up that began during that
    // second drops the hide.
    After(kHideLookSeconds, [](QuibblyRabbit& rabbit) {
        if (rabbit.IsDressingUp) {
            return;
        }
        rabbit.LookAtCamera(false);
        auto* hide = rabbit.entity()->AddComponent<HideBehavior>();
        rabbit.myHideBehavior = hide;
        platform::Ref<QuibblyRabbit> self(&rabbit);
        // Hiding can end by being found or by being cancelled. Both events share this handler, so
        // the slot is freed whichever one comes.
        auto ended = [self](FerroweAnimations::AnimalAIControl*) {
            if (QuibblyRabbit* hider = self.Get()) {
                hider->myHideBehavior = nullptr;
                hider->timeOfLastInitiatedActivity = Now();
            }
        };
        hide->OnFoundAfterHiding.Add(ended, &rabbit);
        hide->OnHidingCanceled.Add(ended, &rabbit);
    });
}

// --- movement orders ---

void QuibblyRabbit::StopDoingEverything(bool movingToPlayer, const glm::vec3& destinationAfterStopping,
                                        bool teleport) {
    platform::Log::Info(kStopDoingEverythingText);
    if (FollowMeReticle* reticle = followMe.Get()) {
        reticle->StopFollowers();
    }
    // Needed because the listener that would restore the speeds after a marker walk is among those
    // cleared below.
    SwitchSpeeds(true);
    const bool hasDestination = destinationAfterStopping != kNoDestination;
    bool behaviourAttached = false;
    // The move is registered before Stop is called, so that an end reported during Stop would
    // still find it.
    if (RunAroundBehavior* run = myRunAroundBehavior.Get()) {
        if (hasDestination) {
            AddMoveAfter(run->OnDoneRunningAround, destinationAfterStopping, movingToPlayer, teleport);
        }
        run->Stop();
        behaviourAttached = true;
    }
    if (HideBehavior* hide = myHideBehavior.Get()) {
        // A hide reports its end through one of two events, so the move is added to both.
        if (hasDestination) {
            AddMoveAfter(hide->OnHidingCanceled, destinationAfterStopping, movingToPlayer, teleport);
            AddMoveAfter(hide->OnFoundAfterHiding, destinationAfterStopping, movingToPlayer, teleport);
        }
        hide->Stop();
        behaviourAttached = true;
    }
    // A fetch is stopped but not counted as attached: nothing is hung on its end, and the halt
    // below goes ahead.
    if (auto* fetch = dynamic_cast<InitiateFetchBehavior*>(myInitiateFetchBehavior.Get())) {
        fetch->Stop();
    }
    if (behaviourAttached) {
        return;  // the behaviour's end event carries on
    }
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->StopAnimal();
        // Arrival listeners belong to the walk being abandoned. If they stayed, the next arrival
        // would set off the old walk's follow-up, such as settling near the player.
        control->OnTargetPositionArrived.Clear();
    }
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->SetIntID(-1);
    }
    if (hasDestination) {
        MoveTo(destinationAfterStopping, movingToPlayer, teleport);
    }
}

void QuibblyRabbit::AddMoveAfter(platform::Event<FerroweAnimations::AnimalAIControl*>& ended,
                                 const glm::vec3& destination, bool movingToPlayer, bool teleport) {
    platform::Ref<QuibblyRabbit> self(this);
    ended.Add(
        [self, destination, movingToPlayer, teleport](FerroweAnimations::AnimalAIControl*) {
            if (QuibblyRabbit* rabbit = self.Get()) {
                rabbit->MoveTo(destination, movingToPlayer, teleport);
            }
        },
        this);
}

void QuibblyRabbit::MoveTo(const glm::vec3& beckonPosition, bool movingToPlayer, bool teleport) {
    // Checked here as well as on entry to a command, because a move hung on a behaviour's end may
    // run after the rabbit has started to leave.
    if (GoingByeBye) {
        return;
    }
    if (teleport) {
        TeleportTo(beckonPosition);
    } else {
        WalkTo(beckonPosition, movingToPlayer);
    }
}

// Halts the animal and then snaps it to the point, at once if it is idle or has no animal.
// Otherwise the snap waits for the next animation change, so the position may still be the old one
// when this returns.
void QuibblyRabbit::TeleportTo(const glm::vec3& point) {
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->StopAnimal();
    }
    FerroweAnimations::Animal* animal = MyAnimal();
    if (animal) {
        animal->Stop();
    }
    // It comes back when a dress-up ends.
    if (JumpManager* jumps = GetComponent<JumpManager>()) {
        jumps->SetEnabled(false);
    }
    if (!animal || animal->AnimState() == FerroweAnimations::Animal::Idle) {
        entity()->SetPosition(point);
        SnapToPosition(point);
        return;
    }
    // The listener has to remove itself after one use, but its token exists only once Add has
    // returned. Both sides therefore share this slot, which is filled in afterwards.
    auto token = std::make_shared<platform::EventToken>(0);
    platform::Ref<QuibblyRabbit> self(this);
    *token = animal->OnAnimationChange.Add(
        [self, point, token](int32_t) {
            QuibblyRabbit* rabbit = self.Get();
            if (!rabbit) {
                return;
            }
            if (FerroweAnimations::Animal* changed = rabbit->MyAnimal()) {
                changed->OnAnimationChange.Remove(*token);
            }
            rabbit->SnapToPosition(point);
        },
        this);
}

// Starts a walk only if the point lies beyond the stopping distance; nearer than that the rabbit
// counts as being there. A walk to the player ends with a settling step to the proper distance,
// taken on arrival or, when already close, straight away.
void QuibblyRabbit::WalkTo(const glm::vec3& point, bool movingToPlayer) {
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    const float stopping = StoppingDistance();
    if (glm::distance(point, entity()->Position()) > stopping) {
        if (QuibblyPathNavigator* pathing = Navigator()) {
            pathing->StartPathing(point);
        }
        if (movingToPlayer && control) {
            platform::Ref<QuibblyRabbit> self(this);
            control->OnTargetPositionArrived.Add(
                [self](glm::vec3) {
                    QuibblyRabbit* rabbit = self.Get();
                    if (!rabbit) {
                        return;
                    }
                    // Cleared first, so that the settling walk keeps the listener it adds.
                    if (FerroweAnimations::AnimalAIControl* arrived = rabbit->MyAIControl()) {
                        arrived->OnTargetPositionArrived.Clear();
                    }
                    rabbit->MoveToProperDistanceFromPlayer(nullptr);
                },
                this);
        }
        return;
    }
    if (movingToPlayer) {
        MoveToProperDistanceFromPlayer(nullptr);
    }
}

// Entity, animal and navigation agent each hold a position, so all three are moved together;
// otherwise one could pull the rabbit back to the old place.
void QuibblyRabbit::SnapToPosition(const glm::vec3& point) {
    entity()->SetPosition(point);
    if (FerroweAnimations::Animal* animal = MyAnimal()) {
        animal->SnapToPosition(point);
    }
    FerroweAnimations::AnimalAIControl* control = MyAIControl();
    if (platform::NavigationAgent* agent = control ? control->Agent() : nullptr) {
        // Where the agent can't warp, its own entity is placed directly instead.
        if (!agent->Warp(point)) {
            agent->entity()->SetPosition(point);
        }
    }
    if (const platform::Entity* camera = CameraController::MainCameraObj()) {
        const glm::vec3 eye = camera->Position();
        const glm::vec3 facing{eye.x, point.y, eye.z};
        // The camera is brought down to the point's height, so the turn is level. If it is
        // straight above, the two points coincide and leave no direction to face, so the rabbit
        // keeps the one it has.
        if (facing != point) {
            entity()->LookAt(facing, kWorldUp);
        }
    }
}

// Sets the trot and run thresholds as a pair, either the normal ones or those for a walk to a
// marker.
void QuibblyRabbit::SwitchSpeeds(bool toDefaults) {
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->ToTrot = toDefaults ? NormalTrotThreshold : WayfindingTrotThreshold;
        control->ToRun = toDefaults ? NormalRunThreshold : WayfindingRunThreshold;
    }
}

void QuibblyRabbit::GotoMarker(const glm::vec3& targetPosition) {
    // Must come first: the stop puts the speeds back to normal and clears the arrival listeners,
    // so it would undo both of the following steps.
    StopDoingEverything(false, targetPosition, false);
    SwitchSpeeds(false);
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->OnTargetPositionArrived.Add(this, &QuibblyRabbit::StopWayfinding);
    }
}

// Runs once on reaching the marker. It takes itself off the event, so that arrivals of ordinary
// walks don't call it.
void QuibblyRabbit::StopWayfinding(glm::vec3 arrivedAt) {
    (void)arrivedAt;
    SwitchSpeeds(true);
    if (FerroweAnimations::AnimalAIControl* control = MyAIControl()) {
        control->OnTargetPositionArrived.Remove(this, &QuibblyRabbit::StopWayfinding);
    }
}

// --- beckon and naming ---

void QuibblyRabbit::BeckonRabbitTo(const glm::vec3& beckonPosition) {
    // A listener that hears the beckon may still ignore it, as HandleBeckonRabbit does for a
    // leaving rabbit; no new rabbit is made in that case. One is made only when nobody listens at
    // all.
    if (OnBeckonRabbit->Count() > 0) {
        OnBeckonRabbit->Invoke(beckonPosition);
        return;
    }
    PlayerFacade* facade = platform::FindFirst<PlayerFacade>();
    if (IPlayerController* player = facade ? facade->LocalPlayer() : nullptr) {
        player->MakeRabbit(beckonPosition);
    }
}

void QuibblyRabbit::HandleBeckonRabbit(glm::vec3 beckonPosition) {
    if (!ControllingLocalRabbit() || GoingByeBye) {
        return;
    }
    if (IsSleeping()) {
        MyAnimal()->SetAction(-1);
        // The point is carried along by value, and the retry repeats all the checks, including
        // whether the rabbit is leaving.
        delayedCallInterruptable(kWakeBeforeRetrySeconds, [beckonPosition](QuibblyRabbit& rabbit) {
            rabbit.HandleBeckonRabbit(beckonPosition);
        });
        return;
    }
    StopDoingEverything(true, beckonPosition, false);
    timeOfLastPlayerInteraction = Now();
}

// Tracks whether the rabbit is being named and, when naming starts, brings it in front of the
// camera. A payload of another kind, or a rabbit controlled by someone else, leaves the flag as it
// was.
void QuibblyRabbit::HandleSpeechProcessingStateChanged(const KFEventData& payload) {
    const IntEventData* state = AsIntEventData(payload);
    if (!state || !ControllingLocalRabbit()) {
        return;
    }
    if (state->Value != PlayerData::kNamingState) {
        amBeingNamed = false;
        return;
    }
    amBeingNamed = true;
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        return;
    }
    const glm::vec3 ahead = PlacementUtils::SpotDirectlyInFrontOfTargetInXZ(*camera, kNamingSpotAhead, 0.0f);
    glm::vec3 ground;
    // With no navigable ground below the spot the rabbit stays where it is, though it still counts
    // as being named.
    if (PlacementUtils::SpotBelowPointOnNavmesh(ahead, ground)) {
        platform::Log::Info(kBeckonText + platform::math::ToText(ground));
        StopDoingEverything(true, ground, false);
    }
}

}  // namespace tessel
