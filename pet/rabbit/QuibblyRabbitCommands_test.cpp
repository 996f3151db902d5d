/*
 * Exercises the rabbit's commands, prop poses, stopping and beckoning in a simulated room with two
 * people. Steps run as one person at a time, and simulated time is moved on by hand, which lets
 * the tests look just before and just after each delay. The fixture keeps one rabbit for the first
 * person and returns it to a known idle state, so tests built on tables can reuse it for case
 * after case. Outcomes are read from the rabbit's and animal's fields, from the idea object and
 * from captured log lines, where the stop message shows whether a command got as far as halting
 * the rabbit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/PlayerData.h"
#include "pet/objects/NetworkScaleController.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyCommand.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RunAroundBehavior.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/testing/RabbitRoom.h"
#include "pet/ui/IdeaIndicator.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/relay/NetworkView.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;
using Command = QuibblyCommand::CommandType;

// Has to equal the value that StopDoingEverything takes to mean "stay where you are".
const glm::vec3 kNoDestination{0.0f};
// The rabbit stands at positive z with its player near the origin, so facing the player means
// looking along negative z.
const glm::vec3 kTowardsPlayer{0.0f, 0.0f, -1.0f};
const glm::vec3 kSpot{0.0f, 0.0f, 1.5f};

// Two people on a floor; the first one's rabbit is born and then placed, idle and facing its user,
// 1.5 m in front of them.
class RabbitCommands : public ::testing::Test {
protected:
    // The animal and its control are fetched as the owner once the rabbit is born and are kept for
    // the whole test. Reset comes last because it needs the rabbit to exist.
    RabbitCommands() : room(2, true) {
        rabbit = room.BornRabbit(0);
        Owner([&] {
            animal = rabbit->MyAnimal();
            control = rabbit->MyAIControl();
        });
        Reset();
    }

    // Runs a step as the first person, who controls the rabbit. Commands have to go through here,
    // since DoCommand refuses when the rabbit isn't controlled locally.
    void Owner(const std::function<void()>& step) { room.Person(0).Run(step); }
    // Reads the clock from inside the first person's step, so the value can be compared with the
    // times the rabbit notes there.
    double Now() {
        double now = 0.0;
        Owner([&] { now = platform::Time::Now(); });
        return now;
    }

    // Idle at the spot with nothing running, shown or pending.
    void Reset() {
        Owner([&] {
            for (platform::Behaviour* attached :
                 {static_cast<platform::Behaviour*>(rabbit->myRunAroundBehavior.Get())}) {
                if (attached) {
                    // Destroyed on the spot, so the old behaviour can't take another step or
                    // report its end during the next case.
                    platform::DestroyImmediate(attached);
                }
            }
            rabbit->myRunAroundBehavior = nullptr;
            if (platform::Entity* prop = rabbit->currentPoseObject.Get()) {
                platform::DestroyImmediate(prop);
            }
            // ChangeScaleBy tests the target scale but calculates from the local one, so both have
            // to go back to 1 for a scale case to start clean.
            rabbit->entity()->SetLocalScale(glm::vec3(1.0f));
            rabbit->ScaleController()->targetScale = glm::vec3(1.0f);
            rabbit->MyIdeaIndicator()->IdeaObject->SetActive(false);
        });
        room.Settle(0, *rabbit, kSpot, kTowardsPlayer);
        // Comes last, so that nothing logged during the reset is mistaken for the work of the next
        // command.
        log.Clear();
    }

    bool DoCommand(Command command) {
        bool taken = false;
        Owner([&] { taken = rabbit->DoCommand(command); });
        return taken;
    }
    bool IdeaShown() {
        bool shown = false;
        Owner([&] { shown = rabbit->MyIdeaIndicator()->IdeaObject->ActiveSelf(); });
        return shown;
    }

    // Declared ahead of the room, so it is built first and already capturing when the room and its
    // rabbit come up.
    platform::testing::LogCapture log;
    RabbitRoom room;
    QuibblyRabbit* rabbit = nullptr;
    FerroweAnimations::Animal* animal = nullptr;
    FerroweAnimations::AnimalAIControl* control = nullptr;
};

TEST(QuibblyCommand, RecordDefaultsAndEveryCommandName) {
    const QuibblyCommand command;
    EXPECT_FLOAT_EQ(command.YOffset, 0.3f);
    EXPECT_FLOAT_EQ(command.FadeOutTime, 1.0f);
    EXPECT_TRUE(command.RequiresSpecificRabbit);
    EXPECT_EQ(static_cast<int>(WordDisplayStyle::Horizontal), 0);
    EXPECT_EQ(static_cast<int>(WordDisplayStyle::Curved), 1);
    // The position in this list is the number of the command, so the order matters as much as the
    // spelling.
    const std::vector<std::string> names = {
        "HIDE",     "HOP",         "RUN_AROUND",       "GOODBYE",       "GROW",
        "SHRINK",   "PLAY_DEAD",   "BECKON",           "SLEEP",         "DIG",
        "WAKE_UP",  "FOLLOW",      "HAPPY_EASTER",     "DEBUGGING_ON",  "DEBUGGING_OFF",
        "STAY_PUT", "HAPPY_AWARD", "ADD_MARKER",       "NAME_RABBIT",   "GOTO_LOCATION",
        "MESH_ON",  "MESH_OFF",    "RABBIT_INVISIBLE", "RABBIT_VISIBLE"};
    // Has to hold before the loop, which turns each index into a command. It also makes a newly
    // added command fail here until its name is listed.
    ASSERT_EQ(names.size(), static_cast<size_t>(QuibblyCommand::kCommandTypeCount));
    for (size_t value = 0; value < names.size(); ++value) {
        const auto type = static_cast<Command>(value);
        EXPECT_EQ(QuibblyCommand::Name(type), names[value]);
        EXPECT_EQ(QuibblyCommand::FromName(names[value]), type);
    }
    EXPECT_FALSE(QuibblyCommand::FromName("hop")) << "names are exact";
    EXPECT_FALSE(QuibblyCommand::FromName("JUMP"));
}

// Runs each command on a freshly reset rabbit. The columns say whether it is accepted, whether it
// halts the rabbit, whether the rabbit then stays put, whether it counts as an interaction, and
// whether the idea shows at once.
TEST_F(RabbitCommands, EveryCommandTypeAsATable) {
    struct Case {
        Command command;
        bool taken;
        bool stops;
        bool stayingPut;
        bool interaction;
        bool idea;
    };
    const std::vector<Case> cases = {
        {Command::HIDE, false, true, false, true, false},
        {Command::HOP, true, true, false, true, true},
        {Command::RUN_AROUND, true, true, false, true, true},
        {Command::GOODBYE, false, true, false, true, false},
        {Command::GROW, true, true, false, true, true},
        {Command::SHRINK, true, true, false, true, true},
        {Command::PLAY_DEAD, true, true, false, true, true},
        {Command::BECKON, false, true, false, true, false},
        {Command::SLEEP, true, true, false, true, true},
        {Command::DIG, true, true, false, true, true},
        {Command::WAKE_UP, true, true, false, true, false},
        {Command::FOLLOW, true, false, false, false, true},
        {Command::HAPPY_EASTER, true, true, true, true, false},
        {Command::DEBUGGING_ON, false, true, false, true, false},
        {Command::DEBUGGING_OFF, false, true, false, true, false},
        {Command::STAY_PUT, true, true, true, true, false},
        {Command::HAPPY_AWARD, true, true, true, true, false},
        {Command::ADD_MARKER, false, true, false, true, false},
        {Command::NAME_RABBIT, false, true, false, true, false},
        {Command::GOTO_LOCATION, false, true, false, true, false},
        {Command::MESH_ON, false, true, false, true, false},
        {Command::MESH_OFF, false, true, false, true, false},
        {Command::RABBIT_INVISIBLE, false, true, false, true, false},
        {Command::RABBIT_VISIBLE, false, true, false, true, false},
    };
    // Makes sure that a new command can't be added without a row of its own.
    ASSERT_EQ(cases.size(), static_cast<size_t>(QuibblyCommand::kCommandTypeCount));
    for (const Case& c : cases) {
        const std::string name(QuibblyCommand::Name(c.command));
        SCOPED_TRACE(name);
        Reset();
        Owner([&] {
            rabbit->IsStayingPut = true;  // every command but a refused one clears it first
            // A time that the clock won't show, so an untouched value can be told from one written
            // by the command. No time passes before the check, which is why exact equality with
            // the current time works.
            rabbit->timeOfLastPlayerInteraction = -100.0;
        });
        EXPECT_EQ(DoCommand(c.command), c.taken);
        EXPECT_EQ(log.Contains(QuibblyRabbit::kStopDoingEverythingText), c.stops);
        // From a clean start each refusal in this table comes from the default branch, so the
        // warning appears exactly when the command isn't taken.
        EXPECT_EQ(log.Contains(QuibblyRabbit::kUnknownCommandText), !c.taken);
        Owner([&] {
            EXPECT_EQ(rabbit->IsStayingPut, c.stayingPut);
            EXPECT_EQ(rabbit->timeOfLastPlayerInteraction == platform::Time::Now(), c.interaction);
            EXPECT_EQ(rabbit->MyIdeaIndicator()->IdeaObject->ActiveSelf(), c.idea);
        });
    }
}

TEST_F(RabbitCommands, WhatEachTakenCommandStarts) {
    EXPECT_TRUE(DoCommand(Command::HOP));
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->HopActionTrigger.ID); });
    Reset();
    EXPECT_TRUE(DoCommand(Command::DIG));
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->DigActionTrigger.ID); });
    Reset();
    EXPECT_TRUE(DoCommand(Command::PLAY_DEAD));
    Owner([&] {
        EXPECT_EQ(animal->actionID, rabbit->PlayDeadActionTrigger.ID);
        // The pose is picked at random, so only its range from 1 to 5 can be checked.
        EXPECT_GE(animal->idInt, 1);
        EXPECT_LE(animal->idInt, 5);
    });
    // Looks at 4.9 s and again at 5.1 s, on either side of the pose's 5 s. The sleep below is
    // bracketed in the same way, at 19.9 s and 20.1 s.
    room.Advance(4.9);
    Owner([&] { EXPECT_GE(animal->idInt, 1) << "the pose holds 5 s"; });
    room.Advance(0.2);
    Owner([&] { EXPECT_EQ(animal->idInt, -1); });
    Reset();
    EXPECT_TRUE(DoCommand(Command::SLEEP));
    room.Advance(19.9);
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->SleepActionTrigger.ID); });
    room.Advance(0.2);
    Owner([&] { EXPECT_EQ(animal->actionID, -1) << "sleep ends after 20 s"; });
    Reset();
    // Sets the action directly to show that waking ends any action and not sleep alone. A sleeping
    // rabbit would take the 3 s detour first.
    Owner([&] { animal->actionID = rabbit->DigActionTrigger.ID; });
    EXPECT_TRUE(DoCommand(Command::WAKE_UP));
    Owner([&] { EXPECT_EQ(animal->actionID, -1); });
    Reset();
    EXPECT_TRUE(DoCommand(Command::RUN_AROUND));
    Owner([&] { EXPECT_TRUE(rabbit->myRunAroundBehavior); });
    // The second command does ask the first run to stop, but the behaviour is still attached when
    // RunAround looks, so it is refused.
    EXPECT_FALSE(DoCommand(Command::RUN_AROUND)) << "one run-around at a time, also within its first second";
}

TEST_F(RabbitCommands, RefusedWhileDressingUpLeavingOrOnAPeer) {
    // Goes through the two flags by pointer to member, so both get exactly the same checks.
    for (bool QuibblyRabbit::*flag : {&QuibblyRabbit::IsDressingUp, &QuibblyRabbit::GoingByeBye}) {
        Reset();
        Owner([&] {
            rabbit->*flag = true;
            rabbit->IsStayingPut = true;
            rabbit->timeOfLastPlayerInteraction = -100.0;
        });
        EXPECT_FALSE(DoCommand(Command::HOP));
        Owner([&] {
            EXPECT_TRUE(rabbit->IsStayingPut) << "a refused command changes nothing";
            EXPECT_EQ(rabbit->timeOfLastPlayerInteraction, -100.0);
            EXPECT_EQ(animal->actionID, -1);
            // Put back by hand, as Reset doesn't touch these flags and the next pass would
            // otherwise be refused for the wrong reason.
            rabbit->*flag = false;
        });
        EXPECT_FALSE(log.Contains(QuibblyRabbit::kStopDoingEverythingText));
    }
    const int viewId = rabbit->View()->ViewId();
    // The second person's copy of the same rabbit, found by its shared view number. It isn't
    // controlled there, so even FOLLOW and STAY_PUT, which need no animal, are refused.
    QuibblyRabbit* copy = room.RabbitOn(1, viewId);
    ASSERT_NE(copy, nullptr);
    room.Person(1).Run([&] {
        for (Command command : {Command::HOP, Command::FOLLOW, Command::STAY_PUT}) {
            EXPECT_FALSE(copy->DoCommand(command));
        }
        EXPECT_FALSE(copy->IsStayingPut);
    });
}

TEST_F(RabbitCommands, ACommandToASleeperWakesItAndRunsThreeSecondsLater) {
    Owner([&] { rabbit->Sleep(); });
    EXPECT_TRUE(DoCommand(Command::HOP));
    Owner([&] { EXPECT_EQ(animal->actionID, -1) << "woken at once"; });
    // The sleeper is woken and the command put off before the stop is reached. The message would
    // appear only with the retry.
    EXPECT_FALSE(log.Contains(QuibblyRabbit::kStopDoingEverythingText));
    // At 2.9 s the hop is still waiting; the next step goes to 3.1 s, past the 3 s pause.
    room.Advance(2.9);
    Owner([&] { EXPECT_EQ(animal->actionID, -1); });
    room.Advance(0.2);
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->HopActionTrigger.ID); });

    Reset();
    Owner([&] { rabbit->Sleep(); });
    // SLEEP skips the waking detour, so the sleep action is in place as soon as the command
    // returns, with no pause.
    EXPECT_TRUE(DoCommand(Command::SLEEP)) << "sleep again is no retry";
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->SleepActionTrigger.ID); });
}

TEST_F(RabbitCommands, ACommandDuringAPlayDeadPoseClearsItAndRunsAfterAShortWhile) {
    Owner([&] { rabbit->PlayDead(); });
    EXPECT_TRUE(DoCommand(Command::DIG));
    Owner([&] {
        EXPECT_EQ(animal->idInt, -1);
        // Only the pose number is cleared at once. The action keeps its old value until the retry
        // stops the rabbit and starts to dig.
        EXPECT_EQ(animal->actionID, rabbit->PlayDeadActionTrigger.ID) << "the dig waits";
    });
    room.Advance(0.35);
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->DigActionTrigger.ID); });

    // A chatter holds pose 1 as well, so it delays a command the same way.
    Reset();
    Owner([&] { animal->SetIntID(1); });
    EXPECT_TRUE(DoCommand(Command::HOP));
    // The action was -1 before the command and still is, which shows that the hop is being held
    // back and not that it was cancelled.
    Owner([&] { EXPECT_EQ(animal->actionID, -1); });
    room.Advance(0.35);
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->HopActionTrigger.ID); });
}

// Checks that delayed calls share one slot per rabbit: whatever kills the tweens filed under its
// entity takes the pending command with it.
TEST_F(RabbitCommands, ALookAtThePlayerOrALaterRetryCancelsAPendingRetry) {
    Owner([&] { rabbit->Sleep(); });
    EXPECT_TRUE(DoCommand(Command::HOP));
    room.Advance(1.0);
    Owner([&] { control->LookAtPlayer(0.5f); });
    // Four seconds have now passed since the command, well beyond the 3 s after which the hop
    // would have run.
    room.Advance(3.0);
    Owner([&] { EXPECT_EQ(animal->actionID, -1) << "the retried command is lost"; });

    Reset();
    Owner([&] { rabbit->Sleep(); });
    EXPECT_TRUE(DoCommand(Command::HOP));
    // The rabbit was just woken, so it no longer counts as asleep. Pose 2 sends the dig down the
    // other detour, whose delayed call replaces the waiting hop.
    Owner([&] { animal->SetIntID(2); });
    EXPECT_TRUE(DoCommand(Command::DIG));
    // Long enough for both delays to run out, so a hop that had survived would have replaced the
    // dig by now.
    room.Advance(3.5);
    Owner([&] { EXPECT_EQ(animal->actionID, rabbit->DigActionTrigger.ID) << "only the later retry ran"; });
}

TEST_F(RabbitCommands, ScaleChangesAreBoundedAndOnlyASuccessShowsTheIdea) {
    struct Case {
        const char* what;
        Command command;
        float target;
        float local;
        bool taken;
        float requested;
    };
    // The last column is the target scale after the command. For a refused one it repeats the
    // starting target, as nothing may change. Shrinking 0.3 gives 0.225, which is raised to 0.25,
    // and growing 9 gives 11.25, which is cut to 10.
    const std::vector<Case> cases = {
        {"grow at target 5", Command::GROW, 5.0f, 4.0f, true, 5.0f},
        {"grow above target 5", Command::GROW, 5.01f, 4.0f, false, 5.01f},
        {"shrink at target 0.25", Command::SHRINK, 0.25f, 0.25f, false, 0.25f},
        {"shrink just above 0.25 is raised to 0.25", Command::SHRINK, 0.3f, 0.3f, true, 0.25f},
        {"grow past 10 is cut to 10", Command::GROW, 5.0f, 9.0f, true, 10.0f},
        {"grow from the local scale", Command::GROW, 1.0f, 2.0f, true, 2.5f},
        {"shrink from the local scale", Command::SHRINK, 1.0f, 2.0f, true, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Owner([&] {
            rabbit->ScaleController()->targetScale = glm::vec3(c.target);
            rabbit->entity()->SetLocalScale(glm::vec3(c.local));
        });
        EXPECT_EQ(DoCommand(c.command), c.taken);
        EXPECT_EQ(IdeaShown(), c.taken);
        Owner([&] { EXPECT_NEAR(rabbit->ScaleController()->targetScale.x, c.requested, 1e-5f); });
    }
}

TEST_F(RabbitCommands, TheBasketScalesInShowsNineSecondsAndScalesAway) {
    // Taken before the command, so the later steps can aim at a moment counted from here, however
    // far the advances in between really went.
    const double start = Now();
    EXPECT_TRUE(DoCommand(Command::HAPPY_EASTER));
    platform::Ref<platform::Entity> basket;
    glm::vec3 place{0.0f};
    Owner([&] {
        basket = rabbit->currentPoseObject;
        // The prop is there as soon as the command returns, because the reset rabbit already faces
        // its player and needn't turn first.
        ASSERT_TRUE(basket);
        place = rabbit->PoseObjectParent->Position();
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // name begins with the template's.
        EXPECT_EQ(basket->Name().rfind(RabbitRoom::kBasketTemplate, 0), 0u) << basket->Name();
        EXPECT_NEAR(glm::distance(basket->Position(), place), 0.0f, 1e-4f);
        EXPECT_NEAR(basket->LocalScale().x, 0.0f, 1e-4f);
        // Turned to the player across the floor: its forward points from the rabbit towards the camera.
        const glm::vec3 forward = basket->Forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_LT(forward.z, -0.9f);
        EXPECT_TRUE(rabbit->IsStayingPut);
    });
    room.Advance(0.4);
    Owner([&] {
        // At 0.4 s of 0.75 s a quadratic ease-in has reached about 0.53 squared, or 0.28, where an
        // even pace would have passed one half.
        const float half = basket->LocalScale().x;
        EXPECT_GT(half, 0.1f);
        EXPECT_LT(half, 0.5f) << "ease-in: slow at first";
    });
    room.Advance(0.5);
    Owner([&] { EXPECT_NEAR(basket->LocalScale().x, 1.0f, 1e-4f); });
    room.Advance(start + 8.9 - Now());
    Owner([&] {
        EXPECT_TRUE(rabbit->IsStayingPut);
        EXPECT_NEAR(basket->LocalScale().x, 1.0f, 1e-4f);
    });
    // Now 9.1 s: the 9 s call has released the rabbit, and the basket has begun to shrink but
    // still exists.
    room.Advance(0.2);
    Owner([&] {
        EXPECT_FALSE(rabbit->IsStayingPut) << "cleared as the prop leaves";
        EXPECT_LT(basket->LocalScale().x, 1.0f);
    });
    // Now 9.9 s, past the 9.75 s at which the shrinking ends and the basket is destroyed.
    room.Advance(0.8);
    Owner([&] { EXPECT_FALSE(basket) << "destroyed once shrunk"; });
}

TEST_F(RabbitCommands, TheAwardDropsSwellsShowsNineSecondsAndBouncesAway) {
    const double start = Now();
    EXPECT_TRUE(DoCommand(Command::HAPPY_AWARD));
    platform::Ref<platform::Entity> award;
    glm::vec3 place{0.0f};
    Owner([&] {
        award = rabbit->currentPoseObject;
        ASSERT_TRUE(award);
        place = rabbit->PoseObjectParent->Position();
        EXPECT_NEAR(award->Position().y, place.y + 2.0f, 1e-4f);
    });
    // Halfway through the 0.6 s fall a cubic ease-in has covered one eighth of the 2 units, which
    // leaves the award about 1.75 above its place.
    room.Advance(0.3);
    Owner([&] {
        EXPECT_GT(award->Position().y, place.y + 1.0f) << "ease-in cubic: most of the fall comes late";
        EXPECT_LT(award->Position().y, place.y + 2.0f);
    });
    room.Advance(0.35);
    Owner([&] { EXPECT_NEAR(award->Position().y, place.y, 1e-3f); });
    // At 0.9 s both the fall, 0.6 s, and the swell that follows it, 0.2 s, are over, so the scale
    // rests at 1.1.
    room.Advance(0.25);
    Owner([&] { EXPECT_NEAR(award->LocalScale().x, 1.1f, 1e-4f); });
    room.Advance(start + 8.9 - Now());
    Owner([&] { EXPECT_TRUE(rabbit->IsStayingPut); });
    room.Advance(0.2);
    Owner([&] { EXPECT_FALSE(rabbit->IsStayingPut); });
    // Now 9.6 s; the award takes 0.5 s to leave, starting at 9 s, and is destroyed at about 9.5 s.
    room.Advance(0.5);
    Owner([&] { EXPECT_FALSE(award) << "gone 0.5 s after it started to leave"; });
}

TEST_F(RabbitCommands, ASecondPoseReplacesTheFirstProp) {
    EXPECT_TRUE(DoCommand(Command::HAPPY_EASTER));
    platform::Ref<platform::Entity> basket;
    Owner([&] { basket = rabbit->currentPoseObject; });
    // Lets the basket start growing, so the second pose has to deal with a prop whose tweens are
    // still running.
    room.Frames(2);
    EXPECT_TRUE(DoCommand(Command::HAPPY_AWARD));
    room.Frames(2);
    Owner([&] {
        EXPECT_FALSE(basket);
        ASSERT_TRUE(rabbit->currentPoseObject);
        EXPECT_EQ(rabbit->currentPoseObject->Name().rfind(RabbitRoom::kAwardTemplate, 0), 0u);
    });
}

TEST_F(RabbitCommands, FollowKeepsARunningBehaviourAndTheInteractionTime) {
    EXPECT_TRUE(DoCommand(Command::RUN_AROUND));
    room.Frames(3);
    double interaction = 0.0;
    Owner([&] { interaction = rabbit->timeOfLastPlayerInteraction; });
    // Time must pass between the two commands; otherwise a FOLLOW that wrongly noted the time
    // could write the same value and go unnoticed.
    room.Advance(0.5);
    EXPECT_TRUE(DoCommand(Command::FOLLOW));
    room.Frames(3);
    Owner([&] {
        ASSERT_TRUE(rabbit->myRunAroundBehavior);
        // Being attached isn't proof enough, as a behaviour that was asked to stop also stays
        // attached for a while.
        EXPECT_FALSE(rabbit->myRunAroundBehavior->ShouldStop);
        EXPECT_EQ(rabbit->timeOfLastPlayerInteraction, interaction);
    });
}

// A rabbit without a follow reticle: stopping the reticle's followers would stop the animal at once.
TEST_F(RabbitCommands, StoppingDuringARunAroundWalksToTheDestinationOnceItEnds) {
    Owner([&] {
        rabbit->followMe = nullptr;
        ASSERT_TRUE(rabbit->RunAround());
    });
    // Gives the run-around a few frames to choose a point and set off, which the first check below
    // depends on.
    room.Frames(5);
    const glm::vec3 destination{-1.0f, 0.0f, 2.0f};
    Owner([&] {
        ASSERT_TRUE(control->HasTargetPosition()) << "running to a far point";
        rabbit->StopDoingEverything(false, destination, false);
        EXPECT_TRUE(rabbit->myRunAroundBehavior) << "only asked to stop";
        EXPECT_TRUE(control->HasTargetPosition()) << "the animal keeps moving until the run-around ends";
        // The target must still be the run-around's own. The ordered walk is only waiting on the
        // end event at this stage.
        EXPECT_GT(glm::distance(control->TargetPosition(), destination), 0.5f);
    });
    room.Advance(0.3);  // the run-around's next step
    Owner([&] {
        EXPECT_FALSE(rabbit->myRunAroundBehavior);
        ASSERT_TRUE(control->HasTargetPosition());
        EXPECT_LT(glm::distance(control->TargetPosition(), destination), 0.1f);
    });
    // Ample time for the walk itself. The margin is wide because the rabbit stops a little short
    // of its target.
    room.Advance(8.0);
    Owner([&] { EXPECT_LT(glm::distance(rabbit->entity()->Position(), destination), 0.5f); });
}

TEST_F(RabbitCommands, StoppingWithoutABehaviourStandsStillOrMovesAtOnce) {
    Owner([&] {
        // Sets up what the stop has to undo: a walk under way, a pose number and the marker walk's
        // speeds.
        rabbit->TrySettingDestination({2.0f, 0.0f, 2.0f});
        animal->SetIntID(3);
        rabbit->SwitchSpeeds(false);
        EXPECT_EQ(control->ToRun, rabbit->WayfindingRunThreshold);
        // With no destination the rabbit is only halted: its target is gone, the pose number is -1
        // and both thresholds are back to normal.
        rabbit->StopDoingEverything(false, kNoDestination, false);
        EXPECT_FALSE(control->HasTargetPosition());
        EXPECT_EQ(animal->idInt, -1);
        EXPECT_EQ(control->ToTrot, rabbit->NormalTrotThreshold);
        EXPECT_EQ(control->ToRun, rabbit->NormalRunThreshold);

        // With teleport set the rabbit is at the point by the time the call returns, since an idle
        // animal has no animation change to wait for.
        rabbit->StopDoingEverything(false, {-2.0f, 0.0f, 1.0f}, true);
        EXPECT_NEAR(glm::distance(rabbit->entity()->Position(), glm::vec3(-2.0f, 0.0f, 1.0f)), 0.0f, 1e-4f)
            << "an idle rabbit teleports at once";
        EXPECT_FALSE(rabbit->GetComponent<JumpManager>()->Enabled());
    });
}

TEST_F(RabbitCommands, ABeckonWithNoRabbitListeningMakesOneAtThePoint) {
    const glm::vec3 point{1.0f, 0.0f, 2.0f};
    room.Person(1).Run([&] {
        // The first person's rabbit has a copy here too, but that copy doesn't listen. Without
        // this the beckon would go to a listener and no rabbit would be made.
        ASSERT_EQ(QuibblyRabbit::OnBeckonRabbit->Count(), 0u);
        QuibblyRabbit::BeckonRabbitTo(point);
    });
    room.Frames(3);
    int made = 0;
    room.Person(1).Run([&] {
        for (QuibblyRabbit* each : platform::FindAll<QuibblyRabbit>()) {
            // The search also finds the copy of the first person's rabbit, so only rabbits this
            // person controls are counted.
            if (each->ControllingLocalRabbit()) {
                ++made;
                EXPECT_LT(glm::distance(each->entity()->Position(), point), 1e-3f);
            }
        }
    });
    EXPECT_EQ(made, 1);
}

TEST_F(RabbitCommands, ABeckonedRabbitWalksThereAndASleeperWakesFirst) {
    const glm::vec3 point{-1.5f, 0.0f, 2.5f};
    Owner([&] { QuibblyRabbit::BeckonRabbitTo(point); });
    Owner([&] {
        ASSERT_TRUE(control->HasTargetPosition());
        EXPECT_LT(glm::distance(control->TargetPosition(), point), 0.1f);
    });

    Reset();
    Owner([&] {
        rabbit->Sleep();
        QuibblyRabbit::BeckonRabbitTo(point);
        EXPECT_EQ(animal->actionID, -1);
        // The beckon is put off just like a command: the sleeper is woken at once, but gets no
        // target until the 3 s are over.
        EXPECT_FALSE(control->HasTargetPosition());
    });
    room.Advance(3.1);
    Owner([&] { EXPECT_TRUE(control->HasTargetPosition()); });
}

TEST_F(RabbitCommands, BeingNamedWalksTheRabbitToTheSpotInFrontOfTheCamera) {
    Owner([&] {
        platform::Entity* floor = platform::Entity::Create("Floor");
        // A trigger: queries meet it, the rabbit's body is not pushed by it.
        floor->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 0.2f, 8.0f))->SetIsTrigger(true);
        floor->SetPosition({0.0f, -0.1f, 0.0f});
        // Moved well away first. The usual spot is only 0.25 m from where naming sends the rabbit,
        // too near to show a proper walk; from here it is about 2.7 m.
        rabbit->entity()->SetPosition({2.0f, 0.0f, 3.0f});
        animal->SnapToPosition({2.0f, 0.0f, 3.0f});
    });
    // Lets the room take in the new floor and the moved rabbit before the event looks for ground
    // below the spot.
    room.Frames(2);
    Owner([&] {
        Kettleforge::Events::KFEventManager::TriggerEvent(
            IntEventData(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, nullptr, PlayerData::kNamingState));
        EXPECT_TRUE(rabbit->amBeingNamed);
        ASSERT_TRUE(control->HasTargetPosition());
        // The expected point lies 1.25 in front of the camera, brought down to the floor.
        EXPECT_LT(glm::distance(control->TargetPosition(), glm::vec3(0.0f, 0.0f, 1.25f)), 0.1f);
    });
    const std::vector<std::string> lines = log.Texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Only the beginning and the last coordinate are compared, so the test doesn't depend on
        // how the other two numbers are written.
        return line.starts_with(QuibblyRabbit::kBeckonText) && line.ends_with(", 1.25)");
    })) << "the spot is logged";
    room.Advance(6.0);
    Owner([&] {
        EXPECT_LT(rabbit->DistanceToPlayer(), 1.5f);
        Kettleforge::Events::KFEventManager::TriggerEvent(
            IntEventData(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, nullptr, 1));
        // Any state other than naming clears the flag; 1 simply serves as such a value here.
        EXPECT_FALSE(rabbit->amBeingNamed);
    });
}

}  // namespace
}  // namespace tessel
