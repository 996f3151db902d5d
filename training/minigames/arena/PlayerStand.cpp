/*
 * Opens a chosen set of sliding panels and reports when the whole set is open. Enable starts the
 * slides, which end later in the panels' own Update; each end comes back through Toggled to
 * Panel_Toggled, where _enabledPanels grows until it matches _panelsToEnable and PanelsEnabled is
 * raised. Disable closes the panels in that list and empties it for the next round.
 */
#include "training/minigames/arena/PlayerStand.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/EnumNames.h"
#include "training/minigames/EventSlot.h"

namespace Mindloft::Rooms::Void {

void PlayerStand::Enable(const std::vector<PositionType>& positions) {
    if (positions.empty()) {
        return;
    }
    _panelsToEnable = static_cast<int32_t>(positions.size());
    platform::Ref<PlayerStand> self(this);
    for (PositionType position : positions) {
        PlayerStandPanel* panel = GetPanel(position);
        if (!panel) {
            continue;
        }
        panel->SetToggleDuration(_toggleDuration);
        // The handler stays on the panel after this call, so it holds a Ref, which reads false
        // once the stand is destroyed.
        panel->Toggled = [self](PlayerStandPanel* sender, bool isEnabled) {
            if (self) {
                self->Panel_Toggled(sender, isEnabled);
            }
        };
        panel->Enable(true);
    }
}

void PlayerStand::Panel_Toggled(PlayerStandPanel* panel, bool isEnabled) {
    if (!isEnabled) {
        return;
    }
    if (!_enabledPanels) {
        _enabledPanels.emplace();
    }
    _enabledPanels->push_back(panel);
    if (static_cast<int32_t>(_enabledPanels->size()) == _panelsToEnable) {
        // Handlers get a copy, because one that calls Disable would reset _enabledPanels while the
        // event is still being raised.
        std::vector<PlayerStandPanel*> panels = *_enabledPanels;
        MiniGames::Raise(PanelsEnabled, this, panels);
    }
}

void PlayerStand::Disable() {
    if (!_enabledPanels || _enabledPanels->empty()) {
        return;
    }
    std::vector<PlayerStandPanel*> panels = std::move(*_enabledPanels);
    // Reset before the panels close, so the next Enable counts from zero.
    _enabledPanels.reset();
    for (PlayerStandPanel* panel : panels) {
        panel->Enable(false);
    }
}

PlayerStandPanel* PlayerStand::GetPanel(PositionType position) {
    const auto index = static_cast<size_t>(position);
    if (static_cast<int32_t>(position) < 0 || index >= _panels.size()) {
        return nullptr;
    }
    return _panels[index].Get();
}

void PlayerStand::SetStandColor(const platform::Color& color, StandSideType side) {
    if (_rendererStand) {
        _rendererStand->GetMaterial()->SetColor("_" + platform::EnumToString(side), color);
    }
}

}  // namespace Mindloft::Rooms::Void
