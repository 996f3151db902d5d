/*
 * Moves a texture offset on by rate times frame time and hands it to the material in LateUpdate.
 */
#include "home/teleport/AnimateLine.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace tessel {

void AnimateLine::Awake() {
    // A material that is already set wins; the renderer is asked only when there is none.
    if (platform::Renderer* renderer = entity()->GetComponent<platform::Renderer>(); !m && renderer) {
        m = renderer->GetMaterial();
    }
}

void AnimateLine::LateUpdate() {
    // At a rate of -2, half a second shifts the offset by -1, one whole texture width.
    uvOffset += uvAnimationRate * static_cast<float>(platform::Time::DeltaTime());
    if (m) {
        m->SetTextureOffset(textureName, uvOffset);
    }
}

}  // namespace tessel
