#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace tessel {

// A layout that follows the screen's orientation: when its rectangle or the device's screen changes
// size and the screen has turned between portrait and landscape since it last looked, it lays itself out
// again.
class OrientationLayoutAdjuster : public platform::Behaviour {
public:
    enum class ScreenAspect : int32_t { PORTRAIT = 0, LANDSCAPE = 1, UNKNOWN = 2 };

    ScreenAspect lastScreenAspect = ScreenAspect::UNKNOWN;

    // Landscape when the screen is at least as wide as it is high (a square one too).
    static ScreenAspect CurrentScreenAspect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Run each time the component is enabled: records the aspect, lays nothing out.
    virtual void EnablingHook();
    virtual void AdjustLayoutForAspect(ScreenAspect aspect) = 0;

private:
    void HandleDimensionsChanged();

    platform::EventToken m_SizeToken{};
    platform::EventToken m_ScreenToken{};
};

}  // namespace tessel
