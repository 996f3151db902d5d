/*
 * Tracks pointer, press and selection flags for an interactive element and fades its target
 * graphic to the matching colour. Event handlers change one flag and call RefreshState, which
 * works out a single state from all the flags and passes it to DoStateTransition. Enabled elements
 * are also kept in a per-device list.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

void Selectable::Awake() {
    // A graphic assigned before this runs is kept; otherwise the entity's own is used.
    if (!m_TargetGraphic) {
        m_TargetGraphic = entity()->GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Registered->push_back(Ref<Selectable>(this));
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Also sweeps out references that have gone empty, not just this element.
    std::erase_if(*Registered, [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    // Pointer flags are dropped here so that a press or hover cut short by disabling does not show
    // again on the next enable.
    m_PointerInside = false;
    m_PointerDown = false;
    RefreshState(true);
}

std::vector<Selectable*> Selectable::AllSelectables() {
    std::vector<Selectable*> all;
    for (const auto& s : *Registered) {
        if (s) {
            all.push_back(s.Get());
        }
    }
    return all;
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (!interactable) {
        auto* system = events::EventSystem::Current();
        // An element that can no longer be used gives up the selection, but only if it holds it,
        // so another element's selection is untouched.
        if (system && system->CurrentSelectedGameObject() == entity()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(entity());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    RefreshState();
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    RefreshState(true);
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of these tests is the priority: an element that is both selected and under the
    // pointer reports Selected, and a disabled one reports Disabled whatever its flags.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_PointerDown) {
        return SelectionState::Pressed;
    }
    if (m_HasSelection) {
        return SelectionState::Selected;
    }
    if (m_PointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = m_TargetGraphic.Get();
    if (m_Transition != Transition::ColorTint || !graphic) {
        return;
    }
    Color color = m_Colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            color = m_Colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            color = m_Colors.pressedColor;
            break;
        case SelectionState::Selected:
            color = m_Colors.selectedColor;
            break;
        case SelectionState::Disabled:
            color = m_Colors.disabledColor;
            break;
    }
    graphic->CrossFadeColor(color * m_Colors.colorMultiplier, instant ? 0 : m_Colors.fadeDuration, true);
}

void Selectable::Select() {
    auto* system = events::EventSystem::Current();
    // Skipped while the event system is already changing its selection, so a call from within a
    // selection handler does not nest another change.
    if (system && !system->AlreadySelecting()) {
        system->SetSelectedGameObject(entity());
    }
}

void Selectable::OnPointerEnter(events::PointerEventData&) {
    m_PointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(events::PointerEventData&) {
    m_PointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(events::PointerEventData& eventData) {
    if (eventData.button != events::InputButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // Recorded even when not interactable. The state stays Disabled then, but turns to Pressed if
    // interaction is allowed while the button is still held.
    m_PointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(events::PointerEventData& eventData) {
    if (eventData.button != events::InputButton::Left) {
        return;
    }
    m_PointerDown = false;
    RefreshState();
}

void Selectable::OnSelect(events::BaseEventData&) {
    m_HasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect(events::BaseEventData&) {
    m_HasSelection = false;
    RefreshState();
}

}  // namespace platform::ui
