/*
 * Runs a counting game: it lays a board of tiles, stands a walk of blocks on it, offers four
 * numbers and scores the one picked. Start launches a routine that polls the timer once a frame
 * and then deals the first board through GenerateMap. After that CheckAnswer judges a pick and
 * queues the next GenerateMap, while Update refreshes the score label and ends the game when time
 * is up. GenerateMap sets currentMap first, because the tiles, the walk and the cell positions are
 * all worked out from it.
 */
#include "braingames/puzzles/QB_GamePlayManager.h"

#include <algorithm>
#include <cmath>

#include "braingames/frame/GameLookup.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/ui/Feedback.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kQuickBlocksNextBoardDelay = 0.5f;
constexpr float kQuickBlocksRaise = 0.45f;
constexpr int32_t kQuickBlocksDefaultSeed = 33;
constexpr const char* kQuickBlocksMapHolder = "Generated Map";

// Multiplies before rounding down, so fractions of a second still change the seed: 33 * 2.5 * 100
// gives 8250, and 33 * 2.51 * 100 about 8283.
int32_t QuickBlocksSeed(float a, float b, float c) {
    return static_cast<int32_t>(std::floor(a * b * c));
}

void ShowQuickBlocksButton(const platform::Ref<platform::ui::Button>& button, bool shown) {
    if (button) {
        button->entity()->SetActive(shown);
    }
}

}  // namespace

// Reads the constant tables, not the shuffled copies each manager holds, so it needs no instance.
// The tables peak at 9, 12 and 13, which makes the result 13.
int32_t QB_GamePlayManager::LargestCount() {
    int32_t largest = 0;
    for (const auto* table : {&kLevelOneCollection, &kLevelTwoCollection, &kLevelThreeCollection}) {
        largest = std::max(largest, *std::max_element(table->begin(), table->end()));
    }
    return largest;
}

bool QB_GamePlayManager::HoldsWalk(const Map& map, int32_t count) {
    // A board of at least count + 1 cells always holds a snake through count + 1 of them.
    return map.mapSize.x > 0 && map.mapSize.y > 0 && map.mapSize.x * map.mapSize.y > count;
}

std::vector<QB_GamePlayManager::Map> QB_GamePlayManager::LayoutsWithRoom(std::vector<Map> layouts) {
    const int32_t longest = LargestCount();
    std::vector<Map> kept;
    for (Map& layout : layouts) {
        // The walk asks for a cell after its last block too, so 13 blocks need 14 cells: a 2 x 7
        // layout is kept, a 3 x 4 one with 12 cells is not.
        if (HoldsWalk(layout, longest)) {
            kept.push_back(std::move(layout));
        } else {
            platform::Log::Error("QuickBlocks: a layout of " + std::to_string(layout.mapSize.x) + " x " +
                                 std::to_string(layout.mapSize.y) + " tiles has no room for " +
                                 std::to_string(longest) + " blocks; it is left out");
        }
    }
    return kept;
}

void QB_GamePlayManager::Start() {
    timer = FindForGame<Timer>(entity());
    isPlaying = false;
    if (gameMode >= 1 && gameMode <= 3) {
        PickLevel();
    }
    StartRoutine(WaitForTimer());
}

// Waits as long as the timer is missing or disabled, looking again each frame, so enabling the
// timer is what begins the game.
platform::Routine QB_GamePlayManager::WaitForTimer() {
    while (!timer || !timer->Enabled()) {
        co_await platform::NextFrame();
    }
    StartGame();
}

void QB_GamePlayManager::StartGame() {
    isPlaying = true;
    ShowAnswerButtons(true);
    GenerateMap();
}

void QB_GamePlayManager::Update() {
    if (isPlaying) {
        // Rebuilds when the blocks do not match the count on record. The flag is false after
        // GenerateMap gives up; without it the empty list would trigger a full round of attempts
        // every frame.
        if (m_HasObstacles && currentMap &&
            static_cast<int32_t>(Obstacles.size()) != currentMap->obstacleCount) {
            GenerateMap();
        }
        // isPlaying stays true after the end, so a board built by a late queued GenerateMap is
        // caught here and removed as well. Obstacles keeps its length when the holder goes, so the
        // check above does not rebuild the board.
        if (timer && timer->timeUp && mapHolder) {
            OnGameOver();
            platform::Destroy(mapHolder.Get());
        }
    }
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

// Modes other than 2 and 3 fall back to the first table.
void QB_GamePlayManager::PickLevel() {
    level = gameMode == 3 ? &levelThreeCollection : gameMode == 2 ? &levelTwoCollection : &levelOneCollection;
}

void QB_GamePlayManager::ClearBlocks() {
    for (const auto& block : Obstacles) {
        if (block) {
            platform::DestroyImmediate(block.Get());
        }
    }
    Obstacles.clear();
}

void QB_GamePlayManager::GenerateMap() {
    if (maps.empty()) {
        platform::Log::Error("QuickBlocks: no layout to build a board on");
        return;
    }
    // Each attempt starts over with a fresh count, answers, tiles and walk. The bound is
    // inclusive: one first try plus kMaxWalkRestarts new starts.
    for (int32_t attempt = 0; attempt <= kMaxWalkRestarts; ++attempt) {
        PickLevel();
        ClearBlocks();
        SetObjectShown(correctImage, false);
        SetObjectShown(incorrectImage, false);
        currentMap = &maps[static_cast<size_t>(mapIndex) % maps.size()];
        // The closed cells of the last walk must go, or they would block the new one.
        neighbourClosedSet.clear();

        // A seed of 0 is played as 33, since a zero factor would turn every product seed below
        // into 0. The value used is written back to the layout further down.
        const auto s = static_cast<float>(currentMap->seed == 0 ? kQuickBlocksDefaultSeed : currentMap->seed);
        const auto t = static_cast<float>(platform::Time::Now());
        std::vector<int32_t> order{0, 1, 2, 3};
        ShuffleArray(order, QuickBlocksSeed(s, t, 100.0f));
        // The table stays shuffled between boards, so each draw permutes the previous order; the
        // count is whatever lands in front.
        ShuffleArray(*level, QuickBlocksSeed(t, s, 100.0f));
        const int32_t count = level->front();
        currentMap->obstacleCount = count;
        DealAnswers(count, s);
        for (size_t k = 0; k < order.size(); ++k) {
            // Guarantees four slots before writing, because order holds the indices 0 to 3.
            currentMap->buttons.resize(std::max<size_t>(currentMap->buttons.size(), 4));
            currentMap->buttons[static_cast<size_t>(order[k])] = _gameButtons[k];
        }
        currentMap->seed = static_cast<int32_t>(s);

        allTileCoords.clear();
        for (int32_t x = 0; x < currentMap->mapSize.x; ++x) {
            for (int32_t y = 0; y < currentMap->mapSize.y; ++y) {
                allTileCoords.push_back({x, y});
            }
        }
        std::vector<Coord> shuffled = allTileCoords;
        ShuffleArray(shuffled, currentMap->seed);
        shuffledTileCoords.assign(shuffled.begin(), shuffled.end());

        LayTiles();
        if (WalkBlocks(count)) {
            m_HasObstacles = true;
            return;
        }
    }
    // Only a layout without room for the walk gets here; the template leaves such layouts out.
    ClearBlocks();
    m_HasObstacles = false;
    platform::Log::Error("QuickBlocks: no walk of " + std::to_string(currentMap->obstacleCount) +
                         " blocks found on the layout after " + std::to_string(kMaxWalkRestarts) +
                         " new starts");
}

// Offers the count with one number below and two above, so 7 gives 6, 7, 8 and 9 in shuffled
// order. The right answer is present exactly once.
void QB_GamePlayManager::DealAnswers(int32_t count, float seedBase) {
    std::vector<int32_t> choices{count - 1, count, count + 1, count + 2};
    ShuffleArray(choices, QuickBlocksSeed(static_cast<float>(platform::Time::DeltaTime()), seedBase, 150.0f));
    for (size_t k = 0; k < _gameButtons.size(); ++k) {
        if (!_gameButtons[k]) {
            continue;
        }
        if (auto* label = _gameButtons[k]->entity()->GetComponentInChildren<platform::ui::Text>(true)) {
            label->SetText(std::to_string(choices[k]));
        }
    }
}

void QB_GamePlayManager::LayTiles() {
    // Removes the old holder at once, so that two holders of the same name never stand side by
    // side under the manager.
    if (platform::Entity* old = entity()->FindChild(kQuickBlocksMapHolder)) {
        platform::DestroyImmediate(old);
    }
    mapHolder = platform::Entity::Create(kQuickBlocksMapHolder, entity());
    const glm::vec3 scale(tileSize * (1.0f - outlinePercent));
    for (const Coord& cell : allTileCoords) {
        platform::Entity* tile = platform::Instantiate(tilePrefab, CoordToPosition(cell.x, cell.y),
                                                       glm::quat(1, 0, 0, 0), mapHolder.Get());
        if (tile) {
            tile->SetLocalScale(scale);
        }
    }
}

bool QB_GamePlayManager::WalkBlocks(int32_t count) {
    const int32_t columns = currentMap->mapSize.x;
    const int32_t rows = currentMap->mapSize.y;
    m_Occupied.clear();
    // Sized up front with empty references. A walk that stops early leaves the rest empty, which
    // is why ClearBlocks tests each one.
    Obstacles.assign(static_cast<size_t>(count), {});
    Coord cell{platform::Random::Range(0, columns), platform::Random::Range(0, rows)};
    const glm::vec3 scale(tileSize * (1.0f - outlinePercent));
    for (int32_t i = 0; i < count; ++i) {
        const glm::vec3 position =
            CoordToPosition(cell.x, cell.y) + glm::vec3(0, kQuickBlocksRaise * tileSize, 0);
        platform::Entity* block =
            platform::Instantiate(obstaclePrefab, position, glm::quat(1, 0, 0, 0), mapHolder.Get());
        if (block) {
            block->SetLocalScale(scale);
            if (auto* renderer = block->GetComponentInChildren<platform::Renderer>(true)) {
                // Blends by cell product over board area: on 6 x 6 tiles cell (2, 3) gives 6 / 36,
                // about 0.17. Cells in row or column 0 keep the pure foreground colour.
                const float blend = static_cast<float>(cell.x * cell.y) / static_cast<float>(columns * rows);
                renderer->GetMaterial()->SetColor(
                    platform::Lerp(currentMap->foregroundColour, currentMap->backgroundColour, blend));
            }
        }
        Obstacles[static_cast<size_t>(i)] = block;
        m_Occupied.insert(cell);
        // Also runs after the last block, so a walk whose final block has no free cell to go to
        // counts as failed.
        const std::optional<Coord> next =
            gameMode == 3 ? GetRandomCoord() : GetRandomNeighour(cell.x, cell.y);
        if (!next) {
            return false;
        }
        cell = *next;
    }
    return true;
}

std::optional<QB_GamePlayManager::Coord> QB_GamePlayManager::GetRandomNeighour(int32_t x, int32_t y) {
    // Closing the current cell matters for the first one, which was drawn at random and is not in
    // the set yet.
    neighbourClosedSet.insert({x, y});
    std::vector<Coord> open;
    for (const Coord step : {Coord{1, 0}, Coord{-1, 0}, Coord{0, 1}, Coord{0, -1}}) {
        const Coord next{x + step.x, y + step.y};
        const bool onBoard =
            next.x >= 0 && next.y >= 0 && next.x < currentMap->mapSize.x && next.y < currentMap->mapSize.y;
        if (onBoard && !neighbourClosedSet.contains(next)) {
            open.push_back(next);
        }
    }
    if (open.empty()) {
        return std::nullopt;
    }
    const Coord chosen =
        open[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(open.size())))];
    neighbourClosedSet.insert(chosen);
    return chosen;
}

std::optional<QB_GamePlayManager::Coord> QB_GamePlayManager::GetRandomCoord() {
    // Turns the queue by one cell per look and stops after a full round, so a full board ends the
    // search. The queue keeps its size and its cyclic order.
    for (size_t looked = 0; looked < shuffledTileCoords.size(); ++looked) {
        const Coord cell = shuffledTileCoords.front();
        shuffledTileCoords.pop_front();
        shuffledTileCoords.push_back(cell);
        if (!m_Occupied.contains(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

// Centres the grid on the manager, with cell y running along world z. On 7 x 6 tiles cell (0, 0)
// sits at -3 tiles in x and -2.5 in z; the board lies 1.4 tiles below.
glm::vec3 QB_GamePlayManager::CoordToPosition(int32_t x, int32_t y) const {
    const int32_t columns = currentMap ? currentMap->mapSize.x : 0;
    const int32_t rows = currentMap ? currentMap->mapSize.y : 0;
    const glm::vec3 offset(static_cast<float>(x) - static_cast<float>(columns) / 2.0f + 0.5f, -1.4f,
                           static_cast<float>(y) - static_cast<float>(rows) / 2.0f + 0.5f);
    return entity()->Position() + tileSize * offset;
}

void QB_GamePlayManager::TaskWithParameters(const platform::ui::Text* label) {
    if (label) {
        CheckAnswer(label->GetText());
    }
}

void QB_GamePlayManager::CheckAnswer(const std::string& text) {
    if (!currentMap) {
        return;
    }
    ++totalNumberClicked;
    // Compares text, so a label must read exactly as std::to_string writes the count, which is how
    // DealAnswers fills it.
    if (text == std::to_string(currentMap->obstacleCount)) {
        SetObjectShown(correctImage, true);
        mapIndex = (mapIndex + 1) % static_cast<int32_t>(maps.size());
        ++correct;
        ++levelCounter;
        // mapIndex has already moved on, so the bonus follows the next layout: with three layouts,
        // a right answer on the first pays 85 and one on the last wraps to 0 and pays 80.
        score += 80 + 5 * mapIndex;
    } else {
        SetObjectShown(incorrectImage, true);
        // Keeps the layout but draws a lower seed for its next board; from 33 that is 0 to 32, and
        // a 0 is played as 33 again.
        currentMap->seed = platform::Random::Range(0, currentMap->seed);
    }
    // The delay leaves the result image visible; GenerateMap hides it when the next board is
    // built.
    Invoke("GenerateMap", kQuickBlocksNextBoardDelay, [this] { GenerateMap(); });
}

void QB_GamePlayManager::ShowAnswerButtons(bool shown) {
    for (const auto& button : _gameButtons) {
        ShowQuickBlocksButton(button, shown);
    }
}

void QB_GamePlayManager::OnGameOver() {
    ShowAnswerButtons(false);
    gameOver = true;
    // Update can come here again when a late board arrives, so the flag keeps the callback to a
    // single run.
    if (!m_ScoredOnce && onFirstGameOver) {
        m_ScoredOnce = true;
        onFirstGameOver();
    }
}

}  // namespace tessel
