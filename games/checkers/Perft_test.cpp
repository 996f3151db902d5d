/*
 * Checks the counter in two ways: against known figures from the start position, and against a
 * slow second counter that plays moves as clicks on clones of the game model. CountByClicks finds
 * the pieces that can move, and PlayByClicks plays one landing and either continues that capture
 * or returns to CountByClicks for the next turn. The random test compares both counters on mixed
 * positions.
 */
#include "games/checkers/Perft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/testing/CheckersTable.h"

namespace Checkers {
namespace {

// Published English-draughts perft figures from the start position.
const uint64_t kPublished[] = {7, 49, 302, 1469, 7361, 36768, 179740};

TEST(Perft, FromStartMatchesPublishedCountsToDepthSix) {
    for (int depth = 1; depth <= 6; ++depth) {
        SCOPED_TRACE(depth);
        // The table starts at depth 1, so depth 1 reads index 0.
        EXPECT_EQ(Perft::FromStart(depth), kPublished[depth - 1]);
    }
}

// The deepest figure on its own, so the test runner can run it beside the others.
TEST(Perft, FromStartMatchesPublishedCountAtDepthSeven) {
    EXPECT_EQ(Perft::FromStart(7), kPublished[6]);
}

TEST(Perft, FromStartMatchesPublishedCountAtDepthEight) {
    EXPECT_EQ(Perft::FromStart(8), 845931u);
}

// The count by clicking through copies of the game model itself, as the rules are played at the table.
uint64_t CountByClicks(const Core& core, int depth);

// Keeps the first appearance of each id, because a landing listed twice must count as one move.
std::vector<int32_t> DistinctTargets(const Core& core) {
    std::vector<int32_t> ids;
    for (const auto& square : core.SelectedTargets()) {
        if (std::find(ids.begin(), ids.end(), square->Id) == ids.end()) {
            ids.push_back(square->Id);
        }
    }
    return ids;
}

uint64_t PlayByClicks(const Core& core, int32_t checkerId, int32_t squareId, int depth) {
    // Each branch plays on its own clone, so sibling moves start from the same position.
    auto next = core.Clone(nullptr);
    next->FindAvailableSquares(checkerId, UserColor::Inactive);
    next->TryToMoveChecker(squareId, UserColor::Inactive);
    // The crown check runs before the position is searched further, so the next turn already sees
    // the new king.
    next->CheckForSuperChecker(checkerId);
    if (next->IsContinuingCapture() && !next->GameEnd) {
        uint64_t total = 0;
        for (int32_t target : DistinctTargets(*next)) {
            // Same depth: the next jump belongs to the same turn.
            total += PlayByClicks(*next, checkerId, target, depth);
        }
        return total;
    }
    return CountByClicks(*next, depth - 1);
}

uint64_t CountByClicks(const Core& position, int depth) {
    if (depth <= 0) {
        return 1;
    }
    auto core = position.Clone(nullptr);
    // Ids are gathered before the first click, so no click runs while the piece map is being
    // walked.
    std::vector<int32_t> movers;
    for (const auto& [id, checker] : core->CheckersMap()) {
        if (checker->Color == core->CurrentMoveColor()) {
            movers.push_back(id);
        }
    }
    uint64_t total = 0;
    for (int32_t id : movers) {
        core->FindAvailableSquares(id, UserColor::Inactive);
        const auto& selected = core->SelectedChecker();
        // A refused click can leave an earlier piece selected; without the id check that piece's
        // moves would be counted again under this id.
        if (!selected || selected->Id != id) {
            continue;
        }
        for (int32_t target : DistinctTargets(*core)) {
            total += PlayByClicks(*core, id, target, depth);
        }
    }
    return total;
}

// Random positions with kings, crowning rows within reach and continued captures in progress: the
// counts agree with playing the game model's own clicks.
TEST(Perft, CountsFromGamesInProgressAgreeWithTheModelsClicks) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(2024);
    int continued = 0;
    for (int round = 0; round < 45; ++round) {
        SCOPED_TRACE(round);
        std::vector<int32_t> dark;
        for (int32_t id = 0; id < 64; ++id) {
            if (Square::ColorOf(id % 8, id / 8) == SquareColor::Black) {
                dark.push_back(id);
            }
        }
        std::shuffle(dark.begin(), dark.end(), random);
        // Each side gets 2 to 7 pieces, at most 14 on the 32 dark squares.
        const size_t blackCount = 2 + random() % 6, whiteCount = 2 + random() % 6;
        testing::Board board = testing::MakeBoard({});
        // Shared by both place calls, so no square is given to two pieces.
        size_t next = 0;
        auto place = [&](const std::array<int32_t, 12>& ids, size_t count) {
            for (size_t i = 0; i < count; ++i) {
                auto square = board.squares.Get(dark[next++]);
                auto checker = std::make_shared<Checker>(ids[i], square, *Core::StartColorOf(ids[i]));
                checker->IsSuperChecker = random() % 3 == 0;
                board.checkers.Insert(ids[i], checker);
            }
        };
        place(Core::BlackStartIds(), blackCount);
        place(Core::WhiteStartIds(), whiteCount);
        Core core(nullptr);
        ASSERT_EQ(core.PrepareBoardFromExistingBoard(board.squares, board.checkers), std::nullopt);
        core.SetCurrentMoveColor(round % 2 == 0 ? CheckerColor::White : CheckerColor::Black);
        // Now and then start from the middle of a continued capture.
        if (round % 3 == 0) {
            for (const auto& [id, checker] : core.CheckersMap()) {
                if (checker->Color != core.CurrentMoveColor()) {
                    continue;
                }
                core.FindAvailableSquares(id, UserColor::Inactive);
                if (core.SelectedChecker() && core.SelectedChecker()->Id == id) {
                    // The id is copied out before the move, which may change the target list.
                    auto first = core.SelectedTargets().front()->Id;
                    core.TryToMoveChecker(first, UserColor::Inactive);
                    core.CheckForSuperChecker(id);
                    break;
                }
            }
            continued += core.IsContinuingCapture() ? 1 : 0;
        }
        for (int depth = 0; depth <= 3; ++depth) {
            SCOPED_TRACE(depth);
            EXPECT_EQ(Perft::Count(core, depth), CountByClicks(core, depth));
        }
    }
    // Makes sure that at least one round really began inside a capture; otherwise that branch of
    // Perft::Count would go untested.
    EXPECT_GT(continued, 0);
}

}  // namespace
}  // namespace Checkers
