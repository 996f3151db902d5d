#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/render/Renderer.h"

namespace tessel {

class TabGroup;

// One tab of a TabGroup; its renderer's material shows whether it is idle, hovered or selected.
class TabButton : public platform::Behaviour,
                  public platform::events::PointerEnterHandler,
                  public platform::events::PointerExitHandler,
                  public platform::events::PointerClickHandler {
public:
    platform::Ref<TabGroup> tabGroup;
    platform::Ref<platform::Renderer> backgroundMat;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace tessel
