#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Entity.h"
#include "platform/core/StableSort.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicPlacement.h"
#include "platform/ui/RectClip.h"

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
    RefreshPlacements(*canvas);
    CollectHits(eventData.ray);
    StableSort(m_Hits.begin(), m_Hits.end(),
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

// ---- the kept placements ----

void GraphicRaycaster::RefreshPlacements(const Canvas& canvas) {
    uint64_t version = canvas.entity()->HierarchyVersion();
    if (&canvas == m_CachedCanvas && version == m_CachedVersion) {
        return;
    }
    m_Graphics.clear();
    m_Nodes.clear();
    AddNode(*canvas.entity(), canvas, EntityPose::Of(*canvas.entity()));
    m_CachedCanvas = &canvas;
    m_CachedVersion = version;
}

// The same walk as the canvas's drawing order: active entities only, stopping at nested canvases.
// Each entity's pose in the world is worked out from its parent's on the way down.
uint32_t GraphicRaycaster::AddNode(const Entity& entity, const Canvas& canvas, const EntityPose& pose) {
    auto index = static_cast<uint32_t>(m_Nodes.size());
    if (!entity.ActiveInHierarchy()) {
        return index;
    }
    Canvas* own = entity.GetComponent<Canvas>();
    if (own && own != &canvas) {
        return index;  // a nested canvas draws its own graphics
    }
    m_Nodes.emplace_back();
    Box bounds;
    uint32_t first = static_cast<uint32_t>(m_Graphics.size());
    entity.ForEachComponent<Graphic>([this, &bounds, &pose](Graphic* g) {
        CachedGraphic& cached = m_Graphics.emplace_back(CachedGraphic{g, PlaceGraphic(*g, pose)});
        if (cached.placement) {
            Box drawn;
            for (const glm::vec3& corner : cached.placement->WorldCorners()) {
                drawn.Add(corner);
            }
            drawn.Pad();
            bounds.Add(drawn);
        }
    });
    uint32_t ownEnd = static_cast<uint32_t>(m_Graphics.size());
    for (const Entity* child : entity.Children()) {
        uint32_t childIndex = AddNode(*child, canvas, EntityPose::Under(*child, pose));
        if (childIndex < m_Nodes.size()) {
            bounds.Add(m_Nodes[childIndex].bounds);
        }
    }
    Node& node = m_Nodes[index];  // taken after the children: they may have grown the list
    node.firstGraphic = first;
    node.ownEnd = ownEnd;
    node.subtreeGraphicEnd = static_cast<uint32_t>(m_Graphics.size());
    node.subtreeEnd = static_cast<uint32_t>(m_Nodes.size());
    node.bounds = bounds;
    return index;
}

// Where the ray meets each graphic is the cheap test that rules most of them out; whether the
// pointer may hit a graphic at all asks its entity and the groups above it, so it comes last.
void GraphicRaycaster::CollectHits(const Ray& ray) {
    m_Hits.clear();
    // Rounding in the hit point grows with the distance from the origin; the boxes allow for it.
    glm::vec3 reach = glm::abs(ray.origin);
    float tolerance = 1e-5f * (1.0f + std::max({reach.x, reach.y, reach.z}));
    size_t i = 0;
    while (i < m_Nodes.size()) {
        const Node& node = m_Nodes[i];
        bool several = node.subtreeGraphicEnd - node.firstGraphic > 1;
        if (node.bounds.empty || (several && !node.bounds.MetBy(ray, tolerance))) {
            i = node.subtreeEnd;
            continue;
        }
        for (uint32_t k = node.firstGraphic; k < node.ownEnd; ++k) {
            const CachedGraphic& cached = m_Graphics[k];
            if (!cached.placement) {
                continue;
            }
            auto hit = cached.placement->Intersect(ray);
            if (!hit) {
                continue;
            }
            if (ignoreReversedGraphics && glm::dot(ray.direction, cached.placement->forward) < 0) {
                continue;
            }
            if (cached.graphic->IsRaycastable() &&
                RectClip::AllowsHit(*cached.graphic->entity(), hit->point, m_CachedCanvas->entity())) {
                m_Hits.push_back({cached.graphic, *hit, static_cast<int>(k)});
            }
        }
        ++i;
    }
}

// ---- boxes ----

void GraphicRaycaster::Box::Add(const glm::vec3& point) {
    min = empty ? point : glm::min(min, point);
    max = empty ? point : glm::max(max, point);
    empty = false;
}

void GraphicRaycaster::Box::Add(const Box& other) {
    if (!other.empty) {
        Add(other.min);
        Add(other.max);
    }
}

void GraphicRaycaster::Box::Pad() {
    glm::vec3 magnitude = glm::max(glm::abs(min), glm::abs(max));
    float size =
        std::max({magnitude.x, magnitude.y, magnitude.z, max.x - min.x, max.y - min.y, max.z - min.z});
    glm::vec3 pad(1e-5f + 1e-4f * size);
    min -= pad;
    max += pad;
}

// Slabs: the ray (from its origin on) must be inside the box on every axis over one stretch.
bool GraphicRaycaster::Box::MetBy(const Ray& ray, float tolerance) const {
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float low = min[axis] - tolerance;
        float high = max[axis] + tolerance;
        float from = ray.origin[axis];
        float along = ray.direction[axis];
        if (std::abs(along) < 1e-12f) {
            if (from < low || from > high) {
                return false;
            }
            continue;
        }
        float t0 = (low - from) / along;
        float t1 = (high - from) / along;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::ui
