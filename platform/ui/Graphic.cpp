/*
 * Holds the colour, tint and material of a drawn element and works out where a ray meets its
 * rectangle. Colour and material changes count as rebuilds, while tint fades only alter what
 * DrawnColor returns. Hit tests turn the entity's pose into a Placement, then intersect the ray
 * with its plane and check the point in local space.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/GraphicPlacement.h"

namespace platform::ui {

void Graphic::SetColor(const Color& color) {
    m_Color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_RenderingMaterial = m_Material ? m_Material->Clone() : nullptr;
    SetVerticesDirty();
}

std::string Graphic::MaterialName() const {
    return m_Material ? m_Material->name : std::string();
}

std::string Graphic::MaterialShaderName() const {
    return m_Material ? m_Material->ShaderName() : std::string(kDefaultShader);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale) {
    // Ends a running fade first; otherwise two tweens would write the tint, or an old one would
    // overwrite an immediate change.
    m_TintTween.Kill();
    if (duration <= 0) {
        m_Tint = target;
        return;
    }
    m_TintTween =
        Tweens::To<Color>(
            this, [this] { return m_Tint; }, [this](const Color& c) { m_Tint = c; }, target, duration)
            .SetEase(Ease::Linear)
            .SetUnscaled(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Starts from the tint as it is now, so a colour fade in progress stops at its current colour
    // and only alpha moves on.
    CrossFadeColor(m_Tint.WithAlpha(alpha), duration, ignoreTimeScale);
}

Color Graphic::DrawnColor() const {
    Color c = m_Color * m_Tint;
    // Alphas multiply: colour 0.8, tint 0.5 and groups 0.5 give 0.2.
    c.a *= CanvasGroup::CombinedAlpha(entity());
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    return entity()->GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return entity()->GetComponentInParent<Canvas>();
}

bool Graphic::IsRaycastable() const {
    return m_RaycastTarget && IsActiveAndEnabled() && CanvasGroup::AllowsRaycasts(entity());
}

std::optional<Graphic::Placement> Graphic::WorldPlacement() const {
    return PlaceGraphic(*this, EntityPose::Of(*entity()));
}

std::optional<Graphic::Hit> Graphic::Intersect(const platform::Ray& ray) const {
    auto placement = WorldPlacement();
    return placement ? placement->Intersect(ray) : std::nullopt;
}

std::optional<Graphic::Hit> Graphic::Placement::Intersect(const platform::Ray& ray) const {
    float denominator = glm::dot(ray.direction, forward);
    // A ray almost parallel to the plane has no usable crossing, and dividing by a value this
    // small would blow up the distance.
    if (std::abs(denominator) < 1e-7f) {
        return std::nullopt;
    }
    // From z = -10 along +z to a plane at z = 0 facing that way, this is 10 / 1 = 10.
    float distance = glm::dot(origin - ray.origin, forward) / denominator;
    if (distance < 0) {
        return std::nullopt;
    }
    glm::vec3 point = ray.GetPoint(distance);
    glm::vec2 local(worldToLocal * glm::vec4(point, 1.0f));
    if (!rect.Contains(local)) {
        return std::nullopt;
    }
    return Hit{point, -forward, distance};
}

std::array<glm::vec3, 4> Graphic::Placement::WorldCorners() const {
    auto corner = [this](float x, float y) { return glm::vec3(localToWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    const UiRect& r = rect;
    return {corner(r.x, r.y), corner(r.x, r.y + r.height), corner(r.x + r.width, r.y + r.height),
            corner(r.x + r.width, r.y)};
}

void Graphic::OnEnable() {
    // Pictures check every graphic for a canvas, also in scenes that hold no canvas at all.
    CanvasRenderer::EnsureRegistered();
}

void Graphic::OnDestroy() {
    // The tween's callbacks capture this graphic, so it must not outlive it.
    m_TintTween.Kill();
}

}  // namespace platform::ui
