#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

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
    CrossFadeColor(m_Tint.WithAlpha(alpha), duration, ignoreTimeScale);
}

Color Graphic::DrawnColor() const {
    Color c = m_Color * m_Tint;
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

std::optional<Graphic::Hit> Graphic::Intersect(const platform::Ray& ray) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return std::nullopt;
    }
    const Entity* e = entity();
    glm::vec3 origin = e->Position();
    glm::vec3 normal = e->Forward();  // the plane's facing: the element faces along -forward
    float denominator = glm::dot(ray.direction, normal);
    if (std::abs(denominator) < 1e-7f) {
        return std::nullopt;
    }
    float distance = glm::dot(origin - ray.origin, normal) / denominator;
    if (distance < 0) {
        return std::nullopt;
    }
    glm::vec3 point = ray.GetPoint(distance);
    if (!rect->ContainsWorldPoint(point)) {
        return std::nullopt;
    }
    return Hit{point, -normal, distance};
}

void Graphic::OnDestroy() {
    m_TintTween.Kill();
}

}  // namespace platform::ui
