#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace tessel {

// The tower stacking game: a slab swings above the tower, along X and Z in turn, and the index
// trigger drops it. What overhangs the slab below is cut off and falls; a drop within ERROR_MARGIN
// keeps the size, and from the third such drop in a row grows the slab back. Missing the tower ends
// the game. The tower's children are the slabs, reused in a ring from the last one down.
class ThePlanker : public platform::Behaviour {
public:
    static constexpr float BOUNDS_SIZE = 3.5f;
    static constexpr float PLANK_BOUNDS_GAIN = 0.25f;
    static constexpr int32_t COMBO_START_GAIN = 1;
    static constexpr float STACK_MOVING_SPEED = 5.0f;
    static constexpr float ERROR_MARGIN = 0.1f;
    static constexpr const char* leadboard = "towergod";
    static constexpr float kHintSeconds = 4.0f;
    static constexpr const char* kSpawner = "Spawner";

    platform::Ref<platform::ui::Text> scoreText;
    platform::Ref<platform::ui::Text> anotherScoreText;
    std::array<platform::Color32, 4> gameColors{};
    platform::Ref<platform::Entity> endPanel;
    platform::Ref<platform::ui::Text> triggerText;

    std::vector<platform::Ref<platform::Entity>> thePlanker;
    glm::vec2 plankBounds{BOUNDS_SIZE, BOUNDS_SIZE};
    int32_t scoreCount = 0;
    int32_t maxScore = 0;
    int32_t combo = 0;
    glm::vec3 desiredPosition{0};
    glm::vec3 lastTilePosition{0};
    float tileTransition = 0;
    float tileSpeed = 2.5f;
    float secondaryPosition = 0;
    int32_t plankerIndex = -1;
    bool isMovingOnX = true;
    bool gameOver = false;

    // The gradient of the slabs' colours: a to b over [0, 0.33), b to c from 0.33 and c to d from
    // 0.66, the two later parts spread over 0.66 each, every factor held to [0, 1].
    static platform::Color Lerp4(const platform::Color& a, const platform::Color& b, const platform::Color& c,
                                 const platform::Color& d, float t);
    // Every vertex of the object's mesh in one colour.
    static void ColorMesh(platform::Entity& object, platform::Color32 color);

    void AchievementCollector();
    void restartCurrentScene();
    void OnButtonClick(const std::string& sceneName);
    void CheckForAchievmentUpdates() {}

    platform::Entity* CurrentSlab() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool PlaceTile();
    bool PlaceOnAxis(platform::Entity& slab, int axis);
    void SpawnTile();
    void EndGame();
    void MoveTile();
    void ShowScore(const std::string& text);
    platform::Color32 CurrentColor() const;
    void CreateRubble(const glm::vec3& position, const glm::vec3& scale);
    platform::Routine ClearHint();
};

}  // namespace tessel
