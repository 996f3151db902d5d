/*
 * Cuts a block out of the middle of the screen and stores images as PNG files. ReadCentredBlock
 * produces a texture and Save takes any texture, so a caller joins the two by passing the result
 * on; the null of a failed capture may be passed too and gives a shot with a path but nothing
 * written.
 */
#include "content/portal/CentredScreenshot.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"

namespace tessel {
namespace {

std::shared_ptr<platform::Texture> ResizedNearest(const platform::Texture& image, int32_t width,
                                                  int32_t height) {
    auto resized = std::make_shared<platform::Texture>(width, height, platform::TextureFormat::RGB24, false);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Integer division picks the source pixel: shrinking 100 columns to 50, x = 49 reads
            // column 98. As x stays below width, the result stays below the image's width.
            resized->SetPixel32(x, y,
                                image.GetPixel32(x * image.Width() / width, y * image.Height() / height));
        }
    }
    return resized;
}

}  // namespace

std::shared_ptr<platform::Texture> CentredScreenshot::ReadCentredBlock(int32_t width, int32_t height) {
    std::shared_ptr<platform::Texture> screen = platform::ScreenCapture::CaptureScreenshotAsTexture();
    if (!screen) {
        return nullptr;
    }
    // A size of zero or less becomes 1, and one beyond the screen becomes the screen's size.
    const int32_t blockWidth = std::clamp(width, 1, screen->Width());
    const int32_t blockHeight = std::clamp(height, 1, screen->Height());
    if (blockWidth != width || blockHeight != height) {
        platform::Log::Warning("A screenshot of " + std::to_string(width) + " x " + std::to_string(height) +
                               " does not fit the screen; taking " + std::to_string(blockWidth) + " x " +
                               std::to_string(blockHeight));
    }
    // An odd remainder is rounded down: a 50-wide block on a 101-wide screen starts at 25 and
    // leaves 26 columns on the other side.
    const int32_t left = (screen->Width() - blockWidth) / 2;
    const int32_t bottom = (screen->Height() - blockHeight) / 2;
    auto block =
        std::make_shared<platform::Texture>(blockWidth, blockHeight, platform::TextureFormat::RGB24, false);
    for (int32_t y = 0; y < blockHeight; ++y) {
        for (int32_t x = 0; x < blockWidth; ++x) {
            block->SetPixel32(x, y, screen->GetPixel32(left + x, bottom + y));
        }
    }
    return block;
}

CentredScreenshot CentredScreenshot::Save(std::shared_ptr<platform::Texture> image,
                                          const std::string& fileName, int32_t resizeWidth,
                                          int32_t resizeHeight) {
    CentredScreenshot shot;
    // Set before the image is checked, so the caller learns the intended path even when nothing is
    // written.
    shot.path = (platform::FileRoots::Current().PersistentDataPath() / (fileName + ".png")).string();
    if (!image) {
        return shot;
    }
    // One smaller side is enough, and then both sides take the resize size: 100 x 50 with a resize
    // of 50 x 80 becomes 50 x 80. A resize side of zero or less keeps the image as it is.
    const bool smaller = resizeWidth < image->Width() || resizeHeight < image->Height();
    if (smaller && resizeWidth > 0 && resizeHeight > 0) {
        image = ResizedNearest(*image, resizeWidth, resizeHeight);
    }
    shot.image = image;
    shot.png = image->EncodeToPng();
    shot.written = platform::WriteFileAtomically(shot.path, std::string(shot.png.begin(), shot.png.end()));
    if (!shot.written) {
        platform::Log::Error("Could not write the screenshot " + shot.path);
    }
    return shot;
}

}  // namespace tessel
