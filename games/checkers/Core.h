#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/boardgames/AudioController.h"
#include "games/checkers/BoardState.h"
#include "games/checkers/Checker.h"
#include "games/checkers/CheckersColors.h"
#include "games/checkers/IdMap.h"
#include "games/checkers/Square.h"
#include "platform/routines/Routine.h"

namespace Checkers {

class GameController;
class BoardView;
class TableUi;

using SquaresData = IdMap<Square>;
using CheckersData = IdMap<Checker>;

// The rules of one game of checkers: board, selection with compulsory capture, moves, continued
// captures, crowning and the end of the game. Every client of the room applies the same clicks to its
// own Core, so nothing here may depend on which client runs it except highlights, sounds and prompts.
class Core {
public:
    static constexpr int32_t _boardSize = 8;
    static constexpr int32_t _checkerCount = 12;
    static constexpr const char* HighlightedProperty = "_Highlighted";

    explicit Core(Checkers::GameController* gameController);

    bool GameEnd = false;
    Checkers::GameController* GameController = nullptr;
    std::vector<std::shared_ptr<Square>> AvailableSquaresForWhite;
    std::vector<std::shared_ptr<Square>> AvailableSquaresForBlack;

    bool IsBeatProcessActive() const { return m_IsBeatProcessActive; }
    void SetIsBeatProcessActive(bool value) { m_IsBeatProcessActive = value; }
    CheckerColor CurrentMoveColor() const { return _currentMoveColor; }
    void SetCurrentMoveColor(CheckerColor color) { _currentMoveColor = color; }

    void PrepareBoard(UserColor userColor);
    // Adopts a rebuilt position. Refuses (returns an error and changes nothing) a board that breaks the
    // rules of a real position; see `ValidateBoard`.
    std::optional<std::string> PrepareBoardFromExistingBoard(const SquaresData& squares,
                                                             const CheckersData& checkers);

    // A deep copy of the game, selection and continued capture included, owned by `owner` (none: a core
    // that reports to nobody, for searching ahead).
    std::unique_ptr<Core> Clone(Checkers::GameController* owner) const;

    void FindAvailableSquares(int32_t checkerId, UserColor userColor);
    // True when the selected piece moved to the square.
    bool TryToMoveChecker(int32_t squareId, UserColor userColor, std::optional<int32_t> checkerId = {});
    std::vector<std::shared_ptr<Checker>> FindBeatCheckers() const;
    bool FindBeatCheckersForSpecificChecker(int32_t checkerId) const;
    void FindAvailableSquaresForColor();
    void CheckGameEnd();
    void CheckForSuperChecker(int32_t checkerId);
    void ChangeMoveColor();
    void ClearAvailableSquares();

    std::shared_ptr<Square> HasIntermediateSquare(const Square& curr, const Square& next) const;
    std::shared_ptr<Square> GetSecondNextSquare(const Square& curr, const Square& next) const;
    static bool IsOnBoard(const Position& position);
    std::shared_ptr<Square> GetSquare(int32_t id) const;
    std::shared_ptr<Square> GetSquare(const Position& position) const;
    // True when no piece of the other side could capture a piece that stood on the square.
    bool IsSafeForMovingSquare(int32_t squareId) const;

    // The bot's choice for Black: the selection is run for every Black piece (as the bot, so nothing
    // shakes) and one recorded target is drawn. `random(n)` returns a number from 0 to n - 1.
    struct BotChoice {
        int32_t CheckerId = 0;
        int32_t SquareId = 0;
    };
    std::optional<BotChoice> ChooseBotMove(const std::function<size_t(size_t)>& random);
    // The bot's turn loop, run by the controller on the client of the White seat only: while Black is to
    // move and the game goes on, wait the bot's move time, then play one move through the relay (a
    // continued capture loops again).
    platform::Routine BotMove();
    bool BotMoveActive() const { return _botMove; }
    void SetBotMoveActive(bool active) { _botMove = active; }

    // Read-only views for the board's owners (serialisation, tools, tests).
    // The pieces as the rules see them, kept in step with the pieces and squares below.
    const BoardState& Board() const { return _board; }
    const SquaresData& SquaresMap() const { return _squaresData; }
    const CheckersData& CheckersMap() const { return _checkersData; }
    const std::vector<std::shared_ptr<Square>>& SelectedTargets() const { return _allAvailableSquares; }
    const std::shared_ptr<Checker>& SelectedChecker() const { return _currentChecker; }
    const std::shared_ptr<Checker>& HighlightedChecker() const { return _highlightedChecker; }
    // True while the side to move must continue capturing with the piece that captured.
    bool IsContinuingCapture() const { return _capturedCheckerDuringTurn; }
    std::shared_ptr<Checker> GetChecker(int32_t id) const { return _checkersData.Get(id); }

    // The start squares of the pieces, which are also their ids.
    static const std::array<int32_t, 12>& BlackStartIds();
    static const std::array<int32_t, 12>& WhiteStartIds();
    // The side whose piece starts on the square, or none when no piece starts there.
    static std::optional<CheckerColor> StartColorOf(int32_t checkerId);
    // Why the position cannot be played, or none when it can.
    static std::optional<std::string> ValidateBoard(const SquaresData& squares, const CheckersData& checkers);

private:
    static int DarkSquareOf(const Checker& checker) { return BoardState::DarkIndexOf(checker.Square->Id); }
    // Appends the grid's squares of the targets to `squares`.
    void AppendSquares(const TargetList& targets, std::vector<std::shared_ptr<Square>>& squares) const;
    bool CanCapture(const Checker& checker) const { return _board.CanCapture(DarkSquareOf(checker)); }
    bool SideToMoveCanCapture() const { return _board.CanCapture(_currentMoveColor); }
    bool HasPlainStep(CheckerColor color) const;
    // Rebuilds the rules' board from the pieces.
    void SyncBoard();
    // The grid's square at the position, or a null pointer off the board (no copy of the handle).
    const std::shared_ptr<Square>& SquareAt(const Position& position) const;
    BoardView* View() const;
    TableUi* Ui() const;
    void RefuseSelection(const Checker& checker, UserColor userColor, bool captureAvailable);
    void ClearHighlight(const std::shared_ptr<Checker>& checker);
    bool IsThisClientsUser(UserColor userColor) const;
    void CheckSideToMoveBlocked();
    void PlaySoundAt(tessel::AudioController::AudioType type, int32_t checkerId) const;
    void RemoveCapturedChecker(Square& jumped);
    void EndTurn();

    bool m_IsBeatProcessActive = false;
    // Indexed [X][Y]; the same squares as `_squaresData`.
    std::array<std::array<std::shared_ptr<Square>, _boardSize>, _boardSize> _boardSquares{};
    std::vector<std::shared_ptr<Square>> _allAvailableSquares;
    std::shared_ptr<Checker> _currentChecker;
    std::shared_ptr<Checker> _highlightedChecker;
    bool _capturedCheckerDuringTurn = false;
    SquaresData _squaresData;
    CheckersData _checkersData;
    bool _botMove = false;
    CheckerColor _currentMoveColor = CheckerColor::White;
    BoardState _board;
};

}  // namespace Checkers
