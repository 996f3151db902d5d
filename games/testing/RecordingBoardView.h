/*
 * Test doubles for the checkers board and table panels that turn the model's calls into plain data
 * a test can compare. Both keep a reference to the game controller, which must outlive them, and
 * act on its CoreInstance when there is one, so a game can go on without real animations or
 * panels. The board view logs preparation, moves, removals, crownings and resets as text in one
 * list, which keeps their relative order. The table UI can be pointed at that list to note how
 * long it was when a result arrived.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "games/checkers/BoardView.h"
#include "games/checkers/GameController.h"

namespace Checkers::testing {

// A board view that records what the model shows. Move animations end at once unless `deferCrowns` is
// set, in which case `FinishMoveAnimations` ends them.
class RecordingBoardView : public BoardView {
public:
    explicit RecordingBoardView(Checkers::GameController& controller) : m_Controller(controller) {}

    bool deferCrowns = false;
    float moveTime = 1.0f;
    std::vector<std::string> events;
    std::vector<int32_t> shaken;
    std::vector<int32_t> marked;  // squares currently marked
    // Holds the latest value per checker; earlier ones are overwritten.
    std::map<int32_t, float> highlight;
    std::vector<int32_t> crowned;
    std::vector<int32_t> pendingAnimations;

    void OnBoardPrepared(const std::vector<std::shared_ptr<Square>>& squares,
                         const std::vector<std::shared_ptr<Checker>>& checkers) override {
        events.push_back("prepared " + std::to_string(squares.size()) + " " +
                         std::to_string(checkers.size()));
        // A newly prepared board starts with no marks, while the other recordings carry on from
        // one board to the next.
        marked.clear();
        if (m_Controller.CoreInstance && m_Controller.Relay) {
            // The colour to move is read from the relay and handed to the core, so this step needs
            // both of them.
            m_Controller.CoreInstance->SetCurrentMoveColor(m_Controller.Relay->GetTurnColor());
        }
    }
    void MarkSquares(const std::vector<std::shared_ptr<Square>>& squares) override {
        for (const auto& square : squares) {
            marked.push_back(square->Id);
        }
    }
    void UnmarkSquares(const std::vector<std::shared_ptr<Square>>& squares) override {
        for (const auto& square : squares) {
            auto it = std::find(marked.begin(), marked.end(), square->Id);
            // Takes out one entry per square given: a square marked twice is still listed once
            // after a single unmark, and a square that is not marked is ignored.
            if (it != marked.end()) {
                marked.erase(it);
            }
        }
    }
    void ShakeChecker(const Checker& checker) override { shaken.push_back(checker.Id); }
    void OnMoveChecker(const std::shared_ptr<Checker>& checker, bool capturedDuringTurn) override {
        // Checker 5 going to square 12 reads "move 5 to 12", with " hop" added when
        // capturedDuringTurn is set. It is logged before the crown check below, so anything that
        // check logs comes after the move.
        events.push_back("move " + std::to_string(checker->Id) + " to " +
                         std::to_string(checker->Square->Id) + (capturedDuringTurn ? " hop" : ""));
        if (deferCrowns) {
            pendingAnimations.push_back(checker->Id);
        } else if (m_Controller.CoreInstance) {
            m_Controller.CoreInstance->CheckForSuperChecker(checker->Id);
        }
    }
    void OnRemoveChecker(const std::shared_ptr<Checker>& checker) override {
        events.push_back("remove " + std::to_string(checker->Id));
    }
    void SetSuperChecker(const Checker& checker) override {
        events.push_back("crown " + std::to_string(checker.Id));
        crowned.push_back(checker.Id);
    }
    void Reset() override { events.push_back("reset"); }
    void SetCheckerHighlight(int32_t checkerId, float value) override { highlight[checkerId] = value; }
    glm::vec3 CheckerWorldPosition(int32_t checkerId) const override {
        // The x coordinate is the id itself, so checker 7 stands at (7, 0.28, 0) and a test can
        // tell from a position which checker was meant.
        return glm::vec3(static_cast<float>(checkerId), 0.28f, 0.0f);
    }
    float AIMoveTime() const override { return moveTime; }

    void FinishMoveAnimations() {
        // The queue is emptied before the loop, so a move made during a crown check waits for the
        // next call instead of changing the list being walked.
        auto pending = std::move(pendingAnimations);
        pendingAnimations.clear();
        for (int32_t id : pending) {
            if (m_Controller.CoreInstance) {
                m_Controller.CoreInstance->CheckForSuperChecker(id);
            }
        }
    }

private:
    Checkers::GameController& m_Controller;
};

// A table UI that records the results and prompts and sets the model's end of game, as the real one does.
class RecordingTableUi : public TableUi {
public:
    explicit RecordingTableUi(Checkers::GameController& controller) : m_Controller(controller) {}

    struct Result {
        bool whiteWin;
        int32_t type;
    };
    std::vector<Result> results;
    std::vector<UserColor> prompts;
    int hidden = 0;
    // The view's events when the result came, to check what was shown before it.
    const std::vector<std::string>* viewEvents = nullptr;
    size_t eventsBeforeResult = 0;

    void GameEnd(bool whiteWin, int32_t gameEndType) override {
        results.push_back({whiteWin, gameEndType});
        if (viewEvents) {
            // A later result overwrites this, so after several it tells the count for the last
            // one.
            eventsBeforeResult = viewEvents->size();
        }
        if (m_Controller.CoreInstance) {
            m_Controller.CoreInstance->GameEnd = true;
        }
    }
    void DisplayMovePrompt(UserColor userColor) override { prompts.push_back(userColor); }
    void HidePanels() override { ++hidden; }

private:
    Checkers::GameController& m_Controller;
};

}  // namespace Checkers::testing
