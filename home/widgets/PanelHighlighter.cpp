/*
 * Awake keeps the rectangle and its fill as the resting colour. HighlightPanel starts an endless
 * tween of the fill, or ends it and restores that colour. The shape is also the tween's id, by
 * which a later call finds the pulse.
 */
#include "home/widgets/PanelHighlighter.h"

#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Shape.h"

namespace tessel {

void PanelHighlighter::Awake() {
    m_Shape = GetComponent<platform::ui::RectangleShape>();
    if (m_Shape) {
        m_InitialColor = m_Shape->FillColor();
    }
}

void PanelHighlighter::HighlightPanel(bool highlighted) {
    platform::ui::RectangleShape* shape = m_Shape;
    if (!shape) {
        return;
    }
    // Killing comes first in both cases: a second pulse would stack on the first, and a live one
    // would overwrite the restored colour.
    platform::Tweens::Kill(shape);
    if (!highlighted) {
        shape->SetFillColor(m_InitialColor);
        shape->RebuildMesh();
        return;
    }
    // The tween may outlive the shape, so its callbacks hold a Ref and check it.
    platform::Ref<platform::ui::RectangleShape> target(shape);
    platform::Tweens::To<platform::Color>(
        [target] { return target ? target->FillColor() : platform::Color(); },
        [target](const platform::Color& color) {
            if (target) {
                target->SetFillColor(color);
            }
        },
        m_HighlightedColor, kPulseSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutQuad)
        .OnUpdate([target] {
            if (target) {
                target->RebuildMesh();
            }
        })
        .SetId(shape);
}

}  // namespace tessel
