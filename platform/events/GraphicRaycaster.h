#pragma once

#include "platform/events/BaseRaycaster.h"

#include "platform/ui/Graphic.h"

namespace platform::ui {
class Canvas;
}

namespace platform::events {

// Hits the graphics of the canvas on its own entity, front-most (highest drawing depth) first.
// Graphics seen from behind are skipped unless ignoreReversedGraphics is off.
class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
    ui::Canvas* GetCanvas() const;

private:
    struct Candidate {
        ui::Graphic* graphic;
        ui::Graphic::Hit hit;
        int depth;
    };
    std::vector<Candidate> m_Hits;  // kept between casts so that a frame allocates nothing for it
};

}  // namespace platform::events
