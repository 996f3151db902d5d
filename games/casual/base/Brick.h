#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace tessel {

// A cell of a casual board: a flat image with a cube shown over it. A pointer click raises
// PointerClick with the brick.
class Brick : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<platform::ui::Image> sprite;
    platform::Ref<platform::MeshRenderer> spriteCube;

    platform::Event<Brick*> PointerClick;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    // The image and the cube both take the colour.
    void Paint(const platform::Color& color);
};

}  // namespace tessel
