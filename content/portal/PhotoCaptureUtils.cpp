#include "content/portal/PhotoCaptureUtils.h"

#include "app/seams/AppSeams.h"
#include "platform/log/Log.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/routines/Routine.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"

namespace tessel {

platform::Routine PhotoCaptureUtils::TakeScreenshot(std::string fileName, int32_t width, int32_t height,
                                                    int32_t resizeWidth, int32_t resizeHeight, Done onDone) {
    (void)resizeWidth;
    (void)resizeHeight;
    while (takingScreenshot) {
        co_await platform::NextFrame{};
    }
    takingScreenshot = true;
    HideUiView& hider = Seam<HideUiView>::Get();
    hider.ToggleUIHidden(true);
    co_await platform::EndOfFrame{};
    platform::Camera* camera = platform::Camera::Main();
    int32_t screenWidth = camera ? camera->PixelWidth() : width;
    int32_t screenHeight = camera ? camera->PixelHeight() : height;
    auto texture = std::make_shared<platform::Texture>(width, height, platform::TextureFormat::RGB24, false);
    platform::Rect centre(static_cast<float>((screenWidth - width) / 2),
                          static_cast<float>((screenHeight - height) / 2), static_cast<float>(width),
                          static_cast<float>(height));
    texture->ReadScreenPixels(centre, 0, 0);
    takingScreenshot = false;
    Seam<HideUiView>::Get().ToggleUIHidden(false);
    std::vector<uint8_t> png = texture->EncodeToPng();
    std::filesystem::path path = platform::FileRoots::Current().PersistentDataPath() / (fileName + ".png");
    if (!platform::WriteFileAtomically(path, std::string(png.begin(), png.end()))) {
        platform::Log::Error("Could not write the screenshot " + path.string());
    }
    if (onDone) {
        onDone(path.string(), texture, png);
    }
    co_await platform::EndOfFrame{};
    texture->Destroy();
}

}  // namespace tessel
