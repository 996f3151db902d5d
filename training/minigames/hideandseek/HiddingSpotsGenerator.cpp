/*
 * Builds the ring as children of the generator, picks random spots from it and switches the
 * hide-area animation. Generate fills the list that GetRandomSpot reads and Clear empties; a
 * second Generate without Clear adds to the first ring.
 */
#include "training/minigames/hideandseek/HiddingSpotsGenerator.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/resources/Resources.h"
#include "training/minigames/hideandseek/HiddingSpot.h"

namespace Mindloft::MiniGames::HideAndSeek {

void HiddingSpotsGenerator::Generate(int32_t count, float distance) {
    // Also keeps the division below from dividing by zero.
    if (count <= 0) {
        return;
    }
    // Eight spots give a step of 45 degrees, so the first lies at −90 + 22.5 = −67.5.
    const float step = glm::two_pi<float>() / static_cast<float>(count);
    for (int32_t i = 0; i < count; ++i) {
        platform::Entity* object = platform::Resources::InstantiateTemplate(_prefab, entity());
        if (!object) {
            platform::Log::Error("The hiding spot template '" + _prefab + "' gives no object");
            // Spots already made stay in the list, and the ring is not turned.
            return;
        }
        // Relative to the generator: the ring stays around it wherever it stands.
        const float angle = -glm::half_pi<float>() + step * (static_cast<float>(i) + 0.5f);
        object->SetLocalPosition({std::cos(angle) * distance, 0.0f, std::sin(angle) * distance});
        HiddingSpot* spot = object->GetComponent<HiddingSpot>();
        // A template may bring its own HiddingSpot; one is added only when it does not.
        if (!spot) {
            spot = object->AddComponent<HiddingSpot>();
        }
        _hiddingSpots.emplace_back(spot);
    }
    const float yaw = platform::math::QuaternionToEuler(platform::Random::RotationUniform()).y;
    // The spots are children, so turning the generator moves them all while their local positions
    // stay as set.
    entity()->Rotate({0.0f, yaw, 0.0f});
}

HiddingSpot* HiddingSpotsGenerator::GetRandomSpot() const {
    if (_hiddingSpots.empty()) {
        return nullptr;
    }
    return _hiddingSpots[static_cast<size_t>(
                             platform::Random::Range(0, static_cast<int32_t>(_hiddingSpots.size())))]
        .Get();
}

void HiddingSpotsGenerator::ShowHideArea(bool hideAreaVisibile) {
    if (_animator) {
        _animator->SetBool(kShowParameter, hideAreaVisibile);
    }
}

void HiddingSpotsGenerator::Clear() {
    for (const platform::Ref<HiddingSpot>& spot : _hiddingSpots) {
        if (spot) {
            platform::Destroy(spot->entity());
        }
    }
    _hiddingSpots.clear();
}

}  // namespace Mindloft::MiniGames::HideAndSeek
