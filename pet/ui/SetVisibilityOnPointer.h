#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class Entity;
}

namespace tessel {

// Shows (or hides) its target while the pointer is over this element, the opposite when it leaves;
// switching the component off hides the target.
class SetVisibilityOnPointer : public platform::Behaviour,
                               public platform::events::PointerEnterHandler,
                               public platform::events::PointerExitHandler {
public:
    bool stateWhenHover = true;
    platform::Ref<platform::Entity> target;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void SetTargetActive(bool active);
};

}  // namespace tessel
