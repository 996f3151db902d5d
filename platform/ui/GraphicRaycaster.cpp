#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

Canvas* GraphicRaycaster::GetCanvas() const {
    return entity()->GetComponent<Canvas>();
}

Camera* GraphicRaycaster::GetEventCamera() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->WorldCamera() : nullptr;
}

void GraphicRaycaster::Raycast(events::PointerEventData& eventData,
                               std::vector<events::RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return;
    }
    struct Candidate {
        Graphic* graphic;
        Graphic::Hit hit;
        int depth;
    };
    std::vector<Candidate> hits;
    auto graphics = canvas->GraphicsInDrawOrder();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->IsRaycastable()) {
            continue;
        }
        if (ignoreReversedGraphics && glm::dot(eventData.ray.direction, g->entity()->Forward()) < 0) {
            continue;
        }
        if (auto hit = g->Intersect(eventData.ray)) {
            hits.push_back({g, *hit, static_cast<int>(i)});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });
    Camera* camera = GetEventCamera();
    for (const auto& c : hits) {
        events::RaycastResult r;
        r.entity = c.graphic->entity();
        r.module = this;
        r.distance = c.hit.distance;
        r.index = static_cast<int>(results.size());
        r.depth = c.depth;
        r.sortingOrder = canvas->SortingOrder();
        r.worldPosition = c.hit.point;
        r.worldNormal = c.hit.normal;
        if (camera) {
            r.screenPosition = glm::vec2(camera->WorldToScreenPoint(c.hit.point));
        }
        results.push_back(r);
    }
}

}  // namespace platform::ui
