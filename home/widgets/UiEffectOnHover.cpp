/*
 * Passes the pointer's enter and exit on to the effect that Start finds on the same object;
 * without one, both do nothing.
 */
#include "home/widgets/UiEffectOnHover.h"

#include "app/fades/UiEffect.h"

namespace tessel {

void UiEffectOnHover::Start() {
    m_Effect = GetComponent<UiEffect>();
}

void UiEffectOnHover::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    if (m_Effect) {
        m_Effect->ShowPanel();
    }
}

void UiEffectOnHover::OnPointerExit(platform::events::PointerEventData& /*eventData*/) {
    if (m_Effect) {
        m_Effect->HidePanel();
    }
}

}  // namespace tessel
