#pragma once

namespace tessel::runner {

// Signs the headset owner of the bundled sample device in with the headset-platform stand-in (known
// to the shared service first), as the runner does before the start scene loads.
void SignInSampleUser();

}  // namespace tessel::runner
