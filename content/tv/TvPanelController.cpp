/*
 * Turns pointer events, forced opening and timed blocks into forward or backward play on two side
 * panels. Entering and leaving pass through guards that read the shared block flag, while
 * unblocking goes straight to the panels and applies the last hover state. Awake also publishes a
 * view of the controller through a seam, so a block can be asked for without holding the
 * controller itself.
 */
#include "content/tv/TvPanelController.h"

#include "app/seams/AppSeams.h"
#include "content/tv/TvPanel.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {
namespace {

// What the pointer kit's click guard asks of the TV panels.
class PanelView : public TvPanelView {
public:
    explicit PanelView(TvPanelController* controller) : m_Controller(controller) {}
    bool Exists() const override { return m_Controller.Get() != nullptr; }
    void BlockForDuration(float seconds) override {
        if (TvPanelController* controller = m_Controller.Get()) {
            controller->BlockForDuration(seconds);
        }
    }

private:
    platform::Ref<TvPanelController> m_Controller;
};

}  // namespace

void TvPanelController::Awake() {
    TvPanelController* older = gInstance->Get();
    if (older && older != this) {
        platform::DestroyImmediate(older);
    }
    gInstance = platform::Ref<TvPanelController>(this);
    m_View = std::make_shared<PanelView>(this);
    Seam<TvPanelView>::Set(m_Install, m_View);
}

void TvPanelController::OnDisable() {
    // Deactivating the TV ends the unblock routine; the panels must not stay blocked for ever.
    if (m_UnblockPending) {
        Unblock();
    }
}

void TvPanelController::OnDestroy() {
    // A controller that is no longer the current instance must not clear its successor's entry.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<TvPanelController>();
    }
}

void TvPanelController::OnPointerEnter(platform::events::PointerEventData&) {
    // Recorded even during a block, because Unblock later sets the panels from it.
    IsHovered = true;
    Enter();
}

void TvPanelController::OnPointerExit(platform::events::PointerEventData&) {
    IsHovered = false;
    Exit();
}

void TvPanelController::Enter() {
    if (!*BlockHideCanvas &&
        Seam<PositionControllerView>::Get().CurrentPosition() == Position::UserPosition::Entertainment) {
        ShowPanels(true);
    }
}

void TvPanelController::Exit() {
    if (!ForceOpened && !*BlockHideCanvas) {
        ShowPanels(false);
    }
}

void TvPanelController::ForceOpen() {
    ForceOpened = true;
    Enter();
}

void TvPanelController::ForceClose() {
    // Cleared before Exit, which leaves the panels open while the flag is set.
    ForceOpened = false;
    Exit();
}

void TvPanelController::BlockForDuration(float delay) {
    BlockHideCanvas = true;
    // Ends an earlier wait, so the latest call decides the end: blocks of 0.1 s at 0 and at 0.05 s
    // release once, at about 0.15 s.
    StopAllRoutines();
    m_UnblockPending = false;
    if (entity()->ActiveInHierarchy()) {
        m_UnblockPending = true;
        StartRoutine(UnblockAfter(delay));
    } else {
        // With the TV inactive no routine is started to lift the block, so it is lifted at once.
        Unblock();
    }
}

platform::Routine TvPanelController::UnblockAfter(float delay) {
    co_await platform::WaitForSecondsRealtime(delay);
    Unblock();
}

void TvPanelController::Unblock() {
    m_UnblockPending = false;
    ShowPanels(IsHovered);
    BlockHideCanvas = false;
}

void TvPanelController::ShowPanels(bool shown) {
    for (TvPanel* panel : {m_LeftPanel.Get(), m_RightPanel.Get()}) {
        if (panel) {
            shown ? panel->ShowPanel() : panel->HidePanel();
        }
    }
}

}  // namespace tessel
