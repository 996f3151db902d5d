/*
 * Plays a generated clip on a screen and checks which texture the screen's material holds at each
 * stage: playing, after a failed open, and after the screen is removed. The shown frame is
 * recognised by the green value of a pixel, which TestVideoFrameOf turns into a frame number.
 */
#include "platform/render/VideoScreens.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"

namespace platform {
namespace {

using testing::TempDir;

constexpr double kFrame = 1.0 / 72.0;

// A screen shows the decoded picture itself; a video that cannot be played gives the screen its own
// texture back.
TEST(VideoPlayerTest, ScreensShowThePictureAndGetTheirOwnTextureBackWhenTheVideoFails) {
    TempDir dir;
    ASSERT_TRUE(testing::WriteTestVideo(dir.File("clip.mp4")));
    Device device;
    auto glass = std::make_shared<Texture>(1, 1);
    auto material = std::make_shared<Material>("Unlit/Texture");
    material->SetMainTexture(glass);
    auto* screen = Entity::Create("Screen")->AddComponent<MeshRenderer>();
    screen->SetSharedMaterial(material);
    Entity* tv = Entity::Create("TV");
    auto* player = tv->AddComponent<media::VideoPlayer>();
    auto* screens = tv->AddComponent<VideoScreens>();
    screens->AddScreen(screen);
    // Reads through the material rather than from the player, so it checks what the screen really
    // shows.
    auto frameOnScreen = [&] {
        const Texture& shown = *material->MainTexture();
        return testing::TestVideoFrameOf(shown.GetPixel32(shown.Width() / 2, shown.Height() / 2).g);
    };

    player->OpenMedia(dir.File("clip.mp4"), true);
    device.Step(kFrame);
    ASSERT_NE(screens->FrameTexture(), nullptr);
    EXPECT_EQ(material->MainTexture(), screens->FrameTexture());
    EXPECT_EQ(frameOnScreen(), 0);
    device.Advance(0.4);
    const media::Image* playing = player->CurrentFrame();
    ASSERT_NE(playing, nullptr);
    // Index 1 is the green byte of the player's own picture; both routes have to name the same
    // frame.
    EXPECT_EQ(frameOnScreen(), testing::TestVideoFrameOf(playing->Pixel(32, 24)[1]));
    // 8 frames in 0.4 seconds corresponds to 20 per second, so a picture stuck at the start fails
    // here.
    EXPECT_GE(frameOnScreen(), 8) << "the picture moved on with the clip";
    EXPECT_EQ(material->MainTexture(), screens->FrameTexture()) << "one texture, refreshed";

    testing::LogCapture log;
    player->OpenMedia(dir.File("missing.mp4"), true);
    device.Step(kFrame);
    // Losing the picture must restore the very texture object set at the start, not a copy.
    EXPECT_EQ(material->MainTexture(), glass);
    screens->RemoveScreen(screen);
    // The good clip is opened again after the removal: a screen still on the list would get the
    // frame texture back.
    player->OpenMedia(dir.File("clip.mp4"), true);
    device.Step(kFrame);
    EXPECT_EQ(material->MainTexture(), glass) << "a removed screen is left alone";
}

}  // namespace
}  // namespace platform
