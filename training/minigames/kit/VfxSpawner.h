#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Mindloft::MiniGames {

class VfxEffect;

// Hands out effects made from one template and takes expired ones back into a pool under itself;
// the effect that has waited longest is reused first.
class VfxSpawner : public platform::Behaviour {
public:
    // The effect's template.
    std::string _targetEffect;

    // A placed, reset and coloured effect, active only with `success`; none when the template gives none.
    VfxEffect* GetEffect(glm::vec3 position, bool success, const platform::Color& color);

    const std::vector<platform::Ref<VfxEffect>>& Pool() const { return _effectsPool; }

private:
    VfxEffect* MakeEffect();
    void ReturnEffect(VfxEffect* effect);

    std::vector<platform::Ref<VfxEffect>> _effectsPool;
};

}  // namespace Mindloft::MiniGames
