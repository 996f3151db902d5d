/*
 * Picks a move by alpha-beta search, cut into short steps so that a game can keep drawing frames
 * while it runs. A start call resets the state through _prepare, then _step goes through the
 * stages: list the strict moves, search them one by one, sort them and hand them to the callback.
 * Moves are played on the caller's shared board itself, so between two steps it may stand deep
 * inside a line. For that reason a new start, a cancel and the destructor all take back the open
 * moves first.
 */
#include "games/chess/cgEngine.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "games/chess/cgValueModifiers.h"
#include "platform/core/Behaviour.h"

namespace tessel {

cgEngine::cgEngine(uint8_t weak, uint8_t strong) : searchDepthWeak(weak), searchDepthStrong(strong) {}

// A starter may keep its step longer than the engine lives. Clearing the shared flag makes that
// step return false before it touches the engine, and the open moves are then taken back from the
// shared board.
cgEngine::~cgEngine() {
    *_alive = false;
    _abandonSearch();
}

void cgEngine::_prepare(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, CompletionCallback completion,
                        ProgressCallback progress) {
    // The square tables are constant and sized for the board; nothing to adapt before a search.
    _abandonSearch();
    finished = false;
    _cancelRequested = false;
    moveAsWhite = moveAsWhiteP;
    // The old search has to be taken back before this assignment, because its moves were played on
    // the board that is replaced here.
    _board = std::move(board);
    _callback = std::move(completion);
    _progress = std::move(progress);
    _stage = Stage::Begin;
}

void cgEngine::makeMove(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, CompletionCallback completion,
                        ProgressCallback progress) {
    _prepare(std::move(board), moveAsWhiteP, std::move(completion), std::move(progress));
    std::cout << "engine making move" << std::endl;
    // Runs every step on the spot, so the callback has been called by the time makeMove returns.
    while (_step()) {
    }
}

void cgEngine::makeMoveMono(const RoutineStarter& startRoutine, std::shared_ptr<cgBoard> board,
                            bool moveAsWhiteP, CompletionCallback completion, ProgressCallback progress) {
    _prepare(std::move(board), moveAsWhiteP, std::move(completion), std::move(progress));
    // The step holds its own reference to the flag and tests it before using `this`.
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
    // Without a running routine no step would ever set `finished`, and a caller waiting for it
    // would wait forever. The completion callback is not called in this case.
    if (!started) {
        _stage = Stage::Done;
        finished = true;
    }
}

// Taken by value, so the coroutine keeps its own step after the caller has returned.
platform::Routine cgEngine::_runAnalysis(AnalysisStep step) {
    while (step()) {
        co_await platform::NextFrame{};
    }
}

void cgEngine::Update() {
    if (_board) {
        // The board's own count, which also includes moves played on it before this search.
        boardStatesExamined = _board->moveCount;
    }
}

int cgEngine::_depthFor(const cgSimpleMove& candidate, size_t count) const {
    // The count is that of the root moves: with 9 all get the end-game depth, with 10 the
    // positional value decides.
    if (count < 10) {
        return searchDepthEndGame;
    }
    return candidate.positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? searchDepthStrong
                                                                                    : searchDepthWeak;
}

// Searches the current candidate for at most one step's budget; answers whether it is finished.
bool cgEngine::_searchCandidate() {
    const auto deadline = std::chrono::steady_clock::now() + stepTime;
    // At least one position per step, so a setting of 0 still makes progress.
    uint64_t budget = std::max<uint32_t>(nodesPerStep, 1);
    // An empty path means that this candidate has not been started; otherwise the search resumes
    // where it stopped.
    if (_pathLength == 0) {
        cgSimpleMove& candidate = moves[_index];
        _enterNode(candidate, _depthFor(candidate, moves.size()), _alpha, _beta, !moveAsWhite);
        --budget;
    }
    int32_t score = 0;
    if (!_advanceSearch(0, budget, deadline, score)) {
        return false;
    }
    moves[_index].val = score;
    --movesLeftToAnalyze;
    return true;
}

// Each call is one step of the analysis routine and ends where the routine yields.
bool cgEngine::_step() {
    // A cancelled search ends without a callback. Once the Complete stage is reached, a cancel
    // comes too late and the result is still delivered.
    if (_stage != Stage::Done && _stage != Stage::Complete && _cancelRequested) {
        _abandonSearch();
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
            // With one move there is nothing to compare, so it is delivered unsearched.
            if (moves.size() < 2) {
                _stage = Stage::Complete;
                return true;
            }
            movesLeftToAnalyze = totalMovesToAnalyze = static_cast<int32_t>(moves.size());
            _index = 0;
            _reportProgress = false;
            // Each candidate starts with this full window, so all get exact scores that can be
            // sorted against each other.
            _alpha = std::numeric_limits<int32_t>::min();
            _beta = std::numeric_limits<int32_t>::max();
            _stage = Stage::Search;
            [[fallthrough]];
        case Stage::Search:
            // Set when the previous step finished a candidate; only then does the index advance.
            // After the first of 20 moves the progress is 1 / 20 = 0.05.
            if (_reportProgress) {
                _reportProgress = false;
                if (_progress) {
                    _progress(static_cast<float>(totalMovesToAnalyze - movesLeftToAnalyze) /
                              static_cast<float>(totalMovesToAnalyze));
                }
                ++_index;
            }
            if (_index < moves.size()) {
                _reportProgress = _searchCandidate();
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
    // Scored after the callback, so a move that the callback plays on this board is included.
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
    // Works on top of a path already open and returns to the same length. Without a limit on
    // positions or time the search cannot stop early.
    const size_t base = _pathLength;
    _enterNode(node, depth, alpha, beta, maximizing);
    int32_t score = 0;
    _advanceSearch(base, std::numeric_limits<uint64_t>::max(), std::chrono::steady_clock::time_point::max(),
                   score);
    return score;
}

// Plays `node` and opens its ply: a leaf is scored at once, any other position lists its replies.
void cgEngine::_enterNode(cgSimpleMove& node, int depth, int32_t alpha, int32_t beta, bool maximizing) {
    if (_path.size() == _pathLength) {
        _path.emplace_back();
    }
    SearchPly& ply = _path[_pathLength++];
    ply.depth = depth;
    ply.alpha = alpha;
    ply.beta = beta;
    ply.maximizing = maximizing;
    ply.next = 0;
    _board->move(node);
    if (depth <= 0) {
        ply.done = true;
        ply.score = _board->Evaluate();
        ply.children.clear();
        return;
    }
    ply.done = false;
    // The worst score for the side to move, so the first reply replaces it.
    ply.score = maximizing ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    _board->findLegalMoves(maximizing, ply.children);
}

// The alpha-beta recursion unrolled onto `_path`, so that it can stop after `budget` more positions
// or at the deadline and resume later: White maximises and Black minimises, and a ply stops looking
// at replies once beta < alpha. Answers true, with the score of the ply at `base`, once that ply has
// been taken back.
bool cgEngine::_advanceSearch(size_t base, uint64_t budget, std::chrono::steady_clock::time_point deadline,
                              int32_t& score) {
    uint32_t untilClockRead = NodesPerClockRead;
    while (true) {
        // Fetched again each round, because entering a ply may grow `_path`.
        SearchPly& ply = _path[_pathLength - 1];
        if (ply.done || ply.next >= ply.children.size()) {
            _board->revert();
            const int32_t result = ply.score;
            if (--_pathLength == base) {
                score = result;
                return true;
            }
            SearchPly& parent = _path[_pathLength - 1];
            if (parent.maximizing) {
                parent.score = std::max(parent.score, result);
                parent.alpha = std::max(parent.alpha, parent.score);
            } else {
                parent.score = std::min(parent.score, result);
                parent.beta = std::min(parent.beta, parent.score);
            }
            // If White already has 12 elsewhere and a reply scores 7 for Black, beta 7 is below
            // alpha 12 and the remaining replies are skipped. Equal values do not stop the ply.
            parent.done = parent.beta < parent.alpha;
            continue;
        }
        // Tested after finished plies are closed, so folding scores back costs no budget. Path and
        // board stay as they are for the next call.
        if (budget == 0) {
            return false;
        }
        if (--untilClockRead == 0) {
            untilClockRead = NodesPerClockRead;
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
        }
        --budget;
        cgSimpleMove& child = ply.children[ply.next++];
        _enterNode(child, ply.depth - 1, ply.alpha, ply.beta, !ply.maximizing);
    }
}

// Takes back the moves of a search that will not be resumed.
void cgEngine::_abandonSearch() {
    // Each ply on the path played exactly one move, so one revert per ply restores the board. With
    // an empty path the board is not touched and may be null.
    for (; _pathLength > 0; --_pathLength) {
        _board->revert();
    }
}

}  // namespace tessel
