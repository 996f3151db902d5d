#pragma once

#include "app/SceneSingleton.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Renderer;
}  // namespace platform

namespace tessel {

// Shows the reticle and the laser only while the pointer is over an interface object, optionally
// with a loading indicator at the pointer's hit.
class ReticleVisibilityController : public SceneSingleton<ReticleVisibilityController> {
public:
    static inline platform::PerDevice<bool> ShowLoadingObject{false};
    static inline platform::PerDevice<bool> UseVisibilityController{true};
    static inline platform::PerDevice<bool> HideOneFrame{true};

    platform::Ref<platform::Entity> m_LoadingObj;
    platform::Ref<platform::Renderer> m_LaserRenderer;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Renderer> m_Renderer;
};

}  // namespace tessel
