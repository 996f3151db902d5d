/*
 * Awake finds the rectangle, and ToggleOutline sets its outline flag before rebuilding the mesh;
 * without a rectangle it does nothing.
 */
#include "home/widgets/RectangleButtonEvents.h"

#include "platform/ui/Shape.h"

namespace tessel {

void RectangleButtonEvents::Awake() {
    m_Shape = GetComponent<platform::ui::RectangleShape>();
}

void RectangleButtonEvents::OnDisable() {
    ToggleOutline(false);
}

void RectangleButtonEvents::ToggleOutline(bool on) {
    if (m_Shape) {
        m_Shape->SetDrawOutline(on);
        m_Shape->RebuildMesh();
    }
}

}  // namespace tessel
