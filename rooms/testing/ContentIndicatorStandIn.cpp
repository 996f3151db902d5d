/*
 * Builds networked entities for two templates and keeps a per-device list of the indicators alive
 * on them. Registration supplies one builder per template; an indicator reads its creation data
 * and joins the list in Awake, then leaves it in OnDestroy. StandInIndicators answers the app's
 * queries by filtering that list by kind, so a result reflects the device that is current when it
 * is asked.
 */
#include "rooms/testing/ContentIndicatorStandIn.h"

#include <algorithm>
#include <mutex>

#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel::testing {

namespace {

platform::PerDevice<std::vector<ContentIndicatorStandIn*>> gLive;

platform::Entity* BuildIndicator(const char* name, ContentIndicatorStandIn::Kind kind) {
    platform::Entity* root = platform::Entity::Create(name);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<ContentIndicatorStandIn>()->kind = kind;
    return root;
}

std::vector<platform::Entity*> EntitiesOf(ContentIndicatorStandIn::Kind kind) {
    std::vector<platform::Entity*> entities;
    for (ContentIndicatorStandIn* indicator : ContentIndicatorStandIn::Live()) {
        if (indicator->kind == kind) {
            entities.push_back(indicator->entity());
        }
    }
    return entities;
}

}  // namespace

void ContentIndicatorStandIn::RegisterTemplates() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kVideoTemplate,
                                             [] { return BuildIndicator(kVideoTemplate, Kind::Video); });
        platform::TemplateRegistry::Register(kPhotoTemplate,
                                             [] { return BuildIndicator(kPhotoTemplate, Kind::Photo); });
    });
}

std::vector<ContentIndicatorStandIn*> ContentIndicatorStandIn::Live() {
    // Returns a copy, so a caller can destroy indicators while looping over the result without
    // OnDestroy changing that vector under it.
    return *gLive;
}

void ContentIndicatorStandIn::Awake() {
    auto* view = GetComponent<platform::relay::NetworkView>();
    // Item 0 is read only from a non-empty array: ["a", "b"] gives content "a", while [42], an
    // empty array or a missing view leaves content empty.
    if (view && view->InstantiationData().is_array() && !view->InstantiationData().empty() &&
        view->InstantiationData()[0].is_string()) {
        content = view->InstantiationData()[0].get<std::string>();
    }
    gLive->push_back(this);
}

void ContentIndicatorStandIn::OnDestroy() {
    auto& live = *gLive;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::vector<platform::Entity*> StandInIndicators::VrContentIndicators() const {
    return EntitiesOf(ContentIndicatorStandIn::Kind::Video);
}

std::vector<platform::Entity*> StandInIndicators::PhotoIndicators() const {
    return EntitiesOf(ContentIndicatorStandIn::Kind::Photo);
}

}  // namespace tessel::testing
