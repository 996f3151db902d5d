#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/text/EnumNames.h"

namespace tessel {

enum class PointerHitType : int32_t { Default = 0, Interactable = 1, UI = 2 };

// A 3D object the physics pointer can hover and click.
class PointerHitable : public platform::Behaviour {
public:
    PointerHitType _type = PointerHitType::Default;
    platform::Event<PointerHitable*> HoverEntered;
    platform::Event<PointerHitable*> HoverExited;
    platform::Event<PointerHitable*> Clicked;

    void HoverEnter() { HoverEntered.Invoke(this); }
    void HoverExit() { HoverExited.Invoke(this); }
    void Click() { Clicked.Invoke(this); }

    PointerHitType Type() const { return _type; }
    void SetType(PointerHitType type) { _type = type; }
    // Kept for listeners; the pointer does not look at them.
    bool HoverEnabled() const { return m_HoverEnabled; }
    void SetHoverEnabled(bool enabled) { m_HoverEnabled = enabled; }
    bool ClickEnabled() const { return m_ClickEnabled; }
    void SetClickEnabled(bool enabled) { m_ClickEnabled = enabled; }

private:
    bool m_HoverEnabled = true;
    bool m_ClickEnabled = true;
};

// Held by a pointer; no behaviour of its own.
class PointerMouse : public platform::Behaviour {};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PointerHitType> {
    static constexpr platform::EnumEntry<tessel::PointerHitType> entries[] = {
        {tessel::PointerHitType::Default, "Default"},
        {tessel::PointerHitType::Interactable, "Interactable"},
        {tessel::PointerHitType::UI, "UI"}};
};
