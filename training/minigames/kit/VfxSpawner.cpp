/*
 * Lends out effects and gets them back through their Ended callback. GetEffect prefers a pooled
 * effect and otherwise lets MakeEffect create one; when the effect ends, ReturnEffect parks it
 * under the spawner for the next request.
 */
#include "training/minigames/kit/VfxSpawner.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "training/minigames/kit/VfxEffect.h"

namespace Mindloft::MiniGames {

VfxEffect* VfxSpawner::GetEffect(glm::vec3 position, bool success, const platform::Color& color) {
    VfxEffect* effect = nullptr;
    // Takes from the back while ReturnEffect inserts at the front: if A returns before B, the pool
    // is [B, A] and A goes out first. Destroyed entries are dropped on the way.
    while (!effect && !_effectsPool.empty()) {
        effect = _effectsPool.back().Get();  // none when something else destroyed it
        _effectsPool.pop_back();
    }
    if (effect) {
        effect->entity()->SetParent(nullptr);
    } else {
        effect = MakeEffect();
    }
    if (!effect) {
        return nullptr;
    }
    effect->entity()->SetPosition(position);
    // Reset must come before SetColor, since it can whiten the materials, and Enable comes last so
    // that the lifetime counts from a finished effect.
    effect->Reset();
    effect->SetColor(color);
    effect->Enable(success);
    return effect;
}

VfxEffect* VfxSpawner::MakeEffect() {
    platform::Entity* object = platform::Resources::InstantiateTemplate(_targetEffect);
    VfxEffect* effect = object ? object->GetComponent<VfxEffect>() : nullptr;
    if (!effect) {
        if (object) {
            // An instance without a VfxEffect is of no use here and would otherwise stay in the
            // scene.
            platform::Destroy(object);
        }
        return nullptr;
    }
    platform::Ref<VfxSpawner> self(this);
    // Set once at creation and kept through pooling. The effect may outlive the spawner, hence the
    // test of `self`.
    effect->Ended = [self](VfxEffect* ended) {
        if (self) {
            self->ReturnEffect(ended);
        }
    };
    return effect;
}

void VfxSpawner::ReturnEffect(VfxEffect* effect) {
    if (!effect) {
        return;
    }
    effect->entity()->SetParent(entity());
    effect->entity()->SetLocalPosition(glm::vec3(0.0f));
    _effectsPool.insert(_effectsPool.begin(), platform::Ref<VfxEffect>(effect));
}

}  // namespace Mindloft::MiniGames
