#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "training/minigames/MiniGameSeams.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace Mindloft::Rooms::Void {

// One sliding panel of the player's stand: its anchor slides along its local third axis between
// closed (0) and open (−1.25) on game time, and its label shows the game's score, time or round.
class PlayerStandPanel : public platform::Behaviour, public IPlayerStandPanel {
public:
    using OnToggled = std::function<void(PlayerStandPanel* sender, bool isEnabled)>;

    static constexpr float TARGET_HEIGHT_CLOSED = 0.0f;
    static constexpr float TARGET_HEIGHT_OPEN = -1.25f;

    // Scene settings.
    platform::Ref<platform::Entity> _anchor;
    platform::Ref<platform::ui::Text> _label;
    PositionType _panelPosition = PositionType::FrontLeft;

    // Raised when a slide ends.
    OnToggled Toggled;

    // Slides open or closed; closing clears the text.
    void Enable(bool enable);
    void SetText(const std::optional<std::string>& text) override;
    void SetColor(const platform::Color& color);

    PositionType PanelPosition() const { return _panelPosition; }
    bool IsEnabled() const { return m_IsEnabled; }
    float ToggleDuration() const { return m_ToggleDuration; }
    void SetToggleDuration(float duration) { m_ToggleDuration = duration; }
    bool IsSliding() const { return m_UpdatesOn; }

protected:
    void Update() override;

private:
    bool m_IsEnabled = false;
    float m_ToggleDuration = 0.5f;
    glm::vec3 _targetPosition{0.0f};
    float _delta = 0.0f;
    // A slide given no time lands at the next update.
    bool m_ArriveAtOnce = false;
    bool m_UpdatesOn = false;
};

}  // namespace Mindloft::Rooms::Void
