#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Takes the rabbit over jump links of its path and keeps it on the navigation mesh. The rabbit
// enables it with its authority and disables it while a dress-up holds the rabbit in place.
// It does nothing yet: jumps come with the rabbit's path navigation.
class JumpManager : public platform::Behaviour {};

}  // namespace tessel
