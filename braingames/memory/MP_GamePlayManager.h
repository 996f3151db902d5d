#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
namespace ui {
class Button;
}
}  // namespace platform

namespace tessel {

// The manager of MatchingPairs: boards of shape buttons in which one, two or three shapes appear twice
// and every other once; the player selects the two buttons of every repeated shape. A right board
// raises the level (a larger board or more pairs follow), a wrong one is built again at its level.
// Its game's template holds it switched off; the brain-game frame writes the mode (1 beginner,
// 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
//
// Shapes are object templates, named by their registered names; two buttons match when the objects
// holding them have the same name, as two copies of one template do. An unselected button's normal
// colour has alpha 0, a selected one's 0.35.
class MP_GamePlayManager : public platform::Behaviour {
public:
    // What the score system reads at the end: boards judged, boards right and the score.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t correctPoints = 0;
    int32_t score = 0;
    int32_t rightAns = 0;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _smallScore;
    bool isNotStopped = false;
    bool isRight = false;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::AudioSource> audioSource;
    int32_t level = 0;
    int32_t gameMode = 0;
    int32_t maxNumber = 0;
    int32_t count = 0;
    int32_t j = 0;
    int32_t x = 0;
    // Names of the selected buttons in selection order; an empty entry is none.
    std::vector<std::optional<std::string>> a;
    std::vector<platform::Ref<platform::Entity>> sp4, sp6, sp9, sp12, sp16, sp20;
    std::vector<platform::Ref<platform::Entity>> rsp;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    std::vector<std::string> shapes;
    std::vector<std::string> alphaNumeric;
    std::vector<std::string> allShapes;
    std::vector<std::string> ourShapes;
    std::vector<int32_t> uniqueNumber;
    std::vector<int32_t> finishedList;
    std::vector<std::string> spawnedObj;

    static constexpr float kSelectedAlpha = 0.35f;
    static constexpr float kNextBoardSeconds = 0.5f;
    static constexpr int32_t kBoardPoints = 140;
    static constexpr int32_t kStreakStep = 5;
    // Beginner boards are judged only up to this level.
    static constexpr int32_t kLastJudgedLevel = 100;

    void GenerateRandomList();
    platform::Routine GameGeneration(int32_t lvl);
    void Generation2(int32_t slots);
    void Generation4(int32_t slots);
    void Generation6(int32_t slots);
    void GetTag(platform::ui::Button* button);
    void Button2(platform::ui::Button* button);
    void Button4(platform::ui::Button* button);
    void Button6(platform::ui::Button* button);
    void AnswerCheck();
    void Answer2();
    void Answer4First();
    void Answer4();
    void Answer6First();
    void Answer6Second();
    void Answer6();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    void Generation(int32_t slots, int32_t pairs);
    void Select(platform::ui::Button* button, int32_t selections);
    bool Filled(size_t index) const;
    bool Same(size_t first, size_t second) const;
    void Judged();
    void ClearBoard();
    void ClearSelections(size_t upTo);
    void RightBoard(size_t selections, bool pairBoard);
    void WrongBoard(size_t selections, bool pairBoard);
    void WrongAtOnce(size_t selections);
    void ShowScore();
};

}  // namespace tessel
