/*
 * Exercises one panel, instantiated from the registered template on a test device, from its labels
 * down to rendered pixels. The base fixture installs the fakes and creates the panel; two fixtures
 * build on it, one placing the panel on a canvas before a camera, the other adding a video for the
 * download button. The download tests set the fake helper's state, act on the panel and then
 * compare the helper's recorded calls and the sprite shown. Time matters there, because a click
 * starts a guard period, so those tests move the clock with device.Advance.
 */
#include "content/browser/ContentPanelBehaviour.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/browser/ContentBrowserSection.h"
#include "content/testing/CarouselFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using DownloadStatus = DownloadHelperView::DownloadStatus;

class PanelTest : public ::testing::Test {
protected:
    // The order counts: the fakes and the templates have to be in place before Instantiate builds
    // the panel from its template, and a frame passes before a test body touches it.
    PanelTest() : scope(&device) {
        fakes.Install();
        RegisterContentBrowserTemplates();
        panel = platform::Instantiate(kContentPanelTemplate)->GetComponent<ContentPanelBehaviour>();
        device.StepFrames(1);
    }

    platform::Device device;
    // Takes the device's address, so it is declared after the device; destruction runs in reverse,
    // which ends the scope while the device still exists.
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    ContentPanelBehaviour* panel = nullptr;
};

// A maximum of 0 gives a single count, otherwise the text is a range. In these cases the icon
// follows the upper number: 1 gives icon 0, 2 gives 1, 3 and 4 give 2, while 5 and 6 set none, so
// {2, 4} shares its icon with {3, 0}.
TEST_F(PanelTest, PlayerCount_ReadsTheMinimumAndMaximumWithTheirIcon) {
    struct Case {
        uint8_t minimum;
        uint8_t maximum;
        const char* text;
        int icon;  // -1: the icon is left as it was
    } cases[] = {
        {1, 0, "1 Player", 0},     {2, 0, "2 Players", 1},   {3, 0, "3 Players", 2},
        {2, 4, "2-4 Players", 2},  {1, 2, "1-2 Players", 1}, {5, 0, "5 Players", -1},
        {2, 6, "2-6 Players", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One panel serves all the cases, so the sprite is cleared first. Otherwise {5, 0} would
        // still show icon 1 from the "1-2 Players" case and the "left as it was" check could not
        // expect null.
        panel->m_playerDisplay->SetSprite(nullptr);
        ThirdPartyExperienceData experience;
        experience.MinimumPlayers = c.minimum;
        experience.MaximumPlayers = c.maximum;
        panel->SetupInteractivePanel(experience, {});
        EXPECT_EQ(panel->m_PlayerCountText->GetText(), c.text);
        EXPECT_EQ(panel->m_playerDisplay->GetSprite(), c.icon < 0 ? nullptr : panel->m_playerIcons[c.icon]);
    }
}

TEST_F(PanelTest, AverageTime_ShowsItsLabelAndLongSharesMediumsIcon) {
    struct Case {
        AverageTime time;
        const char* label;
        int icon;
    } cases[] = {
        {AverageTime::NoLength, "No Length", 0}, {AverageTime::Short, "Short", 1},
        {AverageTime::Medium, "Medium", 2},      {AverageTime::Long, "Long", 2},
        {AverageTime::None, "Long", 2},  // None leaves the last ones
    };
    // The order of the rows matters: nothing is reset between them, so the None row finds "Long"
    // and icon 2 only because the Long row ran just before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ThirdPartyExperienceData experience;
        experience.AverageTime = c.time;
        panel->SetupInteractivePanel(experience, {});
        EXPECT_EQ(panel->m_AverageGameTime->GetText(), c.label);
        EXPECT_EQ(panel->m_timeDisplay->GetSprite(), panel->m_timeIcons[c.icon]);
    }
}

TEST_F(PanelTest, ExperiencePanel_ShowsTheGenericLayoutAndKeepsNamesOnlyWhenGiven) {
    ThirdPartyExperienceData experience;
    experience.ExperienceName = "Checkers";
    experience.ExperienceDescription = "Play with family";
    panel->SetupInteractivePanel(experience, {});
    EXPECT_TRUE(panel->m_GenericPanel->ActiveSelf());
    EXPECT_FALSE(panel->m_MediaPanel->ActiveSelf());
    EXPECT_EQ(panel->m_InteractiveTitleText->GetText(), "Checkers");
    // A default record carries no name or description, and both texts must survive it from the
    // first call.
    panel->SetupInteractivePanel(ThirdPartyExperienceData{}, {});
    EXPECT_EQ(panel->m_InteractiveTitleText->GetText(), "Checkers");
    EXPECT_EQ(panel->m_InteractiveDescriptionText->GetText(), "Play with family");
}

// The panel on a world canvas 1 m ahead of a camera, as the carousel shows it.
class ThumbnailTest : public PanelTest {
protected:
    ThumbnailTest() {
        platform::Entity* canvas = platform::Entity::Create("Carousel");
        canvas->SetPosition({0, 0, 1});
        // At this scale the 400 by 500 canvas measures 0.4 by 0.5 m in the world.
        canvas->SetLocalScale(glm::vec3(0.001f));
        canvas->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({400, 500});
        canvas->AddComponent<platform::ui::Canvas>();
        panel->entity()->SetParent(canvas, false);
        platform::Entity* eye = platform::Entity::Create("Eye");
        // AtThumbnail finds its camera through Camera::Main(), which relies on this tag.
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>()->SetScreenSize(320, 320);
    }
    // What the screen shows at the middle of the panel's thumbnail.
    platform::Color32 AtThumbnail() {
        auto shot = platform::ScreenCapture::CaptureScreenshotAsTexture();
        glm::vec3 centre = panel->m_ContentRectangle->entity()->Position();
        // Projects the rectangle's world centre to screen coordinates and samples that single
        // pixel, dropping the fraction, so the picture under test needs a known colour at its
        // middle.
        glm::vec3 pixel = platform::Camera::Main()->WorldToScreenPoint(centre);
        return shot->GetPixel32(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

TEST_F(ThumbnailTest, ALocalThumbnailShowsOnceLoaded_AndWithoutOneTheFallbackShows) {
    platform::media::Image orange(8, 6);
    for (int32_t y = 0; y < orange.height; ++y) {
        for (int32_t x = 0; x < orange.width; ++x) {
            uint8_t* p = orange.Pixel(x, y);
            // A uniform, opaque colour makes the result independent of how the 8 by 6 picture is
            // scaled or cropped.
            p[0] = 240, p[1] = 140, p[2] = 20, p[3] = 255;
        }
    }
    auto png = platform::media::ImageCodec::EncodePng(orange);
    // The file is written through its host path, while the panel is later given the device path
    // and has to resolve it itself.
    auto host = *platform::FileRoots::Current().MapDevicePath("/storage/emulated/0/MIRT/thumbs/orange.png");
    std::filesystem::create_directories(host.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomically(
        host, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));

    panel->SetupPanel("Quiet Garden", "Roses", "/storage/emulated/0/MIRT/thumbs/orange.png", {},
                      PanelType::MediaContent);
    // Loading takes an unknown number of frames, so this polls the blue channel: the orange has 20
    // and the fallback more than 150, so a value of 60 or less means the picture has arrived.
    // After 200 frames the loop gives up and the colour checks below fail.
    for (int frame = 0; frame < 200 && AtThumbnail().b > 60; ++frame) {
        device.StepFrames(1);
    }
    platform::Color32 shown = AtThumbnail();
    EXPECT_NEAR(shown.r, 240, 12);
    EXPECT_NEAR(shown.g, 140, 12);
    EXPECT_NEAR(shown.b, 20, 12) << "the picture fills the thumbnail";

    // Reuses the panel that now shows orange, so an empty path has to replace the old picture and
    // not merely leave it.
    panel->SetupPanel("No Picture", "", "", {}, PanelType::MediaContent);
    device.StepFrames(2);
    // The middle of the fallback picture is its light play mark.
    platform::Color32 plain = AtThumbnail();
    EXPECT_GT(plain.b, 150) << "not the orange picture";
    // Red and blue lie close together in grey, whereas in the orange they are 220 apart.
    EXPECT_NEAR(plain.r, plain.b, 30) << "the fallback's grey play mark";
}

class DownloadButtonTest : public PanelTest {
protected:
    DownloadButtonTest() {
        video = std::make_shared<ApiVideo>();
        video->SetName("Reef");
    }
    // The fake's id and status are set before SetupDownloadPanel, so that the button's first state
    // comes from them. Without an id the fake has no entry for the video's name.
    void Prepare(std::optional<int64_t> id, DownloadStatus status) {
        if (id) {
            fakes.downloads->ids["Reef"] = *id;
        }
        fakes.downloads->statuses["Reef"] = status;
        panel->SetupDownloadPanel(video);
    }
    const platform::ui::SpritePtr& Icon() const { return panel->m_DownloadImage->GetSprite(); }
    ApiVideoPtr video;
};

// The guard lasts 1.1 s from the first click. The second click and the refresh come at 1.0 s and
// are ignored; the last refresh comes at 1.2 s and takes effect.
TEST_F(DownloadButtonTest, ClickStartsADownload_AndClicksOrRefreshesWithinTheGuardChangeNothing) {
    Prepare(std::nullopt, DownloadStatus::DoesNotExist);
    EXPECT_EQ(Icon(), panel->m_DownloadSprite);
    EXPECT_FALSE(panel->m_ProgressBar->entity()->ActiveSelf());
    panel->OnClickDownloadButton(video);
    EXPECT_EQ(fakes.downloads->calls, std::vector<std::string>{"DownloadVideo(Reef)"});
    EXPECT_EQ(Icon(), panel->m_RemoveDownloadSprite);
    EXPECT_TRUE(panel->m_ProgressBar->entity()->ActiveSelf());

    device.Advance(1.0);
    panel->OnClickDownloadButton(video);
    // Without the guard this outdated status would put the plain download icon back although the
    // download has just begun.
    panel->SetupDownloadButtonState(DownloadStatus::DoesNotExist);
    EXPECT_EQ(fakes.downloads->calls.size(), 1u);
    EXPECT_EQ(Icon(), panel->m_RemoveDownloadSprite);

    device.Advance(0.2);
    panel->SetupDownloadButtonState(DownloadStatus::Successful);
    EXPECT_EQ(Icon(), panel->m_DownloadedSprite);
    EXPECT_EQ(panel->m_DownloadImage->GetColor(), platform::Color::Green());
}

TEST_F(DownloadButtonTest, ADownloadTheHelperRefusesLeavesTheIdleButtonWithoutProgress) {
    Prepare(std::nullopt, DownloadStatus::DoesNotExist);
    // The fake still records a refused call, so the test can tell that the panel asked and then
    // stayed idle.
    fakes.downloads->refuses = true;
    panel->OnClickDownloadButton(video);
    EXPECT_EQ(fakes.downloads->calls, std::vector<std::string>{"DownloadVideo(Reef)"});
    EXPECT_EQ(Icon(), panel->m_DownloadSprite);
    EXPECT_FALSE(panel->m_ProgressBar->entity()->ActiveSelf());
}

TEST_F(DownloadButtonTest, DeleteDownload_NoChangesNothingAndYesDeletes) {
    Prepare(77, DownloadStatus::Successful);
    EXPECT_EQ(Icon(), panel->m_DownloadedSprite);
    panel->OnClickDownloadButton(video);
    ASSERT_EQ(fakes.notifications->shown.size(), 1u);
    // A reference into the vector, valid only as long as no further notification is appended; both
    // callbacks are run through it.
    NotificationData& question = fakes.notifications->shown[0];
    EXPECT_EQ(question.HeaderText, "Delete Download");
    EXPECT_EQ(question.MessageText, "Do you want to delete your download of Reef?");
    EXPECT_EQ(question.AcceptButtonText, "Yes");
    EXPECT_EQ(question.CancelButtonText, "No");
    // The callback may be unset, and calling an empty std::function throws.
    if (question.CancelCallback) {
        question.CancelCallback();
    }
    EXPECT_TRUE(fakes.downloads->calls.empty());
    EXPECT_EQ(Icon(), panel->m_DownloadedSprite);

    // Deleting a finished download goes through CancelDownload too, with the id 77 that Prepare
    // stored.
    question.AcceptCallback();
    EXPECT_EQ(fakes.downloads->calls, std::vector<std::string>{"CancelDownload(77)"});
    EXPECT_EQ(Icon(), panel->m_DownloadSprite);
}

TEST_F(DownloadButtonTest, RunningDownload_AsksToCancelIt_AndAFailedOneStartsAgain) {
    Prepare(5, DownloadStatus::Running);
    panel->OnClickDownloadButton(video);
    ASSERT_EQ(fakes.notifications->shown.size(), 1u);
    EXPECT_EQ(fakes.notifications->shown[0].HeaderText, "Cancel Download");
    EXPECT_EQ(fakes.notifications->shown[0].MessageText, "Do you want to stop downloading Reef?");
    // Moves past the 1.1 s guard, so that the next click is not swallowed by the one before.
    device.Advance(1.2);
    // Only the helper's status changes and the test does not refresh the panel, so the click has
    // to act on the new status. The single recorded call also shows that the unanswered question
    // cancelled nothing.
    fakes.downloads->statuses["Reef"] = DownloadStatus::Failed;
    panel->OnClickDownloadButton(video);
    EXPECT_EQ(fakes.downloads->calls, std::vector<std::string>{"DownloadVideo(Reef)"});
    EXPECT_EQ(Icon(), panel->m_RemoveDownloadSprite);
}

}  // namespace
}  // namespace tessel
