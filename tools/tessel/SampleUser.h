#pragma once

#include <cstdint>

namespace tessel::runner {

// The headset-platform user id of the bundled sample device's owner.
inline constexpr uint64_t kSampleUserId = 1000000000000001ull;

// Signs the headset owner of the bundled sample device in with the headset-platform stand-in (known
// to the shared service first), as the runner does before the start scene loads.
void SignInSampleUser();

}  // namespace tessel::runner
