/*
 * Plays throws through in a room of two devices and checks flight, landing, lifetime, bounds
 * checks and ownership. Device 0 owns each throwable; device 1 holds the networked copy, which
 * CopyOn finds by view id. A test makes an object, advances the room's frames or seconds, then
 * looks at both sides. Code that touches a device's world or its per-device events runs inside
 * that person's Run. The fixture counts the events heard on each device, so a test can tell an
 * announcement that reached everyone from a local one.
 */
#include "pet/objects/ThrowableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "pet/entry/PlayerFacade.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;
using platform::relay::CallTarget;
using State = ThrowableObject::ObjectState;

// Two people in one room, each eye at 1.6 m looking along +z. Each device can be given walkable
// ground ("AR Mesh") or plain solid ground; the throwables fly under the devices' own physics.
class ThrowableRoom : public ::testing::Test {
protected:
    // The fixed seed makes the drawn throw angles repeat from run to run. The events are per
    // device, so each handler is added inside its person's Run and notes which device heard it.
    ThrowableRoom() {
        room.Person(0).Run([] { platform::Random::InitState(11); });
        for (size_t person : {size_t(0), size_t(1)}) {
            room.Person(person).Run([&] {
                ThrowableObject::OnNewObjectAvailable.Get().Add(
                    [this, person](ThrowableObject*) { ++available[person]; });
                ThrowableObject::OnThrowableRemoved.Get().Add(
                    [this, person](ObjectType kind) { removed[person].push_back(kind); });
            });
        }
    }

    // The events are static and outlive the fixture, while their handlers capture this or a test's
    // locals. Without the clearing, a later test would call into destroyed objects.
    ~ThrowableRoom() override {
        for (size_t person : {size_t(0), size_t(1)}) {
            room.Person(person).Run([&] {
                ThrowableObject::OnNewObjectAvailable.Get().Clear();
                ThrowableObject::OnThrowableRemoved.Get().Clear();
                ThrowableObject::OnObjectFlyingThroughAir.Get().Clear();
            });
        }
    }

    // Ground whose top is at height 0 over [minZ, maxZ] along the view, 4 m wide.
    void Ground(size_t person, float minZ, float maxZ, bool walkable) {
        room.Person(person).Run([&] {
            platform::Entity* ground = platform::Entity::Create("Ground");
            // The box is 0.1 m thick, so a centre at -0.05 puts its top at 0. For minZ -1 and maxZ
            // 8 the centre lies at z 3.5 and the length is 9.
            ground->SetPosition({0.0f, -0.05f, (minZ + maxZ) / 2});
            ground->AddComponent<platform::BoxCollider>(glm::vec3(4.0f, 0.1f, maxZ - minZ));
            if (walkable) {
                ground->SetLayer(platform::LayerMask::NamedLayer(ThrowableObject::kMeshLayerName));
            }
        });
    }

    ThrowableObject* Make(ObjectType kind = ObjectType::Carrot, glm::vec2 swipe = {0, 0}, float speed = 0,
                          glm::vec3 at = RabbitRoom::kEye) {
        ThrowableObject* made = nullptr;
        PlayerFacade* facade = room.Facade(0);
        room.Person(0).Run([&] {
            // The swipe is stored before the object exists, so it is in place whenever the throw
            // reads it. Each call overwrites the previous swipe, and the defaults stand for no
            // swipe.
            facade->lastSwipe = swipe;
            facade->lastSwipeSpeed = speed;
            platform::Entity* object = facade->LocalPlayer()->MakeObject(kind, at, true);
            made = object ? object->GetComponent<ThrowableObject>() : nullptr;
        });
        return made;
    }

    ThrowableObject* CopyOn(size_t person, const ThrowableObject& throwable) {
        // The view id is shared by the owner's object and its copies, whereas pointers differ per
        // device. The result is null once the object is gone there.
        platform::Entity* copy =
            room.ObjectOn(person, throwable.GetComponent<platform::relay::NetworkView>()->ViewId());
        return copy ? copy->GetComponent<ThrowableObject>() : nullptr;
    }

    // Runs physics steps on the owner's device until the throw has happened.
    void UntilThrown(ThrowableObject& throwable) {
        // Advancing one frame at a time stops right at the throw, which ThrowVelocity relies on.
        // The limit of ten turns a throw that does not come into a failure instead of an endless
        // loop.
        for (int step = 0; step < 10 && throwable.State() != State::Thrown; ++step) {
            room.Frames(1);
        }
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_EQ(throwable.State(), State::Thrown);
    }

    // Members are destroyed in reverse order. The log and the two maps stand before the room so
    // that they outlive it and can still take what it logs or raises while closing down.
    platform::testing::LogCapture log;
    std::map<size_t, int> available;
    std::map<size_t, std::vector<ObjectType>> removed;
    RabbitRoom room{2};
};

// The velocity a throw gave, without gravity: force x step time / mass.
glm::vec3 ThrowVelocity(ThrowableObject& throwable) {
    // One step of gravity is taken off, so the result holds only directly after the step that
    // threw. Read later, it would contain the gravity of the further steps.
    return throwable.Body->Velocity() -
           platform::Physics::Gravity() * static_cast<float>(platform::Time::FixedDeltaTime());
}

TEST_F(ThrowableRoom,
       AThrowWithoutASwipeUsesTheGreatestForceWithinTheAngles_ASwipeOfSpeedAboveOneGoesBeyond) {
    std::vector<float> elevations;
    PlayerFacade* facade = room.Facade(0);
    for (int draw = 0; draw < 24; ++draw) {
        ThrowableObject* carrot = Make();
        ASSERT_NE(carrot, nullptr);
        UntilThrown(*carrot);
        room.Person(0).Run([&] {
            const glm::vec3 velocity = ThrowVelocity(*carrot);
            // Turns the velocity back into the force: v = F * dt / m, so F = v * m / dt. With a
            // step of 0.02 s, 40 N on 0.2 kg gives 4 m/s, and 4 * 0.2 / 0.02 is 40 again.
            const float speed = glm::length(velocity) * carrot->Body->Mass() /
                                static_cast<float>(platform::Time::FixedDeltaTime());
            EXPECT_NEAR(speed, carrot->ThrowForce.max, 0.02f * carrot->ThrowForce.max);
            const float elevation = std::asin(velocity.y / glm::length(velocity));
            EXPECT_GE(elevation, carrot->ThrowAngle.min - 1e-3f);
            EXPECT_LE(elevation, carrot->ThrowAngle.max + 1e-3f);
            EXPECT_NEAR(velocity.x, 0.0f, 1e-3f) << "straight ahead";
            elevations.push_back(elevation);
            // Every draw starts at the same point, so the last carrot is removed before the next
            // one is made. The pointer must not be used after this.
            facade->LocalPlayer()->DeleteObject(carrot->entity());
        });
    }
    const auto [low, high] = std::minmax_element(elevations.begin(), elevations.end());
    // A constant angle would pass the range checks above; the spread shows that each throw draws
    // its own.
    EXPECT_GT(*high - *low, 0.2f) << "the elevations spread over the range";
    EXPECT_GE(log.Count("Throwing but no swipe info..."), 24);

    // A swipe straight up at speed 1.3: turned up by the full radian, 30 % of the range past the top.
    ThrowableObject* swiped = Make(ObjectType::FetchToy, {0, 1}, 1.3f);
    UntilThrown(*swiped);
    room.Person(0).Run([&] {
        const glm::vec3 velocity = ThrowVelocity(*swiped);
        const Kettleforge::MinMaxFloatPair& force = swiped->ThrowForce;
        const float speed = glm::length(velocity) * swiped->Body->Mass() /
                            static_cast<float>(platform::Time::FixedDeltaTime());
        // Speed 1 stands for the maximum, and the excess is carried on along the range. With
        // forces from 25 to 40, speed 1.3 gives 40 + 0.3 * 15 = 44.5.
        EXPECT_NEAR(speed, force.max + 0.3f * (force.max - force.min), 0.02f * force.max);
        // The view is level, so the elevation equals the swipe's turn, kMaxSwipeTurnRadians, with
        // no drawn angle on top.
        EXPECT_NEAR(std::asin(velocity.y / glm::length(velocity)), 1.0f, 1e-3f);
    });
}

// A carrot lands on solid ground: the owner sends the news once and both devices hear it; the
// peer's copy never runs the behaviour and follows the owner's copy.
TEST_F(ThrowableRoom, ALandingIsAnnouncedOnceToEveryDevice_ThePeersCopyStaysDefaultAndFollows) {
    // Each device has its own physics world and needs its own ground. It is not on the walkable
    // layer, so the touch alone has to make the carrot available.
    Ground(0, -1.0f, 8.0f, false);
    Ground(1, -1.0f, 8.0f, false);
    ThrowableObject* carrot = Make();
    std::vector<glm::vec3> flying;
    room.Person(0).Run([&] {
        // The handler refers to a local of this test; the fixture's destructor removes it before
        // any other frame runs.
        ThrowableObject::OnObjectFlyingThroughAir.Get().Add(
            [&](ThrowableObject*, glm::vec3 at) { flying.push_back(at); });
    });
    room.Advance(3.0);
    // Being available and coming to rest are separate: the news is already out while the state
    // still waits for sleep.
    EXPECT_EQ(carrot->State(), State::WaitingToSleep);
    EXPECT_EQ(available[0], 1);
    EXPECT_EQ(available[1], 1) << "the peer hears it too";
    EXPECT_FALSE(flying.empty()) << "the first touch tells where it is";
    ThrowableObject* copy = CopyOn(1, *carrot);
    ASSERT_NE(copy, nullptr);
    // The state is not passed to the copy, but availability is. The align trigger is built
    // switched off, so finding it on below shows that the call took effect here.
    EXPECT_EQ(copy->State(), State::Default);
    EXPECT_TRUE(copy->isAvailable);
    EXPECT_TRUE(copy->ZoneTrigger->Enabled());
    EXPECT_TRUE(copy->AlignCollider->Enabled());
    room.Person(0).Run([&] { EXPECT_GT(carrot->entity()->Position().z, 0.5f) << "thrown ahead"; });
    glm::vec3 owners;
    glm::vec3 peers;
    room.Advance(1.0);  // at rest, and the peer's copy caught up
    room.Person(0).Run([&] { owners = carrot->entity()->Position(); });
    room.Person(1).Run([&] { peers = copy->entity()->Position(); });
    EXPECT_LT(glm::distance(owners, peers), 0.05f);
    // The carrot goes on lying on the ground, and this further contact must not raise the event
    // again.
    room.Advance(2.0);
    EXPECT_EQ(available[0], 1) << "never again";
    EXPECT_EQ(available[1], 1);
}

TEST_F(ThrowableRoom, AnObjectThatTouchesNothingIsRemovedEverywhereAfterItsLifetime) {
    ThrowableObject* carrot = Make(ObjectType::MagicFood);
    // Kept as a number because the object, and with it the pointer, is gone by the later checks.
    const int viewId = carrot->GetComponent<platform::relay::NetworkView>()->ViewId();
    room.Advance(29.0);
    EXPECT_NE(room.ObjectOn(0, viewId), nullptr);
    EXPECT_EQ(available[0], 0) << "it never became available";
    // This reaches 30.5 s: the lifetime of 30 s, the 0.1 s of the removal and some slack for the
    // news to reach the peer.
    room.Advance(1.5);
    EXPECT_EQ(room.ObjectOn(0, viewId), nullptr);
    EXPECT_EQ(room.ObjectOn(1, viewId), nullptr);
    EXPECT_EQ(removed[0], std::vector<ObjectType>{ObjectType::MagicFood}) << "the owner counts it out";
    EXPECT_TRUE(removed[1].empty()) << "the peer's copy is not the peer's";
}

// Walkable ground right under the throw, nothing beyond: each time the carrot is found below the
// last point under it, it is put back there, and from the second time on it also sleeps.
TEST_F(ThrowableRoom, FallingThroughAGapPutsItBackOnTheLastPoint_AsleepFromTheSecondBump) {
    Ground(0, -1.0f, 8.0f, true);
    ThrowableObject* carrot = Make();
    room.Advance(2.0);
    glm::vec3 last;
    room.Person(0).Run([&] {
        last = carrot->lastInBoundsMeshPoint;
        // The point starts at infinity, so a finite height means that at least one check found
        // walkable ground.
        ASSERT_TRUE(std::isfinite(last.y));
        EXPECT_NEAR(last.y, 0.0f, 1e-3f) << "the top of the walkable ground";
        // Removed at once, so that the next physics step already finds no floor.
        platform::DestroyImmediate(platform::FindEntity("Ground"));
    });
    // The ground is gone under it: it falls, is put back, falls again and is put back asleep.
    room.Person(0).Run([&] { carrot->Body->WakeUp(); });
    for (int bump = 1; bump <= 2; ++bump) {
        SCOPED_TRACE(bump);
        // Stops in the frame of the bump, before the carrot can fall away from the point again.
        for (int frame = 0; frame < 30 && carrot->bumpCount < bump; ++frame) {
            room.Frames(1);
        }
        room.Person(0).Run([&] {
            EXPECT_EQ(carrot->bumpCount, bump);
            EXPECT_LT(glm::distance(carrot->Body->Position(), last), 0.02f);
            // After the first bump the body must stay awake, or it would not fall a second time.
            EXPECT_EQ(carrot->Body->IsSleeping(), bump == 2);
        });
    }
    // An awake body would drop about 5 cm in the 0.1 s between two checks, beyond the 2 cm
    // allowed.
    room.Advance(0.5);
    room.Person(0).Run(
        [&] { EXPECT_LT(glm::distance(carrot->Body->Position(), last), 0.02f) << "it stays"; });
}

TEST_F(ThrowableRoom, BoundsChecksRunAtMostTenTimesASecond) {
    Ground(0, -1.0f, 8.0f, true);
    ThrowableObject* carrot = Make();
    UntilThrown(*carrot);
    // The first check is due 0.25 s after the throw, so 0.3 s covers it.
    room.Advance(0.3);
    const int first = carrot->checkCount;
    EXPECT_GE(first, 1);
    room.Advance(2.0);
    // Two seconds at 0.1 s make 20 checks, plus one at the edge. Fewer are accepted because a
    // check waits for the next physics step after its interval.
    EXPECT_LE(carrot->checkCount - first, 21);
    EXPECT_GE(carrot->checkCount - first, 17);
}

// The peer sends the owner's object calls of its own: none of them changes anything anywhere.
TEST_F(ThrowableRoom, CallsFromAPeerWhoDoesNotOwnTheObjectAreDropped) {
    ThrowableObject* carrot = Make();
    UntilThrown(*carrot);
    ThrowableObject* copy = CopyOn(1, *carrot);
    ASSERT_NE(copy, nullptr);
    room.Person(1).Run([&] {
        auto* view = copy->GetComponent<platform::relay::NetworkView>();
        view->Call("DisablePhysics", CallTarget::All);
        view->Call("ChangeAvailability", CallTarget::All, true);
    });
    room.Frames(3);
    room.Person(0).Run([&] {
        EXPECT_TRUE(carrot->Body->UseGravity());
        EXPECT_TRUE(carrot->PhysicsCollider()->Enabled());
        EXPECT_FALSE(carrot->isAvailable);
    });
    EXPECT_EQ(available[0], 0);
    EXPECT_EQ(available[1], 0);
    // The log shows that the calls arrived and were refused; the checks above would also pass if
    // they had been lost on the way.
    EXPECT_TRUE(log.ContainsPrefix("Dropped \"DisablePhysics\" for "));
    EXPECT_TRUE(log.ContainsPrefix("Dropped \"ChangeAvailability\" for "));
}

TEST_F(ThrowableRoom, TheOwnersThrowablesAreFoundByKindAndTheOneWaitingToLaunch) {
    ThrowableObject* carrot = Make(ObjectType::Carrot);
    // Two metres to the side, so the two do not collide. No frame runs before the queries, so both
    // are still waiting and the carrot, made first, is the one returned.
    ThrowableObject* toy = Make(ObjectType::FetchToy, {0, 0}, 0, RabbitRoom::kEye + glm::vec3(2, 0, 0));
    room.Person(0).Run([&] {
        EXPECT_EQ(ThrowableObject::GetLocalThrowableWaitingToLaunch(), carrot);
        EXPECT_EQ(ThrowableObject::GetLocalThrowablesOfType(ObjectType::FetchToy), std::vector{toy});
        EXPECT_GT(carrot->ActionTriggerMinDist(), 0.0f);
    });
    room.Person(1).Run([&] {
        EXPECT_EQ(ThrowableObject::GetLocalThrowableWaitingToLaunch(), nullptr) << "the peer has copies only";
        EXPECT_TRUE(ThrowableObject::GetLocalThrowablesOfType(ObjectType::Carrot).empty());
    });
    UntilThrown(*carrot);
    // UntilThrown watched the carrot only; these frames let the toy leave too, or it would be
    // found waiting.
    room.Frames(2);
    room.Person(0).Run([&] { EXPECT_EQ(ThrowableObject::GetLocalThrowableWaitingToLaunch(), nullptr); });
    EXPECT_TRUE(log.Contains("[Pet] Carrot is Thrown"));
}

}  // namespace
}  // namespace tessel
