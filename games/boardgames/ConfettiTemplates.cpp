#include "games/boardgames/ConfettiTemplates.h"

#include <string>

#include "games/boardgames/ConfettiColor.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/ConfettiParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {

namespace {

struct BurstShape {
    const char* name;
    int32_t count;
    float size;
    float speed;
    float duration;
};

void RegisterBurst(const BurstShape& shape) {
    platform::TemplateRegistry::Register(shape.name, [shape]() {
        platform::Entity* root = platform::Entity::Create(shape.name);
        auto* particles = root->AddComponent<ConfettiParticleSystem>();
        particles->BurstCount = shape.count;
        particles->StartSize = shape.size;
        particles->StartSpeed = shape.speed;
        particles->Duration = shape.duration;
        auto* color = root->AddComponent<ConfettiColor>();
        color->confettiMaterial = ConfettiMaterial{"ConfettiPaper", platform::Color::White()};
        return root;
    });
}

}  // namespace

void ConfettiTemplates::Register() {
    RegisterBurst({ConfettiInstantiator::ConfettiResource, 80, 0.025f, 1.6f, 2.0f});
    RegisterBurst({ConfettiInstantiator::ConfettiBigResource, 160, 0.035f, 2.4f, 2.5f});
    RegisterBurst({ConfettiInstantiator::ConfettiSmallResource, 30, 0.018f, 0.9f, 1.5f});
}

}  // namespace tessel
