/*
 * Each frame, sets the reticle and laser renderers from the pointer's state and three per-device
 * switches. Awake finds the reticle's renderer and, if none was assigned, the loading object;
 * Update skips whichever is missing.
 */
#include "app/rig/ReticleVisibilityController.h"

#include "app/input/RaycastHelper.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/render/Renderer.h"

namespace tessel {

namespace {

void Enable(platform::Renderer* renderer, bool enabled) {
    if (renderer) {
        renderer->SetEnabled(enabled);
    }
}

}  // namespace

void ReticleVisibilityController::Awake() {
    gInstance = platform::Ref<ReticleVisibilityController>(this);
    m_Renderer = GetComponent<platform::Renderer>();
    if (!m_LoadingObj) {
        m_LoadingObj = entity()->FindChild("Loading");
    }
}

void ReticleVisibilityController::Update() {
    // With the switch off both renderers are forced on, and the loading object and HideOneFrame
    // are left untouched.
    if (!*UseVisibilityController) {
        Enable(m_Renderer.Get(), true);
        Enable(m_LaserRenderer.Get(), true);
        return;
    }
    if (platform::Entity* loading = m_LoadingObj.Get()) {
        auto* module = RaycastHelper::InputModule();
        auto* pointer = module ? module->ActivePointer() : nullptr;
        if (*ShowLoadingObject && pointer) {
            loading->SetPosition(pointer->EndPoint());
            loading->SetActive(true);
        } else {
            loading->SetActive(false);
        }
    }
    bool overUi = RaycastHelper::IsPointerOverUIObject();
    Enable(m_Renderer.Get(), overUi);
    Enable(m_LaserRenderer.Get(), overUi);
    // Has to come after the hover result to override it; only the reticle is hidden, while the
    // laser keeps overUi.
    if (*HideOneFrame) {
        Enable(m_Renderer.Get(), false);
        HideOneFrame = false;
    }
}

}  // namespace tessel
