#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// On a panel's backdrop: a click anywhere off the panel closes it (hides the backdrop's parent).
class MurmelhopUiEnabler : public platform::Behaviour,
                           public platform::events::PointerEnterHandler,
                           public platform::events::PointerExitHandler {
public:
    bool _OnUi = false;
    bool _OnRabbit = false;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void PointerEvent(bool entered) { _OnRabbit = entered; }
    // Kept for the panels that call it; the panel shows and hides without a fade.
    void FadeCanvas(bool /*FadeIn*/) {}

protected:
    void OnDisable() override;
    void Update() override;
};

}  // namespace tessel
