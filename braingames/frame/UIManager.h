#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Each brain game's menu.
class UIManager : public platform::Behaviour {
public:
    // Set by the play button while the account's best scores are to be read; cleared by the account
    // client once they arrived.
    static inline platform::PerDevice<bool> getScore;
};

}  // namespace tessel
