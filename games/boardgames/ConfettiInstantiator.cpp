/*
 * Turns a game result into timed bursts of confetti. Awake fixes the box and the template names,
 * PlayConfetti starts a routine, and each Burst in it goes through CreateCopy, which places a copy
 * at a random point, starts its particles and schedules its removal; Burst then adds the explosion
 * sound. A template that was not registered when the object woke stays none, and its bursts are
 * skipped without a sound, so registration has to come first.
 */
#include "games/boardgames/ConfettiInstantiator.h"

#include <glm/gtc/quaternion.hpp>

#include "games/boardgames/AudioController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

// A burst without a particle system that ends by itself is removed after this long.
constexpr float kDefaultBurstLifetime = 2.0f;

std::optional<std::string> TemplateOrNone(const char* resourceName) {
    if (platform::Resources::HasTemplate(resourceName)) {
        return std::string(resourceName);
    }
    return std::nullopt;
}

}  // namespace

void ConfettiInstantiator::Awake() {
    if (auto* collider = entity()->GetComponent<platform::Collider>()) {
        _Bounds = collider->GetBounds();
    } else {
        platform::Log::Warning("ConfettiInstantiator on '" + entity()->Name() +
                               "' has no collider; confetti bursts at its position");
        // A box of no size makes every random point the entity's own position.
        _Bounds = platform::Bounds(entity()->Position(), glm::vec3(0.0f));
    }
    _BoundsMinimum = _Bounds.Min();
    _BoundsMaximum = _Bounds.Max();
    _Confetti = TemplateOrNone(ConfettiResource);
    _ConfettiBig = TemplateOrNone(ConfettiBigResource);
    _ConfettiSmall = TemplateOrNone(ConfettiSmallResource);
}

glm::vec3 ConfettiInstantiator::GetRandomPointWithinBounds() {
    auto& random = s_Random.Get();
    if (!random) {
        random.emplace(std::random_device{}());
    }
    auto between = [&random](float low, float high) {
        // A flat axis has low equal to high, which leaves the half-open range of the distribution
        // empty, so low is returned without a draw.
        return low < high ? std::uniform_real_distribution<float>(low, high)(*random) : low;
    };
    return {between(_BoundsMinimum.x, _BoundsMaximum.x), between(_BoundsMinimum.y, _BoundsMaximum.y),
            between(_BoundsMinimum.z, _BoundsMaximum.z)};
}

platform::Entity* ConfettiInstantiator::CreateCopy(const std::optional<std::string>& templateName) {
    if (!templateName) {
        return nullptr;
    }
    platform::Entity* copy =
        platform::Instantiate(*templateName, GetRandomPointWithinBounds(), glm::quat(1, 0, 0, 0));
    if (!copy) {
        return nullptr;
    }
    float lifetime = kDefaultBurstLifetime;
    if (auto* particles = copy->GetComponentInChildren<platform::ParticleSystem>()) {
        particles->Play();
        // A burst that does not loop and has a duration of 2.5 is removed 2.5 seconds after it
        // starts, not after the default 2.
        if (!particles->loop) {
            lifetime = particles->duration;
        }
    }
    // The bursts are removed once their particles have finished.
    platform::Destroy(copy, lifetime);
    return copy;
}

void ConfettiInstantiator::Burst(const std::optional<std::string>& templateName) {
    platform::Entity* copy = CreateCopy(templateName);
    if (!copy) {
        return;
    }
    if (auto* audio = AudioController::Instance()) {
        audio->PlayOneShotAudio(AudioController::AudioType::Explosion, copy->Position());
    }
}

// Goes straight to CreateCopy, so these bursts make no sound. Failed copies are left out, which
// can make the result shorter than three or empty, and the pointers serve only until the scheduled
// removal.
std::vector<platform::Entity*> ConfettiInstantiator::InstantiateConfetti() {
    std::vector<platform::Entity*> bursts;
    for (int i = 0; i < 3; ++i) {
        if (platform::Entity* copy = CreateCopy(_Confetti)) {
            bursts.push_back(copy);
        }
    }
    return bursts;
}

void ConfettiInstantiator::PlayConfetti(bool playerWon) {
    delayConfetti = StartRoutine(CreateConfetti(playerWon));
}

platform::Routine ConfettiInstantiator::CreateConfetti(bool playerWon) {
    if (playerWon) {
        // The waits add up: one burst at 0.1 seconds, one at 0.425 and three at 0.625.
        co_await platform::WaitForSeconds(0.1);
        Burst(_Confetti);
        co_await platform::WaitForSeconds(0.325);
        Burst(_Confetti);
        co_await platform::WaitForSeconds(0.2);
        for (int i = 0; i < 3; ++i) {
            Burst(_ConfettiBig);
        }
    } else {
        // Here the bursts fall at 0.2, 1.05 and 1.8 seconds.
        co_await platform::WaitForSeconds(0.2);
        Burst(_ConfettiSmall);
        co_await platform::WaitForSeconds(0.85);
        Burst(_ConfettiSmall);
        co_await platform::WaitForSeconds(0.75);
        Burst(_ConfettiSmall);
    }
}

}  // namespace tessel
