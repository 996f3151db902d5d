#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/routines/Routine.h"
#include "toolkit/brightwarp/Singleton.h"

namespace platform {
class Texture;
}

namespace tessel {

// Developer screenshots: the centre of the view with the interface hidden, saved as PNG files in
// the persistent data folder. One capture runs at a time; a second waits for the first.
class ScreenShotTaker : public Brightwarp::Singleton<ScreenShotTaker> {
public:
    using Done = std::function<void(const std::string& path, std::shared_ptr<platform::Texture> image,
                                    const std::vector<uint8_t>& png)>;

    bool TakingScreenshot = false;
    platform::Event<> OnScreenshotToBeTaken;
    platform::Event<> OnScreenshotTaken;

    bool PersistOnSceneChange() override { return false; }

    // Start it with StartRoutine. A resize size smaller than the capture scales the picture down.
    platform::Routine TakeScreenshot(std::string fileName, int32_t width, int32_t height, int32_t resizeWidth,
                                     int32_t resizeHeight, Done onDone);
};

}  // namespace tessel
