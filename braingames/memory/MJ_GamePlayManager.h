#pragma once

#include <cstdint>
#include <memory>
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
}

namespace tessel {

class Timer;

// The manager of MahjongMatch: it deals boards of face-down tiles in pairs and deals the next board
// once every tile of the last one is gone, larger once the score passes its marks. The tiles (`Card`)
// turn, compare and count the pairs themselves and report through the fields below. Its game's
// template holds it switched off; the brain-game frame writes the mode (1 beginner, 2 intermediate,
// 3 advanced) and then switches it on, so it starts with the mode set.
//
// Tile templates are named by their registered names; a pair is two copies of one template. A tile is
// placed at its point's position and rotation as the point's child.
class MJ_GamePlayManager : public platform::Behaviour {
public:
    // What the score system reads at the end: pairs found, points scored and, once the time is up, the
    // mean time per cleared board (kept under the click count's name).
    int32_t correct = 0;
    int32_t score = 0;
    int32_t addX = 0;
    float totalNumberClicked = 0.0f;
    // The score as a whole number, written by the cards after each pair check.
    platform::Ref<platform::ui::Text> _Score;
    // The board clock runs while this is set; the cards set it when a tile has turned face down and
    // clear it when a board is cleared.
    bool calculateTime = false;
    // The seconds each cleared board took, and the clock of the current board.
    std::vector<float> reactions;
    float timeTaken = 0.0f;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    platform::Ref<platform::AudioSource> audioSource;
    std::vector<std::string> beginnercards;
    std::vector<std::string> intermediatecards;
    std::vector<std::string> advancecards;
    std::vector<std::string> advancecards2;
    std::vector<std::string> advancecards3;
    std::vector<platform::Ref<platform::Entity>> spawnPoints;
    std::vector<platform::Ref<platform::Entity>> spawnPoints2;
    std::vector<platform::Ref<platform::Entity>> spawnPoints3;
    std::vector<platform::Ref<platform::Entity>> intermediatespawnpoints;
    std::vector<platform::Ref<platform::Entity>> advancespawnpoints;
    std::vector<platform::Ref<platform::Entity>> spawnPoints4;
    int32_t Level1pair = 2;
    int32_t level2pair = 2;
    int32_t level3pair = 3;
    std::vector<platform::Ref<platform::Entity>> ss;
    // The objects tagged "Tiles" of the current board, refreshed every frame.
    std::vector<platform::Ref<platform::Entity>> Objects;
    int32_t z = 0;
    int32_t spawnIndexscontroller = 1;
    platform::Ref<Timer> timer;

    // Score marks: above them a board gets its extra pairs.
    static constexpr int32_t kThirdPairAbove = 500;
    static constexpr int32_t kFourthPairAbove = 1000;
    static constexpr int32_t kLateExtraPairAbove = 300;
    static constexpr float kLateFaceSeconds = 1.0f;

    void Spawn();
    void Spawn2();
    void Spawn3();
    platform::Routine Delayspawn();
    platform::Routine AfterOneSec(platform::Ref<platform::Entity> point, float delaySeconds);
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    using Points = std::vector<platform::Ref<platform::Entity>>;
    platform::Entity* Place(const std::string& tile, const platform::Ref<platform::Entity>& point);
    void PlaceLate(const std::string& tile, const platform::Ref<platform::Entity>& point);
    static platform::Ref<platform::Entity> TakeAny(Points& points);
    static const std::string& Template(const std::vector<std::string>& templates, int32_t index);
};

}  // namespace tessel
