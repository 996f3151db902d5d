#pragma once

#include <cstdint>

#include "braingames/frame/words/GrowWordsGame.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The manager of GrowWords. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// The game ends by its own rule: the menu's game-over flag rises once the fifth round is played.
class GW_GamePlayManager : public GrowWordsGame {
public:
    static constexpr float kMarkSeconds = 0.4f;

    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _Round;

    int32_t gameMode = 0;
    // What the score system reads at the end: right rows, points scored and rows judged.
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;

    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    std::vector<int32_t> Modes() const override { return {gameMode}; }
    void ScoreRightRow(int32_t points) override;
    void ScoreWrongRow() override;
    void ShowRight() override { RightAnswer(); }
    void ShowWrong() override { WrongAnswer(); }
    void ShowFrame() override;
    void EndGame() override;
};

}  // namespace tessel
