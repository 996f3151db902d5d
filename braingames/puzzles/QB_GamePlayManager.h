#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class Timer;

// The manager of QuickBlocks. The game has no entry in the frame's mode dispatch and starts by
// itself once the frame's timer runs; its score system only opens modes and scores when the game's
// end calls it. Each board stands a walk of blocks on a layout of tiles; the player touches the
// answer that counts them.
class QB_GamePlayManager : public platform::Behaviour {
public:
    struct Coord {
        int32_t x = 0;
        int32_t y = 0;
        auto operator<=>(const Coord&) const = default;
    };
    // One board layout: its size, its seed, the block count of the board on show, the colours its
    // blocks are blended from, and the answer buttons in the order of the board on show.
    struct Map {
        Coord mapSize;
        int32_t seed = 0;
        int32_t obstacleCount = 2;
        platform::Color backgroundColour;
        platform::Color foregroundColour;
        std::vector<platform::Ref<platform::ui::Button>> buttons =
            std::vector<platform::Ref<platform::ui::Button>>(4);
    };

    static constexpr std::array<int32_t, 48> kLevelOneCollection = {
        2, 2, 2, 7, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7,
        8, 8, 8, 8, 9, 9, 9, 7, 8, 9, 7, 8, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
    static constexpr std::array<int32_t, 48> kLevelTwoCollection = {
        6, 6, 7, 7, 7, 6, 5, 6, 9, 4,  10, 4, 5, 6, 7,  5,  6, 8,  9,  6,  7, 7,  7,  7,
        8, 8, 8, 8, 9, 9, 9, 7, 8, 10, 10, 8, 7, 7, 12, 12, 7, 11, 11, 10, 9, 11, 11, 7};
    static constexpr std::array<int32_t, 48> kLevelThreeCollection = {
        5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7,  7,  7,  7,  7,  7,  7,  8,  8,  8,  8,  8,  8,
        8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10, 10, 10, 10, 10, 11, 11, 12, 12, 12, 13, 13};
    // Generations of one board given up on after this many walks that ran into a dead end.
    static constexpr int32_t kMaxWalkRestarts = 200;

    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t correctPoints = 0;
    int32_t score = 0;
    int32_t rightAns = 0;
    platform::Ref<platform::ui::Text> _Score;
    int32_t gameMode = 0;
    int32_t mapIndex = 0;
    std::vector<Map> maps;
    float tileSize = 0.1f;
    float outlinePercent = 0.1f;
    platform::Ref<platform::Entity> correctImage;
    platform::Ref<platform::Entity> incorrectImage;
    bool gameOver = false;
    std::string tilePrefab;
    std::string obstaclePrefab;
    std::array<platform::Ref<platform::ui::Button>, 4> _gameButtons;
    std::vector<Coord> allTileCoords;
    std::deque<Coord> shuffledTileCoords;
    std::set<Coord> neighbourClosedSet;
    platform::Ref<platform::Entity> mapHolder;
    std::vector<platform::Ref<platform::Entity>> Obstacles;
    // The layout on show and the count table of the mode; both refer into the lists above, so a
    // seed written and a table shuffled stay with the layout and the mode.
    Map* currentMap = nullptr;
    std::vector<int32_t>* level = nullptr;
    std::vector<int32_t> levelOneCollection{kLevelOneCollection.begin(), kLevelOneCollection.end()};
    std::vector<int32_t> levelTwoCollection{kLevelTwoCollection.begin(), kLevelTwoCollection.end()};
    std::vector<int32_t> levelThreeCollection{kLevelThreeCollection.begin(), kLevelThreeCollection.end()};
    bool isPlaying = false;
    platform::Ref<Timer> timer;
    int32_t levelCounter = 1;
    // Runs once, at the first game-over step: the game's template binds its scoring here.
    std::function<void()> onFirstGameOver;

    // Shuffles in place: for i from 0 to length - 2, j drawn from [i, length) by a generator seeded
    // with `seed`, then entries i and j swapped. The same seed gives the same order.
    template <typename T>
    static std::vector<T>& ShuffleArray(std::vector<T>& array, int32_t seed) {
        std::mt19937 generator(static_cast<uint32_t>(seed));
        for (size_t i = 0; i + 1 < array.size(); ++i) {
            const size_t j = i + static_cast<size_t>(generator() % static_cast<uint32_t>(array.size() - i));
            std::swap(array[i], array[j]);
        }
        return array;
    }
    // The largest block count of any mode.
    static int32_t LargestCount();
    // Whether a layout has room for a walk of `count` blocks (each block picks the cell after it).
    static bool HoldsWalk(const Map& map, int32_t count);
    // The layouts that hold the longest walk of any mode; an error line names each one left out.
    static std::vector<Map> LayoutsWithRoom(std::vector<Map> layouts);

    void StartGame();
    void GenerateMap();
    void CheckAnswer(const std::string& text);
    void TaskWithParameters(const platform::ui::Text* label);
    glm::vec3 CoordToPosition(int32_t x, int32_t y) const;
    // The next cell of the walk, or nothing when every orthogonal neighbour is taken or off the board.
    std::optional<Coord> GetRandomNeighour(int32_t x, int32_t y);
    // The next free cell of the shuffled queue, or nothing when no cell is free.
    std::optional<Coord> GetRandomCoord();
    void OnGameOver();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine WaitForTimer();
    void PickLevel();
    void ClearBlocks();
    void DealAnswers(int32_t count, float seedBase);
    void LayTiles();
    bool WalkBlocks(int32_t count);
    void ShowAnswerButtons(bool shown);

    std::set<Coord> m_Occupied;
    bool m_HasObstacles = false;
    bool m_ScoredOnce = false;
};

}  // namespace tessel
