/*
 * Builds the object templates that ConfettiInstantiator looks up by name, and the space it throws
 * them in. Each instance carries a particle system that waits for Play, its renderer, and a
 * ConfettiColor holding the white paper material to tint.
 */
#include "games/boardgames/ConfettiTemplates.h"

#include <string>

#include <memory>

#include "games/boardgames/ConfettiColor.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {

namespace {

struct BurstShape {
    const char* name;
    int32_t count;
    float duration;
};

// Paper confetti: white, so that each burst's colour shows as given.
std::shared_ptr<platform::Material> PaperMaterial() {
    auto material = std::make_shared<platform::Material>("Particles/Unlit");
    material->name = "ConfettiPaper";
    material->SetColor(platform::Color::White());
    return material;
}

// One burst of paper pieces, all thrown at once when it plays; it does not play by itself.
void RegisterBurst(const BurstShape& shape) {
    // The shape is captured by value, since the temporary passed by Register is gone when a copy
    // is built later.
    platform::TemplateRegistry::Register(shape.name, [shape]() {
        platform::Entity* root = platform::Entity::Create(shape.name);
        auto* particles = root->AddComponent<platform::ParticleSystem>();
        particles->playOnAwake = false;
        particles->loop = false;
        // Also the time after which ConfettiInstantiator removes the copy, because the system does
        // not loop.
        particles->duration = shape.duration;
        particles->rateOverTime = 0.0f;
        particles->burstCount = shape.count;
        root->AddComponent<platform::ParticleSystemRenderer>();
        auto* color = root->AddComponent<ConfettiColor>();
        color->confettiMaterial = PaperMaterial();
        return root;
    });
}

}  // namespace

void ConfettiTemplates::Register() {
    RegisterBurst({ConfettiInstantiator::ConfettiResource, 80, 2.0f});
    RegisterBurst({ConfettiInstantiator::ConfettiBigResource, 160, 2.5f});
    RegisterBurst({ConfettiInstantiator::ConfettiSmallResource, 30, 1.5f});
}

ConfettiInstantiator* ConfettiTemplates::AddConfettiSpace(platform::Entity* table) {
    platform::Entity* confetti = platform::Entity::Create("Confetti", table);
    confetti->SetLocalPosition({0, 0.5f, 0});
    // Centred 0.5 above the table's origin and 0.6 high, the box spans 0.2 to 0.8 in the table's
    // own units. It is added before the instantiator, whose Awake looks for a collider and
    // otherwise falls back to a single point.
    confetti->AddComponent<platform::BoxCollider>(glm::vec3(0.8f, 0.6f, 0.8f))->SetEnabled(false);
    return confetti->AddComponent<ConfettiInstantiator>();
}

}  // namespace tessel
