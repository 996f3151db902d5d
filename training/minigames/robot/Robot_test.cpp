/*
 * Runs the guide robot on a simulated device and checks its moves, arrivals, loading state,
 * reflection and facing, its loan to a game, and the floating dialog. The fixture registers a
 * template built in code, spawns the robot through a RobotSpawner and lets it walk to the idle
 * point before a test body begins. Tests change the scene inside Do, which runs the action on the
 * device, and let time pass with Advance or StepFrames before they read the result. Arrivals are
 * noted with their time and position, so both the number of callbacks and their moment can be
 * checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/robot/FloatingDialog.h"
#include "training/minigames/robot/GameRobot.h"
#include "training/minigames/robot/GameRobotAnimator.h"
#include "training/minigames/robot/Robot.h"
#include "training/minigames/robot/RobotSpawner.h"
#include "training/platform/testing/RigFixture.h"

namespace Mindloft {
namespace {

using Arrivals = std::vector<std::pair<double, glm::vec3>>;

// The loading test tells this controller from a game's by its name and reads its loading
// parameter, so both strings must stay in step with that test.
std::shared_ptr<platform::AnimatorController> RobotController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "Robot";
    controller->AddParameter("loading", platform::AnimatorParameterType::Bool);
    controller->AddState("Idle", 1.0f, true);
    controller->SetDefaultState("Idle");
    return controller;
}

// Two states let a test leave the default one, Rest, and see a reset return to it. There is no
// loading parameter here, unlike in the robot's own controller.
std::shared_ptr<platform::AnimatorController> GameAnimatorController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "Game";
    controller->AddParameter("found", platform::AnimatorParameterType::Int);
    controller->AddState("Rest", 1.0f, true);
    controller->AddState("Found", 1.0f, true);
    controller->SetDefaultState("Rest");
    return controller;
}

// SetUp registers BuildRobot under this key and the spawners carry it in _robotPrefab, so the two
// must agree for Spawn to get a robot.
constexpr const char* kRobotTemplate = "Prefabs/Testing/GuideRobot";

// The guide robot's template for these tests: an animator with the robot's own controller, a hover
// animator, an outline and a two-material mesh.
platform::Entity* BuildRobot() {
    platform::Entity* object = platform::Entity::Create("GuideRobot");
    // Inactive until the references below are filled in, so that the robot does not wake with
    // empty ones.
    object->SetActive(false);
    // One unit away from the fixture's idle point at (0, 1, 3), which gives the spawn a real way
    // to walk.
    object->SetPosition({0, 1, 4});
    auto controller = RobotController();
    auto* animator = object->AddComponent<platform::Animator>(controller);
    auto* hover = object->AddComponent<platform::Animator>();
    auto* mesh = object->AddComponent<platform::SkinnedMeshRenderer>();
    auto body = std::make_shared<platform::Material>();
    // Body and head get different multipliers, 0.4 and 0.7, so that mixing up the two materials
    // shows in the reflection test.
    body->SetFloat("_ReflMultiplier", 0.4f);
    body->SetColor("_DiffuseColor", platform::Color(0.2f, 0.3f, 0.4f));
    auto head = std::make_shared<platform::Material>();
    head->SetFloat("_ReflMultiplier", 0.7f);
    mesh->SetSharedMaterials({body, head});
    auto* robot = object->AddComponent<Robot>();
    robot->_animator = platform::Ref<platform::Animator>(animator);
    robot->hoverAnimator = platform::Ref<platform::Animator>(hover);
    robot->_outline =
        platform::Ref<platform::OutlineHighlight>(object->AddComponent<platform::OutlineHighlight>());
    robot->_mesh = platform::Ref<platform::SkinnedMeshRenderer>(mesh);
    // The same controller the animator starts with; Loading goes back to it after a game has put
    // in its own.
    robot->_defaultAnimController = controller;
    // Differs from the ordinary 1 s of _movingSpeed, so the loading test, which waits 2.1 s,
    // depends on this value.
    robot->_robotMoveToLoadingDuration = 2.0f;
    object->SetActive(true);
    return object;
}

// Gives each test one robot that already stands at the idle point with its updates off. The
// pointers refer to objects in the device's world, so the tests use them without deleting them.
class RobotTest : public tessel::testing::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        // Has to come before Spawn, which looks the template up by its name.
        platform::TemplateRegistry::Register(kRobotTemplate, BuildRobot);
        device.Run([&] {
            platform::Entity* spawnerObject = platform::Entity::Create("RobotSpawner");
            // The spawner stays inactive until _spawnOnStart is false: it is true by default, and
            // Start would then spawn a robot besides the one made below.
            spawnerObject->SetActive(false);
            spawner = spawnerObject->AddComponent<RobotSpawner>();
            spawner->_robotPrefab = kRobotTemplate;
            spawner->_spawnOnStart = false;
            idle = platform::Entity::Create("Idle");
            idle->SetPosition({0, 1, 3});
            loading = platform::Entity::Create("Loading");
            loading->SetPosition({2, 1, 3});
            spawner->_idlePoint = platform::Ref<platform::Entity>(idle);
            spawner->_loadingPoint = platform::Ref<platform::Entity>(loading);
            spawnerObject->SetActive(true);
            // Spawning by hand gives the tests the robot's pointer. The idle point must be set by
            // now, as Spawn sends the robot there at once.
            robot = spawner->Spawn();
        });
        // A fatal failure in SetUp also skips the test body, and the bodies use robot without
        // checking it.
        ASSERT_NE(robot, nullptr);
        device.Advance(1.5);  // the spawn's walk to the idle point
    }

    // The callback holds the list by reference, so the list must outlive the move: a move has to
    // arrive or be replaced before its list goes out of scope.
    Robot::OnPositionReached Note(Arrivals& arrivals) {
        return [&arrivals](tessel::IGuideRobot*, glm::vec3 position) {
            arrivals.emplace_back(platform::Time::Now(), position);
        };
    }

    void Do(const std::function<void()>& action) { device.Run(action); }

    RobotSpawner* spawner = nullptr;
    Robot* robot = nullptr;
    platform::Entity* idle = nullptr;
    platform::Entity* loading = nullptr;
};

TEST_F(RobotTest, InstallsItselfAndRemembersItsDefaultReflectionOnceThePlayerIsThere) {
    EXPECT_EQ(Robot::Instance(), robot);
    EXPECT_EQ(tessel::TrainingSeams::Robot.Get(), robot);
    EXPECT_NEAR(glm::distance(robot->entity()->Position(), idle->Position()), 0.0f, 1e-5f);
    EXPECT_FALSE(robot->UpdatesOn()) << "arrived: updates off";
    // White, 2 and 3 overwrite the look first, so the template's values can only come back from
    // what the robot remembered.
    Do([&] {
        robot->SetMaterialReflection(nullptr, platform::Color::White(), 2.0f, 3.0f);
        robot->SetDefaultMaterialReflection();
    });
    auto materials = robot->Renderer()->SharedMaterials();
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_ReflMultiplier"), 0.4f);
    EXPECT_FLOAT_EQ(materials[1]->GetFloat("_ReflMultiplier"), 0.7f);
    EXPECT_EQ(materials[0]->GetColor("_DiffuseColor"), platform::Color(0.2f, 0.3f, 0.4f));
}

TEST_F(RobotTest, AMoveTakesItsDurationWhateverTheDistance) {
    struct Case {
        const char* name;
        glm::vec3 goal;
        std::optional<float> duration;
        double expectedSeconds;
    };
    const glm::vec3 start = robot->entity()->Position();
    const Case cases[] = {
        {"6 units over 2 s", start + glm::vec3(6, 0, 0), 2.0f, 2.0},
        {"the default for a short way", start + glm::vec3(0.5f, 0, 0), std::nullopt, 1.0},
        {"the default for a long way", start + glm::vec3(20, 0, 0), std::nullopt, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The goals are fixed points measured from start. Without this reset the second case would
        // begin 6 units out and have 5.5 units to go, no longer a short way.
        Do([&] { robot->entity()->SetPosition(start); });
        Arrivals arrivals;
        const double from = platform::Time::Now();
        Do([&] {
            if (c.duration) {
                robot->MoveToPosition(c.goal, *c.duration, Note(arrivals));
            } else {
                robot->MoveToPosition(c.goal, Note(arrivals));
            }
        });
        // Brackets the arrival between 90 % and 110 % of the duration. For the 2 s case nothing
        // may have come after 1.8 s, and exactly one arrival must be there after 2.2 s.
        device.Advance(c.expectedSeconds * 0.9);
        EXPECT_TRUE(arrivals.empty());
        device.Advance(c.expectedSeconds * 0.2);
        ASSERT_EQ(arrivals.size(), 1u);
        // The tolerance leaves room for an arrival that falls on a frame and not on the exact
        // moment.
        EXPECT_NEAR(arrivals[0].first - from, c.expectedSeconds, 0.03);
        EXPECT_EQ(arrivals[0].second, c.goal);
    }
}

TEST_F(RobotTest, APauseHoldsTheMoveAndOnlyTheLastMoveCallsBack) {
    Arrivals first;
    Arrivals second;
    const glm::vec3 goal = robot->entity()->Position() + glm::vec3(3, 0, 0);
    // Both moves and the pause are set in one action, so neither move can make progress before
    // time stops.
    Do([&] {
        robot->MoveToPosition(goal - glm::vec3(1, 0, 0), 1.0f, Note(first));
        robot->MoveToPosition(goal, 1.0f, Note(second));
        platform::Time::SetTimeScale(0.0);
    });
    // Three times the move's duration, so only the pause can explain that nothing has arrived.
    device.Advance(3.0);
    EXPECT_TRUE(second.empty()) << "held while paused";
    Do([] { platform::Time::SetTimeScale(1.0); });
    // The pause used up none of the move, so its whole second is still to run.
    device.Advance(1.1);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].second, goal);
}

TEST_F(RobotTest, AMoveStartedInsideAnArrivalCallbackArrivesWithItsOwnCallback) {
    Arrivals arrivals;
    const glm::vec3 first = robot->entity()->Position() + glm::vec3(1, 0, 0);
    const glm::vec3 second = first + glm::vec3(0, 0, 2);
    // The second move starts while the first one's callback is being raised. The arrival must
    // therefore be done with its own target and callback before it calls out, or it would wipe
    // those of the new move.
    Do([&] {
        robot->MoveToPosition(first, 0.5f, [&](tessel::IGuideRobot*, glm::vec3) {
            robot->MoveToPosition(second, 0.5f, Note(arrivals));
        });
    });
    // Two moves of 0.5 s follow one another, which leaves 0.2 s to spare.
    device.Advance(1.2);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].second, second);
    EXPECT_FALSE(robot->UpdatesOn());
}

TEST_F(RobotTest, ADurationOfZeroLandsAtTheNextUpdate) {
    Arrivals arrivals;
    const glm::vec3 here = robot->entity()->Position();
    // The first goal is where the robot already stands, the second is 4 units away. Each must
    // raise its callback after a single frame, so neither a zero distance nor a long one may
    // change the outcome.
    for (glm::vec3 goal : {here, here + glm::vec3(4, 0, 0)}) {
        Do([&] { robot->MoveToPosition(goal, 0.0f, Note(arrivals)); });
        device.StepFrames(1);
        ASSERT_FALSE(arrivals.empty());
        EXPECT_EQ(arrivals.back().second, goal);
        EXPECT_EQ(robot->entity()->Position(), goal);
    }
    EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(RobotTest, LoadingTakesBackItsOwnControllerAndTheIdlePointSwitchesItOff) {
    platform::Animator* animator = robot->Animator();
    Do([&] { robot->SetAnimatorController(GameAnimatorController()); });
    Do([&] { robot->Loading(false); });
    EXPECT_EQ(animator->Controller()->name, "Game") << "off under a game's controller does nothing";
    Arrivals arrivals;
    Do([&] { robot->MoveToLoadingPoint(Note(arrivals)); });
    EXPECT_EQ(animator->Controller()->name, "Robot");
    EXPECT_TRUE(animator->GetBool("loading"));
    device.Advance(2.1);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].second, loading->Position());
    EXPECT_TRUE(animator->GetBool("loading"));
    // To the idle point without MoveToIdlePoint: the arrival switches loading off.
    Do([&] { robot->MoveToPoint(idle, 0.5f, nullptr); });
    // The flag holds on the way and falls only with the arrival, 0.5 s after the start.
    EXPECT_TRUE(animator->GetBool("loading"));
    device.Advance(0.6);
    EXPECT_FALSE(animator->GetBool("loading"));
}

TEST_F(RobotTest, HeldStillItKeepsFacingThePlayerAndARecenterAtTheGoalRaisesNothing) {
    Arrivals arrivals;
    const glm::vec3 here = robot->entity()->Position();
    // Movement is barred before the move is asked for, so the robot takes the goal without a step
    // towards it. The player shifts sideways to make it turn.
    Do([&] {
        robot->SetCanMove(false);
        robot->MoveToPosition(here + glm::vec3(2, 0, 0), 0.5f, Note(arrivals));
        player->entity()->SetPosition({3, 0, 0});
    });
    device.Advance(1.0);
    EXPECT_EQ(robot->entity()->Position(), here);
    EXPECT_TRUE(arrivals.empty());
    // The robot faces eye height and not the rig's origin, so the player's height is added first.
    // A dot product above 0.999 allows an error of about 2.6 degrees.
    glm::vec3 eyes = player->entity()->Position() + glm::vec3(0, player->Height(), 0);
    EXPECT_GT(glm::dot(robot->entity()->Forward(), glm::normalize(eyes - here)), 0.999f);

    // A move held back this way is not lost: once allowed, it runs to its goal and raises its
    // callback.
    Do([&] { robot->SetCanMove(true); });
    device.Advance(1.0);
    ASSERT_EQ(arrivals.size(), 1u);
    // A recenter switches the updates on again although no move is due. The next frame finds the
    // goal reached and must switch them off without a second callback.
    Do([&] { player->Camera()->ForceRecenter(); });
    EXPECT_TRUE(robot->UpdatesOn());
    device.StepFrames(1);
    EXPECT_FALSE(robot->UpdatesOn()) << "at its goal it switches off in the same frame";
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(RobotTest, ASpawnerThatDoesNotSpawnOnStartMakesNoRobot) {
    int robots = 0;
    Do([&] {
        platform::Entity* object = platform::Entity::Create("Second spawner");
        object->SetActive(false);
        auto* second = object->AddComponent<RobotSpawner>();
        second->_robotPrefab = kRobotTemplate;
        second->_spawnOnStart = false;
        object->SetActive(true);
    });
    // The player is already there, so a spawner that did spawn on start would have nothing to wait
    // for in these frames. The one robot counted is the fixture's.
    device.StepFrames(3);
    Do([&] { robots = static_cast<int>(platform::FindAll<Robot>(true).size()); });
    EXPECT_EQ(robots, 1);
}

// A game's robot as Hide and Seek's would be: its animator beside the guide robot's, its controller.
class TestGameRobot : public MiniGames::GameRobot {
public:
    // The helper animator sits on the guide robot's own entity, not on the game's, so it has to
    // come off again when the robot is given back.
    void InitGameRobot() override {
        auto* animator = Robot()->entity()->AddComponent<MiniGames::GameRobotAnimator>();
        animator->SetRobotAnimator(Robot()->Animator());
        SetGameRobotAnimator(animator);
        GameRobot::InitGameRobot();
    }
    // The callback is stored before the move starts, because the robot raises ArrivalCallback,
    // which passes the arrival on to it with the game robot as sender.
    void MoveRobot(glm::vec3 to, OnPositionReached callback) {
        _callback = std::move(callback);
        Robot()->MoveToPosition(to, 0.5f, ArrivalCallback());
    }
};

TEST_F(RobotTest, AGameBorrowsTheRobotAndGivesItBack) {
    TestGameRobot* gameRobot = nullptr;
    Do([&] {
        gameRobot = platform::Entity::Create("Game robot")->AddComponent<TestGameRobot>();
        gameRobot->_animatorController = GameAnimatorController();
        gameRobot->InitGameRobot();
    });
    EXPECT_FALSE(robot->hoverAnimator->Enabled());
    EXPECT_EQ(robot->Animator()->Controller()->name, "Game");
    ASSERT_NE(gameRobot->GameAnimator(), nullptr);
    // Leaves the default state and sets the parameter to 3, so that the reset has both to undo.
    Do([&] {
        robot->Animator()->Play("Found");
        robot->Animator()->SetInteger("found", 3);
        gameRobot->GameAnimator()->ResetAnimator();
    });
    EXPECT_EQ(robot->Animator()->GetCurrentStateInfo().name, "Rest");
    EXPECT_EQ(robot->Animator()->GetInteger("found"), 0);

    int raised = 0;
    Do([&] {
        gameRobot->MoveRobot(robot->entity()->Position() + glm::vec3(1, 0, 0),
                             [&](MiniGames::GameRobot* sender, Robot* guide, glm::vec3) {
                                 EXPECT_EQ(sender, gameRobot);
                                 EXPECT_EQ(guide, robot);
                                 ++raised;
                             });
    });
    device.Advance(0.6);
    EXPECT_EQ(raised, 1);
    // This move is not the game's own, so its arrival must not reach the callback the game gave
    // earlier.
    Do([&] { robot->MoveToPosition(robot->entity()->Position(), 0.1f, nullptr); });
    device.Advance(0.2);
    EXPECT_EQ(raised, 1) << "the held callback is raised once";

    Do([&] { gameRobot->UnloadGameRobot(); });
    // The frame in between lets a removal that is put off until the frame's end take place before
    // the check.
    device.StepFrames(1);
    EXPECT_TRUE(robot->hoverAnimator->Enabled());
    EXPECT_EQ(gameRobot->GameAnimator(), nullptr);
    EXPECT_EQ(robot->entity()->GetComponent<MiniGames::GameRobotAnimator>(), nullptr);
}

TEST_F(RobotTest, AFloatingDialogKeepsItsReadableSideToThePlayerAndPointsAtItsTarget) {
    FloatingDialog* dialog = nullptr;
    platform::Entity* base = nullptr;
    platform::Entity* target = nullptr;
    Do([&] {
        platform::Entity* object = platform::Entity::Create("Dialog");
        // Filled in while inactive, so that the dialog wakes with its text mesh, line base and
        // target in place.
        object->SetActive(false);
        object->SetPosition({2, 1.5f, 3});
        dialog = object->AddComponent<FloatingDialog>();
        dialog->dialogText = "Look here";
        dialog->dialogTextMesh =
            platform::Ref<platform::TextMesh>(object->AddComponent<platform::TextMesh>());
        // The dialog is given no reference to this renderer and has to find it on its own entity.
        object->AddComponent<platform::LineRenderer>();
        base = platform::Entity::Create("Base", object);
        base->SetLocalPosition({0, -0.3f, 0});
        target = platform::Entity::Create("Target");
        target->SetPosition({1, 0.5f, 2});
        dialog->dialogLineBase = platform::Ref<platform::Entity>(base);
        dialog->pointingTarget = platform::Ref<platform::Entity>(target);
        object->SetActive(true);
    });
    device.StepFrames(2);
    EXPECT_EQ(dialog->dialogTextMesh->Text(), "Look here");
    // The dialog's forward axis and the way to the camera must be nearly opposite; -0.99 allows
    // about 8 degrees.
    const glm::vec3 toEye = player->MainCamera()->Position() - dialog->entity()->Position();
    EXPECT_LT(glm::dot(dialog->entity()->Forward(), glm::normalize(toEye)), -0.99f)
        << "its forward axis points away from the player, so the text reads from the player's side";
    auto* line = dialog->entity()->GetComponent<platform::LineRenderer>();
    // The base is a child of the dialog, so its world position is worked out through the parent's
    // turn and needs a tolerance. The target stands alone and is compared exactly.
    EXPECT_NEAR(glm::distance(line->GetPosition(0), base->Position()), 0.0f, 1e-4f);
    EXPECT_EQ(line->GetPosition(1), target->Position());
}

}  // namespace
}  // namespace Mindloft
