#pragma once

#include <string>

#include "games/casual/tenbyten/GameController1010.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// Sets the block puzzle up when its game wakes (a fresh game root, the restart button shown, the
// board at its middle size) and tells the menu when the game is over.
class GameSelector : public platform::Behaviour {
public:
    static inline const std::string kBig = "Big";
    static inline const std::string kMiddle = "Middle";
    static inline const std::string kSmall = "Small";

    platform::Ref<platform::Entity> tenbyten;
    platform::Ref<GameController1010> currentGame;
    platform::Ref<platform::Entity> restartButton;
    platform::Ref<platform::Entity> fieldBlocker;
    platform::Ref<platform::Entity> gameOver;

    // Raised at the game's end; the menu clears it when it has closed the game.
    static inline platform::PerDevice<bool> isGameOver;

    void OnGameOver();

protected:
    void Awake() override;

private:
    void ResetSizeTriggers();
};

}  // namespace tessel
