/*
 * Runs captures on a simulated device whose main camera measures 320 by 240. A fake hider in the
 * seam records each change of opacity, and the completion callback collects what was saved. The
 * tests start captures, step the device until the expected number of shots has arrived, then
 * compare sizes, order and opacity.
 */
#include "home/devtools/ScreenShotTaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"

namespace tessel {
namespace {

// The interface's opacity as the hider sets it, frame by frame.
struct OpacityHider : HideUiView {
    float alpha = 1.0f;
    // Keeps every change in order, so overlapping captures would show as two zeros in a row.
    std::vector<float> history;
    void ToggleUIHidden(bool hidden) override {
        alpha = hidden ? 0.0f : 1.0f;
        history.push_back(alpha);
    }
};

struct ScreenShotTakerTest : ::testing::Test {
    platform::Device device;
    // Declared after device and so destroyed before it: the scope ends while its device still
    // exists.
    platform::DeviceScope scope{&device};
    std::shared_ptr<OpacityHider> hider = std::make_shared<OpacityHider>();
    ScreenShotTaker* taker = nullptr;

    // The sizes come from decoding the PNG bytes, so they describe what was saved and not just the
    // texture in memory.
    struct Shot {
        std::string path;
        int width;
        int height;
        float alphaAtCallback;
    };
    std::vector<Shot> shots;

    void SetUp() override {
        Seam<HideUiView>::Set(hider);
        platform::Entity* eye = platform::Entity::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>()->SetScreenSize(320, 240);
        taker = ScreenShotTaker::Instance();
    }
    // Only starts the capture; the caller must step the device until shots has grown.
    void Take(const std::string& name, int w, int h, int rw, int rh) {
        taker->StartRoutine(taker->TakeScreenshot(
            name, w, h, rw, rh,
            [this](const std::string& path, std::shared_ptr<platform::Texture> image,
                   const std::vector<uint8_t>& png) {
                auto decoded = platform::media::ImageCodec::Decode(png);
                // A failed ASSERT leaves just this callback, so no shot is added and the caller's
                // wait for the count fails as well.
                ASSERT_TRUE(decoded);
                EXPECT_EQ(decoded->width, image->Width());
                auto file = platform::ReadFile(path);
                ASSERT_TRUE(file);
                EXPECT_EQ(file->size(), png.size()) << "the bytes handed back are the file's";
                shots.push_back({path, decoded->width, decoded->height, hider->alpha});
            }));
    }
};

TEST_F(ScreenShotTakerTest, SavesTheCentreAtItsSizeOrScaledDownOneCaptureAfterTheOther) {
    int toBeTaken = 0;
    int taken = 0;
    taker->OnScreenshotToBeTaken.Add([&] {
        ++toBeTaken;
        EXPECT_EQ(hider->alpha, 0.0f) << "hidden before the capture is announced";
    });
    taker->OnScreenshotTaken.Add([&] {
        ++taken;
        EXPECT_EQ(hider->alpha, 1.0f);
    });
    Take("full", 200, 100, 200, 100);
    // Started before any frame is stepped, while the first capture is still waiting for the end of
    // its frame.
    Take("small", 200, 100, 50, 25);
    EXPECT_TRUE(taker->TakingScreenshot);
    EXPECT_EQ(hider->history, std::vector<float>{0.0f}) << "the second waits for the first";
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return shots.size() == 2; }));
    EXPECT_FALSE(taker->TakingScreenshot);
    // Two complete hide and show pairs: the second capture hid the interface only after the first
    // had restored it.
    EXPECT_EQ(hider->history, (std::vector<float>{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(toBeTaken, 2);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(shots[0].width, 200);
    EXPECT_EQ(shots[0].height, 100);
    EXPECT_EQ(shots[1].width, 50) << "scaled down to the asked size";
    EXPECT_EQ(shots[1].height, 25);
    EXPECT_EQ(shots[0].alphaAtCallback, 1.0f) << "the interface is back before the result arrives";
    EXPECT_TRUE(shots[1].path.ends_with("small.png"));
}

TEST_F(ScreenShotTakerTest, ABlockLargerThanTheScreenIsCutToTheScreen) {
    platform::testing::LogCapture log;
    // The width of 1000 is cut to 320, while the height of 100 fits within 240 and stays. The
    // resize size is larger than the cut block and does not stretch it.
    Take("huge", 1000, 100, 1000, 100);
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return shots.size() == 1; }));
    EXPECT_EQ(shots[0].width, 320);
    EXPECT_EQ(shots[0].height, 100);
    EXPECT_TRUE(log.ContainsPrefix("A screenshot of 1000 x 100 does not fit the screen"));
}

TEST_F(ScreenShotTakerTest, StaysWithItsScene) {
    EXPECT_FALSE(taker->PersistOnSceneChange());
    EXPECT_EQ(ScreenShotTaker::Instance(), taker);
}

}  // namespace
}  // namespace tessel
