#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace tessel {

// Tap Targets: one to four sample shapes beside a grid of tiles that turn face up one at a time,
// change their face while hidden and often come up again. A tap on a face-up tile of a sample finds
// it; the board is won when its targets are found and lost at a tap on any other face. Faces 0 to 8
// are carried as the number in a tile's or sample's first child text; every cell shows its tile's.
// Its game's template holds it switched off; the brain-game frame writes the mode (1 beginner, 2
// intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
class WAM_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kFaces = 9;
    static constexpr int32_t kEmpty = 25;
    static constexpr int32_t kFound = 20;
    static constexpr const char* kTappedText = "22";
    static constexpr float kStartSeconds = 0.5f;
    static constexpr float kTurnDownSeconds = 0.25f;
    static constexpr float kClearSeconds = 1.0f;

    platform::Ref<platform::Entity> main;
    std::array<platform::Ref<platform::Animator>, 16> ani;
    // What the score system reads at the end: taps, right taps and points scored.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t correct1 = 0;
    int32_t cort = 0;
    int32_t cortNum = 1;
    int32_t level = 1;
    int32_t add1 = 50;
    int32_t add2 = 65;
    int32_t add3 = 75;
    int32_t score = 0;
    platform::Ref<platform::ui::Text> _score;
    bool isRight = false;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    // Template n shows face n.
    std::vector<std::string> gameObjs;
    std::vector<std::string> shapes;
    std::vector<glm::vec3> sampleSpawnpos3;
    std::vector<glm::vec3> sampleSpawnpos4;
    std::vector<glm::vec3> sampleSpawn;
    // Each cell is a button with a text; its click calls Check with the cell's index.
    std::vector<platform::Ref<platform::Entity>> spawnPos9;
    std::vector<platform::Ref<platform::Entity>> spawnPos16;
    std::vector<platform::Ref<platform::Entity>> spawn;
    std::array<platform::Ref<platform::Entity>, 16> instantiatedObjs;
    std::array<platform::Ref<platform::Entity>, 4> sampleInstantiatedObjs;
    std::array<int32_t, 16> value{};
    std::array<int32_t, 16> gridValue{};
    std::array<int32_t, 16> r{};
    std::array<int32_t, 16> s{};
    int32_t y = 0;
    int32_t z = 0;
    int32_t w = 0;
    int32_t v = 0;
    int32_t secondTurn = 0;
    int32_t aa = 0;
    int32_t rand = 0;
    int32_t xValue = 0;
    int32_t randomNum1 = 0;
    int32_t randomNum2 = 0;
    int32_t count = 0;
    int32_t zValue = 10;
    float c1 = 1.0f;
    float c2 = 0.4f;
    float c3 = 0.5f;
    std::vector<std::shared_ptr<platform::Material>> mat;
    bool play = false;
    std::array<bool, 4> face{};
    platform::Ref<platform::Entity> bckGround;
    platform::Ref<platform::Entity> spawnPos9Holder;
    platform::Ref<platform::Entity> spawnPos16Holder;
    platform::Ref<platform::Entity> instantiatedObjects;
    platform::Ref<platform::Entity> sampleInstantiatedObjects;

    void Starter();
    void Check(int32_t cell);
    void ReInstance(int32_t sample);
    void ClearObjs();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // The right taps that win the current board.
    int32_t TapsToWin() const;
    // The number a tile or cell shows in its (first child's) text; -1 without one.
    static int32_t NumberOf(const platform::Entity* object);

protected:
    void Start() override;
    void Update() override;

private:
    struct Layout {
        int32_t samples;
        int32_t cells;
        bool bigGrid;
        bool fourSamplePlaces;
    };
    Layout BoardLayout() const;
    int32_t TapPoints() const;
    int32_t FindableSamples() const;
    void PlaceSample(int32_t index, int32_t shape);
    void PlaceTile(int32_t cell, int32_t faceNumber);
    void ShowFace(int32_t cell, int32_t faceNumber);
    int32_t DrawShapeOtherThanSamples(int32_t except) const;
    int32_t SampleNumber() const;
    int32_t DistractorNumber() const;
    int32_t NextCell() const;
    int32_t NextFace();
    void TurnUp(int32_t cell);
    void TurnDown(int32_t cell);
    void SetFaceFlag(int32_t number, bool shown);
    void EndBoard();
    void HideButtons();
    platform::Routine Anim(float seconds, int32_t board);
    platform::Routine ReverseTurn(int32_t board);

    // Every board has a number; a turn of an ended board stops at its next step.
    int32_t m_Board = 0;
};

}  // namespace tessel
