#pragma once

#include "home/objects/IPhysicalInteractable.h"
#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// The hover states of a room object: pointed at by the laser and looked at by the gaze ray, each on
// its own. A concrete effect overrides the four effect operations; here they do nothing. The look
// effects stay while either state holds, the point effects only while pointed at.
class PhysicalHoverEffect : public platform::Behaviour,
                            public IPhysicalInteractable,
                            public platform::events::PointerEnterHandler,
                            public platform::events::PointerExitHandler {
public:
    bool _IsPointedAt = false;
    bool _IsLookedAt = false;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnLook() override;
    void OnLookAway() override;
    void OnPoint() override;
    void OnReturnToNormal() override;
    virtual void StartPointEffects() {}
    virtual void CancelPointEffects() {}
    virtual void StartLookEffects() {}
    virtual void CancelLookEffects() {}

    // Back to neither state, with both effects cancelled (the scene editor's reset).
    void Reset();

private:
    void BecomePointedAt();
};

}  // namespace tessel
