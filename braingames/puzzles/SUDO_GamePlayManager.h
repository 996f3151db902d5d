#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The manager of VisualSudoku. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// Each grid is a small Latin square of picture symbols with one to four taken out; the player sends
// them back one at a time by choosing the empty cell where the raised symbol belongs, and the grid is
// judged once all are back.
class SUDO_GamePlayManager : public platform::Behaviour {
public:
    // What the setup table gives for a mode and a count of solved grids.
    struct Setup {
        int32_t side = 0;
        int32_t first = 0;  // symbol indices [first, end)
        int32_t end = 0;
        int32_t takenOut = 0;
    };
    static constexpr int32_t kNoSymbol = 20;
    // The answer symbols' size and the height the next one to place is raised to, in the parent of
    // every symbol.
    static constexpr float kAnswerScale = 666.67f;
    static constexpr float kRaisedHeight = -410.0f;

    platform::Ref<platform::Entity> main;
    // What the score system reads at the end: right answers, points scored and clicks made.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t level = 1;
    int32_t add1 = 100;
    int32_t add2 = 185;
    int32_t add3 = 175;
    int32_t score = 0;
    bool isRight = false;
    platform::Ref<platform::ui::Text> _score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    // Symbol templates by name; each carries its number in a child label.
    std::vector<std::string> gameObjs;
    std::array<platform::Ref<platform::Entity>, 16> instantiatedObjs;
    std::array<platform::Ref<platform::Entity>, 4> ans;
    // The cells of the grids: each a marker image with a child label.
    std::vector<platform::Ref<platform::Entity>> spawnPos4;
    std::vector<platform::Ref<platform::Entity>> spawnPos9;
    std::vector<platform::Ref<platform::Entity>> spawnPos16;
    std::vector<platform::Ref<platform::Entity>> spawn;
    std::vector<platform::Ref<platform::Entity>> ansSpawn1;
    std::vector<platform::Ref<platform::Entity>> ansSpawn2;
    std::vector<platform::Ref<platform::Entity>> ansSpawn3;
    std::vector<platform::Ref<platform::Entity>> ansSpawn4;
    std::vector<platform::Ref<platform::Entity>> ansSpawn;
    platform::Ref<platform::Entity> movingObj;
    platform::Ref<platform::Entity> finalPos;
    int32_t a = 0;
    int32_t b = 0;
    int32_t pos = 0;
    int32_t num = 0;
    int32_t t1 = 0;
    int32_t t2 = 0;
    int32_t t3 = 0;
    int32_t t4 = 0;
    int32_t moveNum = 0;
    int32_t randomNum = 0;
    int32_t gridNum = 0;
    int32_t ansNum = 0;
    int32_t checkNum = 0;
    int32_t obj1 = 0;
    int32_t obj2 = 0;
    std::array<int32_t, 4> r{};
    std::array<int32_t, 4> s{};
    std::array<std::array<int32_t, 4>, 4> columns{};  // the column histories c1 to c4
    std::array<int32_t, 16> value{};
    std::array<int32_t, 16> ansValue{};
    float lerptime = 1.0f;
    float currentLerpTime = 0.0f;
    bool firstMove = false;
    platform::Ref<platform::ui::Image> image;
    platform::Ref<platform::Entity> allObjs;

    static std::optional<Setup> SetupFor(int32_t mode, int32_t solved);
    // A label's text read as a whole number (-1 when it is none).
    static int32_t NumberIn(const platform::Entity& object);

    void Starter();
    void ChoosePos(int32_t cell);
    void MovePos();
    void CallMovePosition();
    void Check();
    void ClearObjs();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    int32_t DrawSymbol(int32_t row, int32_t column);
    void Place(int32_t cell, int32_t symbol);
    void TakeOut();
    void Raise(platform::Entity* symbol);

    // The symbol index of each cell of the grid on show.
    std::array<int32_t, 16> m_Symbols{};
};

}  // namespace tessel
