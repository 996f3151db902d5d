/*
 * Instantiates a template and at once schedules its destruction after the time Lifetime works out,
 * so callers needn't remove it.
 */
#include "pet/tools/OneOffEffect.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {
namespace {

constexpr double kEffectWithoutEndSeconds = 2.0;

}  // namespace

platform::Entity* OneOffEffect::Spawn(const std::string& templateName, const glm::vec3& position,
                                      const glm::vec3& scale) {
    if (templateName.empty()) {
        return nullptr;
    }
    platform::Entity* effect =
        platform::Instantiate(templateName, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (effect) {
        effect->SetLocalScale(scale);
        platform::Destroy(effect, Lifetime(*effect));
    }
    return effect;
}

double OneOffEffect::Lifetime(platform::Entity& effect) {
    double longest = 0.0;
    for (platform::ParticleSystem* particles :
         effect.GetComponentsInChildren<platform::ParticleSystem>(true)) {
        // One looping system settles the answer at 2 s, however long the others last.
        if (particles->loop) {
            return kEffectWithoutEndSeconds;
        }
        longest = std::max(longest, static_cast<double>(particles->duration));
    }
    // Systems of 0.5 s and 1.5 s give 1.5; an effect with no particle systems, or only zero
    // durations, gets the 2 s fallback.
    return longest > 0.0 ? longest : kEffectWithoutEndSeconds;
}

}  // namespace tessel
