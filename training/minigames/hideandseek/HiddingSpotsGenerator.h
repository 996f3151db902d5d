#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class Entity;
}  // namespace platform

namespace Mindloft::MiniGames::HideAndSeek {

class HiddingSpot;

// The ring of hiding spots around the player, and the hide-area visual that shows it.
class HiddingSpotsGenerator : public platform::Behaviour {
public:
    static constexpr const char* kShowParameter = "show";

    // Scene settings: the spot's template, the hide-area visual and its animator.
    std::string _prefab;
    platform::Ref<platform::Entity> _hideAreaEffect;
    platform::Ref<platform::Animator> _animator;

    // `count` spots on a circle of radius `distance` around the generator, the first half a step past
    // −90 degrees, then the whole ring turned about the vertical by a random yaw.
    void Generate(int32_t count, float distance);
    // A uniformly random spot, or none without spots.
    HiddingSpot* GetRandomSpot() const;
    void ShowHideArea(bool hideAreaVisibile);
    // Destroys every spot and forgets them.
    void Clear();

    platform::Entity* Effect() const { return _hideAreaEffect.Get(); }
    const std::vector<platform::Ref<HiddingSpot>>& HiddingSpots() const { return _hiddingSpots; }

private:
    std::vector<platform::Ref<HiddingSpot>> _hiddingSpots;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
