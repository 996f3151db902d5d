#pragma once

#include <memory>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class TvPanel;
struct TvPanelView;

// Opens the TV's two side panels while the pointer is on the TV at the entertainment corner, and
// closes them when it leaves. Opening and closing can be held off for a moment, so the panels do not
// flap while the TV rebuilds its lists or a dropdown closes over it. The newest controller wins.
class TvPanelController : public SceneSingleton<TvPanelController>,
                          public platform::events::PointerEnterHandler,
                          public platform::events::PointerExitHandler {
public:
    // While set, the pointer entering and leaving does not move the panels.
    static inline platform::PerDevice<bool> BlockHideCanvas;

    // Scene-set fields.
    platform::Ref<TvPanel> m_LeftPanel;
    platform::Ref<TvPanel> m_RightPanel;

    bool IsHovered = false;
    bool ForceOpened = false;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void ForceOpen();
    void ForceClose();
    void BlockForDuration(float delay);
    void Unblock();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Enter();
    void Exit();
    void ShowPanels(bool shown);
    platform::Routine UnblockAfter(float delay);

    std::shared_ptr<TvPanelView> m_View;
    SeamInstall<TvPanelView> m_Install{*this};
    bool m_UnblockPending = false;
};

}  // namespace tessel
