#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Button;
}
}  // namespace platform

namespace Checkers {

// The start panel's choice of a game between two players: offered only while the room holds two
// people or more, with a note saying why while it is not. Checked when the table wakes and whenever
// someone joins; someone leaving keeps the choice as it was.
class Initializer : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Button> multiplayerButton;
    platform::Ref<platform::Entity> multiplayerPrompt;
    // Held by the scene, not read.
    platform::Ref<platform::Entity> m_CheckersObjectContainer;

    void MultiplayerCheck();

protected:
    void Awake() override;
};

}  // namespace Checkers
