/*
 * Shows a frame's glow while the pointer is on it by switching the glow's entity on and off, with
 * a click sound and haptics on entering. Start has to settle which renderer is the glow first;
 * without one ShowGlow does nothing, but the sound and haptics still play.
 */
#include "content/portal/PhotoHover.h"

#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "content/portal/WallPhoto.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {

void PhotoHover::Start() {
    if (!m_GlowRenderer) {
        if (platform::Entity* glow = entity()->FindChild("Glow")) {
            m_GlowRenderer =
                platform::Ref<platform::MeshRenderer>(glow->GetComponent<platform::MeshRenderer>());
        }
    }
    if (m_GlowRenderer) {
        // Only the alpha changes: the photo wall makes its glow colour with alpha 1, which becomes
        // 0.8 here with the tint kept.
        std::shared_ptr<platform::Material> material = m_GlowRenderer->GetMaterial();
        platform::Color color = material->GetColor("_Color");
        color.a = kGlowAlpha;
        material->SetColor("_Color", color);
    }
    ShowGlow(false);
}

void PhotoHover::OnPointerEnter(platform::events::PointerEventData& eventData) {
    (void)eventData;
    // The tutorial check covers entering only, so a glow already shown still goes out when the
    // pointer leaves.
    if (!WallPhoto::AllowedByTutorial()) {
        return;
    }
    ShowGlow(true);
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMinorClick(entity());
    }
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

void PhotoHover::OnPointerExit(platform::events::PointerEventData& eventData) {
    (void)eventData;
    ShowGlow(false);
}

bool PhotoHover::IsGlowing() const {
    return m_GlowRenderer && m_GlowRenderer->entity()->ActiveSelf();
}

void PhotoHover::ShowGlow(bool shown) {
    if (m_GlowRenderer) {
        m_GlowRenderer->entity()->SetActive(shown);
    }
}

}  // namespace tessel
