#include "content/ContentSceneSection.h"

#include "app/AnalyticsController.h"
#include "content/TesselApiController.h"
#include "platform/core/Entity.h"

namespace tessel {

void AddContentSection(platform::Entity* parent) {
    // The backend comes first so the analytics writer finds it when it wakes.
    platform::Entity::Create("TesselApiController", parent)->AddComponent<TesselApiController>();
    platform::Entity::Create("AnalyticsController", parent)->AddComponent<AnalyticsController>();
}

}  // namespace tessel
