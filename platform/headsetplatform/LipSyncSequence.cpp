/*
 * Finds the lip-sync frame for a moment from its share of the sequence's length.
 */
#include "platform/headsetplatform/LipSyncSequence.h"

#include <cmath>

namespace platform::headsetplatform {

const LipSyncFrame* CannedLipSyncSequence::FrameAt(float seconds) const {
    // The negated comparisons also refuse NaN. Past this line length is above zero, so the
    // division is sound.
    if (entries.empty() || !(seconds >= 0.0f) || !(length > seconds)) {
        return nullptr;
    }
    auto index = static_cast<size_t>(std::floor(seconds / length * static_cast<float>(entries.size())));
    // Guards against rounding up to the frame count just before the end.
    return index < entries.size() ? &entries[index] : nullptr;
}

}  // namespace platform::headsetplatform
