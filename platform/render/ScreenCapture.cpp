/*
 * Renders the main camera into a fresh RGB24 texture, which is returned, written as a PNG or
 * passed to a callback. The file and callback routes both start from CaptureScreenshotAsTexture,
 * so a missing main camera reaches them as null: CaptureScreenshot returns false, while the
 * callback is still called, with null. The deferred route waits for the Captures phase of the
 * device that was current when it was asked.
 */
#include "platform/render/ScreenCapture.h"

#include <memory>

#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Texture.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("Screen capture: no main camera");
        return nullptr;
    }
    auto texture =
        std::make_shared<Texture>(camera->PixelWidth(), camera->PixelHeight(), TextureFormat::RGB24);
    Rasterizer::Render(*camera, *texture);
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    auto texture = CaptureScreenshotAsTexture();
    return texture && SaveAsPng(*texture, path);
}

bool ScreenCapture::SaveAsPng(const Texture& picture, const std::filesystem::path& path) {
    std::filesystem::path target = path.is_absolute() ? path : Device::Current()->DataDir() / path;
    auto png = picture.EncodeToPng();
    std::error_code error;
    // The error code keeps a failure here from throwing; it is not read, because the write below
    // then fails and reports it.
    std::filesystem::create_directories(target.parent_path(), error);
    if (!WriteFileAtomically(target,
                             std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Log::Error("Screen capture: could not write " + target.string());
        return false;
    }
    return true;
}

void ScreenCapture::CaptureAtEndOfFrame(std::function<void(std::shared_ptr<Texture>)> done) {
    Device* device = Device::Current();
    // The hook's id exists only once AddFrameHook has returned, so the callback shares this holder
    // and reads the id from it when it runs, which makes the hook fire once.
    auto token = std::make_shared<int>(0);
    *token = device->AddFrameHook(FramePhase::Captures, [device, token, done = std::move(done)] {
        device->RemoveFrameHook(*token);
        done(CaptureScreenshotAsTexture());
    });
}

}  // namespace platform
