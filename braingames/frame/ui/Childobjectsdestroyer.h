#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace tessel {

// A letter object's start: its image takes the letters' green, and an object standing at the row
// height 38 is removed.
class Childobjectsdestroyer : public platform::Behaviour {
public:
    static constexpr platform::Color32 kLetterColor{74, 226, 165, 255};
    static constexpr float kRowHeight = 38.0f;

protected:
    void Start() override;
};

}  // namespace tessel
