#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/routines/Routine.h"

namespace platform {
class Texture;
}

namespace tessel {

// Screenshots of the centre of the view, taken with the interface hidden and kept as PNG files in
// the app's persistent data folder.
class PhotoCaptureUtils : public platform::Behaviour {
public:
    using Done = std::function<void(const std::string& path, std::shared_ptr<platform::Texture> texture,
                                    const std::vector<uint8_t>& png)>;

    static constexpr float MAX_IMAGE_SIZE = 1024.0f;  // not used

    bool TakingScreenshot() const { return takingScreenshot; }

    // Waits while another screenshot runs, then captures a width x height rectangle centred on the
    // screen at the end of the frame and writes it to `fileName` + ".png". The resize values are not
    // used. Start it with StartRoutine.
    platform::Routine TakeScreenshot(std::string fileName, int32_t width, int32_t height, int32_t resizeWidth,
                                     int32_t resizeHeight, Done onDone);

private:
    bool takingScreenshot = false;
};

}  // namespace tessel
