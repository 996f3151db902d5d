#pragma once

#include "platform/core/Ref.h"
#include "training/minigames/kit/VfxEffect.h"

namespace platform {
class TrailRenderer;
}

namespace Mindloft::MiniGames {

// An effect that leaves a coloured trail behind it.
class VfxTrail : public VfxEffect {
public:
    platform::Ref<platform::TrailRenderer> _trail;

    void Reset() override;
    // "_EmissionColor" and "_Color" of the trail's material.
    void SetColor(const platform::Color& color) override;

protected:
    void Update() override;
};

}  // namespace Mindloft::MiniGames
