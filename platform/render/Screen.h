#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace platform {

// The size of the device's screen in pixels: what cameras draw to unless given a size of their
// own, and what screen-space canvases stretch over. A phone turned on its side, or a window
// resized, changes it; rectangles that depend on it hear of the change through their own
// dimension events, and anything else can listen to OnSizeChanged.
class Screen {
public:
    static constexpr int32_t kDefaultWidth = 1280;
    static constexpr int32_t kDefaultHeight = 720;

    static int32_t Width();
    static int32_t Height();
    // Sizes below one pixel are taken as one. Nothing happens when the size stays the same.
    static void SetSize(int32_t width, int32_t height);
    // Raised once the size has changed (cameras read it from then on); the screen-space canvases
    // take the new size through it.
    static Event<>& OnSizeChanged();
};

}  // namespace platform
