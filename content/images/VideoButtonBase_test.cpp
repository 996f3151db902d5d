/*
 * Builds a video button by hand, with the parts a scene would supply, and checks what it shows for
 * a video and for a photo and how it answers a pointer. Two further tests use the same fixture for
 * neighbouring code: the flat button's limits on which files it opens, and the routine that puts a
 * picture on an image's material. Pictures arrive some frames after the call, so tests step the
 * device until they appear.
 */
#include "content/images/VideoButtonBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "content/catalogue/ApiVideo.h"
#include "content/images/ButtonImage.h"
#include "content/images/FlatVideoButton.h"
#include "content/images/ImageUtils.h"
#include "content/portal/FamilyPhotoData.h"
#include "content/testing/ImagePictureTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TestVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::testing::StepUntil;

// Members are initialised in the order declared, so buttonObject must stay above the members that
// use it.
struct VideoButtonTest : testing::ImagePictureTest {
    Entity* buttonObject = Entity::Create("VideoButton");
    platform::ui::Button* uiButton = buttonObject->AddComponent<platform::ui::Button>();
    VideoButtonBase* button = nullptr;
    platform::ui::RawImage* raw = nullptr;
    Entity* downloadPanel = Entity::Create("DownloadPanel", buttonObject);

    VideoButtonTest() {
        // Added in the constructor body, after the member initialisers have put the Button on the
        // object, so that Awake can find it there.
        button = buttonObject->AddComponent<VideoButtonBase>();
        button->m_TitleText = Entity::Create("Title", buttonObject)->AddComponent<platform::ui::Text>();
        Entity* thumbnail = Entity::Create("Thumbnail", buttonObject);
        raw = thumbnail->AddComponent<platform::ui::RawImage>();
        button->m_Thumbnail = thumbnail->AddComponent<ButtonImage>();
        button->m_DownloadPanel = downloadPanel;
    }
};

TEST_F(VideoButtonTest, SetupForAVideo_ShowsItsTitleThumbnailAndDownloadBadge) {
    EXPECT_EQ(button->m_Button, uiButton) << "the button is found on the same object";
    auto video = std::make_shared<ApiVideo>();
    video->SetName("Northern Lights");
    video->SetPublicToken("vid-1");
    video->SetThumbnailPath("thumbs/green.png");  // completed with the device content folder
    video->SetNeedsDownload(true);
    button->SetupButton(video);
    EXPECT_EQ(button->m_TitleText->GetText(), "Northern Lights");
    EXPECT_EQ(button->m_VideoToken, "vid-1");
    EXPECT_EQ(button->m_AssociatedVideo, video);
    EXPECT_TRUE(downloadPanel->ActiveSelf());
    EXPECT_EQ(button->m_Thumbnail->m_Url, "file:///storage/emulated/0/MIRT/thumbs/green.png");
    // The title, token and badge are set during SetupButton itself; only the thumbnail has to be
    // waited for.
    ASSERT_TRUE(StepUntil(*device, [&] { return raw->Texture() != nullptr; }));
    EXPECT_EQ(testing::ShownColour(*raw->Texture()), 'g');
    EXPECT_FALSE(raw->Texture()->HasMipmaps());
    EXPECT_EQ(raw->Texture()->GetFilterMode(), platform::FilterMode::Bilinear);

    video->SetNeedsDownload(false);
    // NeedsDownload is read when the button is set up, so the badge follows a change only after
    // another call.
    button->SetupButton(video);
    EXPECT_FALSE(downloadPanel->ActiveSelf());
}

TEST_F(VideoButtonTest, SetupForAPhoto_ShowsItsTitleAndThumbnailUrl) {
    FamilyPhotoData photo;
    photo.Title = "Beach";
    // The photo and its thumbnail have different colours, so seeing red proves that the
    // thumbnail's address was used.
    photo.PhotoUrl = server.Url("/blue.jpg");
    photo.ThumbnailUrl = server.Url("/red.png");
    // Switched on first, so that finding it hidden afterwards is the work of SetupButton.
    downloadPanel->SetActive(true);
    button->SetupButton(photo);
    EXPECT_EQ(button->m_TitleText->GetText(), "Beach");
    EXPECT_FALSE(downloadPanel->ActiveSelf()) << "no video of this button needs a download";
    ASSERT_TRUE(StepUntil(*device, [&] { return raw->Texture() != nullptr; }));
    EXPECT_EQ(testing::ShownColour(*raw->Texture()), 'r');
}

TEST_F(VideoButtonTest, PointerEnter_PlaysTheMinorClickAndAHoverPulse) {
    auto* audio = Entity::Create("Audio")->AddComponent<TesselAudioManager>();
    audio->MinorClickAudioClip = std::make_shared<platform::AudioClip>("minor", 0.25f);
    Entity::Create("Haptics")->AddComponent<TesselHapticsController>();
    auto& runtime = platform::HeadsetRuntime::Current();
    runtime.SetConnectedControllers(platform::ControllerKind::RightTouch);
    runtime.SetActiveController(platform::ControllerKind::RightTouch);
    device->StepFrames(1);

    platform::events::PointerEventData pointer;
    button->OnPointerEnter(pointer);
    bool minorClick = false;
    // Looks through all audio sources, so the test does not depend on which one plays the click.
    for (auto* source : platform::FindAll<platform::AudioSource>()) {
        minorClick |= source->clip && source->clip->Name() == "minor";
    }
    EXPECT_TRUE(minorClick);
    EXPECT_EQ(runtime.Vibrations().size(), 1u);
}

TEST_F(VideoButtonTest, FlatVideoButton_OpensOnlyFilesOfTheContentFolder) {
    Entity* playerObject = Entity::Create("Player");
    auto* player = playerObject->AddComponent<platform::media::VideoPlayer>();
    auto* flat = Entity::Create("Flat")->AddComponent<FlatVideoButton>();
    flat->m_MediaPlayer = player;
    platform::events::PointerEventData pointer;

    flat->m_VideoPath = "../../../etc/hostname";
    platform::testing::LogCapture log;
    flat->OnPointerClick(pointer);
    EXPECT_TRUE(player->Playback().Source().empty());

    // Opening can take effect some frames after the click, as for clip.mp4 below, so the refusal
    // is checked again later.
    device->StepFrames(2);
    EXPECT_TRUE(player->Playback().Source().empty());

    ASSERT_TRUE(platform::testing::WriteTestVideo(shared.File("MIRT/clip.mp4")));
    flat->m_VideoPath = "clip.mp4";
    flat->OnPointerClick(pointer);
    device->StepFrames(2);
    // The bare file name was completed with the content folder.
    EXPECT_EQ(player->Playback().Source(), shared.File("MIRT/clip.mp4"));
    EXPECT_TRUE(player->Playback().IsPlaying()) << "it plays at once";
}

// An empty behaviour, there because a routine has to be started on one.
struct RoutineOwner : platform::Behaviour {};

TEST_F(VideoButtonTest, GenerateImageFromURL_PutsThePictureOnTheImageMaterial) {
    auto* image = Entity::Create("Picture")->AddComponent<platform::ui::Image>();
    // Starts out clear, so that white at the end shows the routine has set the colour.
    image->SetColor(platform::Color::Clear());
    auto* owner = Entity::Create("Owner")->AddComponent<RoutineOwner>();
    // Must exist before the routine starts, or its first message would be missed.
    platform::testing::LogCapture log;
    auto handle = owner->StartRoutine(ImageUtils::GenerateImageFromURL(server.Url("/red.png"), image));
    // The routine does not suspend again after logging this, so once the message is seen the rest
    // has run too. It is logged before the picture is checked, so the texture still needs its own
    // assertions.
    ASSERT_TRUE(StepUntil(*device, [&] { return log.Contains("Got image!"); }));
    EXPECT_TRUE(log.Contains("Will get image from " + server.Url("/red.png")));
    ASSERT_TRUE(image->MaterialForRendering());
    ASSERT_TRUE(image->MaterialForRendering()->MainTexture());
    EXPECT_EQ(testing::ShownColour(*image->MaterialForRendering()->MainTexture()), 'r');
    EXPECT_EQ(image->GetColor(), platform::Color::White());
}

}  // namespace
}  // namespace tessel
