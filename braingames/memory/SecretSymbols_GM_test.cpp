/*
 * Exercises the odd-symbol game on a simulated device whose frames are stepped by hand. One
 * fixture registers symbol templates whose tags reveal their family or group, and builds a manager
 * with four layouts. Tests of choice and placement call Board, which skips the pause before a
 * board; tests of scoring and timing call Play and step frames through the real loop. A second
 * fixture stops the swap clock and starts ChangePosition directly, so that positions can be
 * compared before and after. Random draws are seeded, and their results are checked by rule, not
 * by exact value.
 */
#include "braingames/memory/SecretSymbols_GM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "braingames/memory/SS_CheckAns.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

// Symbols named after their tags: "f0_3" is symbol 3 of family 0, "g5_1" member 1 of group 5.
std::string Symbol(const std::string& tag) {
    return "SecretSymbolsTest/" + tag;
}
void RegisterSymbol(const std::string& tag) {
    // The factory runs when a board is built, long after this call has returned, so it keeps its
    // own copy of the tag. The scale of 2 is there to be multiplied by the root's scale, and
    // SS_CheckAns is what Click calls.
    platform::TemplateRegistry::Register(Symbol(tag), [tag] {
        Entity* symbol = Entity::Create("Symbol " + tag);
        symbol->SetTag(tag);
        symbol->SetLocalScale(glm::vec3(2.0f));
        symbol->AddComponent<SS_CheckAns>();
        return symbol;
    });
}
// Undoes Symbol: "SecretSymbolsTest/g5_1" gives "g5_1".
std::string TagOf(const std::string& templateName) {
    return templateName.substr(templateName.find('/') + 1);
}

// A manager with two families of 12 symbols, nine look-alike groups (one more than is ever drawn
// for the intermediate boards) and its four layouts under a turned, scaled game root.
class SecretSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes each run draw the same boards, so a failure can be repeated.
        platform::Random::InitState(7);
        root = Entity::Create("SecretSymbols");
        root->SetLocalScale(glm::vec3(1.5f));
        root->SetEulerAngles({0, 30, 0});
        manager = root->AddComponent<SecretSymbols_GM>();
        // Held off until Play, so Start does not queue a board of its own while a test calls Board
        // directly.
        manager->SetEnabled(false);
        manager->mainGame = root;
        for (int family = 0; family < 2; ++family) {
            for (int i = 0; i < 12; ++i) {
                const std::string tag = "f" + std::to_string(family) + "_" + std::to_string(i);
                RegisterSymbol(tag);
                (family == 0 ? manager->obj0 : manager->obj1).push_back(Symbol(tag));
            }
        }
        for (int group = 0; group < 9; ++group) {
            ListInList members;
            for (int m = 0; m < 3; ++m) {
                const std::string tag = "g" + std::to_string(group) + "_" + std::to_string(m);
                RegisterSymbol(tag);
                members.obj.push_back(Symbol(tag));
            }
            manager->obj2.push_back(members);
        }
        manager->pos0 = Layout("pos0", 4);
        manager->pos1 = Layout("pos1", 6);
        manager->pos2 = Layout("pos2", 6);
        manager->pos3 = Layout("pos3", 9);
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
    }

    // Points stand one unit apart and each is turned ten degrees further, point 3 at x = 3 and 30
    // degrees, so a symbol with the wrong placement shows in position or rotation. They hang under
    // an entity with the layout's name, from which a test reads which layout was used.
    std::vector<platform::Ref<Entity>> Layout(const std::string& name, int points) {
        Entity* layout = Entity::Create(name, root);
        std::vector<platform::Ref<Entity>> placed;
        for (int i = 0; i < points; ++i) {
            Entity* point = Entity::Create(name + "_" + std::to_string(i), layout);
            point->SetLocalPosition({static_cast<float>(i), 0, 0});
            point->SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
            placed.emplace_back(point);
        }
        return placed;
    }

    void Play(int mode) {
        // The mode is set before the switch-on, as Start leads to a board built for it; the single
        // frame lets Start run.
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1);
    }
    // One board built at a level, after the last one is cleared.
    void Board(int mode, int level) {
        // Clearing first matters because PlaceBoard appends to allSpawnedObj and would otherwise
        // leave two boards in the list. GenerateObject is called directly, so no pause has to be
        // stepped through.
        manager->DestoryingObj();
        manager->gameMode = mode;
        manager->level = level;
        manager->GenerateObject();
    }
    // PlaceBoard appends the odd symbol last, so back is the odd one and front a common one. Both
    // need a board on show.
    Entity* Odd() const { return manager->allSpawnedObj.back().Get(); }
    Entity* Common() const { return manager->allSpawnedObj.front().Get(); }
    void Click(Entity* symbol) {
        symbol->GetComponent<SS_CheckAns>()->Check();
        // This frame carries out the pending removal of the cleared board, so a pointer to one of
        // its symbols must not be used afterwards. It also counts towards the pause before the
        // next board.
        device.StepFrames(1);
    }

    // Declared before scope, so the device exists when the scope takes it and is destroyed only
    // after the scope has ended.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    SecretSymbols_GM* manager = nullptr;
};

bool InFamily(const std::vector<std::string>& family, const std::string& name) {
    return std::find(family.begin(), family.end(), name) != family.end();
}

TEST_F(SecretSymbolsTest, TheChoiceOfSymbolsFollowsTheModeAndLevel) {
    std::set<std::string> beginnerCases;
    // The remainders below sweep the levels of each branch, such as 0 to 19 here. With four
    // beginner cases, 400 draws make it practically certain that each one turns up.
    for (int draw = 0; draw < 400; ++draw) {
        SCOPED_TRACE(draw);
        Board(1, draw % 20);
        const std::string common = manager->spawnedObject;
        const std::string odd = manager->spawnedObjectAsAnswer;
        // Codes the pair by origin, so "0g" is a common symbol of family 0 with an odd one from a
        // group. The "1" is only a fallback until the next assertion shows that the common symbol
        // is in a family.
        const char* from = InFamily(manager->obj0, common) ? "0" : "1";
        const char* to = InFamily(manager->obj0, odd) ? "0" : InFamily(manager->obj1, odd) ? "1" : "g";
        ASSERT_TRUE(InFamily(manager->obj0, common) || InFamily(manager->obj1, common));
        ASSERT_NE(std::string(from), std::string(to)) << "the odd symbol comes from another family";
        beginnerCases.insert(std::string(from) + to);

        manager->alternative = draw % 2 == 0;
        Board(2, draw % 20);
        const auto& family = manager->alternative ? manager->obj0 : manager->obj1;
        ASSERT_TRUE(InFamily(family, manager->spawnedObject));
        ASSERT_TRUE(InFamily(family, manager->spawnedObjectAsAnswer));
        ASSERT_NE(manager->spawnedObject, manager->spawnedObjectAsAnswer);

        Board(2, 20 + draw % 5);
        const std::string a = TagOf(manager->spawnedObject);
        const std::string b = TagOf(manager->spawnedObjectAsAnswer);
        ASSERT_EQ(a[0], 'g');
        // In "g5_1", character 1 is the group and the rest from character 2 is the member; this
        // works because the group numbers have one digit.
        ASSERT_NE(a[1], b[1]) << "two different groups";
        ASSERT_LT(a[1], '8');
        ASSERT_LT(b[1], '8');
        ASSERT_EQ(a.substr(2), b.substr(2)) << "the same member of each";

        Board(3, draw % 6);
        ASSERT_TRUE(InFamily(manager->obj1, manager->spawnedObject));
        ASSERT_TRUE(InFamily(manager->obj1, manager->spawnedObjectAsAnswer));
        ASSERT_NE(manager->spawnedObject, manager->spawnedObjectAsAnswer);

        // Only the groups are compared, since at level 6 the members are drawn separately and may
        // or may not match.
        Board(3, 6);
        ASSERT_NE(TagOf(manager->spawnedObject)[1], TagOf(manager->spawnedObjectAsAnswer)[1]);
        ASSERT_LT(TagOf(manager->spawnedObject)[1], '8');

        Board(3, 7 + draw % 10);
        const std::string c = TagOf(manager->spawnedObject);
        const std::string d = TagOf(manager->spawnedObjectAsAnswer);
        // The first three characters, such as "g5_", name the group. Group 8 is not ruled out
        // here, because these levels draw from the whole list.
        ASSERT_EQ(c.substr(0, 3), d.substr(0, 3)) << "one look-alike group";
        ASSERT_NE(c, d);
    }
    EXPECT_EQ(beginnerCases, (std::set<std::string>{"0g", "01", "10", "1g"}));
}

TEST_F(SecretSymbolsTest, BoardsTakeTheirLayoutAndPlaceTheOddSymbolLast) {
    struct Case {
        int mode;
        int level;
        size_t symbols;
        const char* layout;
    };
    // The levels sit on both sides of each threshold, for example 8 and 9 or 16 and 17 in mode 1,
    // so moving a limit by one level fails a case.
    const Case cases[] = {{1, 0, 4, "pos0"},  {1, 8, 4, "pos0"},  {1, 9, 6, "pos1"},  {1, 10, 6, "pos1"},
                          {1, 11, 6, "pos2"}, {1, 15, 6, "pos2"}, {1, 16, 6, "pos1"}, {1, 17, 9, "pos3"},
                          {1, 40, 9, "pos3"}, {2, 0, 4, "pos0"},  {2, 1, 6, "pos2"},  {2, 4, 6, "pos2"},
                          {2, 5, 6, "pos1"},  {2, 8, 6, "pos1"},  {2, 9, 9, "pos3"},  {2, 30, 9, "pos3"},
                          {3, 0, 6, "pos1"},  {3, 5, 6, "pos1"},  {3, 6, 6, "pos2"},  {3, 7, 4, "pos0"},
                          {3, 11, 4, "pos0"}, {3, 12, 6, "pos2"}, {3, 30, 6, "pos2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level);
        Board(c.mode, c.level);
        ASSERT_EQ(manager->allSpawnedObj.size(), c.symbols);
        // A set drops repeats, so its size falls below the number of symbols if two share a point.
        std::set<Entity*> points;
        for (size_t k = 0; k < c.symbols; ++k) {
            Entity* symbol = manager->allSpawnedObj[k].Get();
            Entity* point = symbol->Parent();
            EXPECT_EQ(point->Parent()->Name(), c.layout);
            EXPECT_NEAR(glm::distance(symbol->Position(), point->Position()), 0.0f, 1e-4f);
            // A quaternion and its negative are the same rotation, so the dot product may be 1 or
            // -1; hence the absolute value.
            EXPECT_NEAR(glm::abs(glm::dot(symbol->Rotation(), point->Rotation())), 1.0f, 1e-4f);
            // The template's 2 times the root's 1.5 gives 3.
            EXPECT_NEAR(symbol->LocalScale().x, 2.0f * 1.5f, 1e-5f);
            const std::string& expected =
                k + 1 == c.symbols ? manager->spawnedObjectAsAnswer : manager->spawnedObject;
            EXPECT_EQ(symbol->Tag(), TagOf(expected));
            points.insert(point);
        }
        EXPECT_EQ(points.size(), c.symbols) << "one symbol per point";
    }
    // Board has cleared the list before the mode is looked at, so an empty list means that nothing
    // was placed. GenerateObject still raises readyToCheck.
    Board(4, 0);
    EXPECT_TRUE(manager->allSpawnedObj.empty()) << "no board for another mode";
    EXPECT_TRUE(manager->readyToCheck);
}

TEST_F(SecretSymbolsTest, RightAnswersInARowScoreMoreAndAWrongOneEndsTheStreak) {
    Play(1);
    EXPECT_TRUE(manager->allSpawnedObj.empty()) << "the first board comes after half a second";
    // These frames cover the half-second pause set by Generator.
    device.StepFrames(36);
    ASSERT_FALSE(manager->allSpawnedObj.empty());
    // The base of 52 plus a bonus of 0, 2 and 4.
    const int expected[] = {52, 54, 56};
    int score = 0;
    for (int points : expected) {
        Click(Odd());
        score += points;
        EXPECT_EQ(manager->score, score);
        EXPECT_TRUE(manager->rightImg->ActiveSelf());
        // Long enough for the next board to appear, so Odd finds a symbol on the next turn of the
        // loop.
        device.StepFrames(37);
    }
    EXPECT_EQ(manager->level, 3);
    EXPECT_EQ(manager->correct, 3);
    // The bonus stands at 6 before this click; the wrong answer puts it to 0 and adds nothing to
    // the score.
    Click(Common());
    EXPECT_EQ(manager->level, 3) << "a wrong answer keeps the level";
    EXPECT_EQ(manager->add2, 0);
    EXPECT_EQ(manager->score, score);
    EXPECT_TRUE(manager->wrongImg->ActiveSelf());
    EXPECT_EQ(manager->totalNumberClicked, 4);
    device.StepFrames(37);
    EXPECT_FALSE(manager->wrongImg->ActiveSelf());
    Click(Odd());
    // The streak starts over, so this answer earns 52 again, not 58.
    EXPECT_EQ(manager->score, score + 52);
}

TEST_F(SecretSymbolsTest, ClicksBetweenAnAnswerAndTheNextBoardAreIgnored) {
    Play(2);
    device.StepFrames(37);
    Entity* odd = Odd();
    Click(odd);
    ASSERT_EQ(manager->totalNumberClicked, 1);
    // The cleared board's symbols are gone at the end of the frame; a click still arriving at one
    // of them, or at anything, before the next board is not judged.
    manager->CheckAns(root);
    device.StepFrames(30);
    // The root is a live entity, so the null check lets it pass and only readyToCheck can turn the
    // call away.
    manager->CheckAns(root);
    EXPECT_EQ(manager->totalNumberClicked, 1);
    EXPECT_TRUE(manager->allSpawnedObj.empty());
    // Click stepped one frame, so this brings the total since the answer to 38; after 31 of them
    // the board was still missing.
    device.StepFrames(7);
    EXPECT_FALSE(manager->allSpawnedObj.empty()) << "the next board half a second after the click";
}

// The swap clock rounds halves to even: 3.5 s of display round to 4 (intermediate), 2.5 s to 2
// (advanced, so it swaps only after 2.5 s). Frames of a quarter second land on those halves exactly.
TEST_F(SecretSymbolsTest, SwapsStartWhenTheRoundedClockReachesTheModesMark) {
    struct Case {
        int mode;
        int framesToSwap;
    };
    Play(2);
    device.StepFrames(36);
    ASSERT_TRUE(manager->timeToChangePos);
    // At a quarter second a frame, 13 frames make 3.25 s, which reads as 3, and the 14th makes 3.5
    // s. In mode 3 the tenth frame makes 2.5 s, still short of the mark, and the 11th makes 2.75
    // s, which reads as 3.
    for (const Case c : {Case{2, 14}, Case{3, 11}}) {
        SCOPED_TRACE(c.mode);
        // A fresh capture for each case starts the count at zero. ChangePosition logs "change" as
        // its first step, so each entry marks one start.
        platform::testing::LogCapture log;
        manager->timer = 0;
        manager->gameMode = c.mode;
        manager->timeToChangePos = true;
        for (int frame = 1; frame < c.framesToSwap; ++frame) {
            device.StepFrames(1, 0.25);
        }
        EXPECT_EQ(log.Count("change"), 0);
        device.StepFrames(1, 0.25);
        EXPECT_EQ(log.Count("change"), 1);
        EXPECT_EQ(manager->timer, 0.0f);
    }
}

TEST_F(SecretSymbolsTest, TheSwapClockPausesBetweenAnAnswerAndTheNextBoardAndRunsOn) {
    Play(2);
    // 36 equal steps that add up to half a second, just enough for the first board.
    device.StepFrames(36, 0.5 / 36);
    ASSERT_FALSE(manager->allSpawnedObj.empty());
    // Puts one second on the swap clock, well short of the 3.5 s at which a swap would reset it.
    device.StepFrames(4, 0.25);
    Click(Odd());
    const float atAnswer = manager->timer;
    EXPECT_GE(atAnswer, 1.0f);
    // The next board comes in the 35th frame after the click's.
    device.StepFrames(35);
    // Exact equality is fair here: while timeToChangePos is down, Update returns before it touches
    // the timer.
    EXPECT_EQ(manager->timer, atAnswer) << "no board up, no clock";
    ASSERT_FALSE(manager->allSpawnedObj.empty());
    platform::testing::LogCapture log;
    // The next board's first swap comes sooner: the clock kept its time.
    const int framesLeft = static_cast<int>((3.5f - atAnswer) / 0.25f + 0.999f);
    // If atAnswer is 1.0, 2.5 s remain, which is ten frames; adding 0.999 before the cut to a
    // whole number rounds a part frame up. Nine frames pass without a swap and the tenth starts
    // it.
    device.StepFrames(framesLeft - 1, 0.25);
    EXPECT_EQ(log.Count("change"), 0);
    device.StepFrames(1, 0.25);
    EXPECT_EQ(log.Count("change"), 1);
}

TEST_F(SecretSymbolsTest, BeginnerBoardsNeverSwap) {
    platform::testing::LogCapture log;
    Play(1);
    device.StepFrames(20 * 72);
    EXPECT_EQ(log.Count("change"), 0);
    // Update returns early in mode 1, so the clock has not merely missed its mark but has never
    // run.
    EXPECT_EQ(manager->timer, 0.0f);
}

// A board of the intermediate mode held still (no clock), for swaps started by hand.
class SecretSymbolsSwapTest : public SecretSymbolsTest {
protected:
    void SetUp() override {
        SecretSymbolsTest::SetUp();
        Play(0);
        // Waiting here uses up the Generator queued by Start, which would otherwise build another
        // board in the middle of a test.
        device.StepFrames(37);  // the start's board: none for no mode
        Board(2, 3);
        // Board raised the flag through GenerateObject; lowering it stops Update from starting
        // swaps beside those of the test.
        manager->timeToChangePos = false;
        for (const auto& symbol : manager->allSpawnedObj) {
            before.push_back(symbol->Position());
        }
    }
    platform::RoutineHandle Swap() {
        return manager->StartRoutine("ChangePosition", manager->ChangePosition());
    }
    // The symbols that left their places, each with the place it took.
    std::vector<std::pair<size_t, glm::vec3>> Moved() const {
        // A swap changes positions but not the order of allSpawnedObj, so index i is the same
        // symbol in both lists. The small tolerance hides rounding in the world positions.
        std::vector<std::pair<size_t, glm::vec3>> moved;
        for (size_t i = 0; i < manager->allSpawnedObj.size(); ++i) {
            if (glm::distance(manager->allSpawnedObj[i]->Position(), before[i]) > 1e-5f) {
                moved.emplace_back(i, manager->allSpawnedObj[i]->Position());
            }
        }
        return moved;
    }
    std::vector<glm::vec3> before;
};

TEST_F(SecretSymbolsSwapTest, ASwapTakesOneSecondAtAnyFrameRateAndEndsExactlySwapped) {
    struct Case {
        const char* name;
        double first;
        double second;
    };
    for (const Case c : {Case{"30 Hz", 1.0 / 30, 1.0 / 30}, Case{"72 Hz", 1.0 / 72, 1.0 / 72},
                         Case{"90 Hz", 1.0 / 90, 1.0 / 90}, Case{"uneven", 1.0 / 50, 1.0 / 110}}) {
        SCOPED_TRACE(c.name);
        // The previous case left two symbols swapped, so the starting places are read anew.
        for (size_t i = 0; i < before.size(); ++i) {
            before[i] = manager->allSpawnedObj[i]->Position();
        }
        platform::RoutineHandle swap = Swap();
        double elapsed = 0;
        // Stops while two more steps would still end short of 0.9 s, so the swap must be under way
        // when it is checked.
        for (int frame = 0; elapsed + c.first + c.second < 0.9; ++frame) {
            const double step = frame % 2 == 0 ? c.first : c.second;
            device.StepFrames(1, step);
            elapsed += step;
        }
        EXPECT_TRUE(swap.IsRunning());
        ASSERT_EQ(Moved().size(), 2u);
        // Runs past 1.1 s, which leaves room for the frame that carries the progress over 1.
        for (int frame = 0; elapsed < 1.1; ++frame) {
            const double step = frame % 2 == 0 ? c.first : c.second;
            device.StepFrames(1, step);
            elapsed += step;
        }
        EXPECT_FALSE(swap.IsRunning());
        // The places are compared crosswise: if symbols 1 and 4 moved, 1 must stand where 4 stood
        // and 4 where 1 stood.
        const auto moved = Moved();
        ASSERT_EQ(moved.size(), 2u);
        // Exactly on the other's place, as far as the world placement reads back through the parents.
        EXPECT_LT(glm::distance(moved[0].second, before[moved[1].first]), 1e-5f);
        EXPECT_LT(glm::distance(moved[1].second, before[moved[0].first]), 1e-5f);
    }
}

TEST_F(SecretSymbolsSwapTest, TheTwoSymbolsOfASwapAlwaysDiffer) {
    // With six symbols, two draws agree about once in six, so a hundred swaps put the redraw loop
    // to work many times. A symbol paired with itself would show as no move at all.
    for (int swap = 0; swap < 100; ++swap) {
        for (size_t i = 0; i < before.size(); ++i) {
            before[i] = manager->allSpawnedObj[i]->Position();
        }
        Swap();
        // 1.25 s lets each swap finish before the next one starts.
        device.StepFrames(5, 0.25);
        ASSERT_EQ(Moved().size(), 2u) << swap;
    }
}

TEST_F(SecretSymbolsSwapTest, AClickDuringASwapIsJudgedByTagAndEndsTheSwapUntouched) {
    platform::RoutineHandle swap = Swap();
    // Stops partway, with both symbols off their points.
    device.StepFrames(20);
    Entity* odd = Odd();
    Click(odd);
    EXPECT_EQ(manager->score, 52) << "judged by its tag, wherever it stands";
    EXPECT_FALSE(swap.IsRunning());
    // Brings the next board but stays far below the 3.5 s mark, so a symbol off its point could
    // not be blamed on a new swap by the clock.
    device.StepFrames(37);
    ASSERT_FALSE(manager->allSpawnedObj.empty());
    for (const auto& symbol : manager->allSpawnedObj) {
        EXPECT_LT(glm::distance(symbol->Position(), symbol->Parent()->Position()), 1e-5f)
            << "the next board stands still";
    }
}

TEST_F(SecretSymbolsSwapTest, ABoardOfFewerThanTwoSymbolsHasNoSwap) {
    platform::testing::LogCapture log;
    // Symbols are taken off one at a time, from both the world and the list, because DestoryingObj
    // would leave none.
    while (manager->allSpawnedObj.size() > 1) {
        platform::DestroyImmediate(manager->allSpawnedObj.back().Get());
        manager->allSpawnedObj.pop_back();
    }
    const glm::vec3 alone = manager->allSpawnedObj[0]->Position();
    // The handle is already finished on return, as the routine ends before its first wait.
    EXPECT_FALSE(Swap().IsRunning());
    device.StepFrames(80);
    EXPECT_EQ(manager->allSpawnedObj[0]->Position(), alone);
    // The log entry is written before the count is checked, so the attempt shows once although
    // nothing moved.
    EXPECT_EQ(log.Count("change"), 1);
}

}  // namespace
}  // namespace tessel
