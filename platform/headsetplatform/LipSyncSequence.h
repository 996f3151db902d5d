#pragma once

#include <vector>

#include "platform/headsetplatform/PlatformAvatar.h"

namespace platform::headsetplatform {

// A canned lip-sync sequence, as scenes set it on an avatar's lip-sync context: frames of visemes and
// a laughter score spread evenly over its length.
struct CannedLipSyncSequence {
    float length = 0;  // seconds
    std::vector<LipSyncFrame> entries;

    // The frame at `seconds` into the sequence: index seconds / length × frame count, the fraction
    // dropped, while the sequence is longer than that and has frames; null otherwise.
    const LipSyncFrame* FrameAt(float seconds) const;
};

}  // namespace platform::headsetplatform
