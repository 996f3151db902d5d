/*
 * Passes a click on to PointerClick's listeners with the brick itself, and colours whichever of
 * the cube and the image is set.
 */
#include "games/casual/base/Brick.h"

#include "platform/render/Material.h"

namespace tessel {

void Brick::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    PointerClick.Invoke(this);
}

void Brick::Paint(const platform::Color& color) {
    if (spriteCube) {
        if (auto material = spriteCube->GetMaterial()) {
            material->SetColor(color);
        }
    }
    if (sprite) {
        sprite->SetColor(color);
    }
}

}  // namespace tessel
