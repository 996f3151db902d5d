#include "games/chess/cgEngine.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "games/chess/cgValueModifiers.h"
#include "platform/core/Behaviour.h"

namespace tessel {

cgEngine::cgEngine(uint8_t weak, uint8_t strong) : searchDepthWeak(weak), searchDepthStrong(strong) {}

cgEngine::~cgEngine() {
    *_alive = false;
}

void cgEngine::_prepare(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, CompletionCallback completion,
                        ProgressCallback progress) {
    // The square tables are constant and sized for the board; nothing to adapt before a search.
    finished = false;
    _cancelRequested = false;
    moveAsWhite = moveAsWhiteP;
    _board = std::move(board);
    _callback = std::move(completion);
    _progress = std::move(progress);
    _stage = Stage::Begin;
}

void cgEngine::makeMove(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, CompletionCallback completion,
                        ProgressCallback progress) {
    _prepare(std::move(board), moveAsWhiteP, std::move(completion), std::move(progress));
    std::cout << "engine making move" << std::endl;
    while (_step()) {
    }
}

void cgEngine::makeMoveMono(const RoutineStarter& startRoutine, std::shared_ptr<cgBoard> board,
                            bool moveAsWhiteP, CompletionCallback completion, ProgressCallback progress) {
    _prepare(std::move(board), moveAsWhiteP, std::move(completion), std::move(progress));
    startRoutine([this, alive = _alive] { return *alive && _step(); });
}

void cgEngine::makeMoveMono(platform::Behaviour& owner, std::shared_ptr<cgBoard> board, bool moveAsWhiteP,
                            CompletionCallback completion, ProgressCallback progress) {
    bool started = false;
    makeMoveMono(
        [&](AnalysisStep step) {
            started = static_cast<bool>(owner.StartRoutine(_runAnalysis(std::move(step))));
        },
        std::move(board), moveAsWhiteP, std::move(completion), std::move(progress));
    if (!started) {
        _stage = Stage::Done;
        finished = true;
    }
}

platform::Routine cgEngine::_runAnalysis(AnalysisStep step) {
    while (step()) {
        co_await platform::NextFrame{};
    }
}

void cgEngine::Update() {
    if (_board) {
        boardStatesExamined = _board->moveCount;
    }
}

int cgEngine::_depthFor(const cgSimpleMove& candidate, size_t count) const {
    if (count < 10) {
        return searchDepthEndGame;
    }
    return candidate.positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? searchDepthStrong
                                                                                    : searchDepthWeak;
}

void cgEngine::_searchCandidate() {
    cgSimpleMove& candidate = moves[_index];
    candidate.val = _alfaBeta(candidate, _depthFor(candidate, moves.size()), _alpha, _beta, !moveAsWhite);
    --movesLeftToAnalyze;
}

// Each call is one step of the analysis routine and ends where the routine yields.
bool cgEngine::_step() {
    if (_stage != Stage::Done && _stage != Stage::Complete && _cancelRequested) {
        _stage = Stage::Done;
        finished = true;
        return false;
    }
    switch (_stage) {
        case Stage::Begin:
            _stage = Stage::Collect;
            return true;
        case Stage::Collect:
            finished = false;
            moves = _board->findStrictLegalMoves(moveAsWhite);
            std::cout << "Starting analysis with " << moves.size() << std::endl;
            if (moves.size() < 2) {
                _stage = Stage::Complete;
                return true;
            }
            movesLeftToAnalyze = totalMovesToAnalyze = static_cast<int32_t>(moves.size());
            _index = 0;
            _reportProgress = false;
            _alpha = std::numeric_limits<int32_t>::min();
            _beta = std::numeric_limits<int32_t>::max();
            _stage = Stage::Search;
            [[fallthrough]];
        case Stage::Search:
            if (_reportProgress) {
                if (_progress) {
                    _progress(static_cast<float>(totalMovesToAnalyze - movesLeftToAnalyze) /
                              static_cast<float>(totalMovesToAnalyze));
                }
                ++_index;
            }
            if (_index < moves.size()) {
                _searchCandidate();
                _reportProgress = true;
                return true;
            }
            _sortMovesOnBoardValue(moves, moveAsWhite);
            _stage = Stage::Complete;
            return true;
        case Stage::Complete:
            _analysisComplete();
            return false;
        case Stage::Done:
            return false;
    }
    return false;
}

void cgEngine::_analysisComplete() {
    _stage = Stage::Done;
    _sortMovesOnBoardValue(moves, moveAsWhite);
    if (!moves.empty() && _callback) {
        _callback(moves);
    }
    currentBoardValue = _board->Evaluate();
    finished = true;
}

void cgEngine::_sortMovesOnBoardValue(std::vector<cgSimpleMove>& list, bool white) const {
    // Best first for the engine's side; equal scores keep the generator's order.
    std::stable_sort(list.begin(), list.end(), [white](const cgSimpleMove& a, const cgSimpleMove& b) {
        return white ? a.val > b.val : a.val < b.val;
    });
}

int32_t cgEngine::_alfaBeta(cgSimpleMove& node, int depth, int32_t alpha, int32_t beta, bool maximizing) {
    cgBoard& board = *_board;
    board.move(node);
    int32_t score;
    if (depth <= 0) {
        score = board.Evaluate();
    } else if (maximizing) {
        score = std::numeric_limits<int32_t>::min();
        for (cgSimpleMove& child : board.findLegalMoves(true)) {
            score = std::max(score, _alfaBeta(child, depth - 1, alpha, beta, false));
            alpha = std::max(alpha, score);
            if (beta < alpha) {
                break;
            }
        }
    } else {
        score = std::numeric_limits<int32_t>::max();
        for (cgSimpleMove& child : board.findLegalMoves(false)) {
            score = std::min(score, _alfaBeta(child, depth - 1, alpha, beta, true));
            beta = std::min(beta, score);
            if (beta < alpha) {
                break;
            }
        }
    }
    board.revert();
    return score;
}

}  // namespace tessel
