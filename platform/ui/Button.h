#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// A selectable that raises its click event on a pointer click or a submit while interactable.
class Button : public Selectable, public events::PointerClickHandler, public events::SubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(events::PointerEventData& eventData) override;
    void OnSubmit(events::BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace platform::ui
