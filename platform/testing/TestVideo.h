#pragma once

#include <string>

namespace platform::testing {

struct TestVideoOptions {
    int width = 64;
    int height = 48;
    int framesPerSecond = 25;
    int frames = 25;
    // A key frame every this many frames.
    int keyFrameInterval = 10;
    // A silent mono audio track beside the picture.
    bool withAudio = false;
    // The index in front of the pictures, so the first bytes alone describe the video.
    bool indexFirst = false;
};

// Writes a small MPEG-4 video made with libavcodec. Frame i is a flat grey of level TestVideoLevel(i),
// so a decoded picture tells which frame it is (TestVideoFrameOf). Returns false on failure.
bool WriteTestVideo(const std::string& path, const TestVideoOptions& options = {});

int TestVideoLevel(int frame);
// The frame index whose grey level is nearest to the given 8-bit grey value.
int TestVideoFrameOf(int grey);

}  // namespace platform::testing
