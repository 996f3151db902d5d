#pragma once

namespace tessel {
class EphemeralMessageDisplay;
}

namespace tessel::pettesting {

// A banner on a 600 x 400 canvas with its on-screen place at (0, 100) and its off-screen place at
// (0, 300), as the experience's panel has them; its text is `Display`. Awake, not yet started.
EphemeralMessageDisplay* BuildTestBanner();

}  // namespace tessel::pettesting
