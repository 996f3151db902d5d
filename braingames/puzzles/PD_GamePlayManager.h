#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "braingames/puzzles/ObjectList.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
class Material;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class piece;

// The manager of PipeDream. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// A board is a 3 x 3 or 4 x 4 grid of pipe pieces between starts on the left and ends on the right; a
// clicked piece turns a quarter clockwise, the pieces joined to a start by matching open sides turn
// yellow, and the board is solved once an end is joined.
class PD_GamePlayManager : public platform::Behaviour {
public:
    enum class Layout { A, B, C };

    // Board (see the layouts' table in the code).
    platform::Ref<platform::Entity> main;
    std::string start;
    std::string end;
    platform::Ref<platform::Entity> startPos;
    platform::Ref<platform::Entity> endPos;
    platform::Ref<platform::Entity> startPosBgn;
    platform::Ref<platform::Entity> endPosBgn;
    platform::Ref<platform::Entity> startPosInt;
    platform::Ref<platform::Entity> endPosInt1;
    platform::Ref<platform::Entity> endPosInt2;
    platform::Ref<platform::Entity> startPosAdv1;
    platform::Ref<platform::Entity> startPosAdv2;
    platform::Ref<platform::Entity> endPosAdv1;
    platform::Ref<platform::Entity> endPosAdv2;
    platform::Ref<platform::Entity> moveObj;
    std::vector<std::string> pipes;
    std::array<platform::Ref<platform::Entity>, 16> instantiatedObjs;
    std::vector<platform::Ref<platform::Entity>> spawnPos;
    std::vector<platform::Ref<platform::Entity>> spawnPos9A;
    std::vector<platform::Ref<platform::Entity>> spawnPos9B;
    std::vector<platform::Ref<platform::Entity>> spawnPos16;
    platform::Ref<platform::Entity> spawnPos9aHolder;
    platform::Ref<platform::Entity> spawnPos9bHolder;
    platform::Ref<platform::Entity> spawnPosHolder16;
    int32_t randomNum1 = 0;
    int32_t randomNum2 = 0;
    int32_t gridNum = 0;
    float zz = 0.0f;
    float pz = 0.0f;
    float lerptime = 5.0f;
    float currentLerpTime = 0.0f;
    bool firstMove = false;
    bool chng = false;
    platform::Ref<platform::Entity> set9a;
    platform::Ref<platform::Entity> set9b;
    platform::Ref<platform::Entity> set16;
    platform::Ref<platform::Entity> AllObjs;
    platform::Ref<platform::Entity> can;
    platform::Ref<platform::Entity> End1;
    platform::Ref<platform::Entity> End2;
    platform::Ref<platform::Entity> Start1;
    platform::Ref<platform::Entity> Start2;
    std::shared_ptr<platform::Material> blue;
    std::shared_ptr<platform::Material> yellow;
    std::shared_ptr<platform::Material> green;
    std::array<bool, 16> v{};
    std::vector<ObjectList> objectPattern;
    std::vector<int32_t> s;

    // Game. What the score system reads at the end: right answers, points scored and clicks made.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t level = 1;
    int32_t gameLevel = 1;
    platform::Ref<platform::ui::Text> _Score;
    int32_t add1 = 125;
    int32_t add2 = 175;
    int32_t add3 = 225;
    int32_t score = 0;
    bool isRight = false;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;

    static Layout LayoutFor(int32_t mode, int32_t solved);
    // Whether the 16-cell test runs for a mode and a count of solved boards.
    static bool SixteenCells(int32_t mode, int32_t solved);

    void clic(platform::Entity* clicked);
    void CallMovePosition();
    void rotate();
    void Starter();
    void NinePathFinder();
    void SixteenPathFinder();
    platform::Routine ClearObjs();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // The sides of the piece in a cell (null when the cell has none).
    piece* PieceAt(int32_t cell) const;
    Layout CurrentLayout() const { return m_Layout; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Entity* Create(const std::string& templateName, platform::Entity* at);
    void Orient(platform::Entity* made, int32_t turns);
    void SetColliders(bool enabled);
    bool Joins(int32_t cell, int32_t side, int32_t neighbour) const;
    void Judge(int32_t cell, bool connected);
    void TestCompletion(int32_t lastBeforeEnd1, int32_t lastBeforeEnd2);
    bool Reached(const platform::Ref<platform::Entity>& endMarker, int32_t lastCell) const;
    void Solve(const platform::Ref<platform::Entity>& endMarker);

    Layout m_Layout = Layout::A;
};

}  // namespace tessel
