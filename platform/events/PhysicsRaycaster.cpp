/*
 * Turns physics hits along the pointer's ray into raycast results for the event system. The hits
 * come from an installed cast function if there is one, otherwise from the physics world, and both
 * sources fill the same list. That list is sorted by distance, cut to the allowed number, filtered
 * by layer and appended to the shared results.
 */
#include "platform/events/PhysicsRaycaster.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/StableSort.h"
#include "platform/physics/Physics.h"

namespace platform::events {

namespace {
// Appends without clearing, so a caller that reuses its list must empty it first.
void AddWorldHits(const std::vector<RaycastHit>& worldHits, std::vector<PhysicsRayHit>& hits) {
    for (const RaycastHit& hit : worldHits) {
        hits.push_back({hit.entity(), hit.distance, hit.point, hit.normal});
    }
}
}  // namespace

std::vector<PhysicsRayHit> PhysicsRaycaster::CastIntoPhysicsWorld(const Ray& ray, float maxDistance,
                                                                  int32_t layerMask) {
    std::vector<PhysicsRayHit> hits;
    AddWorldHits(Physics::RaycastAll(ray, maxDistance, layerMask), hits);
    return hits;
}

// Refills member lists instead of returning new ones, so their storage can serve the next cast.
void PhysicsRaycaster::CastIntoOwnHits(const Ray& ray, float maxDistance, int32_t layerMask) {
    Physics::RaycastAll(ray, m_WorldHits, maxDistance, layerMask);
    m_Hits.clear();
    AddWorldHits(m_WorldHits, m_Hits);
}

void PhysicsRaycaster::SetRayCastFunction(RayCastFunction function) {
    CastFunction = std::move(function);
}

bool PhysicsRaycaster::HasRayCastFunction() {
    return static_cast<bool>(CastFunction.Get());
}

Camera* PhysicsRaycaster::GetEventCamera() const {
    return entity()->GetComponent<Camera>();
}

int32_t PhysicsRaycaster::FinalEventMask() const {
    Camera* camera = GetEventCamera();
    // A layer must be in both masks: 0b1100 and 0b0110 leave 0b0100.
    return camera ? (camera->cullingMask & eventMask) : eventMask;
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    int32_t mask = FinalEventMask();
    if (mask == 0) {
        return;
    }
    Camera* camera = GetEventCamera();
    float maxDistance = camera ? camera->farClipPlane - camera->nearClipPlane : 1000.0f;
    const RayCastFunction& cast = CastFunction.Get();
    if (cast) {
        m_Hits = cast(eventData.ray, maxDistance, mask);
    } else {
        CastIntoOwnHits(eventData.ray, maxDistance, mask);
    }
    std::vector<PhysicsRayHit>& hits = m_Hits;
    // Sorting has to come before the cut below, so that the nearest hits are the ones kept.
    StableSort(hits.begin(), hits.end(),
               [](const PhysicsRayHit& a, const PhysicsRayHit& b) { return a.distance < b.distance; });
    // Zero or a negative limit means no limit.
    if (maxRayIntersections > 0 && hits.size() > static_cast<size_t>(maxRayIntersections)) {
        hits.resize(static_cast<size_t>(maxRayIntersections));
    }
    for (const auto& hit : hits) {
        // Checked again here because an installed cast function may ignore the mask it is given.
        if (!hit.entity || ((1 << (hit.entity->Layer() & 31)) & mask) == 0) {
            continue;
        }
        RaycastResult r;
        r.entity = hit.entity;
        r.module = this;
        r.distance = hit.distance;
        // Earlier raycasters' hits count too, so this keeps arrival order as the last tie-break in
        // SortResults.
        r.index = static_cast<int>(results.size());
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        if (camera) {
            r.screenPosition = glm::vec2(camera->WorldToScreenPoint(hit.point));
        }
        results.push_back(r);
    }
}

}  // namespace platform::events
