#pragma once

#include <array>
#include <cstdint>

#include "games/chess/table/cgChessBoardScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// The chess kit's start menu: play hides it, quit ends the experience.
class cgMenuScript : public platform::Behaviour {
public:
    cgChessBoardScript::BoardMode currentBoardMode = cgChessBoardScript::BoardMode::PlayerVsEngine;
    platform::Ref<cgChessBoardScript> m_BoardScript;
    std::array<uint8_t, 4> _weakDepthDifficulties = {3, 3, 4, 4};
    std::array<uint8_t, 4> _strongDepthDifficulties = {3, 4, 4, 5};

    void Play();
    void Quit();
    void ToggleMode() {}
    void DifficultyChanged() {}
};

}  // namespace tessel
