#pragma once

#include "platform/core/Behaviour.h"

namespace Mindloft {

// Kept for scenes that name it: materialising has no effect.
class Materializer : public platform::Behaviour {
public:
    void Materialize() {}
    void Dematerialize() {}
};

}  // namespace Mindloft
