#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "training/minigames/MiniGameSeams.h"
#include "training/minigames/arena/PlayerStandPanel.h"

namespace platform {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace platform

namespace Mindloft::Rooms::Void {

enum class StandSideType : int32_t { Left = 0, Right = 1 };

// The platform the player stands on, with its four sliding panels indexed by place.
class PlayerStand : public platform::Behaviour, public IPlayerStand {
public:
    using OnPanelsEnabled =
        std::function<void(PlayerStand* sender, const std::vector<PlayerStandPanel*>& panels)>;

    // Scene settings.
    platform::Ref<platform::MeshRenderer> _rendererStand;
    platform::Ref<platform::SkinnedMeshRenderer> _rendererPanels;
    std::vector<platform::Ref<PlayerStandPanel>> _panels;
    float _toggleDuration = 0.5f;

    // Raised once every panel of the last Enable is open.
    OnPanelsEnabled PanelsEnabled;

    void Enable(const std::vector<PositionType>& positions) override;
    void Disable() override;
    PlayerStandPanel* GetPanel(PositionType position) override;
    // Sets "_Left" or "_Right" of the stand's material.
    void SetStandColor(const platform::Color& color, StandSideType side);
    void ResetStandColors() {}
    void SetPanelColor(const platform::Color&, StandSideType) {}
    void ResetPanelColors() {}

    // The panels that finished opening since the last Disable; none before.
    const std::optional<std::vector<PlayerStandPanel*>>& EnabledPanels() const { return _enabledPanels; }

private:
    void Panel_Toggled(PlayerStandPanel* panel, bool isEnabled);

    std::optional<std::vector<PlayerStandPanel*>> _enabledPanels;
    int32_t _panelsToEnable = 0;
};

}  // namespace Mindloft::Rooms::Void

template <>
struct platform::EnumNames<Mindloft::Rooms::Void::StandSideType> {
    using E = Mindloft::Rooms::Void::StandSideType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::Left, "Left"}, {E::Right, "Right"}};
};
