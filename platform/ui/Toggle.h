#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class ToggleGroup;

// An on/off switch; its graphic (the check mark) shows while it is on. In a group, turning one on
// turns the others off.
class Toggle : public Selectable, public events::PointerClickHandler, public events::SubmitHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return m_Graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(events::PointerEventData& eventData) override;
    void OnSubmit(events::BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    void InternalToggle();

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
};

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (notifying, or not).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed and no toggle on, turns the first one on.
    void EnsureValidState();

private:
    std::vector<Ref<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

}  // namespace platform::ui
