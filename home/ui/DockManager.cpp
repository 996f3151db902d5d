/*
 * Folds and unfolds the dock row by giving its buttons staggered start times. A request activates
 * the row, replaces the running row routine and writes an analytics event; the routine then starts
 * the buttons, and after a fold it switches the row off.
 */
#include "home/ui/DockManager.h"

#include <optional>

#include "app/AnalyticsController.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/seams/AppSeams.h"
#include "home/ui/DockButton.h"
#include "platform/core/Entity.h"
#include "platform/text/EnumNames.h"

namespace tessel {

void DockManager::Awake() {
    gInstance = platform::Ref<DockManager>(this);
    m_IsActive = false;
    // Puts the buttons in their folded places without a slide, so the first unfold starts from
    // there.
    AnimateDockButtons(false, true);
    entity()->SetActive(false);
}

void DockManager::AnimateDockButtons(bool shouldExpand, bool isImmediate) {
    entity()->SetActive(true);
    m_IsActive = shouldExpand;
    // A fold still waiting to deactivate the row must not outlive a new request.
    StopRoutine(kRowRoutine);
    StartRoutine(kRowRoutine, AnimateRow(shouldExpand, isImmediate));
    AnalyticsController::EventType event = AnalyticsController::EventType::ClosedInterface;
    if (shouldExpand) {
        Seam<HelpCanvasView>::Get().ClickClose();
        event = AnalyticsController::EventType::OpenedInterface;
    }
    Seam<AnalyticsView>::Get().WriteEvent(platform::EnumToString(event), std::nullopt, std::nullopt);
}

platform::Routine DockManager::AnimateRow(bool shouldExpand, bool isImmediate) {
    const float duration = isImmediate ? 0.0f : buttonAnimationDuration;
    if (!isImmediate) {
        if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
            audio->PlayFold(entity());
        }
    }
    const size_t count = m_DockButtons.size();
    for (size_t step = 0; step < count; ++step) {
        // With five buttons, folding visits indices 4, 3, 2, 1, 0, while the delay still grows
        // with the step.
        const platform::Ref<DockButton>& button = m_DockButtons[shouldExpand ? step : count - 1 - step];
        const float delay = isImmediate ? 0.0f : kButtonStagger * static_cast<float>(step);
        if (button) {
            button->StartAnimation(shouldExpand, delay, duration, isImmediate);
        }
    }
    if (shouldExpand) {
        co_return;
    }
    if (!isImmediate) {
        // For five buttons 0.2 + 0.6 = 0.8 s, one stagger after the last slide ends.
        co_await platform::WaitForSecondsRealtime(kButtonStagger * static_cast<float>(count) +
                                                  buttonAnimationDuration);
    }
    if (!m_IsActive) {
        entity()->SetActive(false);
    }
}

}  // namespace tessel
