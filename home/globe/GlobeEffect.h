#pragma once

#include "home/objects/PhysicalHoverEffect.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Renderer;
}

namespace tessel {

// The globe's own hover glow: its material's "_Glow" rises while it is pointed at.
class GlobeEffect : public PhysicalHoverEffect {
public:
    static constexpr const char* kGlowProperty = "_Glow";

    platform::Ref<platform::Renderer> globeRenderer;

    void StartPointEffects() override;
    void CancelPointEffects() override;

protected:
    void OnDestroy() override;

private:
    void FadeGlowTo(float value, float seconds);

    platform::Tween m_GlowTween;
};

}  // namespace tessel
