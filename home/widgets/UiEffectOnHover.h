#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class UiEffect;

// Shows the panel effect on its own object while the pointer is on it.
class UiEffectOnHover : public platform::Behaviour,
                        public platform::events::PointerEnterHandler,
                        public platform::events::PointerExitHandler {
public:
    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    UiEffect* m_Effect = nullptr;
};

}  // namespace tessel
