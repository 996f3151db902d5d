#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
class Texture;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class planeMove;

// The manager of SwapPuzzles. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// A game is five pictures, each cut into tiles, shuffled and put together again by swapping tiles two
// at a time; it ends 2 s after the fifth picture is whole.
class SwapPuzzle_GamePlayManager : public platform::Behaviour {
public:
    // One tile's part in a shuffle: its lift out of the picture, and the entry whose start place it
    // moves to, with the delays of both.
    struct ShuffleMove {
        float lift;
        float liftDelay;
        int32_t target;
        float moveDelay;
    };
    static constexpr const char* kTilesTag = "Tiles";
    static constexpr int32_t kRounds = 5;
    static constexpr int32_t kPictures = 9;
    static constexpr float kShuffleSeconds = 0.2f;

    // The board.
    platform::Ref<platform::Entity> SpawnPoint;
    std::vector<std::shared_ptr<platform::Texture>> begineertexture;
    std::vector<std::shared_ptr<platform::Texture>> intermediatetexture;
    std::vector<std::shared_ptr<platform::Texture>> Alltexture;
    std::shared_ptr<platform::Texture> PuzzleImage;
    int32_t Height = 3;
    int32_t Width = 3;
    float SeperationBetweenTiles = 0.5f;
    std::string Tile;
    std::string PuzzleShader = "Unlit/Texture";
    // [column][row]
    std::vector<std::vector<platform::Ref<platform::Entity>>> TileDisplayArray;
    std::vector<glm::vec3> DisplayPositions;
    glm::vec3 Scale{1.0f};
    glm::vec3 Position{0.0f};
    platform::Ref<platform::Entity> canvas;
    std::vector<platform::Ref<platform::Entity>> gb;
    // tile[k] holds the world place of entry k of `gb` when the shuffle began.
    std::array<glm::vec3, 16> tile{};
    std::shared_ptr<platform::AudioClip> lockaudio;
    platform::Ref<platform::AudioSource> As;
    int32_t RandomInter = 0;
    std::string Randomstring;
    std::vector<std::string> Randomlistcollector;

    // The game.
    int32_t gameMode = 0;
    // What the score system reads at the end: puzzles solved, points scored and the time per puzzle
    // (kept under the click count's name, filled when the game ends).
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    glm::vec3 PuzzleScale{1.0f};
    glm::vec3 PuzzlePosition{0.0f};
    bool Complete = false;
    platform::Ref<platform::ui::Text> ttimes;
    int32_t times = 0;
    bool gameon = true;
    bool Begineer = false;
    bool Intermediate = false;
    bool Advance = false;
    platform::Ref<planeMove> pm;
    std::vector<float> reactions;
    float timeTaken = 0.0f;
    bool calculateTime = false;

    // The shuffle tables: per entry, per pattern.
    static const std::array<std::array<ShuffleMove, 3>, 9>& BeginnerShuffle();
    static const std::array<ShuffleMove, 16>& IntermediateShuffle();
    static const std::array<std::array<ShuffleMove, 3>, 16>& AdvancedShuffle();
    // The points of one whole picture at the level on show.
    int32_t PicturePoints() const;

    void Spawn();
    void Randomizer();
    void CreatePuzzleTiles();
    void Shuffle();
    void Shuffle1();
    void Shuffle2();
    void playAudio();
    void DestroyAllObjects();
    platform::Routine CoroutineA();
    platform::Routine JugglePuzzle();
    platform::Routine CheckForComplete();
    platform::Routine CoroutineB();
    void Recreate();
    void GameOver();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshTiles();
    void MoveEntry(size_t entry, float lift, float liftDelay, int32_t target, float moveDelay, bool sound);
    void SetColliders(bool enabled);
    const std::vector<std::shared_ptr<platform::Texture>>& PicturesOfLevel() const;
};

}  // namespace tessel
