#pragma once

#include "platform/core/Behaviour.h"
#include "platform/tween/Ease.h"

namespace varnesse {

// The brain games' title card: each time it is shown it waits 3 s, fades in over 3 s, stays 3 s,
// fades out over 3 s and then opens the brain-games scene.
class LoadingScreen : public platform::Behaviour {
public:
    static constexpr float kStepSeconds = 3.0f;

    platform::Ease tweenType = platform::kDefaultEase;

protected:
    void OnEnable() override;

private:
    void FadeTo(float alpha, void (LoadingScreen::*then)());
    void FadeOutThenLoad();
    void LoadBrainGames();
};

}  // namespace varnesse
