#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "games/chess/cgBoard.h"
#include "games/chess/cgSimpleMove.h"
#include "platform/routines/Routine.h"

namespace platform {
class Behaviour;
}

namespace tessel {

// Chooses a move for one side: every strictly legal candidate is scored by a depth-limited
// alpha-beta search over pseudo-legal replies (White maximises, Black minimises) and the candidates
// come back best first for the engine's side. Runs to the end on the calling thread (makeMove) or as
// a routine (makeMoveMono) whose every step searches for at most `stepTime` (or `nodesPerStep`
// positions), so a frame never waits long for it; a candidate's search then spans several steps and
// resumes where it stopped. Both forms give the same scores. One engine runs one search at a time.
class cgEngine {
public:
    using CompletionCallback = std::function<void(std::vector<cgSimpleMove>&)>;
    using ProgressCallback = std::function<void(float)>;
    // One step of the analysis; answers whether more steps follow. A routine runs it once per frame.
    using AnalysisStep = std::function<bool()>;
    using RoutineStarter = std::function<void(AnalysisStep)>;

    bool moveAsWhite = true;
    std::atomic<bool> finished{false};
    uint8_t searchDepthWeak = 4;
    uint8_t searchDepthStrong = 4;
    uint8_t searchDepthEndGame = 4;
    int32_t boardStatesExamined = 0;
    int32_t currentBoardValue = 0;
    std::vector<cgSimpleMove> moves;
    int32_t movesLeftToAnalyze = 0;
    int32_t totalMovesToAnalyze = 0;
    // How long one step of the analysis searches before it yields (the clock is read every
    // `NodesPerClockRead` positions), and the most positions it plays (at least one).
    static constexpr std::chrono::microseconds DefaultStepTime{1000};
    static constexpr uint32_t NodesPerClockRead = 32;
    std::chrono::microseconds stepTime = DefaultStepTime;
    uint32_t nodesPerStep = std::numeric_limits<uint32_t>::max();

    explicit cgEngine(uint8_t searchDepthWeak = 4, uint8_t searchDepthStrong = 4);
    ~cgEngine();
    cgEngine(const cgEngine&) = delete;
    cgEngine& operator=(const cgEngine&) = delete;

    // The board must be a copy nothing else touches during the search (cgBoard::duplicate); the
    // search leaves it in the position it received.
    void makeMove(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, CompletionCallback completion,
                  ProgressCallback progress = {});
    void makeMoveMono(const RoutineStarter& startRoutine, std::shared_ptr<cgBoard> board, bool moveAsWhiteP,
                      CompletionCallback completion, ProgressCallback progress = {});
    // The same as a routine of `owner`: one step per frame on the main thread. When the routine cannot
    // start (the owner is inactive) the search ends at once without a completion call.
    void makeMoveMono(platform::Behaviour& owner, std::shared_ptr<cgBoard> board, bool moveAsWhiteP,
                      CompletionCallback completion, ProgressCallback progress = {});

    // Asks a running search to stop at its next step; a stopped search takes back what it played on
    // the board and makes no completion call. Safe to call from another thread.
    void requestCancel() { _cancelRequested = true; }

    void TellLegals(bool) {}
    void Update();

    // The score of playing `node` on the engine's board followed by `depth` plies of replies.
    int32_t _alfaBeta(cgSimpleMove& node, int depth, int32_t alpha, int32_t beta, bool maximizing);

private:
    enum class Stage { Begin, Collect, Search, Complete, Done };

    // One position on the path of a suspended or running search: its depth, window and best score so
    // far, and its replies with the next one to look at.
    struct SearchPly {
        int depth = 0;
        int32_t alpha = 0;
        int32_t beta = 0;
        bool maximizing = false;
        bool done = false;
        int32_t score = 0;
        size_t next = 0;
        std::vector<cgSimpleMove> children;  // kept between searches so the path stops allocating
    };

    void _prepare(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, CompletionCallback completion,
                  ProgressCallback progress);
    bool _step();
    bool _searchCandidate();
    void _enterNode(cgSimpleMove& node, int depth, int32_t alpha, int32_t beta, bool maximizing);
    bool _advanceSearch(size_t base, uint64_t budget, std::chrono::steady_clock::time_point deadline,
                        int32_t& score);
    void _abandonSearch();
    void _sortMovesOnBoardValue(std::vector<cgSimpleMove>& list, bool white) const;
    void _analysisComplete();
    int _depthFor(const cgSimpleMove& candidate, size_t count) const;
    static platform::Routine _runAnalysis(AnalysisStep step);

    std::shared_ptr<cgBoard> _board;
    CompletionCallback _callback;
    ProgressCallback _progress;
    std::chrono::steady_clock::time_point stopwatch;
    Stage _stage = Stage::Done;
    size_t _index = 0;
    bool _reportProgress = false;
    int32_t _alpha = 0;
    int32_t _beta = 0;
    std::atomic<bool> _cancelRequested{false};
    std::vector<SearchPly> _path;
    size_t _pathLength = 0;  // plies in play on the board
    // Cleared when the engine goes, so a routine that outlives it stops instead of touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tessel
