/*
 * Clamps a whole percentage and turns it into a fraction just before rebuilding: 25 becomes 0.25.
 */
#include "platform/ui/FillRing.h"

#include <algorithm>

namespace platform::ui {

void FillRing::SetFillPercent(int32_t percent) {
    m_FillPercent = std::clamp(percent, 0, 100);
}

void FillRing::SetVerticesDirty() {
    fillAmount = static_cast<float>(m_FillPercent) / 100.0f;
    RebuildMesh();
}

}  // namespace platform::ui
