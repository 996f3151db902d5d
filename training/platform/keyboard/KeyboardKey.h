#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace Mindloft::UI {

// A key of the in-scene keyboard. Only what the rest of the programme already relies on: the key's
// kind, and that keys carry this component (the interface styling leaves them alone).
class KeyboardKey : public platform::Behaviour {
public:
    enum class KeyType : int32_t {
        Default = 0,
        Backspace = 1,
        Shift = 2,
        Enter = 3,
        SpecialChars = 4,
        Close = 5
    };

    KeyType _type = KeyType::Default;  // set in the scene

    KeyType Type() const { return _type; }
};

}  // namespace Mindloft::UI
