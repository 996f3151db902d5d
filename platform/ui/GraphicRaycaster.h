#pragma once

#include "platform/events/BaseRaycaster.h"
#include "platform/ui/Graphic.h"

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

private:
    struct Candidate {
        Graphic* graphic;
        Graphic::Hit hit;
        int depth;
    };
    std::vector<Candidate> m_Hits;  // kept between casts so that a frame allocates nothing for it
};

}  // namespace platform::ui
