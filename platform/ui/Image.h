#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

// A sprite drawn in the element's rectangle, optionally filled only in part.
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);
    Type GetType() const { return m_Type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    // 0..1 (clamped).
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    int32_t FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int32_t origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    // The sprite's size in interface units (pixels at 100 pixels per unit); zero without a sprite.
    glm::vec2 NativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    void Paint(CanvasPainter& painter) const override;

private:
    void PaintSliced(CanvasPainter& painter, const UiRect& area, const Color& color) const;
    void PaintTiled(CanvasPainter& painter, const UiRect& area, const Color& color) const;
    void PaintFilled(CanvasPainter& painter, const UiRect& area, const Color& color) const;
    const platform::Texture* SpriteTexture() const;

    SpritePtr m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
    int32_t m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

// A texture drawn in the element's rectangle, with a UV rectangle. With a material, the rendering
// material's main-texture scale and offset apply on top of the UV rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<platform::Texture>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<platform::Texture> texture);
    glm::vec4 UvRect() const { return m_UvRect; }  // x, y, width, height
    void SetUvRect(glm::vec4 uv) { m_UvRect = uv; }
    void SetNativeSize();

    void Paint(CanvasPainter& painter) const override;

private:
    std::shared_ptr<platform::Texture> m_Texture;
    glm::vec4 m_UvRect{0, 0, 1, 1};
};

}  // namespace platform::ui
