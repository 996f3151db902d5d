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
    // Opens the quick menu whatever its state.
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
    // Whether the panel exists and is shown.
    virtual bool IsShown() const { return false; }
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

// The settings panel of the player interface; Exists is false while the scene has none.
struct SettingsPanelView {
    virtual ~SettingsPanelView() = default;
    virtual bool Exists() const { return false; }
    // Whether the panel is open.
    virtual bool IsActive() const { return false; }
    virtual void ClosePanel() {}
};

// The notice shown while the device has no internet; Exists is false while the scene has none.
struct NoInternetNoticeView {
    virtual ~NoInternetNoticeView() = default;
    virtual bool Exists() const { return false; }
    virtual bool m_IsNotificationActive() const { return false; }
};

// The home room's interface controller.
struct TesselUiView {
    virtual ~TesselUiView() = default;
    // Closes every panel of the home room's interface.
    virtual void HideAllUi() {}
};

}  // namespace tessel
