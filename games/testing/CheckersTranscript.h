/*
 * Writes the calls that reach a checkers table's view, UI and relay as lines of text in one shared
 * log, so that two runs can be compared line by line or by digest. Each override adds its line and
 * passes the call on to its recording or local base class, which keeps the table's behaviour the
 * same. As the three classes share one Transcript, the order of calls between them is kept too.
 * TranscriptTable owns the log and connects the three to the controller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/testing/CheckersTable.h"

namespace Checkers::testing {

// Every call the rules model makes to the board view, the table UI and the relay, in order, as text.
class Transcript {
public:
    void Add(std::string line) { m_Lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return m_Lines; }
    // FNV-1a over the lines, to compare long transcripts.
    uint64_t Digest() const {
        uint64_t hash = 14695981039346656037ull;
        for (const std::string& line : m_Lines) {
            // The added newline marks where a line ends, so "ab", "c" and "a", "bc" hash
            // differently. The cast keeps the result the same whether char is signed or not, and
            // the 64-bit product is meant to wrap.
            for (char c : line + "\n") {
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
        }
        return hash;
    }

private:
    std::vector<std::string> m_Lines;
};

// Puts a space before each id, so the result can follow a word directly: squares 12 and 16 give
// "view mark 12 16", and an empty list leaves "view mark". Ids stay in the order given, which
// makes that order part of the transcript.
inline std::string SquareList(const std::vector<std::shared_ptr<Square>>& squares) {
    std::string text;
    for (const auto& square : squares) {
        text += " " + std::to_string(square->Id);
    }
    return text;
}

class TranscriptBoardView : public RecordingBoardView {
public:
    TranscriptBoardView(GameController& controller, Transcript& log)
        : RecordingBoardView(controller), m_Log(log) {}

    void OnBoardPrepared(const std::vector<std::shared_ptr<Square>>& squares,
                         const std::vector<std::shared_ptr<Checker>>& checkers) override {
        std::string pieces;
        for (const auto& checker : checkers) {
            pieces += " " + std::to_string(checker->Id) + "@" + std::to_string(checker->Square->Id);
        }
        // The number of squares comes first, then each piece as id@square: piece 3 on square 12 of
        // a full board gives "view prepared 64 3@12".
        m_Log.Add("view prepared " + std::to_string(squares.size()) + pieces);
        RecordingBoardView::OnBoardPrepared(squares, checkers);
    }
    void MarkSquares(const std::vector<std::shared_ptr<Square>>& squares) override {
        m_Log.Add("view mark" + SquareList(squares));
        RecordingBoardView::MarkSquares(squares);
    }
    void UnmarkSquares(const std::vector<std::shared_ptr<Square>>& squares) override {
        m_Log.Add("view unmark" + SquareList(squares));
        RecordingBoardView::UnmarkSquares(squares);
    }
    void ShakeChecker(const Checker& checker) override {
        m_Log.Add("view shake " + std::to_string(checker.Id));
        RecordingBoardView::ShakeChecker(checker);
    }
    void OnMoveChecker(const std::shared_ptr<Checker>& checker, bool capturedDuringTurn) override {
        // The square is the one the checker points to at the moment of the call.
        m_Log.Add("view move " + std::to_string(checker->Id) + " " + std::to_string(checker->Square->Id) +
                  (capturedDuringTurn ? " captured" : ""));
        RecordingBoardView::OnMoveChecker(checker, capturedDuringTurn);
    }
    void OnRemoveChecker(const std::shared_ptr<Checker>& checker) override {
        m_Log.Add("view remove " + std::to_string(checker->Id) + (checker->IsBeat ? " beat" : ""));
        RecordingBoardView::OnRemoveChecker(checker);
    }
    void SetSuperChecker(const Checker& checker) override {
        m_Log.Add("view crown " + std::to_string(checker.Id));
        RecordingBoardView::SetSuperChecker(checker);
    }
    void SetCheckerHighlight(int32_t checkerId, float value) override {
        // to_string writes a float with six decimals, so 0.5 appears as "0.500000".
        m_Log.Add("view highlight " + std::to_string(checkerId) + " " + std::to_string(value));
        RecordingBoardView::SetCheckerHighlight(checkerId, value);
    }
    glm::vec3 CheckerWorldPosition(int32_t checkerId) const override {
        // Plain questions are logged as well, so asking once more or once less changes the digest.
        // The method can be const because m_Log is a reference to a log outside the object.
        m_Log.Add("view position " + std::to_string(checkerId));
        return RecordingBoardView::CheckerWorldPosition(checkerId);
    }
    float AIMoveTime() const override {
        m_Log.Add("view move time");
        return RecordingBoardView::AIMoveTime();
    }

private:
    Transcript& m_Log;
};

class TranscriptTableUi : public RecordingTableUi {
public:
    TranscriptTableUi(GameController& controller, Transcript& log)
        : RecordingTableUi(controller), m_Log(log) {}

    void GameEnd(bool whiteWin, int32_t gameEndType) override {
        // The bool is written as 1 or 0.
        m_Log.Add("ui end " + std::to_string(whiteWin) + " " + std::to_string(gameEndType));
        RecordingTableUi::GameEnd(whiteWin, gameEndType);
    }
    void DisplayMovePrompt(UserColor userColor) override {
        // Enum values are logged as numbers, so renumbering UserColor would change existing
        // transcripts.
        m_Log.Add("ui prompt " + std::to_string(static_cast<int>(userColor)));
        RecordingTableUi::DisplayMovePrompt(userColor);
    }
    void HidePanels() override {
        m_Log.Add("ui hide");
        RecordingTableUi::HidePanels();
    }

private:
    Transcript& m_Log;
};

class TranscriptRelay : public LocalTurnRelay {
public:
    TranscriptRelay(GameController& controller, Transcript& log) : LocalTurnRelay(controller), m_Log(log) {}

    CheckerColor GetTurnColor() const override {
        // Here the base is asked first, because the line contains its answer. The qualified name
        // keeps the override from calling itself.
        CheckerColor color = LocalTurnRelay::GetTurnColor();
        m_Log.Add("relay turn " + std::to_string(static_cast<int>(color)));
        return color;
    }
    void ChangeTurnColor() override {
        m_Log.Add("relay change turn");
        LocalTurnRelay::ChangeTurnColor();
    }
    void ClickChecker(int32_t checkerId, UserColor userColor) override {
        // Logged before it is passed on, so whatever the click sets off appears below it.
        m_Log.Add("relay click piece " + std::to_string(checkerId) + " " +
                  std::to_string(static_cast<int>(userColor)));
        LocalTurnRelay::ClickChecker(checkerId, userColor);
    }
    void ClickSquare(int32_t squareId, UserColor userColor) override {
        m_Log.Add("relay click square " + std::to_string(squareId) + " " +
                  std::to_string(static_cast<int>(userColor)));
        LocalTurnRelay::ClickSquare(squareId, userColor);
    }

private:
    Transcript& m_Log;
};

// A table whose view, UI and relay write every call into `log`.
struct TranscriptTable : CheckersTable {
    // Declared before the three objects that hold a reference to it, so it is built before them
    // and destroyed after them.
    Transcript log;
    TranscriptBoardView loggingView{controller, log};
    TranscriptTableUi loggingUi{controller, log};
    TranscriptRelay loggingRelay{controller, log};

    explicit TranscriptTable(UserColor user = UserColor::White, bool multiplayer = false)
        : CheckersTable(user, multiplayer) {
        // The base constructor has already connected its own view, UI and relay; these lines
        // replace them once the logging ones exist, so the log begins after construction.
        controller.BoardViewCompoennt = &loggingView;
        controller.UiViewComponent = &loggingUi;
        controller.Relay = &loggingRelay;
    }
};

}  // namespace Checkers::testing
