#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform {

// Plays step-by-step tutorials: each tutorial is an ordered list of stages, each stage enabled or
// not (a disabled stage is skipped). One tutorial plays at a time; the scene binds what a stage does
// to the stage-began event.
class TutorialSequencer : public Behaviour {
public:
    struct Stage {
        std::string name;
        bool enabled = true;
    };
    struct Tutorial {
        std::string name;
        std::vector<Stage> stages;
    };

    std::vector<Tutorial> tutorials;
    // Tutorial index, stage index: a stage begins.
    Event<int32_t, int32_t> m_OnStageBegan;
    // Tutorial index: a tutorial ended, by its last stage or by a stop.
    Event<int32_t> m_OnTutorialEnded;

    // Begins the tutorial at its first enabled stage; one without an enabled stage does not play.
    // A tutorial that plays is stopped first. False for an index that is not a tutorial.
    bool StartTutorial(int32_t tutorialIndex);
    // The next enabled stage; past the last one the tutorial ends.
    void Advance();
    void StopTutorial();
    void SetStageEnabled(int32_t tutorialIndex, int32_t stageIndex, bool enabled);

    bool IsPlaying() const { return m_Tutorial >= 0; }
    // -1 while none plays.
    int32_t ActiveTutorialIndex() const { return m_Tutorial; }
    int32_t ActiveStageIndex() const { return m_Stage; }

private:
    // The first enabled stage at or after `from`; -1 when there is none.
    int32_t NextEnabledStage(int32_t from) const;
    void Begin(int32_t stage);

    int32_t m_Tutorial = -1;
    int32_t m_Stage = -1;
};

}  // namespace platform
