/*
 * Plays the pipe game on boards built in code and checks the turning of pieces, the path passes,
 * the solve and the scores. The fixture builds a manager with anchors and small piece templates
 * and keeps it disabled until StartGame, so a test can choose its patterns first. Some tests step
 * the device frame by frame and watch the manager's state; others call Starter and the passes
 * directly, and one compares their result with a separate search of the grid.
 */
#include "braingames/puzzles/PD_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "braingames/puzzles/PD_Check.h"
#include "braingames/puzzles/piece.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using Sides = std::array<int32_t, 4>;

// Piece types: straight, corner, tee, cross, closed.
const std::array<Sides, 5> kTypes = {Sides{0, 1, 0, 1}, Sides{1, 1, 0, 0}, Sides{1, 1, 0, 1},
                                     Sides{1, 1, 1, 1}, Sides{0, 0, 0, 0}};

// A name is registered once, so a later call with the same name and other sides keeps the first
// sides. The factory holds copies because it runs after this call has returned.
std::string PieceTemplate(const std::string& name, Sides sides) {
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, [name, sides] {
            Entity* made = Entity::Create(name);
            made->AddComponent<piece>()->values = sides;
            made->AddComponent<platform::ui::Image>();
            made->AddComponent<platform::BoxCollider>(glm::vec3(1, 1, 0.1f));
            made->AddComponent<PD_Check>();
            return made;
        });
    }
    return name;
}

std::shared_ptr<platform::Material> Colour(const platform::Color& colour) {
    auto material = std::make_shared<platform::Material>();
    material->SetColor(colour);
    return material;
}

class PipeDreamTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 72;
    platform::Device device;
    PD_GamePlayManager* pd = nullptr;

    // Some tests destroy the manager's entity and call this again for a fresh one, so all the
    // state a test relies on must be set here.
    void SetUp() override {
        platform::Random::InitState(57);
        Entity* root = Entity::Create("PipeDream");
        pd = root->AddComponent<PD_GamePlayManager>();
        // Switched off before the fields are filled, or Start could deal a board from empty lists.
        pd->SetEnabled(false);
        Entity* board = Entity::Create("Board", root);
        pd->game = board;
        pd->main = Entity::Create("Main", board);
        pd->AllObjs = Entity::Create("Pieces", board);
        pd->can = Entity::Create("Can", board);
        for (auto* anchors : {&pd->spawnPos9A, &pd->spawnPos9B, &pd->spawnPos16}) {
            const int side = anchors == &pd->spawnPos16 ? 4 : 3;
            for (int k = 0; k < side * side; ++k) {
                // Cells run row by row from the top left with y falling: on the 4 x 4 grid cell 6
                // lies at (2, -1).
                anchors->emplace_back(Place("Cell", {k % side, -(k / side), 0}));
            }
        }
        for (auto* anchor :
             {&pd->startPosBgn, &pd->endPosBgn, &pd->startPosInt, &pd->endPosInt1, &pd->endPosInt2,
              &pd->startPosAdv1, &pd->startPosAdv2, &pd->endPosAdv1, &pd->endPosAdv2, &pd->spawnPos9aHolder,
              &pd->spawnPos9bHolder, &pd->spawnPosHolder16, &pd->set9a, &pd->set9b, &pd->set16}) {
            *anchor = Place("Anchor", {0, 0, 0});
        }
        for (size_t t = 0; t < kTypes.size(); ++t) {
            pd->pipes.push_back(PieceTemplate("TestPipe" + std::to_string(t), kTypes[t]));
        }
        // The manager does not read a start's sides, so they may all be closed. An end needs its
        // left side open, or Reached would refuse it.
        pd->start = PieceTemplate("TestStart", {0, 0, 0, 0});
        pd->end = PieceTemplate("TestEnd", {0, 0, 0, 1});
        pd->blue = Colour(platform::Color(0, 0, 1, 1));
        pd->yellow = Colour(platform::Color(1, 1, 0, 1));
        pd->green = Colour(platform::Color(0, 1, 0, 1));
        pd->rightImg = Place("Right", {0, 0, 0});
        pd->wrongImg = Place("Wrong", {0, 0, 0});
        pd->_Score = Place("Score", {0, 0, 0})->AddComponent<platform::ui::Text>();
        Patterns([](int32_t, size_t) { return platform::Random::Range(0, 3); });
    }

    Entity* Place(const char* name, glm::vec3 position) {
        Entity* place = Entity::Create(name, pd->game.Get());
        place->SetLocalPosition(position);
        return place;
    }

    // 45 patterns of 16 cells with the types `type(pattern, cell)` gives.
    void Patterns(const std::function<int32_t(int32_t, size_t)>& type) {
        // Layout C draws from indices up to 44, so with fewer than 45 patterns Starter would give
        // up on it. A 3 x 3 board reads just the first nine cells.
        pd->objectPattern.assign(45, {});
        for (int32_t p = 0; p < 45; ++p) {
            for (size_t cell = 0; cell < 16; ++cell) {
                pd->objectPattern[static_cast<size_t>(p)].r.push_back(type(p, cell));
            }
        }
    }

    void StartGame(int32_t mode) {
        // The mode must be set before the manager is enabled, because Start deals the first board
        // by it.
        pd->gameMode = mode;
        pd->SetEnabled(true);
        device.Step(kFrame);
    }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is checked before each step, so a state that already holds costs no frame.
        // The limit counts simulated seconds.
        for (double t = 0; t < seconds && !done(); t += kFrame) {
            device.Step(kFrame);
        }
        return done();
    }

    bool Yellow(int32_t cell) const {
        const auto* image =
            pd->instantiatedObjs[static_cast<size_t>(cell)]->GetComponent<platform::ui::Image>();
        return image->GetColor() == pd->yellow->MainColor();
    }

    // Cells joined to the entries by matching open sides, found breadth first.
    std::vector<bool> Reachable(int32_t side) const {
        // A cell is marked when it is queued, not when it is taken out, so one with two lit
        // neighbours is queued once.
        std::vector<bool> seen(static_cast<size_t>(side * side), false);
        std::deque<int32_t> open;
        const std::vector<int32_t> entries = side == 3 ? std::vector<int32_t>{3} : std::vector<int32_t>{0, 4};
        for (int32_t entry : entries) {
            if (pd->PieceAt(entry)->Open(3)) {
                seen[static_cast<size_t>(entry)] = true;
                open.push_back(entry);
            }
        }
        while (!open.empty()) {
            const int32_t cell = open.front();
            open.pop_front();
            const int32_t row = cell / side;
            const int32_t column = cell % side;
            const std::array<std::pair<bool, int32_t>, 4> around = {
                std::pair{row > 0, cell - side}, std::pair{column < side - 1, cell + 1},
                std::pair{row < side - 1, cell + side}, std::pair{column > 0, cell - 1}};
            for (int32_t s = 0; s < 4; ++s) {
                const auto [inside, next] = around[static_cast<size_t>(s)];
                if (!inside || seen[static_cast<size_t>(next)]) {
                    continue;
                }
                // The manager lights cells 0 and 4 from each other or from their own left side, so
                // a step into them from 1, 5 or 8 is refused. The small grid needs no such rule:
                // with cell 3's left side closed the search has nowhere to begin.
                const bool entryRule = side == 4 && (next == 0 || next == 4) && !(cell == 0 || cell == 4);
                if (!entryRule && pd->PieceAt(cell)->Open(s) && pd->PieceAt(next)->Open((s + 2) % 4)) {
                    seen[static_cast<size_t>(next)] = true;
                    open.push_back(next);
                }
            }
        }
        return seen;
    }
};

TEST(PipePiece, AQuarterTurnMovesEachSideOnClockwiseAndFourRestoreIt) {
    piece sides;
    // Two different values show the direction: the 2 comes round from left to up and the 1 goes
    // from up to right. A turn the other way would give {0, 0, 2, 1}.
    sides.values = {1, 0, 0, 2};
    sides.RotateValues();
    EXPECT_EQ(sides.values, (Sides{2, 1, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        sides.RotateValues();
    }
    EXPECT_EQ(sides.values, (Sides{1, 0, 0, 2}));
}

TEST_F(PipeDreamTest, TheRepeatedPassFindsWhatABreadthFirstSearchFinds) {
    for (int32_t mode : {1, 3}) {
        for (int board = 0; board < 40; ++board) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " board " << board);
            platform::Destroy(pd->entity());
            device.Step(kFrame);
            SetUp();
            // Mode 1 uses seeds 100 to 139 and mode 3 seeds 300 to 339, so no two boards share
            // one.
            platform::Random::InitState(static_cast<uint32_t>(board + 100 * mode));
            Patterns([](int32_t, size_t) { return platform::Random::Range(0, 5); });
            pd->gameMode = mode;
            // The manager is still disabled, so no Update adds passes of its own.
            pd->Starter();
            const int32_t side = mode == 3 ? 4 : 3;
            // One pass at a time until nothing changes, without the completion ending the board.
            auto before = pd->v;
            // With the sides fixed a pass can add cells but not lose them. At most 16 passes
            // change something and one more confirms it, so 40 is ample.
            for (int pass = 0; pass < 40; ++pass) {
                side == 3 ? pd->NinePathFinder() : pd->SixteenPathFinder();
                // A joined end starts ClearObjs in each pass; stopping it before its wait is over
                // keeps the pieces there for the comparison.
                pd->StopAllRoutines();
                if (pd->v == before) {
                    break;
                }
                before = pd->v;
            }
            const auto expected = Reachable(side);
            for (int32_t cell = 0; cell < side * side; ++cell) {
                ASSERT_EQ(pd->v[static_cast<size_t>(cell)], expected[static_cast<size_t>(cell)])
                    << "cell " << cell;
                ASSERT_EQ(Yellow(cell), expected[static_cast<size_t>(cell)]) << "cell " << cell;
            }
        }
    }
}

TEST_F(PipeDreamTest, ABoardOfCrossesIsSolvedInItsFirstFrames) {
    // A cross is open on all sides, so the random turns make no difference, and the order 3, 4, 5,
    // 0, 1, 2 carries the connection to cell 2 in one pass.
    Patterns([](int32_t, size_t) { return 3; });
    StartGame(1);
    EXPECT_EQ(pd->correct, 1) << "solved in the board's first frame";
    EXPECT_EQ(pd->End1->GetComponent<platform::ui::Image>()->GetColor(), pd->yellow->MainColor());
}

TEST_F(PipeDreamTest, ReachingTheSecondEndAloneSolvesAndColoursOnlyIt) {
    // Crosses everywhere but cell 2, which is closed: only cell 8 leads to an end.
    Patterns([](int32_t, size_t cell) { return cell == 2 ? 4 : 3; });
    StartGame(2);
    ASSERT_EQ(pd->CurrentLayout(), PD_GamePlayManager::Layout::B);
    ASSERT_TRUE(StepUntil([&] { return pd->correct == 1; }, 0.5));
    EXPECT_EQ(pd->End2->GetComponent<platform::ui::Image>()->GetColor(), pd->yellow->MainColor());
    EXPECT_NE(pd->End1->GetComponent<platform::ui::Image>()->GetColor(), pd->yellow->MainColor());
}

TEST_F(PipeDreamTest, OnTheLargeGridCellOneNeverReachesCellZero) {
    // Crosses, but the entry cells' left sides closed: cell 0 is a corner open up and right, cell 4
    // a closed piece, so cell 0 has only cell 1 beside it.
    Patterns([](int32_t, size_t cell) { return cell == 4 ? 4 : 3; });
    StartGame(3);
    // The first frame has lit the grid through cell 0. Nothing clears v here, so cell 1 and the
    // cells beyond keep each other lit, and cell 1 faces cell 0 with matching open sides in all
    // the passes.
    pd->PieceAt(0)->values = {1, 1, 0, 0};
    for (int pass = 0; pass < 20; ++pass) {
        pd->SixteenPathFinder();
    }
    EXPECT_FALSE(pd->v[0]);
    EXPECT_FALSE(Yellow(0));
}

TEST_F(PipeDreamTest, FourClicksRestoreAPieceAndNoClickIsTakenDuringATurnOrAfterASolve) {
    Patterns([](int32_t, size_t) { return 1; });
    StartGame(1);
    Entity* turned = pd->instantiatedObjs[4].Get();
    const Sides sides = turned->GetComponent<piece>()->values;
    const glm::quat rotation = turned->LocalRotation();
    for (int click = 0; click < 4; ++click) {
        turned->GetComponent<PD_Check>()->OnPointerClick(
            *std::make_unique<platform::events::PointerEventData>());
        EXPECT_TRUE(pd->firstMove);
        EXPECT_FALSE(pd->instantiatedObjs[0]->GetComponent<platform::BoxCollider>()->Enabled());
        const float z = pd->zz;
        // Two guards stop this click: PD_Check finds the collider off, and clic would return
        // because firstMove is set.
        pd->instantiatedObjs[0]->GetComponent<PD_Check>()->OnPointerClick(
            *std::make_unique<platform::events::PointerEventData>());
        EXPECT_EQ(pd->moveObj.Get(), turned) << "a click during the turn is not taken";
        EXPECT_EQ(pd->zz, z);
        ASSERT_TRUE(StepUntil([&] { return !pd->firstMove; }, 3.0));
    }
    EXPECT_EQ(turned->GetComponent<piece>()->values, sides);
    // The sides are whole numbers and must match exactly. The rotation may gather small errors and
    // come back as -q, hence the margin and the absolute value.
    EXPECT_GT(std::abs(glm::dot(turned->LocalRotation(), rotation)), 0.9999f);

    Patterns([](int32_t, size_t) { return 3; });
    pd->Starter();
    // Half a second is shorter than the second ClearObjs waits, so the pieces are still there to
    // be checked.
    ASSERT_TRUE(StepUntil([&] { return pd->correct == 1; }, 0.5));
    for (int32_t cell = 0; cell < pd->gridNum; ++cell) {
        if (pd->instantiatedObjs[static_cast<size_t>(cell)]) {
            EXPECT_FALSE(pd->instantiatedObjs[static_cast<size_t>(cell)]
                             ->GetComponent<platform::BoxCollider>()
                             ->Enabled());
        }
    }
    EXPECT_FALSE(pd->chng) << "no connection test until the next board";
}

TEST_F(PipeDreamTest, ScoresAfterThreeBoardsAndTheLayoutsFollowTheSolvedBoards) {
    Patterns([](int32_t, size_t) { return 3; });
    // The totals are 120 + 125 + 130 = 375, 130 + 175 + 185 = 490 and 240 + 225 + 250 = 715.
    for (auto [mode, total] : {std::pair{1, 375}, std::pair{2, 490}, std::pair{3, 715}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        platform::Destroy(pd->entity());
        device.Step(kFrame);
        SetUp();
        Patterns([](int32_t, size_t) { return 3; });
        StartGame(mode);
        // The points are added in the Update after a solve, when isRight falls; waiting for
        // correct alone could read the score too early.
        ASSERT_TRUE(StepUntil([&] { return pd->correct == 3 && !pd->isRight; }, 10.0));
        EXPECT_EQ(pd->score, total);
        EXPECT_EQ(pd->_Score->GetText(), std::to_string(total));
    }
    // The eighth beginner board is dealt on layout B, the eleventh on C and tested on 16 cells from its
    // first frame.
    using L = PD_GamePlayManager::Layout;
    platform::Destroy(pd->entity());
    device.Step(kFrame);
    SetUp();
    Patterns([](int32_t, size_t) { return 4; });  // closed pieces: no board solves itself
    StartGame(1);
    pd->correct = 7;
    pd->Starter();
    EXPECT_EQ(pd->CurrentLayout(), L::B);
    pd->correct = 10;
    pd->Starter();
    EXPECT_EQ(pd->CurrentLayout(), L::C);
    EXPECT_EQ(pd->gridNum, 16);
    // With correct at 10 this Update takes SixteenPathFinder, which judges the closed piece in
    // cell 15 and leaves it unlit.
    device.Step(kFrame);
    EXPECT_TRUE(pd->PieceAt(15) != nullptr);
    EXPECT_FALSE(pd->v[15]);
    EXPECT_EQ(PD_GamePlayManager::LayoutFor(1, 6), L::A);
    EXPECT_EQ(PD_GamePlayManager::LayoutFor(1, 7), L::B) << "the eighth board";
    EXPECT_EQ(PD_GamePlayManager::LayoutFor(1, 10), L::C) << "the eleventh board";
    // SixteenCells must turn true at the count where LayoutFor changes to C, 10 in mode 1 and 7 in
    // mode 2, or a board would be tested on the wrong grid.
    EXPECT_FALSE(PD_GamePlayManager::SixteenCells(1, 9));
    EXPECT_TRUE(PD_GamePlayManager::SixteenCells(1, 10));
    EXPECT_EQ(PD_GamePlayManager::LayoutFor(2, 7), L::C);
    EXPECT_TRUE(PD_GamePlayManager::SixteenCells(2, 7));
}

}  // namespace
}  // namespace tessel
