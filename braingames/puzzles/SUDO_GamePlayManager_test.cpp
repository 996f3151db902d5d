/*
 * Runs a SUDO_GamePlayManager frame by frame on a platform::Device and checks the grids it deals,
 * its scoring and how it treats chosen cells. The fixture builds a board of plain entities and
 * wires it into the manager while that is switched off; StartGame then sets the mode and switches
 * it on. From there a test either forces new grids with Redeal or plays them with Place and Solve,
 * which step the device until the manager's own fields show that a glide or a deal is over.
 */
#include "braingames/puzzles/SUDO_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// The text sits on a child named Label, not on the returned object itself.
Entity* Labelled(const std::string& name, Entity* parent, const std::string& text) {
    Entity* object = Entity::Create(name, parent);
    Entity::Create("Label", object)->AddComponent<platform::ui::Text>()->SetText(text);
    return object;
}

class VisualSudokuTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 72;
    platform::Device device;
    SUDO_GamePlayManager* sudo = nullptr;

    // The scoring test also calls this by hand, so it has to work more than once within a test.
    // The fixed seed makes the deals repeatable.
    void SetUp() override {
        platform::Random::InitState(49);
        for (int i = 0; i < 18; ++i) {
            const std::string name = "TestSymbol" + std::to_string(i);
            // Templates outlast one SetUp, so a name is registered only if it is new. Symbol i
            // reads i + 1: TestSymbol0 shows 1 and TestSymbol17 shows 18.
            if (!platform::TemplateRegistry::Has(name)) {
                platform::TemplateRegistry::Register(
                    name, [name, i] { return Labelled(name, nullptr, std::to_string(i + 1)); });
            }
        }
        Entity* root = Entity::Create("VisualSudoku");
        sudo = root->AddComponent<SUDO_GamePlayManager>();
        // Switched off until the board is wired and the mode is known; StartGame switches it on.
        sudo->SetEnabled(false);
        Entity* board = Entity::Create("Board", root);
        sudo->game = board;
        sudo->main = Entity::Create("Main", board);
        // Symbols are placed in a space a thousand times finer than the board's, so the raised height
        // lies just above the answer slots.
        sudo->allObjs = Entity::Create("Symbols", board);
        sudo->allObjs->SetLocalScale(glm::vec3(0.001f));
        for (int i = 0; i < 18; ++i) {
            sudo->gameObjs.push_back("TestSymbol" + std::to_string(i));
        }
        for (auto [cells, side] : {std::pair{&sudo->spawnPos4, 2}, std::pair{&sudo->spawnPos9, 3},
                                   std::pair{&sudo->spawnPos16, 4}}) {
            // Cells run row by row from the top left: on the 3 x 3 board k = 5 is column 2 of row
            // 1, at x 0.6 and y -0.3. They begin inactive, so a cell found active later was
            // switched on by the manager.
            for (int k = 0; k < side * side; ++k) {
                Entity* cell = Labelled("Cell" + std::to_string(k), board, "");
                cell->AddComponent<platform::ui::Image>();
                cell->SetLocalPosition(
                    {0.3f * static_cast<float>(k % side), -0.3f * static_cast<float>(k / side), 0});
                cell->SetActive(false);
                cells->emplace_back(cell);
            }
        }
        for (auto [slots, count] : {std::pair{&sudo->ansSpawn1, 1}, std::pair{&sudo->ansSpawn2, 2},
                                    std::pair{&sudo->ansSpawn3, 3}, std::pair{&sudo->ansSpawn4, 4}}) {
            for (int i = 0; i < count; ++i) {
                Entity* slot = Entity::Create("Slot", board);
                slot->SetLocalPosition({0.3f * static_cast<float>(i), -0.45f, 0});
                slots->emplace_back(slot);
            }
        }
        sudo->rightImg = Entity::Create("Right", board);
        sudo->wrongImg = Entity::Create("Wrong", board);
        sudo->_score = Entity::Create("Score", board)->AddComponent<platform::ui::Text>();
    }

    void StartGame(int32_t mode) {
        sudo->gameMode = mode;
        sudo->SetEnabled(true);
        ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 2.0));
    }

    bool Dealt() const { return sudo->ans[0] && !sudo->firstMove; }

    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame and one met by the last frame still counts. Two seconds are about 144
    // frames.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += kFrame) {
            device.Step(kFrame);
        }
        return done();
    }

    // A fresh grid of the current setup, dealt at once.
    void Redeal() {
        sudo->ClearObjs();
        // Calls still scheduled are dropped too, so that none of them acts on the new grid.
        // Starter has dealt by the time it returns, which lets a test read the grid without
        // stepping.
        sudo->CancelInvoke();
        device.Step(kFrame);
        sudo->Starter();
    }

    // Sends the taken-out symbols to the cells in `order` (indices into the emptied cells), waits for
    // the judgement and the next grid.
    void Place(const std::vector<size_t>& order) {
        const int32_t judged = sudo->totalNumberClicked;
        for (size_t i : order) {
            // A choice made while firstMove is set is ignored, so each glide has to end before the
            // next cell is chosen.
            sudo->ChoosePos(sudo->s[i]);
            ASSERT_TRUE(StepUntil([&] { return !sudo->firstMove; }, 3.0));
        }
        // The count rises once per judged grid, not per symbol, so `order` has to name as many
        // cells as the grid has empty.
        ASSERT_EQ(sudo->totalNumberClicked, judged + 1);
        // Dealt alone could still be true of the old grid; moveNum back at 0 tells the new one
        // apart.
        ASSERT_TRUE(StepUntil([&] { return sudo->moveNum == 0 && Dealt(); }, 3.0)) << "the next grid";
    }

    void Solve() {
        std::vector<size_t> order;
        // Symbol i goes back to the cell it was taken from, which makes the grid right.
        for (int32_t i = 0; i < sudo->ansNum; ++i) {
            order.push_back(static_cast<size_t>(i));
        }
        Place(order);
    }

    int32_t Cell(int32_t row, int32_t column) const {
        // The grid is stored row by row: with randomNum 3, row 1 and column 2 give entry 5.
        return sudo->value[static_cast<size_t>(row * sudo->randomNum + column)];
    }
};

TEST_F(VisualSudokuTest, EveryGridIsALatinSquareOfItsRowsSymbols) {
    StartGame(1);
    for (int32_t mode : {1, 2, 3}) {
        for (int32_t solved : {0, 1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << ", " << solved << " solved");
            sudo->gameMode = mode;
            // Writing `correct` directly picks the setup for that many solved grids without
            // playing them; the loops make 3 x 7 x 40 = 840 deals.
            sudo->correct = solved;
            const auto setup = *SUDO_GamePlayManager::SetupFor(mode, solved);
            for (int deal = 0; deal < 40; ++deal) {
                Redeal();
                ASSERT_EQ(sudo->randomNum, setup.side);
                const int32_t n = setup.side;
                for (int32_t line = 0; line < n; ++line) {
                    std::set<int32_t> row;
                    std::set<int32_t> column;
                    for (int32_t k = 0; k < n; ++k) {
                        // A repeated symbol would leave its set smaller than n. Values count from
                        // 1, so the setup's range from `first` up to but not including `end`
                        // becomes first + 1 to end.
                        row.insert(Cell(line, k));
                        column.insert(Cell(k, line));
                        ASSERT_GE(Cell(line, k), setup.first + 1);
                        ASSERT_LE(Cell(line, k), setup.end);
                    }
                    ASSERT_EQ(row.size(), static_cast<size_t>(n));
                    ASSERT_EQ(column.size(), static_cast<size_t>(n));
                }
                // On 3 x 3 each row is the one above moved one place to the right: 1 2 3 is
                // followed by 3 1 2 and 2 3 1.
                if (n == 3) {
                    EXPECT_EQ(Cell(1, 0), Cell(0, 2));
                    EXPECT_EQ(Cell(1, 1), Cell(0, 0));
                    EXPECT_EQ(Cell(2, 0), Cell(0, 1));
                    EXPECT_EQ(Cell(2, 1), Cell(0, 2));
                }
                // As a set, a cell emptied twice would count once and fall short of takenOut.
                std::set<int32_t> emptied(sudo->s.begin(), sudo->s.begin() + sudo->ansNum);
                EXPECT_EQ(emptied.size(), static_cast<size_t>(setup.takenOut));
                EXPECT_EQ(sudo->movingObj->LocalPosition().y, SUDO_GamePlayManager::kRaisedHeight);
            }
        }
    }
}

TEST_F(VisualSudokuTest, ScoresRunByModeAndGridsNotClicksAreCounted) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> increments;
    };
    // The points gained by each of five grids solved in a row; the totals are 590, 1040 and 1085.
    for (const Case& c : {Case{1, {80, 100, 105, 150, 155}}, Case{2, {135, 185, 210, 240, 270}},
                          Case{3, {115, 175, 215, 270, 310}}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        // Each mode gets a new manager with score and counts at their start. The frame after
        // Destroy lets the old board go before SetUp builds the next.
        platform::Destroy(sudo->entity());
        device.Step(kFrame);
        SetUp();
        StartGame(c.mode);
        std::vector<int32_t> increments;
        for (size_t grid = 0; grid < c.increments.size(); ++grid) {
            const int32_t before = sudo->score;
            Solve();
            increments.push_back(sudo->score - before);
        }
        EXPECT_EQ(increments, c.increments);
        EXPECT_EQ(sudo->totalNumberClicked, 5) << "grids judged, however many symbols each took";
        EXPECT_EQ(sudo->correct, 5);
        EXPECT_EQ(sudo->_score->GetText(), std::to_string(sudo->score));
    }
}

TEST_F(VisualSudokuTest, TheBeginnerStartsOnTwoByTwoAndMovesToThreeByThreeAfterASolvedGrid) {
    StartGame(1);
    EXPECT_EQ(sudo->randomNum, 2);
    EXPECT_EQ(sudo->ansNum, 1);
    EXPECT_TRUE(sudo->spawn[static_cast<size_t>(sudo->s[0])]->ActiveSelf()) << "the emptied cell's marker";
    Solve();
    EXPECT_EQ(sudo->randomNum, 3);
    EXPECT_EQ(sudo->score, 80);
}

TEST_F(VisualSudokuTest, TwoSymbolsPutIntoEachOthersCellsAreWrongWhenTheyDiffer) {
    StartGame(1);
    sudo->correct = 3;  // 3 x 3 with two taken out
    // The first pass deals with the setup just chosen; more follow while the two symbols are
    // equal, since exchanging equal symbols would still give a right grid.
    do {
        Redeal();
    } while (sudo->value[static_cast<size_t>(sudo->s[0])] == sudo->value[static_cast<size_t>(sudo->s[1])]);
    Place({1, 0});
    EXPECT_EQ(sudo->correct, 3);
    EXPECT_EQ(sudo->score, 0);
    EXPECT_EQ(sudo->randomNum, 3) << "the same setup again";
}

TEST_F(VisualSudokuTest, ACellChosenDuringTheGlideIsIgnored) {
    StartGame(2);  // three taken out
    const platform::Ref<Entity> first = sudo->spawn[static_cast<size_t>(sudo->s[0])];
    const platform::Ref<Entity> second = sudo->spawn[static_cast<size_t>(sudo->s[1])];
    sudo->ChoosePos(sudo->s[0]);
    // No frame has passed since the first choice, so the first symbol is still on its way.
    sudo->ChoosePos(sudo->s[1]);
    EXPECT_EQ(sudo->finalPos.Get(), first.Get());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf()) << "still waits for its symbol";
    ASSERT_TRUE(StepUntil([&] { return !sudo->firstMove; }, 3.0));
    // One move, not two: the second choice was dropped and not kept for later.
    EXPECT_EQ(sudo->moveNum, 1);
    EXPECT_EQ(sudo->ans[0]->Position(), first->Position());
    EXPECT_EQ(sudo->movingObj->LocalPosition().y, SUDO_GamePlayManager::kRaisedHeight)
        << "the next is raised";
}

}  // namespace
}  // namespace tessel
