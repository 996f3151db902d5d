#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class Entity;
}

namespace tessel {

// A press on this element opens its panel, or closes it when it is open.
class MurmelhopUIEnabler2 : public platform::Behaviour, public platform::events::PointerDownHandler {
public:
    platform::Ref<platform::Entity> murmelhopUI;

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
