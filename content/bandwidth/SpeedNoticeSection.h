#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The speed test, kept across scene loads, and its notice panel, hidden until a test finds the
// connection slow. The test file's address and size are settings ("bandwidth.testFileUrl",
// "bandwidth.testFileLength"); nothing starts a test on its own.
void AddSpeedNoticeSection(platform::Entity* parent);

}  // namespace tessel
