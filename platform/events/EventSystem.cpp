/*
 * Keeps a per-device list of enabled event systems and lets the one enabled last run input each
 * frame. Its tick updates the modules, picks the first willing one, switches over if the choice
 * changed and lets it process. Input modules rebuild the system's module list when they are
 * enabled or disabled. Selection changes go out through dispatch::Send, while ray casts gather
 * hits from the enabled raycasters and sort them into one order.
 */
#include "platform/events/EventSystem.h"

#include <algorithm>
#include <limits>

#include "platform/core/Entity.h"
#include "platform/core/ScratchList.h"
#include "platform/core/StableSort.h"
#include "platform/events/BaseInputModule.h"
#include "platform/events/BaseRaycaster.h"
#include "platform/events/EventDispatch.h"

namespace platform::events {

Entity* BaseEventData::SelectedObject() const {
    return m_System ? m_System->CurrentSelectedGameObject() : nullptr;
}

// OnEnable appends, so walking backwards meets the latest system first. If A and then B are
// enabled, B is current, and A takes over once B is disabled.
EventSystem* EventSystem::Current() {
    auto& systems = *Systems;
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        if (*it && (*it)->IsActiveAndEnabled()) {
            return it->Get();
        }
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    Systems->push_back(Ref<EventSystem>(this));
    UpdateModules();
}

void EventSystem::OnDisable() {
    // Entries whose system is gone are dropped in the same pass.
    std::erase_if(*Systems, [this](const Ref<EventSystem>& s) { return !s || s.Raw() == this; });
    if (BaseInputModule* module = m_CurrentModule.Get()) {
        module->DeactivateModule();
        module->m_Active = false;
    }
    m_CurrentModule = nullptr;
}

void EventSystem::UpdateModules() {
    // Rebuilt from scratch in component order, which is also the order of preference in Tick.
    m_Modules.clear();
    for (BaseInputModule* module : entity()->GetComponents<BaseInputModule>()) {
        if (module->IsActiveAndEnabled()) {
            m_Modules.emplace_back(module);
        }
    }
}

void EventSystem::SetSelectedGameObject(Entity* selected) {
    if (m_Selecting) {
        return;
    }
    // Selecting the same object again sends nothing, so handlers see only real changes.
    if (selected == m_Selected.Get()) {
        return;
    }
    m_Selecting = true;
    BaseEventData data(this);
    if (Entity* old = m_Selected.Get()) {
        dispatch::Send<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(data); });
    }
    // Assigned between the two sends, so deselect handlers still read the old selection and select
    // handlers the new one. Null just clears it.
    m_Selected = selected;
    if (selected) {
        dispatch::Send<SelectHandler>(selected, [&](SelectHandler& h) { h.OnSelect(data); });
    }
    m_Selecting = false;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    ScratchList<BaseRaycaster*> raycasters;
    BaseRaycaster::CollectEnabled(raycasters.List());
    for (BaseRaycaster* raycaster : raycasters.List()) {
        raycaster->Raycast(eventData, results);
    }
    SortResults(results);
}

namespace {

struct CanvasDistance {
    const BaseRaycaster* module;
    float distance;
};

struct KeyedResult {
    float group;
    int64_t moduleOrder;
    RaycastResult result;
};

}  // namespace

// Each hit is paired with its sort keys first, because the group distance depends on the other
// hits of its canvas. With canvas hits at 2.0 and 2.3 and a physics hit at 2.1, both canvas hits
// get group 2.0 and stay ahead of the physics hit.
void EventSystem::SortResults(std::vector<RaycastResult>& results) {
    // A canvas's hits share one group distance (its nearest hit); other raycasters' hits stand alone.
    // A frame sees a handful of canvases, so a short list serves better than a map.
    ScratchList<CanvasDistance> canvasLease;
    std::vector<CanvasDistance>& canvasDistance = canvasLease.List();
    auto canvasOf = [&canvasDistance](const BaseRaycaster* module) {
        return std::find_if(canvasDistance.begin(), canvasDistance.end(),
                            [module](const CanvasDistance& c) { return c.module == module; });
    };
    for (const auto& r : results) {
        if (r.module && r.module->HitsOneCanvas()) {
            if (auto it = canvasOf(r.module); it != canvasDistance.end()) {
                it->distance = std::min(it->distance, r.distance);
            } else {
                canvasDistance.push_back({r.module, r.distance});
            }
        }
    }
    ScratchList<KeyedResult> keyedLease;
    std::vector<KeyedResult>& keyed = keyedLease.List();
    keyed.reserve(results.size());
    for (const auto& r : results) {
        // Only canvas raycasters are in the list, so a hit with another module or none falls back
        // to its own distance.
        auto it = canvasOf(r.module);
        float group = it != canvasDistance.end() ? it->distance : r.distance;
        keyed.push_back({group, r.module ? r.module->InstanceId() : 0, r});
    }
    StableSort(keyed.begin(), keyed.end(), [](const KeyedResult& a, const KeyedResult& b) {
        if (a.group != b.group) {
            return a.group < b.group;
        }
        if (a.result.sortingOrder != b.result.sortingOrder) {
            return a.result.sortingOrder > b.result.sortingOrder;
        }
        // Keeps two canvases with equal distance and sorting order apart; without it their hits
        // would interleave by depth.
        if (a.moduleOrder != b.moduleOrder) {
            return a.moduleOrder < b.moduleOrder;
        }
        if (a.result.depth != b.result.depth) {
            return a.result.depth > b.result.depth;
        }
        if (a.result.distance != b.result.distance) {
            return a.result.distance < b.result.distance;
        }
        return a.result.index < b.result.index;
    });
    for (size_t i = 0; i < results.size(); ++i) {
        results[i] = keyed[i].result;
    }
}

bool EventSystem::IsPointerOverGameObject() const {
    BaseInputModule* module = m_CurrentModule.Get();
    return module && module->IsPointerOverGameObject(-1);
}

void EventSystem::Update() {
    // Other enabled systems on the device stay idle until they become current.
    if (Current() == this) {
        Tick();
    }
}

void EventSystem::Tick() {
    // Modules are updated even when not chosen, and before the choice, so that
    // ShouldActivateModule can rely on fresh input.
    for (const auto& module : m_Modules) {
        if (module) {
            module->UpdateModule();
        }
    }
    BaseInputModule* chosen = nullptr;
    for (const auto& module : m_Modules) {
        if (module && module->IsModuleSupported() && module->ShouldActivateModule()) {
            chosen = module.Get();
            break;
        }
    }
    BaseInputModule* current = m_CurrentModule.Get();
    // The old module is shut down before the new one starts. When no module wants to be active,
    // chosen is null and nothing is processed this frame.
    if (chosen != current) {
        if (current) {
            current->DeactivateModule();
            current->m_Active = false;
        }
        m_CurrentModule = chosen;
        if (chosen) {
            chosen->m_Active = true;
            chosen->ActivateModule();
        }
    }
    if (BaseInputModule* module = m_CurrentModule.Get()) {
        module->Process();
    }
}

EventSystem* BaseInputModule::GetEventSystem() const {
    // A module belongs to the event system on its own entity; without one there, enabling it has
    // no effect on any list.
    return entity()->GetComponent<EventSystem>();
}

void BaseInputModule::OnEnable() {
    if (EventSystem* system = GetEventSystem()) {
        system->UpdateModules();
    }
}

void BaseInputModule::OnDisable() {
    if (EventSystem* system = GetEventSystem()) {
        system->UpdateModules();
    }
}

}  // namespace platform::events
