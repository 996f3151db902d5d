/*
 * Supplies the counters, marks and ending of the game through overrides of GrowWordsGame. Showing
 * a mark hides the opposite one and books the matching After method, which takes the mark away 0.4
 * s later. ShowFrame copies score and round to whichever labels exist.
 */
#include "braingames/frame/words/GW_GamePlayManager.h"

#include <string>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {

void GW_GamePlayManager::ScoreRightRow(int32_t points) {
    score += points;
    correct += 1;
    totalNumberClicked += 1;
    platform::Log::Info("next");
}

// A wrong row counts as judged and nothing else: two right rows and one wrong leave correct at 2
// and totalNumberClicked at 3.
void GW_GamePlayManager::ScoreWrongRow() {
    totalNumberClicked += 1;
}

void GW_GamePlayManager::RightAnswer() {
    ShowAnswerMark(
        *this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); }, kMarkSeconds);
}

void GW_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(
        *this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); }, kMarkSeconds);
}

void GW_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void GW_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

void GW_GamePlayManager::ShowFrame() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    if (_Round) {
        _Round->SetText(std::to_string(Round));
    }
    // Round is the round being played, so 6 means that five are done.
    if (Round == 6) {
        UIManager::nonTimerGameOver = true;
    }
}

void GW_GamePlayManager::EndGame() {
    UIManager::nonTimerGameOver = true;
}

}  // namespace tessel
