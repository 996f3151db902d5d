/*
 * Opens the loader scene on a device with its own shared storage and judges it by screenshots. The
 * test first proves that the fader hides the picture, then clears the fader by hand, sets the
 * slider to two values and compares how many green pixels each one draws. The fill's layout width
 * is checked last, independently of the rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/AppScenes.h"

namespace tessel {
namespace {

// The loader scene of a device in local-files mode (so its bar is shown), one frame after it opened.
class LoaderSceneTest : public ::testing::Test {
protected:
    LoaderSceneTest() : device(Options()), scope(&device) {
        RegisterAppScenes();
        platform::SceneManager::Current().LoadScene("Loader");
        device.StepFrames(1);
    }
    // Runs while the device member is still being constructed, so it may touch only shared.
    platform::Device::Options Options() {
        shared.WriteFile("MIRT/uselocal.txt", R"({"Username": "demo"})");
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        return options;
    }
    // How many pixels of the picture's row through the bar show the bar's green fill.
    static int FilledPixels(const platform::Texture& shot, int32_t row) {
        int filled = 0;
        for (int32_t x = 0; x < shot.Width(); ++x) {
            platform::Color32 p = shot.GetPixel32(x, row);
            // Adds 1 for a match and 0 otherwise. White fails the red limit and black fails the
            // green one.
            filled += p.g > 150 && p.r < 120 && p.b < 160;
        }
        return filled;
    }

    // The order matters: members are built top to bottom, the device's options need this
    // directory, and the scope needs the device.
    platform::testing::TempDir shared{"loader-shared"};
    platform::Device device;
    platform::DeviceScope scope;
};

TEST_F(LoaderSceneTest, StartsBlack_ThenTheBarsFillGrowsWithTheLoad) {
    auto first = platform::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(first);
    int brightest = 0;
    for (platform::Color32 p : first->GetPixels32()) {
        brightest = std::max({brightest, int(p.r), int(p.g), int(p.b)});
    }
    EXPECT_LE(brightest, 12) << "the first frame is black (one frame into the fader's half-second clearing)";

    platform::Entity* faderObject = platform::FindEntity("LoaderFader");
    platform::Entity* barObject = platform::FindEntity("ProgressBar");
    ASSERT_TRUE(faderObject && barObject);
    ASSERT_TRUE(barObject->ActiveInHierarchy()) << "shown in local-files mode";
    // No frame is stepped after this, so neither the fader nor the loader's progress can overwrite
    // the values set here.
    faderObject->GetComponent<platform::ui::CanvasGroup>()->SetAlpha(0);
    auto* bar = barObject->GetComponent<platform::ui::Slider>();
    bar->SetValueWithoutNotify(10);
    auto atTen = platform::ScreenCapture::CaptureScreenshotAsTexture();
    bar->SetValueWithoutNotify(80);
    auto atEighty = platform::ScreenCapture::CaptureScreenshotAsTexture();
    // The bar's row: where the fill shows most at 80.
    int32_t barRow = 0;
    for (int32_t y = 0, most = 0; y < atEighty->Height(); ++y) {
        if (int filled = FilledPixels(*atEighty, y); filled > most) {
            most = filled;
            barRow = y;
        }
    }
    const int ten = FilledPixels(*atTen, barRow);
    const int eighty = FilledPixels(*atEighty, barRow);
    // Also guards the division below, and catches a search that found no green row and left barRow
    // at 0.
    ASSERT_GT(ten, 0) << "the fill shows at 10";
    // 80 / 10 = 8, with a tenth of slack for pixel edges: 20 pixels at 10 accept 144 to 176 at 80.
    EXPECT_NEAR(static_cast<double>(eighty) / ten, 8.0, 0.8);
    // On the 0 to 100 range, 80 fills 720 of the bar's 900 units.
    EXPECT_NEAR(bar->FillRect()->Size().x / barObject->GetComponent<platform::ui::RectTransform>()->Size().x,
                0.8, 1e-3);
}

}  // namespace
}  // namespace tessel
