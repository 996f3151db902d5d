#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class UB_GameObject;

// The manager of Unblocked. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// Each wall shows a few gaps; when the gaps fill again the player touches exactly the blocks that
// filled them. A found wall grows the next one; a wrong block deals the same wall size again.
class UB_GamePlayManager : public platform::Behaviour {
public:
    // One row of a level table: the levels from `fromLevel` up to the next row's.
    struct WallSize {
        int32_t fromLevel;
        int32_t rows;
        int32_t blocks;
        int32_t gaps;
        int32_t colours;
    };
    static constexpr float kShortDelay = 2.5f;
    static constexpr float kLongDelay = 4.5f;

    int32_t totalNumberClicked = 0;
    int32_t level = 0;
    int32_t correct = 0;
    int32_t score = 0;
    int32_t addX = 0;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    bool readyToCheck = false;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::Entity> begPos;
    platform::Ref<platform::Entity> intPos;
    platform::Ref<platform::Entity> advPos;
    // Block templates by name, one per colour.
    std::vector<std::string> blockType0;
    std::vector<std::string> blockType1;
    std::vector<std::string> blockType2;
    std::vector<int32_t> b;
    int32_t _numberOfBlocks = 0;
    int32_t _numberOfHoles = 0;
    int32_t _numberOfColors = 0;
    float _delay = kShortDelay;
    int32_t count = 0;
    int32_t row = 0;
    int32_t counter = 0;
    int32_t ansCount = 0;
    std::vector<platform::Ref<UB_GameObject>> blck;
    std::array<std::shared_ptr<platform::AudioClip>, 3> audioClips;

    // The wall size of a mode's table at a level.
    static WallSize SizeAt(int32_t mode, int32_t level);
    // Where block `index` of a wall stands in its mode's layout, from the anchor.
    static glm::vec2 LayoutPlace(int32_t mode, int32_t index);

    void Starter();
    void Beginner();
    void Intermediate();
    void Advance();
    void GenerateBegBlocks();
    void GenerateIntBlocks();
    void GenerateAdvBlocks();
    void HideBlock();
    platform::Routine ShowHiddenBlock(float seconds);
    void Check(platform::Entity* block);
    void PartialScore();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();
    void Cleaner();

protected:
    void Start() override;

private:
    void TakeSize(int32_t mode, float delay);
    void BuildWall(int32_t mode, const platform::Ref<platform::Entity>& anchor,
                   const std::vector<std::string>& colours, int32_t perRow);
    void CreateBlock(int32_t mode, const platform::Ref<platform::Entity>& anchor,
                     const std::vector<std::string>& colours);
    void ShowScore();
};

}  // namespace tessel
