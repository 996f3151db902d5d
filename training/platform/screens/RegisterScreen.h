#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// What is left of an earlier registration screen in the scene: it does nothing.
class RegisterScreen : public platform::Behaviour {};

}  // namespace tessel
