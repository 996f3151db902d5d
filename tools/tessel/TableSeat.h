#pragma once

#include <cstdint>

namespace tessel::runner {

// The current device's user sits on a seat of the game table: the position the app reads, and the
// player properties through which the shared room learns it, as the room controller publishes them.
void SitAtGameTable(int32_t seat);

}  // namespace tessel::runner
