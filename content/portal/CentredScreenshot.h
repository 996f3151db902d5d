#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Texture;
}

namespace tessel {

// A screenshot kept as a PNG file in the persistent data folder.
struct CentredScreenshot {
    std::string path;
    std::shared_ptr<platform::Texture> image;
    std::vector<uint8_t> png;
    bool written = false;

    // The width x height block at the centre of the view as it is drawn now, held within the screen
    // (a larger block is cut to the screen's size, with a log line). Null without a camera.
    static std::shared_ptr<platform::Texture> ReadCentredBlock(int32_t width, int32_t height);
    // Scales the image to the resize size (nearest pixel) when the resize width or height is smaller
    // than the image's, then writes it as `fileName` + ".png".
    static CentredScreenshot Save(std::shared_ptr<platform::Texture> image, const std::string& fileName,
                                  int32_t resizeWidth, int32_t resizeHeight);
};

}  // namespace tessel
