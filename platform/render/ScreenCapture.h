#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace platform {

class Texture;

// Pictures of the current device's view, drawn from the main camera by the software rasteriser.
class ScreenCapture {
public:
    // The view now, at the main camera's pixel size (null without a main camera).
    static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
    // Writes the view as a PNG file; a relative path is taken under the device's data folder.
    // Returns false (with a log line) when there is no camera or the file cannot be written.
    static bool CaptureScreenshot(const std::filesystem::path& path);
    // Writes a picture as a PNG file (folders are made as needed), as CaptureScreenshot does.
    static bool SaveAsPng(const Texture& picture, const std::filesystem::path& path);
    // Calls back with the view at the end of this frame (after LateUpdate and end-of-frame waits).
    static void CaptureAtEndOfFrame(std::function<void(std::shared_ptr<Texture>)> done);
};

}  // namespace platform
