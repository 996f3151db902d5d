#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class TvUiFade;

// Shows the TV's control canvas while the pointer is on this object; the guided tour calls the same
// two reactions itself.
class ShowCanvasOnHover : public platform::Behaviour,
                          public platform::events::PointerEnterHandler,
                          public platform::events::PointerExitHandler {
public:
    // Scene-set.
    platform::Ref<TvUiFade> m_TvUiPanel;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
