/*
 * Passes each control's value straight to the object, display or quality setting it governs. The
 * two switches record the choice before they look for their target, so it is kept even when there
 * is none.
 */
#include "home/settings/SettingsController.h"

#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"

namespace tessel {

void SettingsController::SetTeleportationAvatars(bool on) {
    TeleportationAvatarsOn = on;
    if (platform::Entity* avatar = m_TeleporterAvatar.Get()) {
        avatar->SetActive(on);
    }
}

void SettingsController::SetBezier(bool on) {
    BezierOn = on;
    platform::Entity* arc = m_Bezier.Get();
    // Disabling the renderer alone leaves the arc's object active, so its other components are not
    // switched off with it.
    if (platform::Renderer* renderer = arc ? arc->GetComponent<platform::Renderer>() : nullptr) {
        renderer->SetEnabled(on);
    }
}

void SettingsController::SetSuperSampling(float scale) {
    platform::HeadsetRuntime::Current().GetDisplay().eyeTextureScale = scale;
}

void SettingsController::SetAntialiasing(int32_t samples) {
    platform::QualitySettings::Current().antiAliasing = samples;
}

}  // namespace tessel
