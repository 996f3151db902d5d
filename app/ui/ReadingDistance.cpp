/*
 * Stores reading distances as components on objects and finds them by walking up the parents, so
 * the nearest mark wins.
 */
#include "app/ui/ReadingDistance.h"

#include "platform/core/Entity.h"

namespace tessel::kit {

const ReadingDistance* ReadingDistanceAbove(const platform::Entity& object) {
    for (const platform::Entity* at = &object; at; at = at->Parent()) {
        if (const auto* marker = at->GetComponent<ReadingDistance>()) {
            return marker;
        }
    }
    return nullptr;
}

// Reuses a marker already there, so marking an object again replaces its distance.
void MarkReadingDistance(platform::Entity& object, float distanceMetres) {
    auto* marker = object.GetComponent<ReadingDistance>();
    if (!marker) {
        marker = object.AddComponent<ReadingDistance>();
    }
    marker->distanceMetres = distanceMetres;
}

}  // namespace tessel::kit
