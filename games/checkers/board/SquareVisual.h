#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace tessel {

// One tile of the table. Pointed at and clicked, it sends its square's click to every client.
class SquareVisual : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    int32_t Id = 0;
    std::shared_ptr<platform::Material> SquareMaterial;
    // The target mark shown while the selected piece can move here.
    platform::Ref<platform::Renderer> ShadowRenderer;

    void Init(int32_t id) { Id = id; }

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace tessel
