/*
 * Each capture waits its turn, hides the interface, reads the finished frame and shows the
 * interface again before saving and reporting.
 */
#include "home/devtools/ScreenShotTaker.h"

#include "app/seams/AppSeams.h"
#include "content/portal/CentredScreenshot.h"
#include "platform/render/Texture.h"

namespace tessel {

platform::Routine ScreenShotTaker::TakeScreenshot(std::string fileName, int32_t width, int32_t height,
                                                  int32_t resizeWidth, int32_t resizeHeight, Done onDone) {
    // A loop, because another waiting capture may resume first and set the flag again.
    while (TakingScreenshot) {
        co_await platform::NextFrame{};
    }
    TakingScreenshot = true;
    Seam<HideUiView>::Get().ToggleUIHidden(true);
    OnScreenshotToBeTaken.Invoke();
    co_await platform::EndOfFrame{};
    std::shared_ptr<platform::Texture> block = CentredScreenshot::ReadCentredBlock(width, height);
    // The pixels are already in block, so the next capture need not wait for the save.
    TakingScreenshot = false;
    Seam<HideUiView>::Get().ToggleUIHidden(false);
    OnScreenshotTaken.Invoke();
    CentredScreenshot shot = CentredScreenshot::Save(block, fileName, resizeWidth, resizeHeight);
    if (onDone) {
        onDone(shot.path, shot.image, shot.png);
    }
}

}  // namespace tessel
