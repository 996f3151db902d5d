/*
 * Runs the television against real short clips and fake neighbours, and checks what its panels,
 * its player and the room's listeners end up with. The fixture writes three one-second clips,
 * feeds their paths in through a JSON catalogue and steps the device frame by frame, so waits are
 * simulated time. Order matters: clips come before the catalogue, which nearly all tests load
 * before the TV is built, and the TV's set-up needs a few frames before its list exists. The
 * catalogue controller's contents outlive a single TV, so the fixture resets them at the end. The
 * last test uses two simulated devices in a relay room instead of the fixture.
 */
#include "content/tv/EntertainmentCenterController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/catalogue/PlatformContentController.h"
#include "content/images/ButtonImage.h"
#include "content/images/VideoButtonBase.h"
#include "content/media/MediaPlayerControls.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/testing/CarouselFakes.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/TvSection.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/VideoScreens.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/HookProbe.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "platform/testing/TestVideo.h"
#include "platform/testing/ViewProbe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using VideoType = ApiVideo::VideoType;

constexpr const char* kFolder = "/storage/emulated/0/MIRT/media/";

// Writes a test clip into the device content folder and answers its device path.
std::string WriteClip(const std::string& name, int frames) {
    const std::string devicePath = std::string(kFolder) + name;
    std::filesystem::path host = *platform::FileRoots::Current().MapDevicePath(devicePath);
    std::filesystem::create_directories(host.parent_path());
    platform::testing::TestVideoOptions options;
    options.frames = frames;
    EXPECT_TRUE(platform::testing::WriteTestVideo(host.string(), options));
    return devicePath;
}

// Builds one catalogue entry by joining strings, without any escaping, so a name or path must not
// contain quotes or backslashes. The token follows from the id: 201 gives "t201".
std::string Entry(const std::string& name, int64_t id, const std::string& path) {
    return R"({"name": ")" + name + R"(", "description": "About )" + name + R"(", "Id": )" +
           std::to_string(id) + R"(, "public_token": "t)" + std::to_string(id) +
           R"(", "content_type": "video", "video_path": ")" + path + R"("})";
}

// The TV of the home scene with two categories of real clips in the device folder, and the fakes of
// the controllers it calls.
class TvTest : public ::testing::Test {
protected:
    // The scope is entered before the body runs, so the fakes and the clips are set up with this
    // device as the current one.
    TvTest() : scope(&device) {
        fakes.Install();
        concert = WriteClip("concert.mp4", 25);
        roses = WriteClip("roses.mp4", 25);
        tulips = WriteClip("tulips.mp4", 25);
    }
    // The body runs before the members are destroyed, so the device and its scope still exist
    // during the reset.
    ~TvTest() override { PlatformContentController::Reset(); }

    // The concert is in both categories with the same id and path, so the TV takes the two entries
    // for one video. Music has one entry and Gardening three, which gives the list tests something
    // to step through.
    std::string Catalogue() const {
        return "[{\"public_token\": \"c1\", \"name\": \"Music\", \"contents\": [" +
               Entry("Brass Band Concert", 201, concert) +
               "]}, {\"public_token\": \"c2\", \"name\": \"Gardening\", \"contents\": [" +
               Entry("Roses in June", 202, roses) + ", " + Entry("Tulips", 203, tulips) + ", " +
               Entry("Brass Band Concert", 201, concert) + "]}]";
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void LoadCatalogue(const std::string& text) {
        ASSERT_TRUE(PlatformContentController::SetupFlatVideosFromApiServerJson(text));
    }
    // The TV after its repeating set-up has run once (0.1 s after the start).
    EntertainmentCenterController* Build() {
        tv = AddTvSection({"Music", "Gardening"});
        Seconds(0.15);
        return tv;
    }
    // The frame count is cut down to a whole number at 72 frames a second: 0.15 s is 10.8, so 10
    // frames or about 0.139 s. That is still past the 0.1 s set-up interval; a wait close to a
    // limit needs this margin.
    void Seconds(double seconds) { device.StepFrames(static_cast<int>(seconds * 72.0)); }

    std::shared_ptr<ApiVideo> InList(const std::string& category, size_t index) const {
        return (*PlatformContentController::CategorizedVideos)->Find(category)->at(index);
    }
    // Names in the order of the container's children. Buttons of an earlier list may still be
    // waiting for destruction, and the container also has a fixed element that is no button, so
    // both are passed over.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (Entity* child : tv->m_ContentTransform->Children()) {
            if (!child->IsDestroyPending() && child->GetComponent<VideoButtonBase>()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }
    // Looking up a name that is missing adds it to the map with a null button, so ask only for
    // names that are in the current list.
    VideoButtonBase* Button(const std::string& name) const {
        return (**EntertainmentCenterController::VideoButtons)[name];
    }
    // A dash stands for no current video, so a test can compare one string without checking for
    // null first.
    std::string OnNow() const { return tv->m_CurrentVideo ? tv->m_CurrentVideo->Name() : "-"; }
    platform::media::VideoPlayback& Player() const { return tv->m_MediaPlayer->Playback(); }
    size_t Count(const std::string& call) const {
        return static_cast<size_t>(
            std::count(fakes.analytics->calls.begin(), fakes.analytics->calls.end(), call));
    }

    // The device is declared before the scope that takes its address, and members are destroyed in
    // reverse order, so the scope ends while its device still exists. Keep this order.
    platform::Device device;
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    std::string concert, roses, tulips;
    EntertainmentCenterController* tv = nullptr;
};

TEST_F(TvTest, StartsOnTheFirstCategoryWithItsFirstVideoLoadedPausedAlsoWhenTheCatalogueComesLate) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "before start");
        // Without this the second pass would still find the catalogue of the first, and the late
        // case would test nothing.
        PlatformContentController::Reset();
        if (!late) {
            LoadCatalogue(Catalogue());
        }
        Build();
        if (late) {
            Seconds(1.0);
            EXPECT_EQ(OnNow(), "-");
            LoadCatalogue(Catalogue());
            // The set-up repeats every 0.1 s until it finds videos, so 0.2 s is enough for one
            // more try after the catalogue arrives.
            Seconds(0.2);
        }
        Seconds(0.5);
        EXPECT_EQ(tv->m_CurrentCategoryString, "Music");
        EXPECT_EQ(OnNow(), "Brass Band Concert");
        EXPECT_EQ(tv->m_CurrentlyWatchingHeader->GetText(), "Brass Band Concert");
        EXPECT_TRUE(Player().IsOpen());
        EXPECT_FALSE(Player().IsPlaying());
        EXPECT_EQ(ButtonNames(), std::vector<std::string>{"Brass Band Concert"});
        // The first pass's TV has to be gone before the next pass builds its own. The pointer is
        // stale from here until Build sets it again.
        device.DestroyImmediate(tv->entity());
    }
}

TEST_F(TvTest, PlayVideoOpensANewVideoSeeksTheSameOneAndHandsUserVrVideosToTheVrPlayer) {
    LoadCatalogue(Catalogue());
    Build();
    Seconds(0.3);
    // The capture starts after the set-up has opened the concert, so an opening found in the check
    // below can only come from the calls in this test.
    platform::testing::LogCapture log;
    auto same = InList("Music", 0);

    tv->PlayVideo(same, false, true, false, 0.0f);
    Seconds(0.2);
    EXPECT_FALSE(log.Contains("The TV opens \"Brass Band Concert\"")) << "the same video is not opened again";
    EXPECT_FALSE(Player().IsPlaying()) << "without auto-play only the panels change";

    tv->PlayVideo(same, true, true, false, 0.005f);
    Seconds(0.2);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_LT(Player().TimeMs(), 500) << "0.005 s is not worth a seek";

    // The player lands on the key frame before the wanted time, so 0.9 s gives 0.8 s. The bound of
    // 790 ms lies below that but well above the time that plain playing would have reached by now.
    tv->PlayVideo(same, true, true, false, 0.9f);
    Seconds(0.05);
    EXPECT_GE(Player().TimeMs(), 790) << "the same video with auto-play seeks (to the key frame at 0.8 s)";

    auto vr = std::make_shared<ApiVideo>();
    vr->SetName("My Alps");
    vr->SetContentType(VideoType::uservrvideo);
    tv->PlayVideo(vr, true, true, false, 0.0f);
    EXPECT_EQ(fakes.position->calls.back(), "StartVrVideo(false)");
    EXPECT_EQ(OnNow(), "Brass Band Concert");

    // The flag is cleared right after the call because the videos without ids further down must
    // open on the TV; with it still set they would only be remembered.
    VideoPlayerController::CurrentlyPlayingVideo = true;
    tv->PlayVideo(InList("Gardening", 0), true, true, false, 0.0f);
    VideoPlayerController::CurrentlyPlayingVideo = false;
    EXPECT_EQ(OnNow(), "Brass Band Concert") << "during a VR video the TV does not change";
    EXPECT_EQ(tv->m_CurrentTvVideo->Name(), "Roses in June") << "but remembers the flat video";

    // A catalogue without ids: only the paths tell the videos apart.
    for (const std::string& path : {roses, tulips}) {
        // The second pass is the telling one. Both videos then have the same default id, so a
        // comparison by id alone would take the tulips for the roses already on the screen and log
        // no opening.
        auto idless = std::make_shared<ApiVideo>();
        idless->SetName(path);
        idless->SetVideoPath(path);
        tv->PlayVideo(idless, false, true, false, 0.0f);
        EXPECT_TRUE(log.Contains("The TV opens \"" + path + "\""));
    }
}

TEST_F(TvTest, NextAndPreviousWrapTheListAndAVideoEndingPlaysTheNext) {
    LoadCatalogue(Catalogue());
    Build();
    tv->SetCategory("Gardening");
    const std::vector<std::string> order{"Roses in June", "Tulips", "Brass Band Concert"};
    EXPECT_EQ(ButtonNames(), order);

    // The concert is at position 2 of three. The next step goes from 2 to 3 and wraps to 0, and
    // the previous one from 0 to -1 and wraps to 2; a plain % would leave -1 there.
    tv->PlayVideo(InList("Gardening", 2), true, true, false, 0.0f);
    tv->PlayNextVideo();
    EXPECT_EQ(OnNow(), "Roses in June") << "after the last comes the first";
    tv->PlayPreviousVideo();
    EXPECT_EQ(OnNow(), "Brass Band Concert") << "before the first comes the last";
    tv->PlayPreviousVideo();
    EXPECT_EQ(OnNow(), "Tulips");

    // The wait has to stay between one and two clip lengths. After 1.5 s the tulips have ended and
    // the concert is about halfway; past 2 s the concert would have ended as well and the list
    // moved on again.
    Seconds(1.5);  // the one-second clip ends
    EXPECT_EQ(OnNow(), "Brass Band Concert");
    EXPECT_TRUE(Player().IsPlaying()) << "the end of the last one does not pause the next";

    // It borrows the roses' file, but its id and name belong to no entry of the list. Without a
    // button there is no position to step from, so next and previous both leave it on.
    auto stranger = std::make_shared<ApiVideo>();
    stranger->SetName("Not in the list");
    stranger->SetVideoPath(roses);
    stranger->setId(999);
    tv->PlayVideo(stranger, false, true, false, 0.0f);
    tv->PlayNextVideo();
    tv->PlayPreviousVideo();
    EXPECT_EQ(OnNow(), "Not in the list");
}

TEST_F(TvTest, ADuplicateNameKeepsEveryButtonInOrderAndNextFollowsTheList) {
    LoadCatalogue("[{\"name\": \"Music\", \"contents\": [" + Entry("Choir", 301, concert) + ", " +
                  Entry("Choir", 302, roses) + ", " + Entry("Organ", 303, tulips) + "]}]");
    // Here the capture has to start before the TV is built, because the message about the double
    // name is logged while the list is made.
    platform::testing::LogCapture log;
    Build();
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"Choir", "Choir", "Organ"}));
    EXPECT_TRUE(log.Contains("The TV's list has \"Choir\" twice; both are shown"));
    EXPECT_FALSE(log.ContainsPrefix("Exception generating video buttons"));
    EXPECT_EQ(Button("Choir")->m_AssociatedVideo->id(), 301) << "the map keeps the first";

    // The name alone would lead to the first Choir, whose neighbour is the second Choir. Reaching
    // Organ shows that the step starts from the button of the video itself.
    tv->PlayVideo(InList("Music", 1), true, true, false, 0.0f);
    tv->PlayNextVideo();
    EXPECT_EQ(OnNow(), "Organ") << "next of the second Choir";
}

TEST_F(TvTest, PorchVideosBorrowThePlayerAndEndingOneClosesThePorchTv) {
    LoadCatalogue(Catalogue());
    Build();
    int closed = 0;
    tv->m_OnPorchVideoClosed.Add([&closed] { ++closed; });
    tv->PlayVideo(InList("Gardening", 0), true, true, true, 0.0f);
    EXPECT_TRUE(tv->m_PorchTv->ActiveSelf());
    EXPECT_TRUE(tv->m_CurrentVideo->IsPorchVideo());
    EXPECT_EQ(tv->m_CurrentTvVideo->Name(), "Brass Band Concert") << "the main TV's video is remembered";

    Seconds(0.8);  // grown in 0.75 s; the clip lasts 1 s
    const Entity* screen = tv->m_PorchTv->FindChild("Screen");
    ASSERT_NE(screen, nullptr);
    // The scale is taken in the world, with all parents included: 1.6 wide at 16:9 is 0.9 high.
    const glm::vec3 shown = screen->LossyScale();
    EXPECT_NEAR(shown.x / shown.y, 16.0f / 9.0f, 1e-3f) << "grown to the screen's own 16:9 size";
    EXPECT_NEAR(shown.x, 1.6f, 1e-3f);

    // About 1.5 s have now passed since the start, so the one-second clip has ended. On the main
    // TV the list would go on to its next video; a porch video ends with nothing on.
    Seconds(0.7);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(OnNow(), "-") << "nothing else starts";
    // Longer than the 0.75 s porch animation, so the porch TV has had time to shrink before it is
    // expected to be inactive.
    Seconds(1.0);
    EXPECT_FALSE(tv->m_PorchTv->ActiveSelf());
}

TEST_F(TvTest, SetCategoryIgnoresTheSameKeyInAnotherCaseAndPhotoButtonsOpenOnlyRoundPhotos) {
    LoadCatalogue(Catalogue());
    Build();
    // The set-up may already have reported Music, so the test compares with the count before the
    // call instead of with zero.
    const size_t events = Count("ChangedFlatVideoCategory(Music,-)");
    tv->SetCategory("MUSIC");
    EXPECT_EQ(Count("ChangedFlatVideoCategory(Music,-)"), events);
    EXPECT_EQ(Count("ChangedFlatVideoCategory(MUSIC,-)"), 0u);

    for (auto [type, opens] : {std::pair{PhotoType::flat, false}, std::pair{PhotoType::hemispherical, true},
                               std::pair{PhotoType::spherical, true}}) {
        // Cleared for every photo type, so the size below counts the calls of this one click.
        fakes.position->calls.clear();
        FamilyPhotoData photo;
        photo.Title = "Beach";
        photo.PhotoUrl = "http://127.0.0.1:9/beach.jpg";
        photo.UserPhotoType = type;
        tv->OnClickPhotoButton(photo);
        EXPECT_EQ(fakes.position->calls.size(), opens ? 1u : 0u) << platform::EnumToString(type);
    }
}

TEST_F(TvTest, TheInstructionsShowExactlyWhileNoUserEntryIsShown) {
    EntertainmentCenterController& screen = *Build();
    auto show = [&screen](int entry, bool shown) {
        switch (entry) {
            case 0:
                shown ? screen.AddMyVideosCategory() : screen.RemoveMyVideosCategory();
                break;
            case 1:
                shown ? screen.AddMyVrVideosCategory() : screen.RemoveMyVrVideosCategory();
                break;
            default:
                shown ? screen.AddMy360PhotosCategory() : screen.RemoveMy360PhotosCategory();
                break;
        }
    };
    // Each bit of the state is one entry, which covers all eight combinations. State 5 is binary
    // 101: My Videos and the 360 photos shown, My VR Videos removed. Going from one state to the
    // next also repeats calls for entries that are already as wanted, which must do no harm.
    for (int state = 0; state < 8; ++state) {
        for (int entry = 0; entry < 3; ++entry) {
            show(entry, (state >> entry) & 1);
        }
        EXPECT_EQ(screen.m_AddMyVideosInstructionsPanel->ActiveSelf(), state == 0) << "state " << state;
    }
}

TEST_F(TvTest, TheNowWatchingTextureOutlivesItsButtonsNextLoadAndAnOrphanedOneIsDestroyed) {
    LoadCatalogue(Catalogue());
    Build();
    ButtonImage* thumbnail = Button("Brass Band Concert")->m_Thumbnail.Get();
    auto first = std::make_shared<platform::Texture>(4, 4);
    thumbnail->SetImage(first, false);
    EXPECT_EQ(tv->m_CurrentlyWatchingRawImage->Texture(), first);
    auto second = std::make_shared<platform::Texture>(4, 4);
    thumbnail->SetImage(second, false);
    // The test holds its own reference to each texture, so the object can still be asked after the
    // TV has let go of it. What is checked is an explicit destruction, not the loss of the last
    // reference.
    EXPECT_FALSE(first->IsDestroyed()) << "shared with the now-watching panel";
    EXPECT_EQ(tv->m_CurrentlyWatchingRawImage->Texture(), second);

    // A video without a button: the next picture replaces the now-watching one, which no button keeps.
    auto stranger = std::make_shared<ApiVideo>(*InList("Music", 0));
    // The copy keeps the concert's file, but the new id makes it another video and the new name
    // matches no button. The panel has no thumbnail to change to and goes on following the
    // concert's button.
    stranger->SetName("No button");
    stranger->setId(77);
    tv->PlayVideo(stranger, false, true, false, 0.0f);
    auto third = std::make_shared<platform::Texture>(4, 4);
    thumbnail->SetImage(third, false);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(tv->m_CurrentlyWatchingRawImage->Texture(), third);
}

TEST_F(TvTest, ChoosingCategoriesLeavesOneHeaderAndItsClickGoesBackToTheCategories) {
    LoadCatalogue(Catalogue());
    Build();
    for (const char* category : {"Gardening", "Music", "Gardening"}) {
        for (CategoryListItem* entry : *CategoryListItem::ListItems) {
            // The header above the list is a category item too, the one that leads back, so it is
            // skipped here. The break ends the walk right after the click, which replaces the
            // header and may change the list being walked.
            if (!entry->m_ShouldReturnToCategoriesOnClick && entry->m_AssociatedCategory == category) {
                entry->OnClick();
                break;
            }
        }
        device.StepFrames(1);
    }
    std::vector<Entity*> headers;
    for (Entity* child : tv->m_VideoListHeaderContainer->Children()) {
        // A replaced header can remain among the children until its destruction is carried out,
        // and counting it would report more than one.
        if (!child->IsDestroyPending()) {
            headers.push_back(child);
        }
    }
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0]->Name(), "Gardening");
    EXPECT_TRUE(tv->m_VideoListPanel->ActiveSelf());
    headers[0]->GetComponent<CategoryListItem>()->OnClick();
    EXPECT_TRUE(tv->m_CategoriesPanel->ActiveSelf());
    EXPECT_FALSE(tv->m_VideoListPanel->ActiveSelf());
}

// Both screens have a control panel under them that plays, pauses and seeks the TV's one player;
// both show its duration, play/pause icon and volume.
TEST_F(TvTest, TheScreensControlPanelsDriveTheOnePlayerAndTellTheRoom) {
    // Stored before the TV is built, since the panels and the player take their volume from it as
    // they start.
    platform::SettingsStore::Current().SetFloat(EntertainmentCenterController::kVolumeKey, 0.3f);
    LoadCatalogue(Catalogue());
    Build();
    auto* tvPanel =
        tv->entity()->FindChild("TvPanels/MediaPlayerControls")->GetComponent<MediaPlayerControls>();
    auto* porchPanel = tv->m_PorchTv->FindChild("MediaPlayerControls")->GetComponent<MediaPlayerControls>();
    ASSERT_EQ(tv->m_MediaPlayerControls.size(), 2u);
    EXPECT_EQ(tv->m_MediaPlayerControls[0], tvPanel->View());
    EXPECT_EQ(tv->m_MediaPlayerControls[1], porchPanel->View());
    int played = 0, paused = 0;
    std::vector<float> seeks;
    tv->m_OnVideoPlay.Add([&played] { ++played; });
    tv->m_OnVideoPaused.Add([&paused] { ++paused; });
    tv->m_OnVideoSeek.Add([&seeks](float seconds) { seeks.push_back(seconds); });
    Seconds(0.5);

    for (MediaPlayerControls* panel : {tvPanel, porchPanel}) {
        EXPECT_TRUE(panel->View()->IsActive());
        EXPECT_EQ(panel->durationText->GetText(), "00:01") << "the one-second clip";
        EXPECT_EQ(panel->volumeIcon->GetSprite(), panel->volumeMin) << "the stored volume";
    }
    EXPECT_FLOAT_EQ(Player().Volume(), 0.3f);
    EXPECT_FALSE(Player().IsPlaying());

    tvPanel->ClickPlayPauseBtn();
    Seconds(0.3);
    EXPECT_TRUE(Player().IsPlaying());
    // The click was on the TV's panel and the check is on the porch one: each panel shows the
    // state of the player, not of its own button.
    EXPECT_EQ(porchPanel->mPlayPauseImage->GetSprite(), porchPanel->mPauseSprite);
    EXPECT_NEAR(tvPanel->currentTimeSlider->Value(), Player().TimeMs() / 1000.0f, 0.05f);

    tvPanel->ClickPlayPauseBtn();
    Seconds(0.1);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(porchPanel->mPlayPauseImage->GetSprite(), porchPanel->mPlaySprite);

    tvPanel->OnClickSeek.Invoke(0.9f);
    Seconds(0.05);
    EXPECT_GE(Player().TimeMs(), 790) << "to the key frame at 0.8 s";
    EXPECT_EQ(played, 1);
    // The seek was made while paused and adds to neither count. The room is told the time that was
    // asked for, 0.9 s, though the player itself lands on the key frame at 0.8 s.
    EXPECT_EQ(paused, 1);
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_NEAR(seeks[0], 0.9f, 0.01f);
}

// The frame index a picture shows, read at its centre.
int FrameIn(const platform::media::Image* image) {
    return image ? platform::testing::TestVideoFrameOf(image->Pixel(image->width / 2, image->height / 2)[1])
                 : -1;
}

// The frame index that a camera at `eye` looking along `forward` sees in the middle of its view.
int FrameSeenAt(glm::vec3 eye, glm::vec3 forward) {
    return platform::testing::TestVideoFrameOf(platform::testing::CentreOfViewFrom(eye, forward).g);
}

TEST_F(TvTest, BothScreensShowThePlayersPicture_FrozenWhilePausedAndReplacedByTheNextClip) {
    LoadCatalogue(Catalogue());
    Build();
    platform::media::VideoPlayer* player = tv->m_MediaPlayer.Get();
    auto* screens = player->GetComponent<platform::VideoScreens>();
    ASSERT_NE(screens, nullptr);
    auto screenMaterial = [&](Entity* screen) {
        return screen->GetComponent<platform::MeshRenderer>()->SharedMaterial();
    };
    Entity* tvScreen = tv->entity()->FindChild("TvPanels/Tv");
    Entity* porchScreen = tv->m_PorchTv->FindChild("Screen");

    tv->PlayVideo(InList("Gardening", 0), true, true, false, 0.0f);
    Seconds(0.5);
    ASSERT_TRUE(screens->FrameTexture());
    EXPECT_EQ(screenMaterial(tvScreen)->MainTexture(), screens->FrameTexture());
    // At 40 ms a frame, 0.5 s is around frame 12. The tolerance of one allows for a clock that is
    // already slightly ahead of the picture shown.
    const int playing = FrameIn(player->CurrentFrame());
    EXPECT_NEAR(playing, Player().TimeMs() / 40, 1) << "25 frames a second";
    EXPECT_EQ(FrameSeenAt({0, 1.5f, 1.5f}, {0, 0, 1}), playing) << "the TV shows the frame playing now";

    player->Control()->Pause();
    // Kept only to compare addresses: while paused, the screens must hold on to the same texture
    // object, not just to an equal picture.
    const auto* frozen = screens->FrameTexture().get();
    Seconds(0.3);
    EXPECT_EQ(FrameSeenAt({0, 1.5f, 1.5f}, {0, 0, 1}), playing) << "paused: the picture stays";
    EXPECT_EQ(screens->FrameTexture().get(), frozen);

    tv->PlayVideo(InList("Gardening", 1), false, true, false, 0.0f);
    Seconds(0.1);
    // The roses were left at around frame 12, so a 0 here cannot be their old picture. It also
    // shows that a clip opened without auto-play still puts its first frame on the screen.
    EXPECT_EQ(FrameSeenAt({0, 1.5f, 1.5f}, {0, 0, 1}), 0) << "the next clip's first frame";

    tv->PlayVideo(InList("Gardening", 0), true, true, true, 0.0f);
    Seconds(0.8);  // the porch TV has grown
    EXPECT_EQ(screenMaterial(porchScreen)->MainTexture(), screens->FrameTexture());
    const int onPorch = FrameIn(player->CurrentFrame());
    EXPECT_GT(onPorch, 10);
    EXPECT_EQ(FrameSeenAt({0, 1.5f, -7.0f}, {0, 0, -1}), onPorch) << "the porch TV shows the same player";
}

TEST_F(TvTest, ClosingThePorchTvClearsTheRoomsPorchVideoOnlyWithASync) {
    // Stands in for the room's synchronisation and counts the clearing calls. It is installed
    // after the TV has started, so the click has to reach the view that is present at that moment.
    struct Sync : VideoSyncView {
        int cleared = 0;
        bool Exists() const override { return true; }
        void ClearPorchVideo() override { ++cleared; }
    };
    Build();
    tv->ClickClosePorchTvButton();  // the default view: no synchronisation
    auto sync = std::make_shared<Sync>();
    Seam<VideoSyncView>::Set(sync);
    tv->ClickClosePorchTvButton();
    EXPECT_EQ(sync->cleared, 1);
}

// Two people in one relay room: the TV video resumes at the room's time.
TEST(TvRoomTest, PlayTvVideoStartsAtTheRoomsTimePausedAndWithoutARoomAtZero) {
    platform::Simulation simulation;
    platform::Device& a = simulation.AddDevice(platform::testing::Named("A"));
    platform::Device& b = simulation.AddDevice(platform::testing::Named("B"));
    testing::CarouselFakes fakes;
    EntertainmentCenterController* tv = nullptr;
    std::string path;
    a.Run([&] {
        fakes.Install();
        // 100 frames are four seconds, so the room's time of 2.5 s falls inside the clip.
        path = WriteClip("long.mp4", 100);
        tv = AddTvSection({});
    });
    simulation.Step(1.0 / 72.0);
    int started = 0;
    a.Run([&] {
        auto video = std::make_shared<ApiVideo>();
        video->SetName("Long");
        video->SetVideoPath(path);
        video->SetContentType(VideoType::video);
        tv->m_OnVideoStarted.Add([&started](std::shared_ptr<ApiVideo>, bool) { ++started; });
        tv->m_CurrentTvVideo = video;
        tv->PlayTvVideo();
    });
    EXPECT_EQ(tv->InitialSeekTime, 0.0f) << "outside a room";

    ASSERT_TRUE(platform::testing::JoinRoom(simulation, a, "living-room"));
    ASSERT_TRUE(platform::testing::JoinRoom(simulation, b, "living-room"));
    b.Run([] { platform::relay::RelayClient::Current().SetRoomProperties({{"CurrentVideoTime", 2.5}}); });
    // The property reaches the first device some steps after it was set; playing before that would
    // find no time in the room.
    platform::testing::StepUntil(simulation, [&] {
        const auto* room = platform::testing::ClientOf(a).CurrentRoom();
        return room && room->customProperties.contains("CurrentVideoTime");
    });
    a.Run([&] {
        // With the video still current, the second call would count as the same video, and without
        // auto-play that does not seek. Clearing it makes the TV open the clip again at the room's
        // time.
        tv->m_CurrentVideo.reset();
        tv->PlayTvVideo();
    });
    for (int i = 0; i < 20; ++i) {
        simulation.Step(1.0 / 72.0);
    }
    a.Run([&] {
        EXPECT_EQ(tv->InitialSeekTime, 2.5f);
        // The tolerance is wide because a seek goes to a key frame, which can lie some way from
        // the 2.5 s asked for.
        EXPECT_NEAR(tv->GetVideoTimeInSeconds(), 2.5f, 0.45f);
        EXPECT_FALSE(tv->m_MediaPlayer->Playback().IsPlaying());
    });
    // Resuming from the room's time must not be announced as a new start, or the TV would tell the
    // room about a video it took from there.
    EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace tessel
