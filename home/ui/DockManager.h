#pragma once

#include <vector>

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

class DockButton;

// The folding dock row: unfolds its buttons one after another and folds them back in reverse,
// leaving the row inactive once folded.
class DockManager : public SceneSingleton<DockManager> {
public:
    static constexpr float kButtonStagger = 0.04f;
    static constexpr const char* kRowRoutine = "DockRowAnimation";

    // In display order.
    std::vector<platform::Ref<DockButton>> m_DockButtons;
    float buttonAnimationDuration = 0.6f;
    bool m_IsActive = false;

    void AnimateDockButtons(bool shouldExpand, bool isImmediate);

protected:
    void Awake() override;

private:
    platform::Routine AnimateRow(bool shouldExpand, bool isImmediate);
};

}  // namespace tessel
