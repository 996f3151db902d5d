#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Material;
}

namespace platform::ui {

class Canvas;
class CanvasPainter;

// Something drawn on a canvas: a colour, a pointer switch (raycast target) and a rectangle. The
// drawn colour is the colour times a tint that selectables cross-fade (their colour states).
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return m_Color; }
    virtual void SetColor(const Color& color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // The shader of graphics drawn without a material of their own.
    static constexpr const char* kDefaultShader = "UI/Default";

    // The material the graphic is drawn with, which several graphics may share; none for the default
    // one. Setting it gives the graphic its rendering material: its own copy, which drawing reads, so
    // later changes to the shared material reach the graphic only when it is set again.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& MaterialForRendering() const { return m_RenderingMaterial; }
    // The material's name, empty for the default one.
    std::string MaterialName() const;
    // The shader of the material, or the default shader.
    std::string MaterialShaderName() const;

    const Color& Tint() const { return m_Tint; }
    // Moves the tint to a colour over a duration (0: at once), in real time when asked.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    // Colour x tint x the alpha of the canvas groups above.
    Color DrawnColor() const;

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) the graphic's entity.
    Canvas* GetCanvas() const;

    // Whether a world ray meets the graphic's rectangle (in front of the origin), and where.
    struct Hit {
        glm::vec3 point;
        glm::vec3 normal;
        float distance;
    };
    std::optional<Hit> Intersect(const platform::Ray& ray) const;

    // The graphic's rectangle as placed in the world: everything a hit test needs, so that it can be
    // kept while nothing above or at the graphic changes.
    struct Placement {
        glm::vec3 origin;
        glm::vec3 forward;  // the element faces along -forward
        glm::mat4 localToWorld;
        glm::mat4 worldToLocal;
        UiRect rect;

        std::optional<Hit> Intersect(const platform::Ray& ray) const;
        // Corners in world space: bottom-left, top-left, top-right, bottom-right.
        std::array<glm::vec3, 4> WorldCorners() const;
    };
    // Nothing for a graphic without a rect transform.
    std::optional<Placement> WorldPlacement() const;
    // Whether the pointer can hit it at all: active, enabled, a raycast target, not behind a canvas
    // group that stops pointer rays.
    bool IsRaycastable() const;

    // Draws the graphic in its canvas's picture (nothing for a graphic without a drawn form).
    virtual void Paint(CanvasPainter& /*painter*/) const {}

    // Marks the drawn form as changed; counts how often it was rebuilt.
    void SetVerticesDirty() { ++m_Rebuilds; }
    int RebuildCount() const { return m_Rebuilds; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    bool m_RaycastTarget = true;
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Material> m_RenderingMaterial;
    Tween m_TintTween;
    int m_Rebuilds = 0;
};

}  // namespace platform::ui
