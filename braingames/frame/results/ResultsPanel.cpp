/*
 * Follows the end panel each frame and makes the results opaque or clear with it, writing alphas
 * only when the state changes.
 */
#include "braingames/frame/results/ResultsPanel.h"

namespace tessel {

void ResultsPanel::LateUpdate() {
    const bool shown = endPanel && endPanel->ActiveInHierarchy();
    if (shown != m_Shown) {
        Apply(shown);
    }
}

void ResultsPanel::Apply(bool shown) {
    m_Shown = shown;
    const float alpha = shown ? 1.0f : 0.0f;
    if (group) {
        group->SetAlpha(alpha);
    }
    // Empty entries are allowed, and each text keeps its own colour.
    for (const auto& text : texts) {
        if (text) {
            text->SetColor(text->TextColor().WithAlpha(alpha));
        }
    }
}

}  // namespace tessel
