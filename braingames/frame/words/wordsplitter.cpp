/*
 * Supplies the display, mode choice and single-instance rule of a board whose play runs in its
 * base class, through overrides. Right and wrong marks are switched on separately and both go off
 * in ClearMarks. Display parts that are not set are skipped.
 */
#include "braingames/frame/words/wordsplitter.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

namespace {

void ShowSplitterPart(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void wordsplitter::Awake() {
    // The first to wake takes the device's instance; waking again with the instance already its
    // own changes nothing.
    if (!instance->Get()) {
        instance = platform::Ref<wordsplitter>(this);
    } else if (instance->Get() != this) {
        platform::Destroy(entity());
    }
}

// With Begineer and Advance set this gives 1, 3; with no flag set the list is empty.
std::vector<int32_t> wordsplitter::Modes() const {
    std::vector<int32_t> modes;
    if (Begineer) {
        modes.push_back(1);
    }
    if (Intermediate) {
        modes.push_back(2);
    }
    if (Advance) {
        modes.push_back(3);
    }
    return modes;
}

void wordsplitter::ShowRight() {
    ShowSplitterPart(Tick, true);
}

void wordsplitter::ShowWrong() {
    ShowSplitterPart(Cross, true);
}

void wordsplitter::ClearMarks() {
    ShowSplitterPart(Tick, false);
    ShowSplitterPart(Cross, false);
}

void wordsplitter::ShowFrame() {
    if (ScoreText) {
        ScoreText->SetText("Score: " + std::to_string(Score));
    }
    if (Roundtext) {
        Roundtext->SetText(std::to_string(Round) + " of 5 ");
    }
    // A round number of 6 means that five rounds are over.
    if (Round == 6) {
        ShowSplitterPart(Gamepannel, false);
    }
}

void wordsplitter::EndGame() {
    ShowSplitterPart(Gamepannel, false);
}

}  // namespace tessel
