/*
 * Tests a board game in which the player taps cells that show one of the sample shapes. Build
 * assembles a manager and its boards in code, and the tests then tap with Check, step the device
 * and read the manager's public state. TargetCell finds a cell worth tapping, and WinBoard repeats
 * that until a board is won. TapTargetsTurnTest takes finer steps to time how a cell goes and
 * comes back with a new face.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "braingames/memory/WAM_GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;

Entity* WithNumber(const std::string& name, int number) {
    Entity* object = Entity::Create(name);
    Entity::Create("Number", object)->AddComponent<platform::ui::Text>()->SetText(std::to_string(number));
    return object;
}

std::shared_ptr<platform::AnimatorController> TileTurns() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("Down");
    for (const char* state : {"180-o", "z180-0", "o-180", "z0-180"}) {
        controller->AddState(state, 0.25f);
    }
    return controller;
}

class TapTargetsTest : public ::testing::Test {
protected:
    // Runs once for each suite and not for each test. TapTargetsTurnTest inherits it and runs it
    // again, so Register has to accept a name it already holds.
    static void SetUpTestSuite() {
        for (int n = 0; n < WAM_GamePlayManager::kFaces; ++n) {
            // n is captured by value because the factory can run long after the loop has ended.
            platform::TemplateRegistry::Register("TapTargetsTestTile" + std::to_string(n), [n] {
                Entity* tile = WithNumber("Tile", n);
                tile->AddComponent<platform::Animator>()->SetController(TileTurns());
                return tile;
            });
            platform::TemplateRegistry::Register("TapTargetsTestShape" + std::to_string(n),
                                                 [n] { return WithNumber("Shape", n); });
        }
    }

    // Holds the root inactive until the fields are filled, so the manager doesn't start on a
    // half-built board. Activating it and stepping 0.6 s leaves the first board laid out and ready
    // for taps.
    WAM_GamePlayManager* Build(int32_t mode, uint32_t seed = 35) {
        platform::Random::InitState(seed);
        Entity* root = Entity::Create("TapTargets");
        root->SetActive(false);
        auto* manager = root->AddComponent<WAM_GamePlayManager>();
        manager->gameMode = mode;
        manager->main = Entity::Create("Main", root);
        manager->game = Entity::Create("Board", root);
        manager->bckGround = Entity::Create("Background", root);
        manager->rightImg = Entity::Create("Tick", root);
        manager->wrongImg = Entity::Create("Cross", root);
        manager->_score = Entity::Create("Score", root)->AddComponent<platform::ui::Text>();
        manager->instantiatedObjects = Entity::Create("Tiles", root);
        manager->sampleInstantiatedObjects = Entity::Create("Samples", root);
        manager->spawnPos9Holder = Entity::Create("Grid9", root);
        manager->spawnPos16Holder = Entity::Create("Grid16", root);
        for (int n = 0; n < WAM_GamePlayManager::kFaces; ++n) {
            manager->gameObjs.push_back("TapTargetsTestTile" + std::to_string(n));
            manager->shapes.push_back("TapTargetsTestShape" + std::to_string(n));
        }
        for (int i = 0; i < 4; ++i) {
            manager->sampleSpawnpos3.emplace_back(-2, i, 0);
            manager->sampleSpawnpos4.emplace_back(-2, i, 0);
        }
        // Lays cells row by row, one unit apart: with side 4, i = 6 lands at (2, 1). They begin
        // hidden and with number 0.
        auto cells = [&](int side, Entity* holder, std::vector<platform::Ref<Entity>>& grid) {
            for (int i = 0; i < side * side; ++i) {
                Entity* cell = WithNumber("Cell", 0);
                cell->SetParent(holder, false);
                cell->SetLocalPosition({static_cast<float>(i % side), static_cast<float>(i / side), 0});
                cell->SetActive(false);
                grid.emplace_back(cell);
            }
        };
        cells(3, manager->spawnPos9Holder.Get(), manager->spawnPos9);
        cells(4, manager->spawnPos16Holder.Get(), manager->spawnPos16);
        root->SetActive(true);
        Seconds(0.6);
        return manager;
    }
    void Seconds(double seconds) {
        // Rounds down and adds one, so at least one frame passes: 0.1 s becomes 8 frames, and
        // kFrame / 2 becomes exactly one, which the turn test uses as a single step.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            device.Step(kFrame);
        }
    }
    static int CellNumber(const WAM_GamePlayManager& manager, int cell) {
        return WAM_GamePlayManager::NumberOf(manager.spawn[static_cast<size_t>(cell)].Get());
    }
    // A cell showing a sample still to be found, or -1.
    static int TargetCell(const WAM_GamePlayManager& manager) {
        // Looks at the first randomNum2 cells, and the lowest one that matches wins. A sample
        // marked kFound no longer counts.
        for (int cell = 0; cell < manager.randomNum2; ++cell) {
            for (int i = 0; i < manager.randomNum1; ++i) {
                if (manager.value[static_cast<size_t>(i)] != WAM_GamePlayManager::kFound &&
                    CellNumber(manager, cell) == manager.value[static_cast<size_t>(i)]) {
                    return cell;
                }
            }
        }
        return -1;
    }
    // Taps cells of remaining samples until the board is won (waiting for turns to show one when
    // none does).
    void WinBoard(WAM_GamePlayManager& manager) {
        const int32_t won = manager.correct1;
        // The bound makes a board that is never won fail at the assertion instead of looping for
        // ever. Taps can follow one another without a frame in between; the loop steps time when
        // it finds nothing to tap.
        for (int i = 0; i < 2000 && manager.correct1 == won; ++i) {
            const int cell = TargetCell(manager);
            if (cell >= 0 && manager.play) {
                manager.Check(cell);
            } else {
                Seconds(0.05);
            }
        }
        // Ends just this helper when it fails; the calling test goes on.
        ASSERT_GT(manager.correct1, won);
        Seconds(2.2);
    }
    // Looks the entity up by name, so it suits tests with a single manager alive.
    int ShownSamples() { return static_cast<int>(platform::FindEntity("Samples")->ChildCount()); }

    platform::Device device;
    // Declared after device because it points to it: members are built in this order and destroyed
    // in reverse.
    platform::DeviceScope scope{&device};
};

TEST_F(TapTargetsTest, BeginnerBoardsGrowWithTheBoardsWonAndTheFirstIsWonByOneTapForNinety) {
    WAM_GamePlayManager* manager = Build(1);
    EXPECT_EQ(manager->randomNum1, 1);
    EXPECT_EQ(manager->randomNum2, 1);
    EXPECT_EQ(manager->spawn.size(), 9u);
    // With randomNum2 at 1, cell 0 is the one cell in use and must show the sample.
    manager->Check(0);
    EXPECT_EQ(manager->correct1, 1);
    Seconds(0.1);
    EXPECT_EQ(manager->score, 90);
    EXPECT_EQ(manager->_score->GetText(), "90");
    Seconds(2.2);
    EXPECT_EQ(manager->randomNum1, 2);
    EXPECT_EQ(manager->randomNum2, 4);
    EXPECT_EQ(manager->spawn.size(), 16u);
    EXPECT_EQ(manager->value[0], manager->value[1]) << "two copies of one shape";
    for (int board = 1; board < 4; ++board) {
        WinBoard(*manager);
    }
    EXPECT_EQ(manager->correct1, 4);
    EXPECT_EQ(manager->randomNum1, 3);
    EXPECT_EQ(manager->randomNum2, 9);
}

TEST_F(TapTargetsTest, AdvancedBoardsNeedFiveRightTapsAndScoreFiveTimes105PlusAGrowingBonus) {
    WAM_GamePlayManager* manager = Build(3);
    EXPECT_EQ(manager->randomNum1, 4);
    EXPECT_EQ(manager->randomNum2, 16);
    const int cell = TargetCell(*manager);
    ASSERT_GE(cell, 0);
    manager->Check(cell);
    EXPECT_EQ(manager->score, 105);
    EXPECT_EQ(CellNumber(*manager, cell), 22);
    // The first sample found is replaced by a new shape.
    Seconds(0.1);
    EXPECT_EQ(ShownSamples(), 4);
    EXPECT_EQ(manager->_score->GetText(), "") << "the score text waits for the board";
    WinBoard(*manager);
    // The tap above was the first of the five, so WinBoard adds four: 525 for the taps and a bonus
    // of 75 make 600.
    EXPECT_EQ(manager->score, 5 * 105 + 75);
    WinBoard(*manager);
    // The bonus grew by 20, from 75 to 95, for a total of 1220.
    EXPECT_EQ(manager->score, 2 * (5 * 105) + 75 + 95);
    EXPECT_EQ(manager->correct, 10);
}

TEST_F(TapTargetsTest, IntermediateFromSixWonBoardsNeedsFiveTapsWithTheFirstTwoSamplesReplaced) {
    WAM_GamePlayManager* manager = Build(2);
    EXPECT_EQ(manager->randomNum2, 4);
    for (int board = 0; board < 6; ++board) {
        WinBoard(*manager);
    }
    EXPECT_EQ(manager->randomNum1, 3);
    EXPECT_EQ(manager->randomNum2, 16);
    // Three samples and two replacements make the five taps.
    EXPECT_EQ(manager->TapsToWin(), 5);
    for (int tap = 0; tap < 2; ++tap) {
        const int cell = TargetCell(*manager);
        ASSERT_GE(cell, 0);
        manager->Check(cell);
        Seconds(0.05);
        EXPECT_EQ(ShownSamples(), 3) << "a found sample is replaced";
    }
    WinBoard(*manager);
    EXPECT_EQ(manager->correct1, 7);
}

TEST_F(TapTargetsTest, ATapOnAFaceOfNoRemainingSampleOrOfAFoundOneLosesTheBoard) {
    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "a found sample's face again" : "a face of no sample");
        WAM_GamePlayManager* manager = Build(2);
        int cell = -1;
        if (again) {
            cell = TargetCell(*manager);
            ASSERT_GE(cell, 0);
            const int32_t number = CellNumber(*manager, cell);
            manager->Check(cell);
            // Give another cell the found face, as a later turn might.
            for (int other = 0; other < manager->randomNum2; ++other) {
                if (other != cell) {
                    // Sets the text directly, so that the case doesn't hang on which face a turn
                    // draws.
                    manager->spawn[static_cast<size_t>(other)]
                        ->GetComponentInChildren<platform::ui::Text>(true)
                        ->SetText(std::to_string(number));
                    cell = other;
                    break;
                }
            }
        } else {
            // Takes the first cell whose number differs from all three samples; if the board has
            // none, cell stays -1 and the assertion below stops the test.
            for (int other = 0; other < manager->randomNum2 && cell < 0; ++other) {
                const int32_t number = CellNumber(*manager, other);
                if (number != manager->value[0] && number != manager->value[1] &&
                    number != manager->value[2]) {
                    cell = other;
                }
            }
        }
        ASSERT_GE(cell, 0);
        const int32_t won = manager->correct1;
        manager->Check(cell);
        EXPECT_FALSE(manager->play);
        EXPECT_TRUE(manager->wrongImg->ActiveSelf());
        EXPECT_EQ(manager->correct1, won);
        Seconds(2.2);
        EXPECT_TRUE(manager->play) << "a board of the same kind follows";
        EXPECT_EQ(manager->randomNum2, 4);
        platform::DestroyImmediate(manager->entity());
    }
}

TEST_F(TapTargetsTest, ATurnIsASecondUpAQuarterGoingDownAndNineTenthsHiddenAndNeverOutlivesItsBoard) {
    WAM_GamePlayManager* manager = Build(2);
    // The test clears secondTurn itself and waits for the manager to write 2, which it takes as
    // the start of a turn. 200 frames allow about 2.8 s, more than one 2.15 s cycle.
    manager->secondTurn = 0;
    for (int frame = 0; frame < 200 && manager->secondTurn != 2; ++frame) {
        Seconds(kFrame / 2);
    }
    const int cell = manager->y;
    Seconds(0.1);
    EXPECT_TRUE(manager->spawn[static_cast<size_t>(cell)]->ActiveSelf());
    // Eight frames above and 62 here make 70, or 0.97 s, when the cell still shows. The 22 frames
    // of the next wait bring 92, or 1.28 s, just past the 1.25 s at which it goes.
    Seconds(0.85);
    EXPECT_TRUE(manager->spawn[static_cast<size_t>(cell)]->ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(manager->spawn[static_cast<size_t>(cell)]->ActiveSelf()) << "down after 1.25 s";

    // A board lost in the middle of a turn: the turn stops, the next board runs one cycle.
    WAM_GamePlayManager* second = Build(3, 7);
    Seconds(0.5);
    int lose = -1;
    // Looks for a cell with none of the four sample numbers. The TargetCell test skips one sure
    // sample early; the loop over value decides the rest.
    for (int c = 0; c < second->randomNum2 && lose < 0; ++c) {
        if (TargetCell(*second) != c) {
            const int32_t number = CellNumber(*second, c);
            bool sample = false;
            for (int i = 0; i < 4; ++i) {
                sample = sample || number == second->value[static_cast<size_t>(i)];
            }
            lose = sample ? -1 : c;
        }
    }
    ASSERT_GE(lose, 0);
    second->Check(lose);
    Seconds(2.2);
    ASSERT_TRUE(second->play);
    // One turn cycle: a new cell is picked at most once every 2.15 s (a second cycle would pick twice
    // as often).
    int picks = 0;
    int last = second->y;
    second->secondTurn = 0;
    // 576 frames are 8 s, and 8 / 2.15 is about 3.7, so one cycle gives three or four picks,
    // depending on where it stands at the start. Two cycles would give about seven.
    for (int frame = 0; frame < 8 * 72; ++frame) {
        Seconds(kFrame / 2);
        if (second->y != last || second->secondTurn == 2) {
            picks += second->secondTurn == 2 ? 1 : 0;
            second->secondTurn = 0;
            last = second->y;
        }
    }
    EXPECT_LE(picks, 4);
    EXPECT_GE(picks, 3);
    platform::DestroyImmediate(manager->entity());
}

// Turns watched at a fine frame: the moments a turn's cell button goes and comes back, and what its
// text reads meanwhile.
class TapTargetsTurnTest : public TapTargetsTest {
protected:
    // 5 ms a frame against nearly 14 ms for kFrame, so waits can be measured more closely.
    static constexpr double kFine = 1.0 / 200;

    // Steps until the next turn has just started; false when none started within 5 s.
    bool NextTurn(WAM_GamePlayManager& manager) {
        // Without this a 2 left from an earlier turn would pass for a new start.
        manager.secondTurn = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            device.Step(kFine);
            if (manager.secondTurn == 2) {
                return true;
            }
        }
        return false;
    }
    bool ButtonShown(const WAM_GamePlayManager& manager, int cell) const {
        return manager.spawn[static_cast<size_t>(cell)]->ActiveSelf();
    }
    std::string CellText(const WAM_GamePlayManager& manager, int cell) const {
        return manager.spawn[static_cast<size_t>(cell)]
            ->GetComponentInChildren<platform::ui::Text>(true)
            ->GetText();
    }
};

TEST_F(TapTargetsTurnTest, ATurnsCellIsHiddenForNineTenthsOfASecondBeforeItComesBackUp) {
    WAM_GamePlayManager* manager = Build(2);
    bool measured = false;
    for (int turn = 0; turn < 20 && !measured; ++turn) {
        ASSERT_TRUE(NextTurn(*manager));
        const int cell = manager->y;
        if (manager->v != 0) {
            continue;  // this turn leaves its cell down
        }
        int frame = 0;
        // -1 stands for not seen yet, and each mark keeps the first frame that fits.
        int hiddenAt = -1;
        int upAt = -1;
        int facedAt = -1;
        const int32_t face = manager->z;
        const std::string before = CellText(*manager, cell);
        for (; frame < 600 && upAt < 0; ++frame) {
            device.Step(kFine);
            if (hiddenAt < 0 && !ButtonShown(*manager, cell)) {
                hiddenAt = frame;
            }
            if (hiddenAt >= 0 && facedAt < 0 && CellText(*manager, cell) != before) {
                facedAt = frame;
            }
            if (hiddenAt >= 0 && ButtonShown(*manager, cell)) {
                upAt = frame;
            }
        }
        ASSERT_GE(upAt, 0);
        // Frame numbers start at 0 but each is read after a step, so frame 249 means 250 steps, or
        // 1.25 s. Differences of two marks need no such correction.
        EXPECT_NEAR((hiddenAt + 1) * kFine, 1.25, kFine) << "a second up and a quarter going down";
        // Each of the two waits ends on the first frame at or after its time.
        EXPECT_GE((upAt - hiddenAt) * kFine, 0.9 - 1e-9) << "never shorter than 0.9 s";
        // Each wait can overrun by up to a frame, so the sum may be two frames long.
        EXPECT_NEAR((upAt - hiddenAt) * kFine, 0.9, 2 * kFine) << "hidden for 0.9 s";
        EXPECT_EQ(CellText(*manager, cell), std::to_string(face));
        // When the new face equals the old one the text never changes, facedAt stays -1 and there
        // is nothing to measure.
        if (std::to_string(face) != before) {
            EXPECT_NEAR((facedAt - hiddenAt) * kFine, 0.4, kFine)
                << "the new face 0.4 s into the hidden time";
        }
        measured = true;
    }
    EXPECT_TRUE(measured) << "no turn came back up";
}

TEST_F(TapTargetsTurnTest, ATappedCellReads22UntilItsTurnGivesItTheNewFace) {
    WAM_GamePlayManager* manager = Build(2);
    int cell = -1;
    // Waits for a turn on a cell that shows a sample's face, so the tap falls right at the start
    // of a turn and the times below count from there.
    for (int turn = 0; turn < 30 && cell < 0; ++turn) {
        ASSERT_TRUE(NextTurn(*manager));
        const int32_t shown = CellNumber(*manager, manager->y);
        for (int i = 0; i < manager->randomNum1; ++i) {
            if (manager->value[static_cast<size_t>(i)] == shown && ButtonShown(*manager, manager->y)) {
                cell = manager->y;
            }
        }
    }
    ASSERT_GE(cell, 0) << "no turn brought up a sample's face";
    const int32_t face = manager->z;
    const int32_t taps = manager->totalNumberClicked;
    manager->Check(cell);
    ASSERT_EQ(manager->correct, 1);
    // A finished board would stop the turn before it could write the new face.
    ASSERT_TRUE(manager->play) << "the board goes on";

    int read22 = 0;
    int frame = 0;
    // Counts the frames while the tapped text stays: 1.65 s is 330 of them. The limit of 600
    // frames, 3 s, ends the loop if the text never changes.
    for (; frame < 600 && CellText(*manager, cell) == WAM_GamePlayManager::kTappedText; ++frame) {
        ++read22;
        device.Step(kFine);
    }
    EXPECT_NEAR(read22 * kFine, 1.65, 2 * kFine)
        << "through the rest of its turn: 1 s up, 0.25 s down, 0.4 s";
    EXPECT_EQ(CellText(*manager, cell), std::to_string(face)) << "then the face the turn drew";
    EXPECT_EQ(manager->totalNumberClicked, taps + 1);
    EXPECT_EQ(manager->correct, 1) << "the tapped cell counted once";
}

}  // namespace
}  // namespace tessel
