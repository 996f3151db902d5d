#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
}

namespace tessel {

// The ring on the main panel that shows how much of the rabbit's temporary look is left: full when
// the look starts, empty when it ends. A new look restarts it.
class AppearanceChangeTimer : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Image> myImage;
    // The running countdown's number; -1 while none runs.
    int32_t tweenId = -1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleTempAppearanceChanged(float totalSeconds);
    void CancelCountdown();
    void SetFill(float amount);
};

}  // namespace tessel
