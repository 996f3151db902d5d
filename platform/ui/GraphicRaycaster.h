#pragma once

#include "platform/events/BaseRaycaster.h"

namespace platform::ui {

class Canvas;

// Hits the graphics of the canvas on its own entity, front-most (highest drawing depth) first.
// Graphics seen from behind are skipped unless ignoreReversedGraphics is off.
class GraphicRaycaster : public events::BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(events::PointerEventData& eventData, std::vector<events::RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
    bool HitsOneCanvas() const override { return true; }
    Canvas* GetCanvas() const;
};

}  // namespace platform::ui
