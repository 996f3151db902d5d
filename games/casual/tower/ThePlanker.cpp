/*
 * Runs the stacking game from Update: a trigger press goes through PlaceTile, which trims or snaps
 * the swinging slab, and then SpawnTile, which brings in the next one. A failed placement leads to
 * EndGame instead. scoreCount doubles as the height of the current slab, and plankBounds carries
 * the trimmed size from slab to slab. The tower itself sinks as it grows, so the play stays at
 * about the same level.
 */
#include "games/casual/tower/ThePlanker.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "app/seams/AppSeams.h"
#include "games/casual/menus/CasualScenes.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {
namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;

// These are also the indices into glm::vec3, so they must stay 0 for x and 2 for z.
constexpr int kOnX = 0;
constexpr int kOnZ = 2;

// The platform client of this device, set up once for the app.
PlatformClient& TowerPlatform() {
    PlatformClient& client = PlatformClient::Current();
    if (!client.IsInitialized()) {
        client.Initialize(AppIdFromConfig());
    }
    return client;
}

struct Achievement {
    const char* name;
    bool holds;
};

}  // namespace

// For example, t = 0.5 gives (0.5 - 0.33) / 0.66, about 0.26 of the way from b to c.
platform::Color ThePlanker::Lerp4(const platform::Color& a, const platform::Color& b,
                                  const platform::Color& c, const platform::Color& d, float t) {
    if (t < 0.33f) {
        return platform::Lerp(a, b, t / 0.33f);
    }
    if (t < 0.66f) {
        return platform::Lerp(b, c, (t - 0.33f) / 0.66f);
    }
    return platform::Lerp(c, d, (t - 0.66f) / 0.66f);
}

void ThePlanker::ColorMesh(platform::Entity& object, platform::Color32 color) {
    auto* filter = object.GetComponent<platform::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        return;
    }
    const std::shared_ptr<platform::Mesh>& mesh = filter->SharedMesh();
    // The list needs one colour per vertex, hence the count taken from the mesh.
    mesh->SetColors32(std::vector<platform::Color32>(static_cast<size_t>(mesh->VertexCount()), color));
}

// The sine makes the colours come and go with the score: at 4 it is sin(1), about 0.84, which lies
// between the last two colours. Where it is negative, as for scores 13 to 25, the first colour
// stays.
platform::Color32 ThePlanker::CurrentColor() const {
    return Lerp4(gameColors[0].ToColor(), gameColors[1].ToColor(), gameColors[2].ToColor(),
                 gameColors[3].ToColor(), std::sin(static_cast<float>(scoreCount) * 0.25f))
        .ToColor32();
}

// Null when the tower has no children, since Start then leaves the index at -1; callers must
// check.
platform::Entity* ThePlanker::CurrentSlab() const {
    if (plankerIndex < 0 || static_cast<size_t>(plankerIndex) >= thePlanker.size()) {
        return nullptr;
    }
    return thePlanker[static_cast<size_t>(plankerIndex)].Get();
}

void ThePlanker::Start() {
    thePlanker.clear();
    for (platform::Entity* child : entity()->Children()) {
        thePlanker.emplace_back(child);
    }
    // Play begins with the last child, and SpawnTile counts down from there.
    plankerIndex = static_cast<int32_t>(thePlanker.size()) - 1;
    ShowScore("Score: 0");
    TowerPlatform();
    StartRoutine(ClearHint());
    platform::Log::Info(std::to_string(maxScore));
}

platform::Routine ThePlanker::ClearHint() {
    co_await platform::WaitForSeconds(kHintSeconds);
    if (triggerText) {
        triggerText->SetText("");
    }
}

void ThePlanker::ShowScore(const std::string& text) {
    for (const auto& label : {scoreText, anotherScoreText}) {
        if (label) {
            label->SetText(text);
        }
    }
}

void ThePlanker::Update() {
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Current();
    const bool dropped = headset.GetDown(platform::Button::PrimaryIndexTrigger) ||
                         headset.GetDown(platform::Button::SecondaryIndexTrigger);
    // Once the game is over the trigger drops nothing: the falling slab must not score.
    if (dropped && !gameOver) {
        if (PlaceTile()) {
            // SpawnTile runs before the score goes up, so the first drop leaves the tower's target
            // at y = 0 and the second at -1. MoveTile, later in this same frame, lifts the new
            // slab to the new score's height.
            SpawnTile();
            ++scoreCount;
            ShowScore("Score: " + std::to_string(scoreCount));
            AchievementCollector();
        } else {
            EndGame();
        }
    }
    MoveTile();
    // The tower covers a share of the remaining distance each frame: at 0.02 s that is 0.02 * 5,
    // or a tenth, so it slows as it arrives.
    const float glide = static_cast<float>(platform::Time::DeltaTime()) * STACK_MOVING_SPEED;
    entity()->SetPosition(glm::mix(entity()->Position(), desiredPosition, glide));
    // The face buttons themselves, not the input flags: the trigger also raises button one's flag.
    if (headset.GetDown(platform::Button::One)) {
        if (platform::Entity* spawner = platform::FindEntity(kSpawner)) {
            spawner->SetActive(true);
        }
        restartCurrentScene();
    }
    if (headset.GetDown(platform::Button::Two)) {
        OnButtonClick(CasualScenes::kMenu);
    }
}

void ThePlanker::MoveTile() {
    platform::Entity* slab = CurrentSlab();
    if (gameOver || !slab) {
        return;
    }
    // The phase is not reset between slabs, so a new slab picks up the swing where the last one
    // left it. The sine keeps it within 3.5 of the centre on either side.
    tileTransition += static_cast<float>(platform::Time::DeltaTime()) * tileSpeed;
    const float swing = BOUNDS_SIZE * std::sin(tileTransition);
    const auto height = static_cast<float>(scoreCount);
    slab->SetLocalPosition(isMovingOnX ? glm::vec3(swing, height, secondaryPosition)
                                       : glm::vec3(secondaryPosition, height, swing));
}

bool ThePlanker::PlaceTile() {
    platform::Entity* slab = CurrentSlab();
    if (!slab || !PlaceOnAxis(*slab, isMovingOnX ? kOnX : kOnZ)) {
        return false;
    }
    // Read after the slab has been trimmed or snapped, and before the axis flips: the next slab
    // swings on the other axis and has to stay lined up with this one.
    secondaryPosition = isMovingOnX ? slab->LocalPosition().x : slab->LocalPosition().z;
    isMovingOnX = !isMovingOnX;
    return true;
}

// Along one axis (x or z of the slab); the slab's size on that axis is plankBounds.x on X and
// plankBounds.y on Z.
bool ThePlanker::PlaceOnAxis(platform::Entity& slab, int axis) {
    // A reference, so any change here lasts for the slabs that follow.
    float& size = axis == kOnX ? plankBounds.x : plankBounds.y;
    const glm::vec3 world = slab.Position();
    // lastTilePosition is local to the tower, so comparing it with a world position counts on the
    // tower standing at x = z = 0, unrotated and unscaled.
    const float miss = std::abs(lastTilePosition[axis] - world[axis]);
    const auto height = static_cast<float>(scoreCount);
    if (miss > ERROR_MARGIN) {
        combo = 0;
        size -= miss;
        // Nothing is left on the tower, so the game ends with the slab's own scale and position
        // untouched.
        if (size <= 0) {
            return false;
        }
        // Together with the subtraction below this gives the midpoint of the two slabs, the centre
        // of their overlap. With the last at 0.5 and this one at 1.5, middle is 1.25 and the
        // overlap sits at 1.25 - 0.25 = 1. The local position must be read before the slab is
        // moved.
        const float middle = lastTilePosition[axis] + slab.LocalPosition()[axis] * 0.5f;
        // The trim comes first because the rubble's place and size are worked out from the new
        // scale.
        slab.SetLocalScale({plankBounds.x, 1, plankBounds.y});
        glm::vec3 piece = world;
        // A slab of 3.5 dropped at 1 over one at 0 is trimmed to 2.5. The piece is then centred at
        // 1 + 1.25 = 2.25 and is 1 wide, which covers the overhang from 1.75 to 2.75.
        piece[axis] += world[axis] > 0 ? slab.LocalScale()[axis] / 2 : -slab.LocalScale()[axis] / 2;
        glm::vec3 pieceSize = slab.LocalScale();
        pieceSize.y = 1;
        pieceSize[axis] = miss;
        CreateRubble(piece, pieceSize);
        glm::vec3 overlap{lastTilePosition.x, height, lastTilePosition.z};
        overlap[axis] = middle - lastTilePosition[axis] * 0.5f;
        slab.SetLocalPosition(overlap);
        return true;
    }
    // combo does not count the present drop yet, so it reads 2 on the third close drop in a row.
    // Only the axis just played grows.
    if (combo > COMBO_START_GAIN) {
        // On Z the depth is held to the full size before it grows, so it can reach 3.75.
        size = axis == kOnX ? std::min(size + PLANK_BOUNDS_GAIN, BOUNDS_SIZE)
                            : std::min(size, BOUNDS_SIZE) + PLANK_BOUNDS_GAIN;
        slab.SetLocalScale({plankBounds.x, 1, plankBounds.y});
    }
    ++combo;
    // Snapping onto the slab below keeps small misses from adding up over several drops.
    slab.SetLocalPosition({lastTilePosition.x, height, lastTilePosition.z});
    return true;
}

void ThePlanker::SpawnTile() {
    if (platform::Entity* placed = CurrentSlab()) {
        // Must be read before the index moves on, while CurrentSlab is still the slab just placed.
        lastTilePosition = placed->LocalPosition();
    }
    // With three children the order is 2, 1, 0, 2 and so on, so the slab placed longest ago is
    // taken from the tower and used again on top.
    plankerIndex = plankerIndex - 1 < 0 ? static_cast<int32_t>(thePlanker.size()) - 1 : plankerIndex - 1;
    desiredPosition = {0, -static_cast<float>(scoreCount), 0};
    platform::Entity* next = CurrentSlab();
    if (!next) {
        return;
    }
    next->SetLocalPosition({0, static_cast<float>(scoreCount), 0});
    next->SetLocalScale({plankBounds.x, 1, plankBounds.y});
    ColorMesh(*next, CurrentColor());
}

void ThePlanker::CreateRubble(const glm::vec3& position, const glm::vec3& scale) {
    platform::Entity* piece = platform::Entity::Create("Cube");
    piece->SetPosition(position);
    piece->SetLocalScale(scale);
    piece->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    // SpawnTile has not run yet, so this is still the dropped slab, and the piece takes its
    // material.
    const platform::Entity* slab = CurrentSlab();
    auto* renderer = piece->AddComponent<platform::MeshRenderer>();
    if (const auto* slabRenderer = slab ? slab->GetComponent<platform::MeshRenderer>() : nullptr) {
        renderer->SetSharedMaterial(slabRenderer->SharedMaterial());
    }
    piece->AddComponent<platform::BoxCollider>();
    piece->AddComponent<platform::Rigidbody>();
    ColorMesh(*piece, CurrentColor());
}

void ThePlanker::EndGame() {
    if (scoreText) {
        scoreText->SetText("");
    }
    // This also stops MoveTile, which would otherwise keep setting the position of a slab that now
    // has a body.
    gameOver = true;
    if (endPanel) {
        endPanel->SetActive(true);
    }
    if (platform::Entity* slab = CurrentSlab(); slab && !slab->GetComponent<platform::Rigidbody>()) {
        slab->AddComponent<platform::Rigidbody>();
    }
    // The score reached: maxScore is never set, and would always send 0.
    const int32_t reached = scoreCount;
    // The callback captures the score by value, so it does not depend on this component when the
    // answer comes.
    TowerPlatform().WriteLeaderboardEntry(
        leadboard, reached, "", false, [reached](const Message<bool>& answer) {
            if (answer.IsError()) {
                platform::Log::Warning("[Tower] The score " + std::to_string(reached) +
                                       " did not reach the leaderboard");
            } else {
                platform::Log::Info("[Tower] Score " + std::to_string(reached) + " written to " + leadboard);
            }
        });
}

// Runs after each successful drop, once the score and combo are up to date, so "introducer" first
// holds at 11 slabs. At 25 the first two are requested and the loop stops at "junapp". The streaks
// form a list of their own so that a low score does not hold them back. Those that still hold are
// requested again on later drops.
void ThePlanker::AchievementCollector() {
    const Achievement byScore[] = {{"introducer", scoreCount > 10}, {"beginner", scoreCount > 20},
                                   {"junapp", scoreCount > 35},     {"earl", scoreCount > 50},
                                   {"royalapp", scoreCount > 70},   {"overlord", scoreCount > 100}};
    const Achievement byStreak[] = {{"fiveconsecutive", combo >= 5}, {"sevenconsecutive", combo >= 7}};
    PlatformClient& client = TowerPlatform();
    for (const auto& list : {std::vector<Achievement>(std::begin(byScore), std::end(byScore)),
                             std::vector<Achievement>(std::begin(byStreak), std::end(byStreak))}) {
        // Each only when the one before it holds.
        for (const Achievement& achievement : list) {
            if (!achievement.holds) {
                break;
            }
            client.UnlockAchievement(achievement.name,
                                     [](const Message<platform::headsetplatform::Nothing>&) {});
        }
    }
}

void ThePlanker::restartCurrentScene() {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    // Reloading the active scene starts the game over with fresh components, so no field needs
    // resetting by hand.
    scenes.LoadScene(scenes.ActiveScene().BuildIndex());
}

void ThePlanker::OnButtonClick(const std::string& sceneName) {
    CasualScenes::Load(sceneName.c_str());
}

}  // namespace tessel
