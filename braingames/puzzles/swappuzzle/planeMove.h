#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class SwapPuzzle_GamePlayManager;

// The swap puzzle's picker: a press of the controller's trigger on a tile picks it and lifts it; the
// second pick swaps the two picked tiles, each landing on the other's place before it was lifted.
class planeMove : public platform::Behaviour {
public:
    static constexpr const char* kTilesTag = "Tiles";
    static constexpr float kLift = 0.5f;
    static constexpr float kLiftSeconds = 0.1f;
    static constexpr float kSwapSeconds = 0.1f;

    float speed = 0.0f;
    int32_t click1 = 1;
    platform::Ref<platform::Entity> originalTile;
    platform::Ref<platform::Entity> targetTile;
    platform::Ref<platform::Entity> middleEyeGameobject;
    bool t2 = true;
    bool t1 = true;
    int32_t click = 0;
    platform::Ref<platform::ui::Text> Tmclicks;
    glm::vec3 Tile1{0.0f};
    glm::vec3 Tile2{0.0f};
    float positionTile1y = 0.0f;
    float positionTile2y = 0.0f;
    std::shared_ptr<platform::AudioClip> select;
    std::shared_ptr<platform::AudioClip> swap;
    float positionTile1x = 0.0f;
    float positionTile1z = 0.0f;
    float positionTile2x = 0.0f;
    float positionTile2z = 0.0f;
    platform::Ref<SwapPuzzle_GamePlayManager> sw;
    platform::Ref<platform::AudioSource> As;

    // Picks what the pointer's ray hits first, when it is a tile.
    void PickAlongRay();
    // The first or the second pick of a tile; the second swaps the pair.
    void Pick(platform::Entity* tile);
    void Swap();

protected:
    void Start() override;
    void Update() override;

private:
    bool PressedThisFrame() const;
    void Play(const std::shared_ptr<platform::AudioClip>& clip);
};

}  // namespace tessel
