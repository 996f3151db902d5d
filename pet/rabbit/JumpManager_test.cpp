/*
 * Walks a rabbit from a floor to a separate ledge on a simulated device and checks each stage of
 * the jump between them: the link taken out, the turn, the parabola, the landing and the walk that
 * follows. The fixture lays the navigation data and places the rabbit; the tests then step frames
 * or advance time and read what is left on the animal, the AI control and the links. A
 * parameterised suite repeats the walk and disturbs the rabbit during its turn. The last test puts
 * two devices in one room, and there work on a device's objects goes through that device's Run.
 */
#include "pet/rabbit/JumpManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "navmesh/RealTimeNavMesh.h"
#include "pet/rabbit/QuibblyJumpBehavior.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/testing/WalkingRabbit.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Camera.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/NavFixtures.h"
#include "platform/testing/RelayPeers.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

using Brightwarp::Navigation::RealTimeNavMesh;
using pettesting::WalkingRabbit;
using platform::testing::BuildInline;
using platform::testing::FloorSource;

const platform::Bounds kRoom(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(8.0f, 2.0f, 8.0f));
constexpr float kLedgeTop = 0.3f;  // above half the small animal's climb of 0.2
const glm::vec3 kStart(-1.5f, 0.0f, 0.0f);
const glm::vec3 kLedgeGoal(1.0f, kLedgeTop, 0.0f);

// The floor (its mesh edge at x = -0.1) and a ledge beside it (its edge at x = 0.4), each its own
// navigation data, so only a run-time link joins them.
void FloorAndLedge(platform::NavigationSystem& nav) {
    // The mesh ends 0.1 inside its source: the floor reaches x = 0 and its mesh -0.1, the ledge
    // begins at 0.3 and its mesh at 0.4. That leaves a gap of 0.5 for the link to cross.
    BuildInline(nav, {FloorSource(-2, -1, 0, 1)}, kRoom);
    BuildInline(nav, {FloorSource(0.3f, -1, 1.5f, 1, kLedgeTop)}, kRoom);
}

class JumpManagerTest : public ::testing::Test {
protected:
    // The settings are set before the meshes are built, so that the floor and the ledge are made
    // for the small animal. The rabbit is put on the floor only once there is a mesh under it, and
    // two frames pass before a test begins.
    JumpManagerTest() {
        nav.SetSettings(platform::testing::SmallAnimal());
        links = platform::Entity::Create("RealTimeNavMesh")->AddComponent<RealTimeNavMesh>();
        platform::Entity* eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->SetPosition({-2.5f, 1.5f, 0.0f});
        FloorAndLedge(nav);
        rabbit.object->SetPosition(kStart);
        device.StepFrames(2);
    }
    void Frame() { device.StepFrames(1); }
    // Steps until `done` holds; false after `seconds`.
    template <typename F>
    bool Until(F done, double seconds = 8.0) {
        // The limit counts 72 frames to the second, so the default of 8 s allows 576 frames. The
        // condition is tested before each step, so one that already holds costs no frame.
        for (int frame = 0; frame < seconds * 72 && !done(); ++frame) {
            Frame();
        }
        // Asked once more because the loop may end on its frame limit just as the last step made
        // the condition true. The condition must therefore have no side effects.
        return done();
    }

    // Members are built in this order and destroyed in reverse: the device must exist before the
    // scope and the navigation system that refer to it, and the rabbit comes last because Build is
    // given no device and is called within the scope.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    RealTimeNavMesh* links = nullptr;
    WalkingRabbit rabbit{WalkingRabbit::Build()};
};

TEST_F(JumpManagerTest, ARabbitSentToALedgeJumpsItsLinkOnAParabolaAndLandsOnIt) {
    platform::testing::LogCapture log;
    ASSERT_TRUE(rabbit.navigator->StartPathing(kLedgeGoal));
    ASSERT_EQ(links->RemoveableLinks().size(), 1u) << "the prepath asked for a jump link";
    // Both ends are copied while the link exists, since following it empties RemoveableLinks and
    // the ends are compared with the rabbit's position later.
    const glm::vec3 linkStart = links->RemoveableLinks()[0].first->fromPoint;
    const glm::vec3 linkEnd = links->RemoveableLinks()[0].first->toPoint;

    ASSERT_TRUE(Until([&] { return log.Contains(">>> Following jump link."); }));
    EXPECT_TRUE(links->RemoveableLinks().empty()) << "the link goes at once";
    EXPECT_EQ(nav.LinkCount(), 0u);
    EXPECT_LT(glm::distance(rabbit.Position(), linkStart), 0.25f + 1e-3f);

    // One frame of the jump: the normalised time of the jump state and where the rabbit was at
    // that time.
    struct Sample {
        float t;
        glm::vec3 at;
    };
    std::vector<Sample> samples;
    glm::vec3 from(0.0f);
    ASSERT_TRUE(Until([&] { return rabbit.InJumpState(); }, 1.0));
    // Taken on the first frame seen in the jump state, as the near end of the straight line that
    // the heights are measured from.
    from = rabbit.Position();
    EXPECT_TRUE(rabbit.animal->IsInAir());
    // Entering the jump state switches collision detection off, and leaving it switches it on
    // again, which is checked after the landing.
    EXPECT_FALSE(rabbit.body->DetectCollisions());
    EXPECT_FALSE(rabbit.navigator->StartPathing(kStart)) << "no new path starts in mid-air";
    while (rabbit.InJumpState()) {
        samples.push_back({rabbit.JumpStateTime(), rabbit.Position()});
        Frame();
    }
    // With more than 20 samples spread evenly over the state, neighbours are about 0.05 apart at
    // most, so one lies within about 0.025 of halfway, inside the 0.03 allowed for the peak. There
    // the parabola is lower by only 4 * 0.025 * 0.025 = 0.0025 of its height.
    ASSERT_GT(samples.size(), 20u);
    // Compares heights above the straight line, not plain heights: the ledge lifts the far end, so
    // the highest point comes after halfway. With a rise of 0.3 and a parabolaHeight of 1 it would
    // be at t = 0.5 + 0.3 / 8 = 0.5375, outside the tolerance.
    auto peak = std::max_element(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) {
        auto above = [&](const Sample& s) { return s.at.y - glm::mix(from.y, linkEnd.y, s.t); };
        return above(a) < above(b);
    });
    const float hook = WalkingRabbit::JumpHook()->parabolaHeight;
    EXPECT_NEAR(peak->at.y - glm::mix(from.y, linkEnd.y, peak->t), hook, 0.01f);
    EXPECT_NEAR(peak->t, 0.5f, 0.03f) << "the peak is at half the state's time";

    // Exact equality holds because leaving the state places the body on JumpDestination itself,
    // not on the last interpolated point.
    EXPECT_EQ(rabbit.Position(), linkEnd) << "landed at the jump's destination";
    EXPECT_EQ(rabbit.animal->JumpDestination, linkEnd);
    EXPECT_FALSE(rabbit.animal->jump);
    EXPECT_FALSE(rabbit.animal->IsInAir());
    EXPECT_FALSE(rabbit.animal->NotOnGround);
    EXPECT_TRUE(rabbit.body->DetectCollisions());

    ASSERT_TRUE(Until([&] { return !rabbit.control->HasTargetPosition(); }));
    EXPECT_LT(glm::distance(rabbit.Position(), kLedgeGoal), rabbit.control->stoppingDistance + 0.05f)
        << "the walk goes on from the landing to the goal";
}

// Calls PerformJump directly, without a link, and checks which end it picks, that the turn
// precedes the jump, and that the rabbit lands on the chosen end.
TEST_F(JumpManagerTest, PerformJumpGoesToTheEndTheRabbitIsNotNearerTo) {
    struct Case {
        const char* name;
        glm::vec3 standing;
        glm::vec3 expected;
    };
    // On the floor and on the ledge, in numbers that halve exactly.
    const glm::vec3 start(-0.5f, 0, 0);
    const glm::vec3 end(0.5f, 0.25f, 0);
    // The halfway row has the same squared distance to both ends, 0.25 + 0.015625 = 0.265625, so
    // it pins down that a tie goes to the end and not back to the start. The rows share one
    // rabbit, so each must finish its jump before the next is placed.
    for (const Case& c :
         {Case{"at the start", start, end}, Case{"nearer the far end", {0.375f, 0.25f, 0}, start},
          Case{"halfway, not strictly nearer", {0, 0.125f, 0}, end}}) {
        SCOPED_TRACE(c.name);
        rabbit.object->SetPosition(c.standing);
        rabbit.jumps->PerformJump(start, end);
        EXPECT_TRUE(rabbit.jumps->JumpTriggered);
        EXPECT_FALSE(rabbit.animal->jump) << "the turn comes first";
        // Longer than the turn's 0.15 s, so by now the turn is over and the jump has been handed
        // to the animal.
        device.Advance(0.2);
        EXPECT_FALSE(rabbit.jumps->JumpTriggered);
        EXPECT_EQ(rabbit.animal->JumpDestination, c.expected);
        // The points all have z = 0, so the direction from the other end is also the direction
        // from where the rabbit stood. The height is dropped because the turn leaves the rabbit
        // level.
        glm::vec3 away = c.expected - (c.expected == start ? end : start);
        away.y = 0;
        EXPECT_NEAR(glm::dot(rabbit.object->Forward(), glm::normalize(away)), 1.0f, 1e-3f)
            << "turned to face it";
        // The animal's jump flag is cleared on leaving the jump state, after the body has been
        // placed, so the position can be compared exactly once it is false.
        ASSERT_TRUE(Until([&] { return !rabbit.animal->jump; }, 2.0));
        EXPECT_EQ(rabbit.Position(), c.expected);
    }
}

// What happens on the rabbit during the 0.15 s turn into a jump. Every row walks the rabbit to the
// ledge; taking the link out cuts its path at the near edge, and the jump must still happen.
struct TurnCase {
    const char* name;
    // Whether the move's completion looks at the player when the rabbit arrives (as the walk to the
    // player does): an arrival at the near edge would then cancel everything on the rabbit.
    bool completionLooks;
    std::function<void(WalkingRabbit&)> duringTurn;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class JumpTurnTest : public JumpManagerTest, public ::testing::WithParamInterface<TurnCase> {};

// Each row must give the same result: one jump to the link's far point and a single arrival, at
// the goal.
TEST_P(JumpTurnTest, TheJumpHappensLandsOnTheFarPointAndTheWalkGoesOnToTheGoal) {
    const TurnCase& c = GetParam();
    platform::testing::LogCapture log;
    std::vector<glm::vec3> arrivals;
    // Records where the rabbit is at every arrival, so that an early one at the near edge shows up
    // both in the count and in the position.
    rabbit.control->OnTargetPositionArrived.Add([&](glm::vec3) {
        arrivals.push_back(rabbit.Position());
        if (c.completionLooks) {
            rabbit.control->LookAtPlayer(2.0f);
        }
    });
    ASSERT_TRUE(rabbit.navigator->StartPathing(kLedgeGoal));
    ASSERT_EQ(links->RemoveableLinks().size(), 1u);
    const glm::vec3 linkEnd = links->RemoveableLinks()[0].first->toPoint;
    ASSERT_TRUE(Until([&] { return log.Contains(">>> Following jump link."); }));
    ASSERT_TRUE(rabbit.jumps->JumpTriggered);

    // One frame is about 0.014 s at 72 frames a second, so the disturbance falls early in the 0.15
    // s turn.
    Frame();
    c.duringTurn(rabbit);
    ASSERT_TRUE(Until([&] { return rabbit.InJumpState(); }, 1.0)) << "the jump was dropped";
    EXPECT_TRUE(arrivals.empty()) << "arrived at the near edge of the cut path";
    ASSERT_TRUE(Until([&] { return !rabbit.InJumpState(); }, 2.0));
    EXPECT_EQ(rabbit.Position(), linkEnd) << "landed on the link's far point";

    ASSERT_TRUE(Until([&] { return !arrivals.empty(); }));
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_LT(glm::distance(arrivals.front(), kLedgeGoal), rabbit.control->stoppingDistance + 0.05f)
        << "the only arrival is at the goal";
    // By the arrival at the goal the manager must have given the steering back to the AI control.
    EXPECT_FALSE(rabbit.jumps->JumpUnderWay());
}

// GoogleTest builds the test names from the rows' names, so these must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    DuringTheTurn, JumpTurnTest,
    ::testing::Values(TurnCase{"Nothing", false, [](WalkingRabbit&) {}},
                      TurnCase{"TheMovesCompletionLooksOnArrival", true, [](WalkingRabbit&) {}},
                      TurnCase{"ALook", false, [](WalkingRabbit& r) { r.control->LookAtPlayer(2.0f); }},
                      TurnCase{"TwoLooks", true,
                               [](WalkingRabbit& r) {
                                   r.control->LookAtPlayer(2.0f);
                                   r.control->LookAtPlayer(1.0f);
                               }},
                      // What an interruptible delayed call does first.
                      TurnCase{"ACancelOfEverythingOnTheRabbitsObject", false,
                               [](WalkingRabbit& r) {
                                   platform::Tweens::Kill(static_cast<const platform::Object*>(r.object));
                               }}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// The walk's goal is 0.5 m to the side and the jump's end 1 m ahead, both on the floor, so a walk
// that goes on can be told from a jump.
TEST_F(JumpManagerTest, DisablingTheManagerDuringTheTurnDropsTheJumpAndLetsTheWalkBeStopped) {
    ASSERT_TRUE(rabbit.control->SetDestination(kStart + glm::vec3(0.0f, 0.0f, 0.5f)));
    rabbit.jumps->PerformJump(kStart, {kStart.x + 1, 0, 0});
    EXPECT_TRUE(rabbit.jumps->JumpUnderWay());
    // A third of the turn has passed, so the manager is disabled before anything is handed over.
    device.Advance(0.05);
    rabbit.jumps->SetEnabled(false);
    EXPECT_FALSE(rabbit.jumps->JumpUnderWay());
    // Well past the 0.1 s that the turn still had to run, so a turn that had survived the
    // disabling would have started the jump by now.
    device.Advance(0.3);
    EXPECT_FALSE(rabbit.animal->jump) << "no jump is handed over";
    EXPECT_FALSE(rabbit.InJumpState());
    EXPECT_TRUE(Until([&] { return !rabbit.control->HasTargetPosition(); }, 3.0)) << "the walk arrives";

    rabbit.jumps->SetEnabled(true);
    rabbit.jumps->PerformJump(rabbit.Position(), {kStart.x + 0.5f, 0, 0});
    device.Advance(0.2);
    EXPECT_TRUE(rabbit.animal->jump) << "an enabled manager jumps again";
}

// Two rows push the rabbit to z = 1.3, 0.4 m past the edge and within the 0.9 m searched; the
// other pushes it to 2.9, 2 m past and out of reach, where it must stay exactly as put.
TEST_F(JumpManagerTest, ARabbitInTheAirOffTheMeshIsSnappedBackFromNearButNotFromFar) {
    struct Case {
        const char* name;
        glm::vec3 pushedTo;
        bool inAir;
        bool snapped;
    };
    // The floor's mesh edge is at z = 0.9; three stopping distances reach 0.9 m.
    for (const Case& c :
         {Case{"in the air 0.4 m beyond the edge", {-1.0f, 0.0f, 1.3f}, true, true},
          Case{"in the air 2 m beyond the edge", {-1.0f, 0.0f, 2.9f}, true, false},
          Case{"standing 0.4 m from its agent at the edge", {-1.0f, 0.0f, 1.3f}, false, true}}) {
        SCOPED_TRACE(c.name);
        rabbit.animal->InAir(c.inAir);
        rabbit.object->SetPosition(c.pushedTo);
        device.StepFrames(2);
        if (c.snapped) {
            EXPECT_NEAR(rabbit.Position().z, 0.9f, 0.05f);
            EXPECT_NEAR(rabbit.Position().y, 0.0f, 0.05f);
        } else {
            EXPECT_EQ(rabbit.Position(), c.pushedTo);
        }
    }
}

// Two devices in one room: the owner's rabbit and the copy a peer shows of it.
TEST(JumpManagerPeers, APeersCopyNeverOrdersAPathOrSnaps) {
    // Registered before any device instantiates the rabbit, since Instantiate refers to the
    // template by its name.
    WalkingRabbit::RegisterTemplate();
    platform::Simulation sim;
    platform::Device& owner = sim.AddDevice();
    platform::Device& peer = sim.AddDevice();
    for (platform::Device* device : {&owner, &peer}) {
        // Navigation data and links belong to a device, so the owner and the peer each build their
        // own. With the same meshes on both, the peer's lack of a path cannot come from a missing
        // floor.
        device->Run([] {
            platform::NavigationSystem& nav = platform::NavigationSystem::Current();
            nav.SetSettings(platform::testing::SmallAnimal());
            FloorAndLedge(nav);
            platform::Entity::Create("RealTimeNavMesh")->AddComponent<RealTimeNavMesh>();
        });
        ASSERT_TRUE(platform::testing::JoinRoom(sim, *device, "Pets"));
    }
    owner.Run([] {
        platform::relay::RelayClient::Current().Instantiate(WalkingRabbit::kTemplate, kStart,
                                                            glm::quat(1, 0, 0, 0));
    });
    platform::Entity* copy = nullptr;
    // The copy reaches the peer through the relay some frames after the owner instantiates it, so
    // the peer looks again on each step until it finds the animal.
    ASSERT_TRUE(platform::testing::StepUntil(sim, [&] {
        peer.Run([&] {
            auto* animal = platform::FindFirst<FerroweAnimations::Animal>();
            copy = animal ? animal->entity() : nullptr;
        });
        return copy != nullptr;
    }));
    sim.StepFrames(3);
    peer.Run([&] {
        WalkingRabbit rabbit(copy);
        // The peer does not control this rabbit, so the call must be refused before it asks for
        // any link; the prepath below is called on its own for the same reason.
        EXPECT_FALSE(rabbit.navigator->StartPathing(kLedgeGoal));
        EXPECT_TRUE(RealTimeNavMesh::Instance()->RemoveableLinks().empty()) << "no links asked for";
        rabbit.navigator->PrepathToDestination(kLedgeGoal);
        EXPECT_TRUE(RealTimeNavMesh::Instance()->RemoveableLinks().empty());
        // Together with the position below this matches the case that snaps an owner's rabbit
        // back: in the air and 0.4 m beyond the edge.
        rabbit.animal->NotOnGround = true;
        copy->SetPosition({-1.0f, 0.0f, 1.3f});
    });
    // One frame more than the owner's rabbit is given to snap back in the test above.
    sim.StepFrames(3);
    peer.Run([&] {
        EXPECT_NEAR(copy->Position().z, 1.3f, 1e-4f) << "the copy is not snapped";
        EXPECT_FALSE(WalkingRabbit(copy).control->HasTargetPosition());
    });
}

}  // namespace
}  // namespace tessel
