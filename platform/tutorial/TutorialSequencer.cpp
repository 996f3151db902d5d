#include "platform/tutorial/TutorialSequencer.h"

namespace platform {

bool TutorialSequencer::StartTutorial(int32_t tutorialIndex) {
    if (tutorialIndex < 0 || static_cast<size_t>(tutorialIndex) >= tutorials.size()) {
        return false;
    }
    if (IsPlaying()) {
        StopTutorial();
    }
    m_Tutorial = tutorialIndex;
    int32_t first = NextEnabledStage(0);
    if (first < 0) {
        m_Tutorial = -1;
        return true;
    }
    Begin(first);
    return true;
}

void TutorialSequencer::Advance() {
    if (!IsPlaying()) {
        return;
    }
    int32_t next = NextEnabledStage(m_Stage + 1);
    if (next < 0) {
        StopTutorial();
        return;
    }
    Begin(next);
}

void TutorialSequencer::StopTutorial() {
    if (!IsPlaying()) {
        return;
    }
    int32_t ended = m_Tutorial;
    m_Tutorial = -1;
    m_Stage = -1;
    m_OnTutorialEnded.Invoke(ended);
}

void TutorialSequencer::SetStageEnabled(int32_t tutorialIndex, int32_t stageIndex, bool enabled) {
    if (tutorialIndex < 0 || static_cast<size_t>(tutorialIndex) >= tutorials.size()) {
        return;
    }
    std::vector<Stage>& stages = tutorials[static_cast<size_t>(tutorialIndex)].stages;
    if (stageIndex >= 0 && static_cast<size_t>(stageIndex) < stages.size()) {
        stages[static_cast<size_t>(stageIndex)].enabled = enabled;
    }
}

int32_t TutorialSequencer::NextEnabledStage(int32_t from) const {
    const std::vector<Stage>& stages = tutorials[static_cast<size_t>(m_Tutorial)].stages;
    for (size_t stage = static_cast<size_t>(from); stage < stages.size(); ++stage) {
        if (stages[stage].enabled) {
            return static_cast<int32_t>(stage);
        }
    }
    return -1;
}

void TutorialSequencer::Begin(int32_t stage) {
    m_Stage = stage;
    m_OnStageBegan.Invoke(m_Tutorial, stage);
}

}  // namespace platform
