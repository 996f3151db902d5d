#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/ContentType.h"
#include "home/objects/PhysicalHoverEffect.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
class Material;
class Renderer;
}  // namespace platform

namespace tessel {

// The glow a room object wears: a soft glow while it is looked at, a stronger one (with a click and
// the objects to show) while it is pointed at. Both fade a colour property's alpha of their own
// glow material.
class GlowEffect : public PhysicalHoverEffect {
public:
    platform::Tween m_LookGlowFadeTween;
    platform::Tween m_PointGlowFadeTween;
    platform::Ease m_EaseType = platform::Ease::Linear;
    float m_Duration = 0.5f;
    float m_LookFadeAlpha = 0.3f;
    float m_PointFadeAlpha = 0.4f;
    platform::Ref<platform::Renderer> m_LookGlowRenderer;
    platform::Ref<platform::Renderer> m_PointGlowRenderer;
    std::string m_MaterialPropName = "_Color";
    std::vector<platform::Ref<platform::Entity>> m_ObjectsToEnableOnPoint;
    tessel::ContentType ContentType = tessel::ContentType::Undefined;

    void StartPointEffects() override;
    void CancelPointEffects() override;
    void StartLookEffects() override;
    void CancelLookEffects() override;
    // The guided tour's pointing: glows whatever the connection, and pulses the controller.
    void StartTutorialPointEffects();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // An app cannot start from local files while the connection is unconfirmed: it shows nothing.
    bool HeldBackForTheConnection() const;
    void ShowPointGlow();
    void SetObjectsToEnableOnPoint(bool shown);
    static void Show(const platform::Ref<platform::Renderer>& renderer, bool shown);

    std::shared_ptr<platform::Material> m_LookMaterial;
    std::shared_ptr<platform::Material> m_PointMaterial;
};

}  // namespace tessel
