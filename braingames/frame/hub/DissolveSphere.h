#pragma once

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"

namespace tessel {

// The sphere around the user that hides the room while the brain games swap what it shows. Its
// material's "_DissolveAmount" runs from 0 (whole: the room is hidden) to 1 (dissolved: the room shows).
class DissolveSphere : public platform::Behaviour {
public:
    static constexpr const char* kDissolveAmount = "_DissolveAmount";
    static constexpr float kFadeSeconds = 2.0f;
    // The hub shows itself this long after the scene starts.
    static constexpr float kOpenDelaySeconds = 2.0f;

    platform::Ref<platform::Renderer> _sphereRenderer;
    std::shared_ptr<platform::Material> _sphereMaterial;

    // Closes the sphere, then calls onComplete.
    void FadeIn(std::function<void()> onComplete);
    // Opens the sphere, then calls onComplete when one is given.
    void FadeOut(std::function<void()> onComplete = {});

    float DissolveAmount() const;

protected:
    void Start() override;

private:
    void TweenTo(float amount, std::function<void()> onComplete);
    platform::Routine OpenAfterStart();
};

}  // namespace tessel
