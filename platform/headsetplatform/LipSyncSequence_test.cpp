/*
 * Samples a sequence of four frames over two seconds, so half a second each, at frame boundaries,
 * between them and outside the sequence.
 */
#include "platform/headsetplatform/LipSyncSequence.h"

#include <gtest/gtest.h>

namespace platform::headsetplatform {
namespace {

TEST(LipSyncSequenceTest, TheFrameAtATimeIsItsShareOfTheFramesWhileTheSequenceLasts) {
    CannedLipSyncSequence sequence;
    sequence.length = 2.0f;
    for (int i = 0; i < 4; ++i) {
        LipSyncFrame frame;
        frame.frameNumber = i;
        sequence.entries.push_back(frame);
    }
    // At 1.2 the share is 1.2 / 2 × 4 = 2.4, so frame 2. The end is exclusive: 2.0 already has no
    // frame.
    const struct {
        float at;
        int frame;  // -1: none
    } cases[] = {{0.0f, 0},  {0.49f, 0}, {0.5f, 1},  {1.2f, 2},
                 {1.99f, 3}, {2.0f, -1}, {3.0f, -1}, {-0.1f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const LipSyncFrame* frame = sequence.FrameAt(c.at);
        EXPECT_EQ(frame ? frame->frameNumber : -1, c.frame);
    }
    EXPECT_EQ(CannedLipSyncSequence{}.FrameAt(0.0f), nullptr) << "empty";
}

}  // namespace
}  // namespace platform::headsetplatform
