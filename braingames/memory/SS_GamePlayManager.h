#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}
namespace varnesse {
class SoundManager;
}

namespace tessel {

// The manager of SpeedSort: two to four bins of object kinds stand left and right, a queue of objects
// of those kinds waits in front, and the left and right buttons send the front object to its side. A
// cleared queue brings a longer one; a wrong press deals a new queue of the same length. Its game's
// template holds it switched off; the brain-game frame writes the mode (1 beginner, 2 intermediate,
// 3 advanced) and then switches it on, so it starts with the mode set.
//
// Object kinds are object templates, named by their registered names; a kind's tag tells it apart.
// While an accepted object flies to its bin, presses still click but are not judged: the front of the
// queue moves on only when the flight ends, so a press then would be judged against the object in
// flight and count twice.
class SS_GamePlayManager : public platform::Behaviour {
public:
    // Template settings.
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _finalScore;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    std::vector<std::string> gameObj;
    // Bin points: 0 main left, 1 main right, 2 extra right, 3 extra left.
    std::array<platform::Ref<platform::Entity>, 4> spawnPos;
    std::vector<platform::Ref<platform::Entity>> objList;
    float speed = 1.0f;

    int32_t gameMode = 0;
    int32_t level = 1;
    int32_t count = 0;
    int32_t no = 0;
    int32_t countingNumber = 0;
    int32_t j = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    int32_t randPosC = 0;
    bool isLeft = false;
    std::vector<std::string> instantiatedObj;
    platform::Ref<platform::Entity> aa;
    platform::Ref<platform::Entity> bb;
    platform::Ref<platform::Entity> cc;
    platform::Ref<platform::Entity> dd;
    std::vector<platform::Ref<platform::Entity>> x;
    bool isReadyToCheck = false;
    // What the score system reads at the end: objects sorted right, points scored and presses judged.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    int32_t add5 = 0;
    platform::Ref<varnesse::SoundManager> sm;

    static constexpr int32_t kKinds = 14;
    static constexpr float kNextRoundSeconds = 0.5f;

    void CheckLeft();
    void CheckRight();
    void ObjectGenerator();
    void Beginner();
    void Intermediate();
    void Advance();
    void RightLCondition();
    void RightRCondition();
    void WrongCondtion();
    void Check();
    void Level(int32_t newLevel);
    void IndividualScore();
    void ScoreCalculation();
    void ClearSpawnPos();
    void ClearListObj();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // The queue length of a level in a mode, from the game's table.
    static int32_t QueueLength(int32_t mode, int32_t level);
    // Whether a flight is under way (presses are not judged then).
    bool Flying() const { return m_Flights > 0; }

protected:
    void Start() override;

private:
    enum class Side { Left, Right };
    void Press(Side side);
    bool Accepts(Side side, const platform::Entity& front) const;
    bool IsKind(const platform::Entity& object, int32_t kind) const;
    platform::Entity* PlaceBin(int32_t kind, size_t point);
    void DealQueue();
    void ShowScore();
    platform::Routine MoveDirectionLeft();
    platform::Routine MoveDirectionRight();
    platform::Routine Fly(platform::Ref<platform::Entity> object, platform::Ref<platform::Entity> bin);
    platform::Routine MovePos();

    // Counts dealt rounds, so that a flight or shift of an earlier round ends without effect.
    int32_t m_Round = 0;
    int32_t m_Flights = 0;
};

}  // namespace tessel
