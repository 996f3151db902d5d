/*
 * Lights the ring of a quick menu button and carries out its click. Waking buttons enter a
 * per-device list and leave it when destroyed; a position change walks that list to mark the
 * current button. Hovering changes the ring colour alone, so the stored current flag decides what
 * colour returns when the pointer leaves. A click teleports, or closes the menu and opens a panel,
 * and then writes an analytics event.
 */
#include "home/ui/QuickMenuButton.h"

#include <algorithm>
#include <string>

#include "app/AnalyticsController.h"
#include "app/seams/AppSeams.h"
#include "home/settings/SettingsPanel.h"
#include "home/ui/DockEvents.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/ui/Shape.h"

namespace tessel::UI {
namespace {

// Does nothing when there is no menu, so a button's click still goes on to its panel and its
// event.
void ForceCloseMenu() {
    if (QuickMenuBehaviour* menu = QuickMenuBehaviour::Instance()) {
        menu->ForceClose();
    }
}

}  // namespace

void QuickMenuButton::Awake() {
    _Ellipse = platform::Ref<platform::ui::EllipseShape>(GetComponent<platform::ui::EllipseShape>());
    MenuButtons->push_back(platform::Ref<QuickMenuButton>(this));
}

void QuickMenuButton::OnDestroy() {
    // Drops references that have gone dead along with this button's own.
    std::erase_if(*MenuButtons,
                  [this](const platform::Ref<QuickMenuButton>& b) { return !b || b.Get() == this; });
}

void QuickMenuButton::SetupButtonsFromPosition(UserPosition position) {
    // A copy: a state change may not add or remove buttons, but the list must not move under us.
    std::vector<platform::Ref<QuickMenuButton>> buttons = *MenuButtons;
    for (const platform::Ref<QuickMenuButton>& button : buttons) {
        // Skips dead references, and buttons with position None, which would otherwise light up
        // when the position itself is None.
        if (button && button->userPosition != UserPosition::None) {
            button->SetButtonState(button->userPosition == position);
        }
    }
}

void QuickMenuButton::SetButtonState(bool isCurrentPosition) {
    _IsCurrentPosition = isCurrentPosition;
    SetRingColor(isCurrentPosition ? tesselColor : platform::Color::White());
}

void QuickMenuButton::SetRingColor(const platform::Color& color) {
    if (platform::ui::EllipseShape* ring = _Ellipse.Get()) {
        // The new colour is followed by a mesh rebuild, as the built ring keeps its own fill
        // colour.
        ring->SetFillColor(color);
        ring->RebuildMesh();
    }
}

void QuickMenuButton::OnPointerEnter(platform::events::PointerEventData& eventData) {
    (void)eventData;
    SetRingColor(tesselColor);
}

void QuickMenuButton::OnPointerExit(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (!_IsCurrentPosition) {
        SetRingColor(platform::Color::White());
    }
}

void QuickMenuButton::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    // Held buttons return before the teleport, the panels and the analytics event; hovering still
    // lights them.
    if (TutorialEnableClick) {
        return;
    }
    const std::string details = entity()->Name();
    if (userPosition != UserPosition::None) {
        Seam<PositionControllerView>::Get().SetUserPosition(userPosition);
        WriteDockEvent(AnalyticsController::EventType::ClickedDockTeleportButton, details);
        return;
    }
    if (m_IsHelpButton) {
        ForceCloseMenu();
        Seam<HelpCanvasView>::Get().Reset();
    } else if (m_IsSettingsButton) {
        // Must come before OpenPanel: force-closing the menu also closes the settings panel.
        ForceCloseMenu();
        if (SettingsPanel* settings = SettingsPanel::Instance()) {
            settings->OpenPanel();
        }
    }
    WriteDockEvent(AnalyticsController::EventType::ClickedDockButton, details);
}

}  // namespace tessel::UI
