#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "toolkit/events/KFEventData.h"

namespace platform {
class Entity;
}

namespace tessel {

// A small arrow or dot that shows a goal on the floor: it grows in, lives for lifetimeSeconds and
// shrinks away, or goes at once when a new goal is set.
class QuibblyPathMarker : public platform::Behaviour {
public:
    static constexpr float kScaleSeconds = 0.25f;

    // Scene-set.
    platform::Ref<platform::Entity> Arrow;
    platform::Ref<platform::Entity> Dot;
    float lifetimeSeconds = 10.0f;

    QuibblyPathMarker* Appear(bool isArrow);
    // Shrinks the marker away and destroys it; later calls do nothing.
    void Disappear();
    QuibblyPathMarker* SetColor(const platform::Color& color);

    bool IsDisappearing() const { return isDisappearing; }

protected:
    void OnDestroy() override;

private:
    void HandleGotoSet(const KFEventData& payload);

    bool isDisappearing = false;
};

}  // namespace tessel
