/*
 * Clears, colours and samples an effect's trail; without a trail those steps are skipped, but the
 * expiry still runs.
 */
#include "training/minigames/kit/VfxTrail.h"

#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"

namespace Mindloft::MiniGames {

void VfxTrail::Reset() {
    if (_trail) {
        _trail->Clear();
    }
}

void VfxTrail::SetColor(const platform::Color& color) {
    if (!_trail) {
        return;
    }
    std::shared_ptr<platform::Material> material = _trail->GetMaterial();
    material->SetColor("_EmissionColor", color);
    material->SetColor("_Color", color);
}

void VfxTrail::Update() {
    if (_trail) {
        _trail->Sample();
    }
    // Comes after sampling because it may end the effect and hand it to the Ended listener.
    VfxEffect::Update();
}

}  // namespace Mindloft::MiniGames
