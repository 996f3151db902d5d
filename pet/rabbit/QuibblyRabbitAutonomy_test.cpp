/*
 * Exercises what a rabbit does when nobody tells it to do anything: when it looks at its player or
 * chatters, what counts as busy, how it picks its distance, and what a second person's device sees
 * of it. The main fixture builds a two-person room whose first person owns the rabbit. Rabbit
 * state belongs to a device, so it is read and changed inside steps run as that person, while
 * frames are advanced between those steps. A typical case puts the rabbit in a settled pose,
 * overrides a few fields or views, triggers a rule directly or by letting time pass, and then
 * reads the result back on the owner's device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "app/seams/AppSeams.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/HideBehavior.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RunAroundBehavior.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/LookAt.h"
#include "pet/testing/RabbitRoom.h"
#include "pet/testing/ViewFakes.h"
#include "pet/ui/AnimalReticleFollower.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Camera.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioPlayerTemplates.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/audio/SingleAudioClip.h"
#include "toolkit/data/DebugText.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

// The player stands at the origin; the rabbit is placed relative to them on the floor.
const glm::vec3 kEye = RabbitRoom::kEye;

using pettesting::PlayingVideo;
using pettesting::SpeakingListener;

// An audio manager whose "QuorvelSounds" is one long clip, on the current device.
void AddQuorvelSounds() {
    using namespace Kettleforge::Audio;
    // These two names are repeated in the manager's pool template fields below, and the two places
    // must agree.
    RegisterAudioPlayerTemplates("PetTest/SimplePlayer", "PetTest/CrossPlayer");
    platform::Entity* pooler = platform::Entity::Create("Pooler");
    pooler->SetTag(Kettleforge::Pooling::KFObjectPooler::Tag);
    pooler->AddComponent<Kettleforge::Pooling::KFObjectPooler>();
    platform::Entity* managerObject = platform::Entity::Create("Audio");
    managerObject->SetTag(KFAudio::Tag);
    auto* manager = managerObject->AddComponent<KFAudio>();
    manager->SimpleAudioPlayerPoolTemplate = "PetTest/SimplePlayer";
    manager->CrossFadeAudioPlayerPoolTemplate = "PetTest/CrossPlayer";
    platform::Entity* category = platform::Entity::Create("Rabbit", managerObject);
    // The category stays inactive until its key and its clip are both set, so its activation at
    // the end sees a complete category.
    category->SetActive(false);
    category->AddComponent<AudioClipCategory>()->CategoryKey = "Rabbit";
    auto* clip =
        platform::Entity::Create(QuibblyRabbit::kQuorvelSounds, category)->AddComponent<SingleAudioClip>();
    clip->Clip = std::make_shared<platform::AudioClip>(QuibblyRabbit::kQuorvelSounds, 1.0f);
    category->SetActive(true);
}

// The sources playing the rabbit's chatter on the current device.
std::vector<platform::AudioSource*> QuorvelsPlaying() {
    std::vector<platform::AudioSource*> playing;
    for (platform::AudioSource* source : platform::FindAll<platform::AudioSource>()) {
        // A source can exist without a clip, so the pointer is checked before the name is read. A
        // stopped source that still holds the clip does not count.
        if (source->IsPlaying() && source->clip && source->clip->Name() == QuibblyRabbit::kQuorvelSounds) {
            playing.push_back(source);
        }
    }
    return playing;
}

// Two people on a floor; the first one's rabbit is born in front of them and left alone.
class RabbitCompany : public ::testing::Test {
protected:
    // The sounds are set up before the rabbit is made, and the 3.5 seconds let its birth pass
    // before the component pointers are taken. The pointers belong to the first person's world and
    // are meant to be used inside Owner.
    RabbitCompany() : room(2, true) {
        Owner([] { AddQuorvelSounds(); });
        rabbit = room.MakeRabbit(0);
        room.Advance(3.5);
        Owner([&] {
            animal = rabbit->MyAnimal();
            control = rabbit->MyAIControl();
            look = rabbit->MyLookAt();
        });
    }
    // Puts the default views back for both people, even when an assertion ended the test early.
    // The destructor body runs before the members are destroyed, so the room can still run these
    // steps.
    ~RabbitCompany() override {
        for (size_t person = 0; person < 2; ++person) {
            room.Person(person).Run([] {
                Seam<SpeechListenerView>::SetDefault();
                Seam<VideoPlayerView>::SetDefault();
            });
        }
    }

    // Runs the step with the rabbit owner's device as the current one. A failing ASSERT inside the
    // step leaves only the step, and the code after the Owner call still runs.
    void Owner(const std::function<void()>& step) { room.Person(0).Run(step); }
    // Carries a value out of an owner step. Callers spell out T because a lambda does not deduce
    // to a std::function parameter, and T needs a default value to start from.
    template <typename T>
    T OnOwner(const std::function<T()>& read) {
        T value{};
        Owner([&] { value = read(); });
        return value;
    }
    double Now() {
        return OnOwner<double>([] { return platform::Time::Now(); });
    }
    // Puts the rabbit, settled and idle, at `at` facing `forward`; the player's last interaction
    // and initiated activity are `ago` seconds back.
    void Place(const glm::vec3& at, const glm::vec3& forward, double ago = 0.0) {
        // Movement, action and routines are stopped before the rabbit is moved, so nothing left
        // from an earlier case carries on from the new spot. The look, the two propensities and
        // flags such as IsStayingPut are not reset here; a test that changes them between cases
        // sets them itself.
        Owner([&] {
            control->StopAnimal();
            animal->actionID = -1;  // the test animator has no action states to end the birth's
            animal->SetIntID(0);
            rabbit->StopAllRoutines();
            rabbit->entity()->SetPosition(at);
            rabbit->entity()->LookAt(at + forward, {0, 1, 0});
            animal->SnapToPosition(at);
            // Both stamps use one reading of the clock and are written before the two frames
            // below, so on return the gaps are slightly longer than `ago`. Tests that need an
            // exact gap write the stamps again.
            const double now = platform::Time::Now();
            rabbit->timeOfLastPlayerInteraction = now - ago;
            rabbit->timeOfLastInitiatedActivity = now - ago;
        });
        room.Frames(2);
    }
    void Install(const std::shared_ptr<SpeechListenerView>& listener) {
        Owner([&] { Seam<SpeechListenerView>::Set(listener); });
    }
    bool Looking() {
        return OnOwner<bool>([&] { return look->active; });
    }
    // Steps frames for `seconds`, counting the looks at the player that start.
    int LooksStartedOver(double seconds) {
        // Counts changes from not looking to looking, sampled once a frame. A look already running
        // at the start is not counted: off, on, on, off, on gives 2, while on, on, off, on gives
        // 1.
        int started = 0;
        bool was = Looking();
        const double end = Now() + seconds;
        while (Now() < end) {
            room.Frames(1);
            const bool is = Looking();
            started += is && !was;
            was = is;
        }
        return started;
    }

    // Declared before the room, so it is already capturing while the room is built and is
    // destroyed only after the room is gone.
    platform::testing::LogCapture log;
    RabbitRoom room;
    QuibblyRabbit* rabbit = nullptr;
    FerroweAnimations::Animal* animal = nullptr;
    FerroweAnimations::AnimalAIControl* control = nullptr;
    FerroweAnimations::LookAt* look = nullptr;
};

// The tests mostly stand the rabbit on the positive z axis with the player at the origin, so
// negative z points at the player.
const glm::vec3 kTowardsPlayer{0.0f, 0.0f, -1.0f};
const glm::vec3 kAwayFromPlayer{0.0f, 0.0f, 1.0f};

// Checks that distance and facing use only the floor plane, including the case where the
// horizontal offset between player and rabbit has no length.
TEST_F(RabbitCompany, DistancesAndFacingAreHorizontalAndSafeStraightBelowTheCamera) {
    Place({0.0f, 0.0f, 1.5f}, kTowardsPlayer);
    Owner([&] {
        EXPECT_NEAR(rabbit->DistanceToPlayer(), 1.5f, 1e-4f) << "the camera's height does not count";
        EXPECT_TRUE(rabbit->IsFacingPlayer());
        platform::Entity* camera = platform::Camera::Main()->entity();
        // Flattened to the floor, the gaze (0, -0.5, 1) becomes (0, 0, 1), which points straight
        // at the rabbit at z = 1.5.
        camera->LookAt(camera->Position() + glm::vec3(0.0f, -0.5f, 1.0f), {0, 1, 0});
        EXPECT_TRUE(rabbit->PlayerIsFacingMe()) << "a downward gaze still faces the rabbit";
        camera->LookAt(camera->Position() + glm::vec3(0.0f, 0.0f, -1.0f), {0, 1, 0});
        EXPECT_FALSE(rabbit->PlayerIsFacingMe());
    });
    Place({0.0f, 0.0f, 1.5f}, kAwayFromPlayer);
    Owner([&] { EXPECT_FALSE(rabbit->IsFacingPlayer()); });

    // Directly below the camera the horizontal offset is a zero vector, and normalizing it would
    // give NaN. The distance must be exactly 0, neither side counts as facing the other, and the
    // walking target must still be a real point.
    Place({kEye.x, 0.0f, kEye.z}, kTowardsPlayer);
    Owner([&] {
        EXPECT_EQ(rabbit->DistanceToPlayer(), 0.0f);
        EXPECT_FALSE(rabbit->IsFacingPlayer());
        EXPECT_FALSE(rabbit->PlayerIsFacingMe());
        rabbit->MoveToProperDistanceFromPlayer(nullptr);
        const glm::vec3 target = control->TargetPosition();
        EXPECT_FALSE(std::isnan(target.x) || std::isnan(target.y) || std::isnan(target.z));
    });
}

// Sets one busy state at a time on an otherwise idle rabbit, then clears it and checks that the
// rabbit is idle again, so a state cannot hide behind one left over from the case before.
TEST_F(RabbitCompany, EveryBusyStateCountsAsEngaged) {
    struct Case {
        const char* what;
        std::function<void(QuibblyRabbit&)> make;
    };
    const std::vector<Case> cases = {
        {"dressing up", [](QuibblyRabbit& r) { r.IsDressingUp = true; }},
        {"leaving", [](QuibblyRabbit& r) { r.GoingByeBye = true; }},
        {"running around",
         [](QuibblyRabbit& r) { r.myRunAroundBehavior = r.entity()->AddComponent<RunAroundBehavior>(); }},
        {"hiding", [](QuibblyRabbit& r) { r.myHideBehavior = r.entity()->AddComponent<HideBehavior>(); }},
        {"fetching", [](QuibblyRabbit& r) { r.myInitiateFetchBehavior = r.MyAnimal(); }},
        {"walking",
         [](QuibblyRabbit& r) {
             r.TrySettingDestination({2.0f, 0.0f, 2.0f});
         }},
        {"acting", [](QuibblyRabbit& r) { r.MyAnimal()->actionID = 3; }},
        {"carrying", [](QuibblyRabbit& r) { r.inMouthObject->SetActive(true); }},
        {"following",
         [](QuibblyRabbit& r) {
             r.followMe->entity()->SetActive(true);
             r.followMe->SetIsOn(true);
         }},
        {"staying put", [](QuibblyRabbit& r) { r.IsStayingPut = true; }},
        {"being named", [](QuibblyRabbit& r) { r.amBeingNamed = true; }},
    };
    Place({0.0f, 0.0f, 1.5f}, kTowardsPlayer);
    // The starting point must be idle, or the positive checks below would prove nothing.
    Owner([&] { ASSERT_FALSE(rabbit->IsEngagedInActivity()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owner([&] {
            c.make(*rabbit);
            EXPECT_TRUE(rabbit->IsEngagedInActivity());
            // The clean-up undoes the states of all the cases, not just the current one, so it
            // need not know which case ran.
            rabbit->IsDressingUp = rabbit->GoingByeBye = rabbit->IsStayingPut = rabbit->amBeingNamed = false;
            // The casts give the two different behaviour pointers one common type, which the
            // braced list needs for the loop.
            for (platform::Behaviour* attached :
                 {static_cast<platform::Behaviour*>(rabbit->myRunAroundBehavior.Get()),
                  static_cast<platform::Behaviour*>(rabbit->myHideBehavior.Get())}) {
                if (attached) {
                    // Destroyed at once because the idle check below runs in this same step, with
                    // no frame in between.
                    platform::DestroyImmediate(attached);
                }
            }
            rabbit->myRunAroundBehavior = nullptr;
            rabbit->myHideBehavior = nullptr;
            rabbit->myInitiateFetchBehavior = nullptr;
            control->StopAnimal();
            animal->actionID = -1;
            rabbit->inMouthObject->SetActive(false);
            // The reticle's entity stays active after its case; switching the reticle off is
            // enough for the rabbit to count as idle.
            rabbit->followMe->SetIsOn(false);
            EXPECT_FALSE(rabbit->IsEngagedInActivity());
        });
    }
}

// A time `gap` seconds before `now` whose difference from it is exactly `gap`.
double SecondsBefore(double now, double gap) {
    // The subtraction is rounded, so now - at can miss `gap` by a tiny amount, enough to flip a
    // strict comparison. The first loop moves `at` up one representable value at a time while the
    // gap is too long, the second moves it down while it is too short.
    double at = now - gap;
    while (now - at > gap) {
        at = std::nextafter(at, now);
    }
    while (now - at < gap) {
        at = std::nextafter(at, -1e9);
    }
    return at;
}

// Passes the draw in by hand, so the choice between looking and chattering and the shift of
// weights that follows can be checked without chance.
TEST_F(RabbitCompany, ADrawPicksALookOrAChatterAndShiftsTheWeightsTowardsTheOther) {
    struct Case {
        float look;
        float draw;
        bool chatters;
        float lookAfter;
    };
    // A draw up to the look's weight looks, a larger one chatters, and the chosen side gives ten
    // points to the other. From 50, a draw of 50 looks and leaves 40, while 50.01 chatters and
    // leaves 60. The two weights add up to 100 before and after.
    const std::vector<Case> cases = {
        {50, 50.0f, false, 40},                         // a draw equal to the look's weight looks
        {50, 50.01f, true, 60}, {10, 10.0f, false, 0},  // 10 > 9.9, so it drops to 0
        {0, 0.0f, false, 0},                            // nothing left to shift
        {0, 0.01f, true, 10},   {100, 100.0f, false, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "look " << c.look << " draw " << c.draw);
        Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
        Owner([&] {
            rabbit->lookAtPlayerPropensity = c.look;
            rabbit->quorvelPropensity = 100.0f - c.look;
            look->active = false;
            // A stamp far in the past, so the equality with the current time below can only come
            // from InitiateAction.
            rabbit->timeOfLastInitiatedActivity = -100.0;
            rabbit->InitiateAction(c.draw);
            // Already at a comfortable distance and facing the player: the choice plays at once.
            EXPECT_EQ(animal->actionID == QuibblyRabbit::kQuorvelActionId, c.chatters);
            // The look is switched on for both choices, so the action ID is what tells a chatter
            // from a plain look.
            EXPECT_TRUE(look->active);
            EXPECT_EQ(rabbit->timeOfLastInitiatedActivity, platform::Time::Now());
            EXPECT_FLOAT_EQ(rabbit->lookAtPlayerPropensity, c.lookAfter);
            EXPECT_FLOAT_EQ(rabbit->quorvelPropensity, 100.0f - c.lookAfter);
        });
    }
}

// An action needs more than 7 seconds without interaction and more than 9 without an initiated
// activity, an empty launchpad and a player who is not speaking. Each failing case breaks one of
// these while the others hold.
TEST_F(RabbitCompany, TheIdleRulesCompareStrictlyAndWaitForAnIdlePlayer) {
    struct Case {
        const char* what;
        double sinceInteraction;
        double sinceInitiated;
        bool throwableWaits;
        bool speaking;
        bool initiates;
    };
    const std::vector<Case> cases = {
        {"exactly 7 s ignored", 7.0, 9.5, false, false, false},
        {"exactly 9 s without an action", 7.5, 9.0, false, false, false},
        {"both past", 7.001, 9.001, false, false, true},
        {"a throwable waits", 20.0, 20.0, true, false, false},
        {"the player speaks", 20.0, 20.0, false, true, false},
    };
    auto listener = std::make_shared<SpeakingListener>();
    Install(listener);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Place stamps both times as now, so its own two frames cannot start an action before the
        // case is set up.
        Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
        listener->speaking = c.speaking;
        Owner([&] {
            room.Facade(0)->objectInLaunchpad = c.throwableWaits ? ObjectType::Carrot : ObjectType::Unknown;
            // Either choice moves the weights ten points away from 50, so a changed weight shows
            // that an action started, whichever was drawn.
            rabbit->lookAtPlayerPropensity = rabbit->quorvelPropensity = 50.0f;
            const double now = platform::Time::Now();
            const double lastInitiated = SecondsBefore(now, c.sinceInitiated);
            rabbit->timeOfLastPlayerInteraction = SecondsBefore(now, c.sinceInteraction);
            rabbit->timeOfLastInitiatedActivity = lastInitiated;
            // Called directly in the step that wrote the stamps, so no time passes and the gaps
            // compared are the exact ones. A frame in between would push 7.0 past the limit.
            rabbit->PayAttentionToPlayer();
            EXPECT_EQ(rabbit->lookAtPlayerPropensity != 50.0f, c.initiates);
            EXPECT_EQ(rabbit->timeOfLastInitiatedActivity, c.initiates ? now : lastInitiated);
        });
    }
}

TEST_F(RabbitCompany, NothingStartsWhileAThrowableWaitsAndTheRabbitActsOnceItIsThrown) {
    // Set before Place, because with 20 seconds already elapsed both idle rules would be met
    // during Place's own frames.
    Owner([&] { room.Facade(0)->objectInLaunchpad = ObjectType::FetchToy; });
    Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer, 20.0);
    room.Advance(12.0);
    Owner([&] {
        EXPECT_FLOAT_EQ(rabbit->lookAtPlayerPropensity, 50.0f);
        EXPECT_EQ(animal->actionID, -1);
        EXPECT_FALSE(control->HasTargetPosition());
        room.Facade(0)->objectInLaunchpad = ObjectType::Unknown;
    });
    // One frame is enough: the waiting throwable was the last thing holding the rabbit back, as
    // both time limits passed long ago.
    room.Frames(1);
    Owner([&] { EXPECT_NE(rabbit->lookAtPlayerPropensity, 50.0f) << "an action started"; });
}

// A rabbit told to follow or stay counts as busy, so it takes no action of its own but still
// glances at an idle player.
TEST_F(RabbitCompany, AFollowingOrStayingRabbitOnlyLooksAtThePlayerEveryNineSecondsAtMost) {
    for (const bool following : {false, true}) {
        SCOPED_TRACE(following ? "following" : "staying put");
        Place({0.0f, 0.0f, 1.5f}, kTowardsPlayer);
        Owner([&] {
            look->active = false;
            rabbit->timeOfLastPlayerInteraction = platform::Time::Now() - 30.0;
            // With 9.5 seconds since the last activity, the first look starts at once and restarts
            // the nine-second wait. In 20 seconds that gives looks at about 0, 9 and 18; a fourth
            // would come only after 27.
            rabbit->timeOfLastInitiatedActivity = platform::Time::Now() - 9.5;
            if (following) {
                rabbit->followMe->entity()->SetActive(true);
                rabbit->followMe->SetIsOn(true);
            } else {
                rabbit->IsStayingPut = true;
            }
        });
        EXPECT_EQ(LooksStartedOver(20.0), 3) << "now, after 9 s and after 18 s";
        Owner([&] {
            EXPECT_FLOAT_EQ(rabbit->lookAtPlayerPropensity, 50.0f) << "no action of its own";
            EXPECT_EQ(animal->actionID, -1);
            // Place does not clear these flags, so they are cleared here before the next round.
            rabbit->followMe->SetIsOn(false);
            rabbit->IsStayingPut = false;
        });
    }
}

// Moves the camera a little each frame and checks that only a player who is both close and fast
// enough draws a look. Place has just refreshed the stamps, so the idle rules cannot cause one
// within ten frames.
TEST_F(RabbitCompany, ThePlayerWalkingNearbyGetsALook) {
    struct Case {
        float rabbitAt;
        float metresPerFrame;
        bool looks;
    };
    const std::vector<Case> cases = {
        {1.5f, 0.02f, true},     // near and moving
        {1.5f, 0.0005f, false},  // too slow
        {2.5f, 0.02f, false},    // beyond twice the comfortable distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rabbitAt << " m, " << c.metresPerFrame << " m a frame");
        // The previous case left the camera displaced sideways, so it goes back to the starting
        // eye position first.
        Owner([&] { platform::Camera::Main()->entity()->SetPosition(kEye); });
        Place({0.0f, 0.0f, c.rabbitAt}, kTowardsPlayer);
        // Cleared after Place, so a look that began during its two frames, when the camera had
        // just jumped back, is not counted.
        Owner([&] { look->active = false; });
        bool looked = false;
        for (int frame = 0; frame < 10; ++frame) {
            Owner([&] {
                platform::Entity* camera = platform::Camera::Main()->entity();
                camera->SetPosition(camera->Position() + glm::vec3(c.metresPerFrame, 0.0f, 0.0f));
            });
            room.Frames(1);
            // Remembers a look seen in any of the ten frames, even if it has ended by the last
            // one.
            looked = looked || Looking();
        }
        EXPECT_EQ(looked, c.looks);
    }
}

// A playing video mutes the chatter but leaves the action running, while a speaking player cancels
// both sound and action.
TEST_F(RabbitCompany, ChatterSoundsUnlessAVideoPlaysAndIsSkippedWhileThePlayerSpeaks) {
    struct Case {
        const char* what;
        bool video;
        bool speaking;
        bool sounds;
        bool acts;
    };
    const std::vector<Case> cases = {
        {"alone", false, false, true, true},
        {"during a video", true, false, false, true},
        {"while the player speaks", false, true, false, false},
    };
    auto listener = std::make_shared<SpeakingListener>();
    auto video = std::make_shared<PlayingVideo>();
    Install(listener);
    Owner([&] { Seam<VideoPlayerView>::Set(video); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
        // Three seconds is also short of the 7 second limit, so the rabbit does not start anything
        // by itself while waiting.
        room.Advance(3.0);  // any earlier chatter's sound is over
        listener->speaking = c.speaking;
        video->playing = c.video;
        int completed = 0;
        double started = 0.0;
        Owner([&] {
            started = platform::Time::Now();
            rabbit->Quorvel([&] { ++completed; });
            const std::vector<platform::AudioSource*> sounds = QuorvelsPlaying();
            ASSERT_EQ(sounds.size(), c.sounds ? 1u : 0u);
            if (c.sounds) {
                EXPECT_GE(sounds[0]->pitch, 0.75f);
                EXPECT_LE(sounds[0]->pitch, 1.0f);
            }
            EXPECT_EQ(animal->actionID, c.acts ? QuibblyRabbit::kQuorvelActionId : -1);
            // The integer is 1 during a chatter. The skipped case still has the 0 written by
            // Place, which shows that the animation was left alone.
            EXPECT_EQ(animal->idInt, c.acts ? 1 : 0);
        });
        // A skipped chatter calls its completion before Quorvel returns; a real one calls it only
        // when the action ends.
        EXPECT_EQ(completed, c.acts ? 0 : 1) << "a skipped chatter still completes";
        if (!c.acts) {
            continue;
        }
        while (OnOwner<int32_t>([&] { return animal->actionID; }) == QuibblyRabbit::kQuorvelActionId) {
            room.Frames(1);
        }
        const double lasted = Now() - started;
        // A chatter lasts between 1.5 and 2.5 seconds. The end is noticed only at a frame
        // boundary, so the upper bound has 0.05 seconds of slack.
        EXPECT_GE(lasted, 1.5);
        EXPECT_LE(lasted, 2.5 + 0.05);
        EXPECT_EQ(completed, 1);
        Owner([&] { EXPECT_EQ(animal->idInt, -1); });
    }
}

// Covers two ways a chatter is cut off: the speech event ends a running one within the same call,
// and without an audio manager none begins.
TEST_F(RabbitCompany, ASpeechSessionEndsAChatterAtOnceAndNoAudioManagerMeansNoChatter) {
    Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
    Owner([&] {
        rabbit->Quorvel(nullptr);
        ASSERT_EQ(animal->actionID, QuibblyRabbit::kQuorvelActionId);
        SpeechListenerView::OnPlayerStartedSpeechSession->Invoke();
        EXPECT_EQ(animal->actionID, -1);

        platform::Destroy(platform::FindWithTag(Kettleforge::Audio::KFAudio::Tag));
    });
    // Lets a frame pass so that the manager's destruction has taken effect before the next
    // request.
    room.Frames(1);
    int completed = 0;
    Owner([&] {
        rabbit->Quorvel([&] { ++completed; });
        EXPECT_EQ(animal->actionID, -1);
    });
    room.Advance(3.0);
    // Unlike a chatter skipped for a speaking player, this one never completes, even after longer
    // than the 2.5 seconds a chatter can take. A caller that waits for the completion would not be
    // told.
    EXPECT_EQ(completed, 0);
}

// The same static call is made from the wrong device, on a busy rabbit and finally on an idle one.
// The last call succeeds, which shows that the first two were refused for those reasons and not
// because requests never work here.
TEST_F(RabbitCompany, AChatterRequestReachesOnlyAnIdleRabbitOnItsOwnersDevice) {
    Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
    room.Person(1).Run([] { QuibblyRabbit::QuorvelIfMine(); });
    Owner([&] {
        EXPECT_EQ(animal->actionID, -1) << "another device's request";
        rabbit->IsStayingPut = true;
        QuibblyRabbit::QuorvelIfMine();
        EXPECT_EQ(animal->actionID, -1) << "a busy rabbit";
        rabbit->IsStayingPut = false;
        QuibblyRabbit::QuorvelIfMine();
        EXPECT_EQ(animal->actionID, QuibblyRabbit::kQuorvelActionId);
    });
}

// Where the rabbit ends up from a start, and what it looked like then: the completion ran once,
// the rabbit faces the player and stands at a horizontal distance within the bounds.
struct Settled {
    float distance;
    bool facing;
    int completions;
};

// Adds a way to run one movement to its end and sum up the result, for tests that care where the
// rabbit stops and not how it got there.
class RabbitMoves : public RabbitCompany {
protected:
    Settled SettleFrom(const glm::vec3& at, const glm::vec3& forward,
                       const std::function<void(std::function<void()>)>& move) {
        Place(at, forward);
        // The callback shares ownership of the counter, so it may still run after this method has
        // given up waiting and returned.
        auto completions = std::make_shared<int>(0);
        Owner([&] { move([completions] { ++*completions; }); });
        // Stops at the first completion, or after 864 frames if none comes, so a stuck move shows
        // up as a count of 0 instead of hanging.
        for (int frame = 0; frame < 72 * 12 && *completions == 0; ++frame) {
            room.Frames(1);
        }
        // The extra second lets the pose settle and gives a wrongly repeated completion time to
        // show up as a count above 1.
        room.Advance(1.0);
        Settled settled{};
        Owner([&] { settled = {rabbit->DistanceToPlayer(), rabbit->IsFacingPlayer(), *completions}; });
        return settled;
    }
};

TEST_F(RabbitMoves, MovingToTheProperDistanceEndsAboutAMetreAwayFacingThePlayer) {
    struct Case {
        const char* what;
        glm::vec3 at;
        glm::vec3 forward;
        float nearest;
        float farthest;
    };
    const std::vector<Case> cases = {
        {"far away", {0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f}, 1.0f, 1.35f},
        {"exactly a metre: back to two, then in again", {0.0f, 0.0f, 1.0f}, kTowardsPlayer, 1.0f, 1.35f},
        {"too near", {0.3f, 0.0f, 0.3f}, kTowardsPlayer, 1.0f, 1.35f},
        {"already there, facing away", {0.0f, 0.0f, 1.2f}, kAwayFromPlayer, 1.0f, 1.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Settled settled = SettleFrom(c.at, c.forward, [&](std::function<void()> done) {
            rabbit->MoveToProperDistanceFromPlayer(std::move(done));
        });
        EXPECT_EQ(settled.completions, 1);
        EXPECT_TRUE(settled.facing);
        EXPECT_GE(settled.distance, c.nearest);
        EXPECT_LE(settled.distance, c.farthest);
    }
}

// Reads the target right after the call, without running a frame, so it sees the first leg, the
// step back, which the final pose in the settling test does not show.
TEST_F(RabbitMoves, ARabbitExactlyAMetreAwayFirstStepsBackToTwoMetres) {
    Place({0.0f, 0.0f, 1.0f}, kTowardsPlayer);
    Owner([&] {
        rabbit->MoveToProperDistanceFromPlayer(nullptr);
        ASSERT_TRUE(control->HasTargetPosition());
        const glm::vec3 target = control->TargetPosition();
        // Only x and z are used, so the length is the horizontal distance from the player at the
        // origin. The check on z then rules out the point two metres away on the player's other
        // side.
        EXPECT_NEAR(glm::length(glm::vec2(target.x, target.z)), 2.0f, 0.05f);
        EXPECT_GT(target.z, 0.0f) << "back, not through the player";
    });
}

TEST_F(RabbitMoves, LookingAtThePlayerTurnsAFarRabbitWithAShortStepTowardsThem) {
    const Settled settled = SettleFrom({0.0f, 0.0f, 3.0f}, kAwayFromPlayer, [&](std::function<void()> done) {
        rabbit->TryLookingAtPlayer(std::move(done));
    });
    EXPECT_EQ(settled.completions, 1);
    EXPECT_TRUE(settled.facing);
    // A step of 0.45 means a stopping distance of 0.3. The expected 2.55 with 0.3 of slack accepts
    // 2.25 to 2.85, which excludes both a rabbit that never moved and one that walked all the way
    // in.
    EXPECT_NEAR(settled.distance, 3.0f - 0.45f, 0.3f) << "one step of 1.5 stopping distances";
    EXPECT_TRUE(Looking());
}

// An unreachable destination must not leave the caller waiting: the look starts and the completion
// runs before the call returns.
TEST_F(RabbitMoves, WithNoMeshWhereItWouldGoTheRabbitOnlyLooksAndCompletes) {
    // The player stands at the floor's edge, with the rabbit between them and the edge: two metres
    // back from the player is off the mesh.
    const float edge = RabbitRoom::kFloorHalf;
    Owner([&] { platform::Camera::Main()->entity()->SetPosition({0.0f, kEye.y, edge - 0.5f}); });
    const std::vector<std::pair<const char*, std::function<void(QuibblyRabbit&, std::function<void()>)>>>
        moves = {
            {"proper distance",
             [](QuibblyRabbit& r, std::function<void()> done) { r.MoveToProperDistanceFromPlayer(done); }},
            {"face the player", [](QuibblyRabbit& r, std::function<void()> done) { r.FacePlayer(done); }},
        };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        Place({0.0f, 0.0f, edge - 0.1f}, kAwayFromPlayer);
        int completed = 0;
        Owner([&] {
            look->active = false;
            // The player is at edge - 0.5, so two metres from them through the rabbit is edge +
            // 1.5. This confirms that the point really is refused before the moves rely on it.
            EXPECT_FALSE(rabbit->TrySettingDestination({0.0f, 0.0f, edge + 1.5f}));
            move(*rabbit, [&] { ++completed; });
            EXPECT_EQ(completed, 1);
            EXPECT_TRUE(look->active);
            EXPECT_FALSE(control->HasTargetPosition());
        });
    }
}

// Fires the animation event by hand at half a metre, so the reaction can be checked at once
// without waiting for the animator to reach the idle state.
TEST_F(RabbitMoves, AnIdleRabbitTooNearBacksAwayUnlessBusy) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "staying put" : "idle");
        Place({0.0f, 0.0f, 0.5f}, kTowardsPlayer);
        Owner([&] {
            rabbit->IsStayingPut = busy;
            animal->OnAnimationChange.Invoke(FerroweAnimations::Animal::Idle);
            EXPECT_EQ(control->HasTargetPosition(), !busy);
            if (!busy) {
                const glm::vec3 target = control->TargetPosition();
                EXPECT_NEAR(glm::length(glm::vec2(target.x, target.z)), 2.0f, 0.05f);
            }
            rabbit->IsStayingPut = false;
        });
    }
    // Placed again so that the target set by an earlier round is gone; otherwise the check below
    // could see an old one.
    Place({0.0f, 0.0f, 0.5f}, kTowardsPlayer);
    Owner([&] {
        animal->OnAnimationChange.Invoke(FerroweAnimations::Animal::TagHash("Locomotion"));
        EXPECT_FALSE(control->HasTargetPosition()) << "only the idle state reacts";
    });
}

// Drives the reticle's update event directly to check that the rabbit listens to its own player's
// reticle and stops listening after Goodbye.
TEST_F(RabbitCompany, TheRabbitFollowsItsPlayersReticleUntilItSaysGoodbye) {
    Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
    Owner([&] {
        PlayerFacade* facade = room.Facade(0);
        ASSERT_NE(rabbit->reticleFollower.Get(), nullptr);
        EXPECT_EQ(rabbit->followMe.Get(), facade->FollowMe.Get());
        facade->FollowMe->OnReticleUpdated.Invoke({2.0f, 0.0f, -1.0f}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(control->HasTargetPosition());
        EXPECT_LT(glm::distance(control->TargetPosition(), glm::vec3(2.0f, 0.0f, -1.0f)), 0.05f);
        // Clears the target from the first update, so a target seen after Goodbye could only come
        // from the second one.
        control->StopAnimal();
        rabbit->Goodbye();
        facade->FollowMe->OnReticleUpdated.Invoke({-2.0f, 0.0f, -1.0f}, glm::quat(1, 0, 0, 0));
        EXPECT_FALSE(control->HasTargetPosition()) << "a leaving rabbit follows no more";
    });
}

// Uses its own rooms instead of the fixture, because the reticle has to be removed before the
// rabbit is made and the fixture makes its rabbit in the constructor.
TEST(RabbitSetUp, WithoutAFollowReticleTheRabbitSaysSoAndTearDownLeavesNoFollower) {
    platform::testing::LogCapture log;
    RabbitRoom room(1, true);
    room.Person(0).Run([&] { room.Facade(0)->FollowMe = nullptr; });
    QuibblyRabbit* rabbit = room.MakeRabbit(0);
    room.Frames(2);
    EXPECT_TRUE(log.Contains(std::string(QuibblyRabbit::kMissingReticleText) + rabbit->Name()));

    RabbitRoom followed(1, true);
    QuibblyRabbit* second = followed.MakeRabbit(0);
    followed.Frames(2);
    followed.Person(0).Run([&] {
        FollowMeReticle* reticle = followed.Facade(0)->FollowMe.Get();
        // Exactly one listener while the rabbit lives, so the 0 after its destruction shows that
        // the rabbit removed its own subscription and the reticle keeps no callback to it.
        EXPECT_EQ(reticle->OnReticleUpdated.Count(), 1u);
        platform::Destroy(second->entity());
    });
    followed.Frames(1);
    followed.Person(0).Run([&] { EXPECT_EQ(followed.Facade(0)->FollowMe->OnReticleUpdated.Count(), 0u); });
}

// The owner's device does the steering, and the peer's copy only has to show the walk and end up
// in the same place.
TEST_F(RabbitCompany, ARabbitWalkingOnItsOwnersDeviceIsSeenWalkingOnAPeerThatDoesNotSteerIt) {
    Place({0.0f, 0.0f, 1.25f}, kTowardsPlayer);
    // The view ID is what identifies the same rabbit on both devices, so the peer's copy is looked
    // up by it.
    const int viewId = OnOwner<int>([&] { return rabbit->View()->ViewId(); });
    QuibblyRabbit* copy = room.RabbitOn(1, viewId);
    ASSERT_NE(copy, nullptr);
    // About 4.1 metres from the start, so the copy's travel of more than 2 metres cannot be
    // mistaken for jitter.
    const glm::vec3 goal{2.5f, 0.0f, -2.0f};
    Owner([&] { ASSERT_TRUE(rabbit->TrySettingDestination(goal)); });
    bool copyWalked = false;
    bool copySteered = false;
    glm::vec3 copyStart{0.0f};
    room.Person(1).Run([&] { copyStart = copy->entity()->Position(); });
    for (int frame = 0; frame < 72 * 8; ++frame) {
        room.Frames(1);
        room.Person(1).Run([&] {
            // Both flags are gathered on every frame, because the walk is over by the time of the
            // final checks and a brief moment of steering would otherwise go unnoticed.
            copyWalked = copyWalked ||
                         copy->GetComponent<platform::Animator>()->GetCurrentStateInfo().IsName("Locomotion");
            copySteered = copySteered || copy->MyAIControl()->HasTargetPosition();
        });
    }
    glm::vec3 ownerAt{0.0f};
    Owner([&] {
        ownerAt = rabbit->entity()->Position();
        // The rabbit halts within its stopping distance of the goal, not on it, so the bound is a
        // little wider than 0.3.
        EXPECT_LT(glm::distance(ownerAt, goal), 0.35f) << "the owner's rabbit arrived";
    });
    room.Person(1).Run([&] {
        EXPECT_TRUE(copyWalked) << "the peer sees the walk animated";
        EXPECT_FALSE(copySteered);
        // With its AI control and its jump manager disabled, the copy has neither of them moving
        // it against the position that comes from the owner.
        EXPECT_FALSE(copy->MyAIControl()->Enabled());
        EXPECT_FALSE(copy->GetComponent<JumpManager>()->Enabled());
        EXPECT_LT(glm::distance(copy->entity()->Position(), ownerAt), 0.01f) << "and where it went";
        EXPECT_GT(glm::distance(copy->entity()->Position(), copyStart), 2.0f);
    });
}

}  // namespace
}  // namespace tessel
