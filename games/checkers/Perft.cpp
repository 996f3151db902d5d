#include "games/checkers/Perft.h"

#include <algorithm>

namespace Checkers {

namespace {

std::vector<int32_t> DistinctTargets(const Core& core) {
    std::vector<int32_t> ids;
    for (const auto& square : core.SelectedTargets()) {
        if (std::find(ids.begin(), ids.end(), square->Id) == ids.end()) {
            ids.push_back(square->Id);
        }
    }
    return ids;
}

}  // namespace

uint64_t Perft::FromStart(int depth) {
    Core start(nullptr);
    start.PrepareBoard(UserColor::Inactive);
    return Count(start, depth);
}

uint64_t Perft::Count(const Core& position, int depth) {
    auto core = position.Clone(nullptr);
    return CountTurns(*core, depth);
}

uint64_t Perft::CountTurns(Core& core, int depth) {
    if (depth <= 0) {
        return 1;
    }
    uint64_t total = 0;
    std::vector<int32_t> movers;
    for (const auto& [id, checker] : core.CheckersMap()) {
        if (checker->Color == core.CurrentMoveColor()) {
            movers.push_back(id);
        }
    }
    for (int32_t id : movers) {
        core.FindAvailableSquares(id, UserColor::Inactive);
        const auto& selected = core.SelectedChecker();
        if (!selected || selected->Id != id) {
            continue;
        }
        for (int32_t target : DistinctTargets(core)) {
            total += PlayAndCount(core, id, target, depth);
        }
    }
    return total;
}

uint64_t Perft::PlayAndCount(const Core& core, int32_t checkerId, int32_t squareId, int depth) {
    auto next = core.Clone(nullptr);
    next->FindAvailableSquares(checkerId, UserColor::Inactive);
    next->TryToMoveChecker(squareId, UserColor::Inactive);
    next->CheckForSuperChecker(checkerId);
    if (next->IsContinuingCapture() && !next->GameEnd) {
        uint64_t total = 0;
        for (int32_t target : DistinctTargets(*next)) {
            total += PlayAndCount(*next, checkerId, target, depth);
        }
        return total;
    }
    return CountTurns(*next, depth - 1);
}

}  // namespace Checkers
