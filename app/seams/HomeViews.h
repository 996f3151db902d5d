#pragma once

#include <cstdint>

#include "app/seams/NotificationData.h"
#include "platform/core/Event.h"

namespace tessel {

// Views of home-room controllers the shared room drives (installed with Seam<T>::Set, see
// AppSeams.h). Each default answers as if the controller were absent.

// The backdrop controller. Backdrops cross as their 32-bit EnvironmentType value.
struct EnvironmentView {
    virtual ~EnvironmentView() = default;
    virtual int32_t activeEnvironment() const { return 0; }
    // Raised each time a backdrop is loaded.
    platform::Event<int32_t> m_OnChangedEnvironment;
    virtual void SelectEnvironment(int32_t environment) { (void)environment; }
};

// The quick menu (dock).
struct QuickMenuView {
    virtual ~QuickMenuView() = default;
    platform::Event<> m_OnDockOpened;
    // Opens or closes the quick menu; closing returns the multiplayer panel to its normal state.
    virtual void ManageQuickMenu() {}
    virtual bool IsOpen() const { return false; }
    virtual void ForceClose() {}
    virtual void ForceOpen() {}
};

// The help canvas.
struct HelpCanvasView {
    virtual ~HelpCanvasView() = default;
    // Whether the canvas is active in the scene.
    virtual bool IsActive() const { return false; }
    // The close button's click.
    virtual void ClickClose() {}
    // Closes the canvas without a usage event.
    virtual void ForceClose() {}
    // Opens the canvas at its first page.
    virtual void Reset() {}
};

// The what's-new panel.
struct WhatsNewView {
    virtual ~WhatsNewView() = default;
    virtual void ClosePanel() {}
};

// The home room's two-button dialog.
struct NotificationPanelView {
    virtual ~NotificationPanelView() = default;
    virtual void ShowNotification(NotificationData data) { (void)data; }
    virtual bool IsVisible() const { return false; }
    // Closes the panel through its cancel path (as hiding all the interface does).
    virtual void ClickCancel() {}
};

// The home room's interface controller.
struct TesselUiView {
    virtual ~TesselUiView() = default;
    // Closes every panel of the home room's interface.
    virtual void HideAllUi() {}
};

}  // namespace tessel
