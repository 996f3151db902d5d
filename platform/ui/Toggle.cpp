/*
 * Runs on/off switches and the groups that keep them exclusive. SetIsOn, clicks and submits end in
 * Set, which may refuse, stores the state, has the group turn the others off, updates the graphic
 * and then calls listeners. Toggles register with their group only while active and enabled, so
 * OnEnable adds them and OnDisable takes them out.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

// Leaves the old group before joining the new one. An inactive toggle only stores the group and
// registers in OnEnable; one already on displaces the group's current toggle, whose listeners are
// called.
void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) {
        m_Group->UnregisterToggle(this);
    }
    m_Group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (m_IsOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) {
        return;
    }
    ToggleGroup* group = m_Group.Get();
    // Here this toggle is on, so a count of one means it is the last; the request is dropped with
    // no event.
    if (!on && group && IsActiveAndEnabled() && !group->AllowSwitchOff() &&
        group->ActiveToggles().size() <= 1) {
        return;  // the group needs one toggle on
    }
    m_IsOn = on;
    if (on && group && IsActiveAndEnabled()) {
        group->NotifyToggleOn(this, notify);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(m_IsOn);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_Graphic.Get()) {
        g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, 0, true);
    }
}

void Toggle::InternalToggle() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnPointerClick(events::PointerEventData& eventData) {
    if (eventData.button == events::InputButton::Left) {
        InternalToggle();
    }
}

void Toggle::OnSubmit(events::BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_Group) {
        m_Group->RegisterToggle(this);
        if (m_IsOn) {
            // A toggle switched on while disabled did not touch its group, so the others go off
            // now, silently.
            m_Group->NotifyToggleOn(this, false);
        }
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (m_Group) {
        m_Group->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (m_Group) {
        m_Group->UnregisterToggle(this);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), Ref<Toggle>(toggle)) == m_Toggles.end()) {
        m_Toggles.emplace_back(toggle);
    }
}

// Also drops references whose toggle is gone.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_Toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, since a listener may add or remove toggles and invalidate the iteration.
    auto toggles = m_Toggles;
    for (const auto& t : toggles) {
        if (t && t.Get() != toggle && t->IsOn()) {
            t->m_IsOn = false;
            t->ShowGraphic();
            if (sendCallback) {
                t->onValueChanged.Invoke(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : m_Toggles) {
        if (t && t->IsOn()) {
            on.push_back(t.Get());
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = m_AllowSwitchOff;
    // Set would refuse to turn off the last toggle, so switching off is allowed for the length of
    // the loop.
    m_AllowSwitchOff = true;
    auto toggles = m_Toggles;
    for (const auto& t : toggles) {
        if (t) {
            sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
        }
    }
    m_AllowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty() && m_Toggles.front()) {
        m_Toggles.front()->SetIsOn(true);
    }
}

}  // namespace platform::ui
