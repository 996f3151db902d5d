#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "braingames/frame/hub/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace varnesse::go {

// The second Speed Sort: samples stand on the left and right of the board, and the user sends the
// front object of a row to the side whose sample it matches. A complete row scores a bonus, raises the
// level and brings a longer row; a wrong sort throws the row away and deals one of the same length.
// Its game's template holds it switched off until the game starts it, with gameMode set.
class SS_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kKinds = 14;
    static constexpr float kNextRowSeconds = 0.5f;
    static constexpr float kFeedbackSeconds = 0.5f;

    // What the score system reads at the end: sort clicks judged, right answers and points scored.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t score = 0;
    int32_t add5 = 0;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    // The object kinds by index, as template names; each kind's objects carry a tag of their own.
    std::array<std::string, kKinds> gameObj;
    // Sample places: 0 and 3 on the left, 1 and 2 on the right.
    std::array<platform::Ref<platform::Entity>, 4> spawnPos;
    // The row's places, front first.
    std::vector<platform::Ref<platform::Entity>> objList;
    int32_t a = 0;
    int32_t b = 0;
    int32_t j = 0;
    int32_t k = 0;
    int32_t c = 0;
    bool isLeft = false;
    int32_t d = 0;
    int32_t count = 0;
    int32_t level = 1;
    int32_t gameMode = 0;
    int32_t countingNumber = 0;
    int32_t no = 0;
    std::array<std::string, 4> instantiatedObj;
    std::vector<platform::Ref<platform::Entity>> x;
    float speed = 2.0f;
    platform::Ref<platform::Entity> aa;
    platform::Ref<platform::Entity> bb;
    platform::Ref<platform::Entity> dd;
    platform::Ref<platform::Entity> cc;
    platform::Ref<platform::Entity> game;
    int32_t randPosC = 2;
    bool isReadyToCheck = false;
    platform::Ref<varnesse::SoundManager> sm;

    void ObjectGenerator();
    void CheckLeft();
    void CheckRight();
    void RightLCondition();
    void RightRCondition();
    void WrongCondtion();
    void Check();
    void Level(int32_t forLevel);
    // The row length of a level in a mode (1 beginner, 2 intermediate, 3 advanced).
    static int32_t RowLength(int32_t mode, int32_t forLevel);
    void IndividualScore();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();
    void ClearSpawnPos();
    void ClearListObj();

    bool IsFlying() const { return m_Flying; }

protected:
    void Start() override;

private:
    void Beginner();
    void Intermediate();
    void Advance();
    int32_t DrawKindOtherThan(const std::vector<int32_t>& taken) const;
    platform::Entity* Place(const std::string& kind, platform::Entity* place, bool squared) const;
    void PlaceRow(int32_t samples);
    void PlaceSamples(int32_t samples);
    bool Accepts(bool left) const;
    bool Matches(const platform::Ref<platform::Entity>& sample) const;
    void Sort(bool left);
    void ShowScore();
    platform::Routine MoveDirection(platform::Ref<platform::Entity> target);
    platform::Routine MovePos();

    // A correct object on its way to its side: clicks then play their sound only.
    bool m_Flying = false;
};

}  // namespace varnesse::go
