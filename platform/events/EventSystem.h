#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerEventData.h"

namespace platform::events {

class BaseInputModule;

// Runs the pointer and navigation events of a device: keeps the selected object, lets one input
// module (the first on its entity that wants to be active) process each frame, and casts pointer
// rays through every enabled raycaster.
//
// Raycast order (RaycastAll): hits are grouped by raycaster; groups are ordered by the distance of
// their nearest hit (nearest first), then by canvas sorting order (higher first); within a canvas,
// hits are ordered by drawing depth (front-most first), then by distance. So hits of different
// raycasters go nearest first, and hits within one canvas go front to back. The pointer kit may then
// pick its own first hit from this list.
class EventSystem : public Behaviour {
public:
    // The current device's event system: the one enabled last that is still enabled.
    static EventSystem* Current();

    Entity* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    Entity* FirstSelectedGameObject() const { return m_FirstSelected.Get(); }
    void SetFirstSelectedGameObject(Entity* entity) { m_FirstSelected = entity; }
    // Sends deselect to the old selection and select to the new one. Ignored while a selection change
    // is under way (from inside a select or deselect handler).
    void SetSelectedGameObject(Entity* entity);
    bool AlreadySelecting() const { return m_Selecting; }

    // Movement (canvas units or pixels) before a press turns into a drag.
    int PixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int threshold) { m_DragThreshold = threshold; }
    bool SendNavigationEvents() const { return m_SendNavigation; }
    void SetSendNavigationEvents(bool send) { m_SendNavigation = send; }

    // Refreshes the list of input modules from the components on this entity.
    void UpdateModules();
    const std::vector<Ref<BaseInputModule>>& Modules() const { return m_Modules; }
    BaseInputModule* CurrentInputModule() const { return m_CurrentModule.Get(); }

    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static void SortResults(std::vector<RaycastResult>& results);
    // Whether the current module's pointer is over an object.
    bool IsPointerOverGameObject() const;

    // One frame of event processing; the event system runs it from its Update.
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int ExecutionOrder() const override { return -500; }

private:
    static inline PerDevice<std::vector<Ref<EventSystem>>> Systems;

    std::vector<Ref<BaseInputModule>> m_Modules;
    Ref<BaseInputModule> m_CurrentModule;
    Ref<Entity> m_Selected;
    Ref<Entity> m_FirstSelected;
    bool m_Selecting = false;
    int m_DragThreshold = 10;
    bool m_SendNavigation = true;
};

}  // namespace platform::events
