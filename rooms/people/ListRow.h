#pragma once

#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

// A list row made from its template under `parent` (woken once placed), with its row component
// (added when the template lacks one); a plain object stands in for a missing template.
template <typename Row>
Row* CreateListRow(const std::string& templateName, platform::Entity* parent) {
    platform::Entity* object = platform::Instantiate(templateName, parent);
    if (!object) {
        Seam<TesselLoggingView>::Get().LogMultiplayer("No list row template '" + templateName + "'",
                                                      TesselLoggingView::LogLevel::Error);
        object = platform::Entity::Create(templateName, parent);
    }
    Row* row = object->template GetComponent<Row>();
    return row ? row : object->template AddComponent<Row>();
}

}  // namespace tessel
