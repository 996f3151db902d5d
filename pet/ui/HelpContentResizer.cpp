/*
 * Sizes the help grid in two passes. A layout request hides the texts, sets the grid to one cell
 * and starts a delayed call; when that fires, the texts with words are counted, the empty ones
 * switched off, and the grid laid out for that count before the texts are shown. m_Settle holds
 * the pending second pass, so that a new request or destruction can cancel it.
 */
#include "pet/ui/HelpContentResizer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {

// Lays out on every enable, so a page shown again counts its texts afresh.
void HelpContentResizer::OnEnable() {
    OrientationLayoutAdjuster::OnEnable();
    AdjustLayoutForAspect(CurrentScreenAspect());
}

void HelpContentResizer::OnDestroy() {
    OrientationLayoutAdjuster::OnDestroy();
    m_Settle.Kill();
}

void HelpContentResizer::SetTextsShown(bool shown) {
    for (const platform::Ref<platform::ui::Text>& text : TextFlows) {
        if (platform::ui::Text* live = text.Get()) {
            live->SetEnabled(shown);
        }
    }
}

// With no text that says anything the grid keeps one cell, rather than dividing by none.
void HelpContentResizer::LayOutCells(int count) {
    platform::ui::GridLayoutGroup* grid = ContainerGridLayout.Get();
    platform::ui::RectTransform* container = ContainerRectTransform.Get();
    if (!grid || !container) {
        return;
    }
    // Spacing comes off the width once per gap, padding off each cell: 600 wide with spacing 10,
    // padding 5 and two cells gives (600 - 10) / 2 - 10 = 285.
    const auto cells = static_cast<float>(std::max(count, 1));
    const glm::vec2 size = container->Size();
    const platform::ui::RectOffset& padding = grid->padding;
    grid->cellSize = {(size.x - grid->spacing.x * (cells - 1.0f)) / cells - padding.left - padding.right,
                      size.y - padding.top - padding.bottom};
}

void HelpContentResizer::AdjustLayoutForAspect(ScreenAspect) {
    SetTextsShown(false);
    LayOutCells(1);
    // Restarts the wait, so requests in quick succession end in a single second pass.
    m_Settle.Kill();
    platform::Ref<HelpContentResizer> self(this);
    // The delay is a time, not a frame count: three times the current frame time, about 0.042 s at
    // 72 frames a second.
    m_Settle = platform::Tweens::DelayedCall(
        static_cast<float>(kFramesBeforeShowing * platform::Time::DeltaTime()), [self] {
            if (HelpContentResizer* live = self.Get()) {
                live->ShowTheTextsThatSaySomething();
            }
        });
    m_Settle.SetTarget(entity());
}

void HelpContentResizer::ShowTheTextsThatSaySomething() {
    int saying = 0;
    for (const platform::Ref<platform::ui::Text>& text : TextFlows) {
        if (platform::ui::Text* live = text.Get()) {
            const bool says = !live->GetText().empty();
            // Switches the whole entity, not just the text component, so an empty text takes no
            // cell. Texts switched off earlier are still read here and come back once they have
            // words.
            live->entity()->SetActive(says);
            saying += says ? 1 : 0;
        }
    }
    LayOutCells(saying);
    if (platform::ui::GridLayoutGroup* grid = ContainerGridLayout.Get()) {
        grid->childAlignment =
            saying < 2 ? platform::ui::TextAnchor::MiddleCenter : platform::ui::TextAnchor::MiddleLeft;
    }
    SetTextsShown(true);
}

}  // namespace tessel
