/*
 * Captures the screen in a routine that hides the interface, reads the centre block at the end of
 * the frame, shows the interface again, then saves and reports. The flag keeps two captures from
 * overlapping while the interface is hidden.
 */
#include "content/portal/PhotoCaptureUtils.h"

#include "app/seams/AppSeams.h"
#include "content/portal/CentredScreenshot.h"
#include "platform/render/Texture.h"
#include "platform/routines/Routine.h"

namespace tessel {

platform::Routine PhotoCaptureUtils::TakeScreenshot(std::string fileName, int32_t width, int32_t height,
                                                    int32_t resizeWidth, int32_t resizeHeight, Done onDone) {
    (void)resizeWidth;  // the photo wall keeps its pictures at the size it asked for
    (void)resizeHeight;
    // Tested again after each wait, because another waiting call may have taken the turn first.
    while (takingScreenshot) {
        co_await platform::NextFrame{};
    }
    takingScreenshot = true;
    HideUiView& hider = Seam<HideUiView>::Get();
    hider.ToggleUIHidden(true);
    co_await platform::EndOfFrame{};
    std::shared_ptr<platform::Texture> block = CentredScreenshot::ReadCentredBlock(width, height);
    takingScreenshot = false;
    Seam<HideUiView>::Get().ToggleUIHidden(false);
    CentredScreenshot shot =
        CentredScreenshot::Save(block, fileName, block ? block->Width() : 0, block ? block->Height() : 0);
    if (onDone) {
        onDone(shot.path, shot.image, shot.png);
    }
    // The texture is destroyed at the next end of frame even if the callback kept the pointer, so
    // the callback must copy what it needs for longer.
    co_await platform::EndOfFrame{};
    if (shot.image) {
        shot.image->Destroy();
    }
}

}  // namespace tessel
