#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Placed in experience scenes; it does nothing.
class firstActivator : public platform::Behaviour {};

}  // namespace tessel
