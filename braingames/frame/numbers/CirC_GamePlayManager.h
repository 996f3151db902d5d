#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The manager of CircleCount: a board of 4, 9 or 16 cells fills with circles, a few of them numbered;
// the numbers show for two seconds, the circles turn over, and the player touches the numbered ones
// from the smallest number up. A wrong touch ends the board at once; boards grow with the right
// touches of the whole game. Its game's template holds it switched off; the brain-game frame writes
// the mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the
// mode set.
//
// Circle templates are named by their registered names: entries 0 to 16 numbered (the number is the
// text of the circle's child text), 18 to 20 plain, 17 unused.
class CirC_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kCells = 16;
    // The work tables' filler: no circle shows it.
    static constexpr int32_t kFiller = 30;
    // What a plain circle's text holder carries in place of an entry of the tables.
    static constexpr int32_t kPlainEntry = 6;

    // Template settings.
    std::vector<std::string> gameObjs;
    std::vector<platform::Ref<platform::Entity>> spawnPos9;
    std::vector<platform::Ref<platform::Entity>> spawnPos16;
    platform::Ref<platform::Entity> spawnPos9Holder;
    platform::Ref<platform::Entity> spawnPos16Holder;
    platform::Ref<platform::Entity> instObjs;
    platform::Ref<platform::Entity> main;
    std::array<std::shared_ptr<platform::Material>, 3> mat;
    platform::Ref<platform::ui::Text> _Score;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    std::vector<int32_t> value = std::vector<int32_t>(kCells, kFiller);
    std::vector<int32_t> r = std::vector<int32_t>(kCells, kFiller);
    std::vector<int32_t> obj = std::vector<int32_t>(kCells, kFiller);
    std::vector<int32_t> ansValue = std::vector<int32_t>(kCells, kFiller);
    std::vector<platform::Ref<platform::Animator>> ani =
        std::vector<platform::Ref<platform::Animator>>(kCells);
    std::vector<platform::Ref<platform::Entity>> instantiatedObjs =
        std::vector<platform::Ref<platform::Entity>>(kCells);
    int32_t level = 1;

    int32_t gameMode = 0;
    // What the score system reads at the end: right clicks, points scored and clicks made.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    int32_t addX = 0;
    int32_t cortNum = 0;
    int32_t cort = 0;
    int32_t gridNum = 0;
    std::vector<platform::Ref<platform::Entity>>* spawn = nullptr;
    int32_t randomNum1 = 0;
    int32_t randomNum2 = 0;
    int32_t obj1 = 0;
    int32_t obj2 = 0;
    int32_t ans = 0;
    int32_t s = 0;
    int32_t hint = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t w = 0;
    int32_t smallNum = 0;
    platform::Ref<platform::AudioSource> audioSource;

    static constexpr float kFirstBoardSeconds = 0.2f;
    static constexpr float kNumbersShownSeconds = 2.0f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kClearAfterRightSeconds = 1.0f;
    static constexpr float kNextBoardSeconds = 1.0f;

    void Starter();
    void Check(platform::Entity* circle);
    void Fast();
    void ForwardTurn();
    void ReverseTurn();
    void on();
    void ClearObjs();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();
    void ScoreCalculation();
    void WrongScoreCalculation();

protected:
    void Start() override;

private:
    void ChooseBoard();
    void PlaceNumberedCircles();
    void PlacePlainCircles();
    void SortAnswers();
    platform::Entity* PlaceCircle(int32_t templateIndex, int32_t cell, int32_t entry);
    bool NumberedTemplateTaken(int32_t index, int32_t circle) const;
    bool CellTaken(int32_t cell, int32_t circle, int32_t upTo) const;
    int32_t StartBonus() const;
    void ShowBackgrounds(bool shown);
    void ShowScore();
};

}  // namespace tessel
