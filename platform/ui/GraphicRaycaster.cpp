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
    // Where the ray meets each graphic is the cheap test that rules most of them out; whether the
    // pointer may hit a graphic at all asks its entity and the groups above it, so it comes last.
    m_Hits.clear();
    auto graphics = canvas->GraphicsInDrawOrder();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        auto hit = g->Intersect(eventData.ray);
        if (!hit) {
            continue;
        }
        if (ignoreReversedGraphics && glm::dot(eventData.ray.direction, g->entity()->Forward()) < 0) {
            continue;
        }
        if (g->IsRaycastable()) {
            m_Hits.push_back({g, *hit, static_cast<int>(i)});
        }
    }
    std::stable_sort(m_Hits.begin(), m_Hits.end(),
                     [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });
    Camera* camera = GetEventCamera();
    for (const auto& c : m_Hits) {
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
