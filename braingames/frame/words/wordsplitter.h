#pragma once

#include <cstdint>

#include "braingames/frame/words/GrowWordsGame.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The older GrowWords board: the same play, its mode from three template flags (each one set applies,
// in order), its own score starting at 1 with no score system, a tick and a cross that stay until the
// next row, and its panel put away once the fifth round is played. One per device: a later one removes
// its own object.
class wordsplitter : public GrowWordsGame {
public:
    static inline platform::PerDevice<platform::Ref<wordsplitter>> instance;

    bool Begineer = false;
    bool Intermediate = false;
    bool Advance = false;
    int32_t Score = 1;
    platform::Ref<platform::Entity> Tick;
    platform::Ref<platform::Entity> Cross;
    platform::Ref<platform::ui::Text> ScoreText;
    platform::Ref<platform::ui::Text> Roundtext;
    platform::Ref<platform::Entity> Gamepannel;

protected:
    void Awake() override;
    std::vector<int32_t> Modes() const override;
    void ScoreRightRow(int32_t points) override { Score += points; }
    void ScoreWrongRow() override {}
    void ShowRight() override;
    void ShowWrong() override;
    void ClearMarks() override;
    void ShowFrame() override;
    void EndGame() override;
};

}  // namespace tessel
