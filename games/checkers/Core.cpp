/*
 * Keeps the state of one checkers game and applies its rules. _checkersData and _squaresData hold
 * the pieces and squares; _board mirrors the pieces by dark square and answers which steps and
 * jumps exist, so both must change together. FindAvailableSquares selects a piece and lists its
 * targets, and TryToMoveChecker accepts a target from that list. The same piece then stays
 * selected for another jump, or EndTurn passes the turn, tests for a blocked side and calls the
 * controller. BotMove draws from the same selection and plays through the relay. Without a
 * controller the rules still run, with no view or UI.
 */
#include "games/checkers/Core.h"

#include <algorithm>

#include "games/checkers/BoardView.h"
#include "games/checkers/GameController.h"
#include "games/checkers/TableUi.h"
#include "games/checkers/TurnRelay.h"

namespace Checkers {

namespace {

// A piece's id is also its start square. The order is that of PrepareBoard: Black from square 0
// upward, White from 63 downward. StartColorOf tells a side from the id alone, so these lists must
// agree with what PrepareBoard places.
const std::array<int32_t, 12> kBlackStartIds = {1, 3, 5, 7, 8, 10, 12, 14, 17, 19, 21, 23};
const std::array<int32_t, 12> kWhiteStartIds = {62, 60, 58, 56, 55, 53, 51, 49, 46, 44, 42, 40};

// Compares pointers, not ids, so a square of a cloned board is not found in the original's list.
bool Contains(const std::vector<std::shared_ptr<Square>>& squares, const std::shared_ptr<Square>& square) {
    return std::find(squares.begin(), squares.end(), square) != squares.end();
}

std::string PositionText(const Position& position) {
    return "(" + std::to_string(position.X) + ", " + std::to_string(position.Y) + ")";
}

bool IsKnownColor(CheckerColor color) {
    return color == CheckerColor::White || color == CheckerColor::Black;
}
bool IsKnownColor(SquareColor color) {
    return color == SquareColor::White || color == SquareColor::Black;
}

}  // namespace

Core::Core(Checkers::GameController* gameController) : GameController(gameController) {}

const std::array<int32_t, 12>& Core::BlackStartIds() {
    return kBlackStartIds;
}
const std::array<int32_t, 12>& Core::WhiteStartIds() {
    return kWhiteStartIds;
}

std::optional<CheckerColor> Core::StartColorOf(int32_t checkerId) {
    if (std::find(kBlackStartIds.begin(), kBlackStartIds.end(), checkerId) != kBlackStartIds.end()) {
        return CheckerColor::Black;
    }
    if (std::find(kWhiteStartIds.begin(), kWhiteStartIds.end(), checkerId) != kWhiteStartIds.end()) {
        return CheckerColor::White;
    }
    return std::nullopt;
}

BoardView* Core::View() const {
    return GameController ? GameController->BoardViewCompoennt : nullptr;
}
TableUi* Core::Ui() const {
    return GameController ? GameController->UiViewComponent : nullptr;
}

bool Core::IsThisClientsUser(UserColor userColor) const {
    return GameController != nullptr && userColor == GameController->CurrentUserColor;
}

// ---- Board set-up ----

void Core::PrepareBoard(UserColor /*userColor*/) {
    _squaresData.clear();
    _checkersData.clear();
    for (int32_t x = 0; x < _boardSize; ++x) {
        for (int32_t y = 0; y < _boardSize; ++y) {
            int32_t id = Square::IdOf(x, y);
            auto square = std::make_shared<Square>(id, Position(x, y), Square::ColorOf(x, y));
            _boardSquares[x][y] = square;
            _squaresData.Insert(id, square);
        }
    }
    auto place = [this](int32_t squareId, CheckerColor color) {
        auto square = GetSquare(squareId);
        auto checker = std::make_shared<Checker>(squareId, square, color);
        // The square gets a bare pointer, while _checkersData holds the piece and the piece holds
        // its square. Code that erases a piece must therefore clear its square as well, as
        // RemoveCapturedChecker does.
        square->SetChecker(checker.get());
        _checkersData.Insert(squareId, checker);
    };
    for (int32_t id = 0, placed = 0; id < _boardSize * _boardSize && placed < _checkerCount; ++id) {
        if (GetSquare(id)->Color == SquareColor::Black) {
            place(id, CheckerColor::Black);
            ++placed;
        }
    }
    for (int32_t id = _boardSize * _boardSize - 1, placed = 0; id >= 0 && placed < _checkerCount; --id) {
        if (GetSquare(id)->Color == SquareColor::Black) {
            place(id, CheckerColor::White);
            ++placed;
        }
    }
    SyncBoard();
    if (auto* view = View()) {
        view->OnBoardPrepared(_squaresData.Values(), _checkersData.Values());
    }
}

// Rebuilds the mirror after a set-up has replaced all the pieces. Single moves, captures and
// crownings update _board in place instead.
void Core::SyncBoard() {
    _board.Clear();
    for (const auto& [id, checker] : _checkersData) {
        _board.Place(DarkSquareOf(*checker), checker->Color, checker->IsSuperChecker);
    }
}

std::optional<std::string> Core::ValidateBoard(const SquaresData& squares, const CheckersData& checkers) {
    const size_t squareCount = static_cast<size_t>(_boardSize * _boardSize);
    // The count works together with the tests below: 64 distinct keys that match both Id and
    // position can only be the full board, with each square once.
    if (squares.size() != squareCount) {
        return "the board has " + std::to_string(squares.size()) + " squares, not 64";
    }
    for (const auto& [key, square] : squares) {
        if (!square) {
            return "square " + std::to_string(key) + " is missing";
        }
        if (square->Id != key) {
            return "the entry " + std::to_string(key) + " holds square " + std::to_string(square->Id);
        }
        // The range test is needed because the id alone does not reveal a bad position: (9, 0)
        // would number as 9, just like (1, 1).
        if (!IsOnBoard(square->Position) || Square::IdOf(square->Position.X, square->Position.Y) != key) {
            return "square " + std::to_string(key) + " has position " + PositionText(square->Position);
        }
        if (!IsKnownColor(square->Color) ||
            square->Color != Square::ColorOf(square->Position.X, square->Position.Y)) {
            return "square " + std::to_string(key) + " has the wrong colour " +
                   std::to_string(static_cast<int32_t>(square->Color));
        }
    }
    std::array<int32_t, 64> occupant;
    occupant.fill(-1);
    for (const auto& [key, checker] : checkers) {
        const std::string name = "piece " + std::to_string(key);
        if (!checker) {
            return name + " is missing";
        }
        if (checker->Id != key) {
            return "the entry " + std::to_string(key) + " holds piece " + std::to_string(checker->Id);
        }
        auto startColor = StartColorOf(checker->Id);
        if (!startColor) {
            return name + " is not the start square of any piece";
        }
        if (!IsKnownColor(checker->Color) || checker->Color != *startColor) {
            return name + " has colour " + std::to_string(static_cast<int32_t>(checker->Color)) +
                   " but starts as " + ColorName(*startColor);
        }
        if (checker->IsBeat) {
            return name + " is marked captured but is still on the board";
        }
        if (!checker->Square) {
            return name + " stands on no square";
        }
        // The piece may carry its own Square object instead of the one in squares. It is found by
        // id and then compared, because PrepareBoardFromExistingBoard will replace it with the
        // board's own.
        auto square = squares.Get(checker->Square->Id);
        if (!square) {
            return name + " stands on square " + std::to_string(checker->Square->Id) +
                   " that the board does not have";
        }
        if (checker->Square->Position != square->Position || checker->Square->Color != square->Color) {
            return name + " records square " + std::to_string(square->Id) +
                   " with another position or colour";
        }
        if (square->Color != SquareColor::Black) {
            return name + " stands on the light square " + std::to_string(square->Id);
        }
        int32_t& other = occupant[static_cast<size_t>(square->Id)];
        if (other >= 0) {
            return "pieces " + std::to_string(other) + " and " + std::to_string(checker->Id) +
                   " stand on square " + std::to_string(square->Id);
        }
        other = checker->Id;
    }
    return std::nullopt;
}

std::optional<std::string> Core::PrepareBoardFromExistingBoard(const SquaresData& squares,
                                                               const CheckersData& checkers) {
    // Tested before the first assignment, so a refused board leaves the current game as it was.
    if (auto error = ValidateBoard(squares, checkers)) {
        return error;
    }
    _squaresData = squares;
    _checkersData = checkers;
    for (const auto& [id, square] : _squaresData) {
        square->SetChecker(nullptr);
        _boardSquares[square->Position.X][square->Position.Y] = square;
    }
    for (const auto& [id, checker] : _checkersData) {
        auto square = _squaresData.Get(checker->Square->Id);
        // From here on piece and grid share one Square object, which pointer comparisons such as
        // the one in Contains rely on.
        checker->Square = square;
        square->SetChecker(checker.get());
    }
    SyncBoard();
    if (auto* view = View()) {
        view->OnBoardPrepared(_squaresData.Values(), _checkersData.Values());
        for (const auto& [id, checker] : _checkersData) {
            if (checker->IsSuperChecker) {
                view->SetSuperChecker(*checker);
            }
        }
    }
    return std::nullopt;
}

// Makes a deep copy that shares no square or piece with this Core, so moves on it leave this game
// alone. Squares are copied first, because each piece finds its new square through the copy's
// grid. The view is told nothing.
std::unique_ptr<Core> Core::Clone(Checkers::GameController* owner) const {
    auto copy = std::make_unique<Core>(owner);
    copy->GameEnd = GameEnd;
    copy->m_IsBeatProcessActive = m_IsBeatProcessActive;
    copy->_capturedCheckerDuringTurn = _capturedCheckerDuringTurn;
    copy->_botMove = _botMove;
    copy->_currentMoveColor = _currentMoveColor;
    copy->_board = _board;
    copy->_squaresData.reserve(_squaresData.size());
    copy->_checkersData.reserve(_checkersData.size());
    for (const auto& [id, square] : _squaresData) {
        auto squareCopy = std::make_shared<Square>(square->Id, square->Position, square->Color);
        copy->_boardSquares[square->Position.X][square->Position.Y] = squareCopy;
        copy->_squaresData.Append(id, std::move(squareCopy));
    }
    for (const auto& [id, checker] : _checkersData) {
        auto square = copy->GetSquare(checker->Square->Id);
        auto checkerCopy = std::make_shared<Checker>(checker->Id, square, checker->Color);
        checkerCopy->IsSuperChecker = checker->IsSuperChecker;
        checkerCopy->IsBeat = checker->IsBeat;
        square->SetChecker(checkerCopy.get());
        copy->_checkersData.Append(id, std::move(checkerCopy));
    }
    // Translates by id, keeping order and duplicates. Copied pointers would still aim at the
    // original's squares, and TryToMoveChecker on the copy would then refuse every target.
    auto copySquares = [&copy](const std::vector<std::shared_ptr<Square>>& squares) {
        std::vector<std::shared_ptr<Square>> result;
        result.reserve(squares.size());
        for (const auto& square : squares) {
            result.push_back(copy->GetSquare(square->Id));
        }
        return result;
    };
    copy->_allAvailableSquares = copySquares(_allAvailableSquares);
    copy->AvailableSquaresForWhite = copySquares(AvailableSquaresForWhite);
    copy->AvailableSquaresForBlack = copySquares(AvailableSquaresForBlack);
    if (_currentChecker) {
        copy->_currentChecker = copy->_checkersData.Get(_currentChecker->Id);
    }
    if (_highlightedChecker) {
        copy->_highlightedChecker = copy->_checkersData.Get(_highlightedChecker->Id);
    }
    return copy;
}

// ---- Geometry ----

bool Core::IsOnBoard(const Position& position) {
    return position.X >= 0 && position.X < _boardSize && position.Y >= 0 && position.Y < _boardSize;
}

// Returns a reference, so the off-board case needs an empty pointer that outlives the call; hence
// the static.
const std::shared_ptr<Square>& Core::SquareAt(const Position& position) const {
    static const std::shared_ptr<Square> offBoard;
    return IsOnBoard(position) ? _boardSquares[position.X][position.Y] : offBoard;
}

std::shared_ptr<Square> Core::GetSquare(const Position& position) const {
    return SquareAt(position);
}

// Turns an id into column and row: 35 gives X = 35 % 8 = 3 and Y = 35 / 8 = 4. Ids outside 0 to 63
// give null.
std::shared_ptr<Square> Core::GetSquare(int32_t id) const {
    if (id < 0 || id >= _boardSize * _boardSize) {
        return nullptr;
    }
    return GetSquare(Position(id % _boardSize, id / _boardSize));
}

// Goes as far again beyond next, to the landing of a jump: (1, 2) and (2, 3) give (1, 2) - 2 *
// (-1, -1) = (3, 4). Null when that is off the board.
std::shared_ptr<Square> Core::GetSecondNextSquare(const Square& curr, const Square& next) const {
    return GetSquare(curr.Position - 2 * (curr.Position - next.Position));
}

// Tells a jump from a step: null for diagonal neighbours, else the square halfway. From (1, 2) to
// (3, 4) that is (4, 6) / 2 = (2, 3).
std::shared_ptr<Square> Core::HasIntermediateSquare(const Square& curr, const Square& next) const {
    if ((next.Position - curr.Position).Abs() == Position(1, 1)) {
        return nullptr;
    }
    return GetSquare((curr.Position + next.Position) / 2);
}

void Core::AppendSquares(const TargetList& targets, std::vector<std::shared_ptr<Square>>& squares) const {
    for (int8_t dark : targets) {
        squares.push_back(GetSquare(BoardState::SquareIdOf(dark)));
    }
}

bool Core::IsSafeForMovingSquare(int32_t squareId) const {
    auto square = GetSquare(squareId);
    if (!square) {
        return false;
    }
    for (const auto& [id, enemy] : _checkersData) {
        if (enemy->Color == _currentMoveColor) {
            continue;
        }
        // offset points from the enemy to the square, and the same offset beyond it gives the
        // enemy's landing. For square (3, 4) and a White man on (4, 5), offset is (-1, -1), which
        // is forward for White, and the landing is (2, 3).
        Position offset = square->Position - enemy->Square->Position;
        if (offset.Abs() != Position(1, 1)) {
            continue;
        }
        bool canReach = enemy->IsSuperChecker || offset.Y == enemy->ForwardStep();
        auto landing = GetSquare(square->Position + offset);
        // The selected piece is about to leave its own square, so that square counts as free. In
        // the example, a piece coming from (2, 3) itself opens the landing the enemy needs.
        const bool landingFree =
            landing && (!landing->HasChecker() || (_currentChecker && landing == _currentChecker->Square));
        if (canReach && landingFree) {
            return false;
        }
    }
    return true;
}

// ---- Captures and selection ----

std::vector<std::shared_ptr<Checker>> Core::FindBeatCheckers() const {
    std::vector<std::shared_ptr<Checker>> result;
    for (const auto& [id, checker] : _checkersData) {
        if (checker->Color != _currentMoveColor) {
            continue;
        }
        // With a piece selected, the answer is narrowed to that piece.
        if (_currentChecker && checker != _currentChecker) {
            continue;
        }
        if (CanCapture(*checker)) {
            result.push_back(checker);
        }
    }
    return result;
}

// False for an unknown id and for the side not on move, so TryToMoveChecker has to ask before the
// turn passes.
bool Core::FindBeatCheckersForSpecificChecker(int32_t checkerId) const {
    auto checker = _checkersData.Get(checkerId);
    if (!checker || checker->Color != _currentMoveColor) {
        return false;
    }
    return CanCapture(*checker);
}

void Core::ClearHighlight(const std::shared_ptr<Checker>& checker) {
    if (auto* view = View()) {
        view->SetCheckerHighlight(checker->Id, 0.0f);
    }
}

void Core::RefuseSelection(const Checker& checker, UserColor userColor, bool captureAvailable) {
    // ChooseBotMove tries the Black pieces one after another, and without this test those that
    // cannot move would shake on screen.
    if (!_botMove) {
        if (auto* view = View()) {
            view->ShakeChecker(checker);
        }
    }
    if (captureAvailable && IsThisClientsUser(userColor)) {
        if (auto* ui = Ui()) {
            ui->DisplayMovePrompt(userColor);
        }
    }
}

// Selects a piece. On success _currentChecker and _allAvailableSquares describe it. On refusal
// both end up empty, except during a continued capture, where the capturing piece and its landings
// stay as they were. An unknown id or a finished game changes nothing.
void Core::FindAvailableSquares(int32_t checkerId, UserColor userColor) {
    if (GameEnd) {
        return;
    }
    auto checker = _checkersData.Get(checkerId);
    if (!checker) {
        return;
    }
    // A turn's captures are all made by the piece that captured first.
    if (_capturedCheckerDuringTurn && _currentChecker && checker != _currentChecker) {
        RefuseSelection(*checker, userColor, true);
        return;
    }
    if (_currentChecker) {
        ClearHighlight(_currentChecker);
    }
    _currentChecker = nullptr;
    const bool captureAvailable = SideToMoveCanCapture();
    ClearAvailableSquares();

    const bool ownsTurn = checker->Color == _currentMoveColor;
    // A capture anywhere on the side rules out plain steps, so the second branch lists jumps
    // alone. A piece that has just steps at that moment, or belongs to the other side, matches
    // neither branch, and the empty list leads to the refusal below.
    if (ownsTurn && !captureAvailable) {
        AppendSquares(_board.Steps(DarkSquareOf(*checker)), _allAvailableSquares);
    } else if (ownsTurn && CanCapture(*checker)) {
        AppendSquares(_board.CaptureLandings(DarkSquareOf(*checker)), _allAvailableSquares);
    }

    if (_allAvailableSquares.empty()) {
        RefuseSelection(*checker, userColor, captureAvailable);
        return;
    }
    _currentChecker = checker;
    if (IsThisClientsUser(userColor)) {
        _highlightedChecker = checker;
        if (auto* view = View()) {
            view->SetCheckerHighlight(checker->Id, 1.0f);
        }
        PlaySoundAt(tessel::AudioController::AudioType::ClickButton, checker->Id);
    }
    if (auto* view = View()) {
        view->MarkSquares(_allAvailableSquares);
    }
}

void Core::ClearAvailableSquares() {
    if (auto* view = View(); view && !_allAvailableSquares.empty()) {
        view->UnmarkSquares(_allAvailableSquares);
    }
    _allAvailableSquares.clear();
}

// ---- Moves ----

void Core::RemoveCapturedChecker(Square& jumped) {
    if (!jumped.HasChecker()) {
        return;
    }
    // Takes a shared hold on the piece before it is erased, because the square has just a bare
    // pointer and the view still receives the piece afterwards.
    auto captured = _checkersData.Get(jumped.Checker->Id);
    jumped.SetChecker(nullptr);
    if (!captured) {
        return;
    }
    captured->IsBeat = true;
    _board.Remove(DarkSquareOf(*captured));
    _checkersData.Erase(captured->Id);
    if (auto* view = View()) {
        view->OnRemoveChecker(captured);
    }
}

// Moves the selected piece and returns whether it moved. The rules of movement are not worked out
// again here: being in _allAvailableSquares is what makes a target legal. If checkerId is given it
// must match the selection, so a move meant for another piece is refused.
bool Core::TryToMoveChecker(int32_t squareId, UserColor userColor, std::optional<int32_t> checkerId) {
    // A piece selected before the end (a concession can end the game meanwhile) must not move afterwards.
    if (GameEnd) {
        return false;
    }
    auto target = GetSquare(squareId);
    if (!target || !Contains(_allAvailableSquares, target)) {
        return false;
    }
    auto checker = _currentChecker;
    if (!checker || (checkerId && *checkerId != checker->Id)) {
        return false;
    }

    m_IsBeatProcessActive = false;
    bool endTurn = true;
    auto from = checker->Square;
    // A square in between means a jump. The jumped piece goes first, so the later test for a
    // further jump sees the board without it. If it was the last enemy, CheckGameEnd ends the game
    // here, but the move is still completed below.
    if (auto jumped = HasIntermediateSquare(*from, *target)) {
        _capturedCheckerDuringTurn = true;
        RemoveCapturedChecker(*jumped);
        m_IsBeatProcessActive = true;
        CheckGameEnd();
    }
    // The crown is shown (and takes effect) when the view has finished the move, but a man that reaches
    // its crowning row ends the turn whenever that happens.
    const bool reachesCrowningRow = !checker->IsSuperChecker && target->Position.Y == checker->CrowningRow();

    from->SetChecker(nullptr);
    checker->Square = target;
    target->SetChecker(checker.get());
    _board.Move(BoardState::DarkIndexOf(from->Id), BoardState::DarkIndexOf(target->Id));
    if (auto* view = View()) {
        view->OnMoveChecker(checker, _capturedCheckerDuringTurn);
    }

    // Asks from the new square. Reselecting the same piece passes the continued-capture test in
    // FindAvailableSquares and lists its next landings.
    if (!reachesCrowningRow && FindBeatCheckersForSpecificChecker(checker->Id)) {
        FindAvailableSquares(checker->Id, userColor);
        endTurn = false;
    }
    FindAvailableSquaresForColor();
    // Both conditions count. A plain step may end beside an enemy that could now be jumped, which
    // sets endTurn to false, but as nothing was captured the turn still passes.
    if (!endTurn && m_IsBeatProcessActive) {
        return true;
    }
    EndTurn();
    return true;
}

// Selection and marks are dropped before ChangeMoveColor, because that call hands control to the
// next turn, which has to begin with nothing selected. The highlighted piece is held in a local so
// that its highlight can be taken off afterwards.
void Core::EndTurn() {
    _capturedCheckerDuringTurn = false;
    _currentChecker = nullptr;
    ClearAvailableSquares();
    auto highlighted = std::move(_highlightedChecker);
    _highlightedChecker = nullptr;
    ChangeMoveColor();
    if (highlighted) {
        ClearHighlight(highlighted);
    }
}

void Core::CheckForSuperChecker(int32_t checkerId) {
    auto checker = _checkersData.Get(checkerId);
    if (!checker || checker->IsSuperChecker || checker->Square->Position.Y != checker->CrowningRow()) {
        return;
    }
    PlaySoundAt(tessel::AudioController::AudioType::SuperChecker, checker->Id);
    checker->IsSuperChecker = true;
    // _board must learn of the crown too, since steps and landings are read from it.
    _board.Crown(DarkSquareOf(*checker));
    if (auto* view = View()) {
        view->SetSuperChecker(*checker);
    }
}

// ---- End of the game and turns ----

bool Core::HasPlainStep(CheckerColor color) const {
    const auto& steps = color == CheckerColor::White ? AvailableSquaresForWhite : AvailableSquaresForBlack;
    return !steps.empty();
}

void Core::FindAvailableSquaresForColor() {
    if (GameEnd) {
        return;
    }
    // These lists hold plain steps alone, so an empty one does not yet mean a blocked side;
    // CheckSideToMoveBlocked also asks for captures.
    AvailableSquaresForWhite.clear();
    AvailableSquaresForBlack.clear();
    for (const auto& [id, checker] : _checkersData) {
        auto& steps =
            checker->Color == CheckerColor::White ? AvailableSquaresForWhite : AvailableSquaresForBlack;
        AppendSquares(_board.Steps(DarkSquareOf(*checker)), steps);
    }
}

void Core::CheckSideToMoveBlocked() {
    if (GameEnd) {
        return;
    }
    FindAvailableSquaresForColor();
    if (HasPlainStep(_currentMoveColor) || SideToMoveCanCapture()) {
        return;
    }
    // The blocked side loses, so White wins when Black is to move.
    const bool whiteWin = _currentMoveColor == CheckerColor::Black;
    if (auto* ui = Ui()) {
        ui->GameEnd(whiteWin, static_cast<int32_t>(GameEndType::NoMovesLeft));
    }
    GameEnd = true;
}

void Core::CheckGameEnd() {
    if (GameEnd) {
        return;
    }
    int white = 0;
    int black = 0;
    for (const auto& [id, checker] : _checkersData) {
        if (checker->IsBeat) {
            continue;
        }
        (checker->Color == CheckerColor::White ? white : black)++;
    }
    if (white > 0 && black > 0) {
        return;
    }
    if (auto* ui = Ui()) {
        ui->GameEnd(white > 0, static_cast<int32_t>(GameEndType::NoCheckersLeft));
    }
    // Set even without a UI. After a last capture the turn still passes, and this flag keeps
    // CheckSideToMoveBlocked from reporting a second result.
    GameEnd = true;
}

void Core::ChangeMoveColor() {
    // With a relay, its turn colour is the one that counts and is read back after the change;
    // without one the colour just flips.
    if (auto* relay = GameController ? GameController->Relay : nullptr) {
        relay->ChangeTurnColor();
        _currentMoveColor = relay->GetTurnColor();
    } else {
        _currentMoveColor = tessel::OtherColor(_currentMoveColor);
    }
    // The side that now moves loses when it has neither a step nor a capture; this is settled before
    // the bot may act on the new turn.
    CheckSideToMoveBlocked();
    if (GameController) {
        GameController->MovesAction();
    }
}

// ---- Bot ----

std::optional<Core::BotChoice> Core::ChooseBotMove(const std::function<size_t(size_t)>& random) {
    // A piece gets one entry however many targets it has, so with even draws a man with one step
    // is as likely to be picked as a king with four.
    struct Candidate {
        int32_t CheckerId;
        std::vector<std::shared_ptr<Square>> Targets;
    };
    std::vector<Candidate> candidates;
    const auto pieces = _checkersData.Values();
    for (const auto& checker : pieces) {
        if (checker->Color != CheckerColor::Black) {
            continue;
        }
        // Probing uses the real selection, so afterwards the selected piece need not be the chosen
        // one. BotMove therefore clicks the chosen piece before its target.
        FindAvailableSquares(checker->Id, UserColor::Black);
        // During a continued capture, a refused piece leaves the capturing piece's landings in the
        // list. Without the comparison they would be credited to the refused piece.
        if (_currentChecker == checker && !_allAvailableSquares.empty()) {
            candidates.push_back({checker->Id, _allAvailableSquares});
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Draws the piece first and then the target; random must return an index below the count it is
    // given. A landing listed twice has twice the chance: with targets 17, 53 and 53, an even draw
    // gives 53 two times in three.
    const Candidate& chosen = candidates[random(candidates.size())];
    const auto& target = chosen.Targets[random(chosen.Targets.size())];
    return BotChoice{chosen.CheckerId, target->Id};
}

platform::Routine Core::BotMove() {
    if (!GameController || GameController->CurrentUserColor != UserColor::White) {
        co_return;
    }
    _botMove = true;
    // Each pass waits once and plays one step or jump. While a capture has to go on the turn is
    // still Black, so the next pass waits anew and ChooseBotMove offers just the capturing piece.
    while (true) {
        if (_currentMoveColor != CheckerColor::Black) {
            _botMove = false;
            m_IsBeatProcessActive = false;
            co_return;
        }
        if (GameEnd) {
            co_return;
        }
        auto* view = View();
        // Other code runs during the wait, so end and turn are tested again below, and the move is
        // chosen from the board as it stands then.
        co_await platform::WaitForSeconds(view ? view->AIMoveTime() : 1.0f);
        // A concession may have ended the game during the wait.
        if (GameEnd) {
            co_return;
        }
        if (_currentMoveColor != CheckerColor::Black) {
            continue;
        }
        auto choice = ChooseBotMove([this](size_t count) { return GameController->RandomIndex(count); });
        if (!choice || !GameController->Relay) {
            co_return;
        }
        // Passing the turn replaces this routine; it then ends at the top of the loop.
        GameController->Relay->ClickChecker(choice->CheckerId, UserColor::Black);
        GameController->Relay->ClickSquare(choice->SquareId, UserColor::Black);
    }
}

void Core::PlaySoundAt(tessel::AudioController::AudioType type, int32_t checkerId) const {
    auto* audio = tessel::AudioController::Instance();
    auto* view = View();
    // The sound is placed where the view shows the piece, so without a view nothing is played.
    if (audio && view) {
        audio->PlayOneShotAudio(type, view->CheckerWorldPosition(checkerId));
    }
}

}  // namespace Checkers
