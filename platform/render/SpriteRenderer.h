#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// Draws a sprite as a flat quad in the entity's x-y plane, centred on the entity and sized by the
// sprite (pixels over pixels per unit), tinted by its colour. Without a sprite it draws nothing.
class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool flipX = false;
    bool flipY = false;

protected:
    Bounds LocalBounds() const override;

private:
    SpritePtr m_Sprite;
    Color m_Color = Color::White();
};

}  // namespace platform
