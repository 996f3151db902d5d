/*
 * Tests the VR player by creating it from its template on a test device and stepping frames by
 * hand. Enter writes VideoToLoad, creates the player and runs one frame; Leave destroys it, which
 * lets the cases check what closing undoes. Fakes answer for the downloads, tutorial, host, sync
 * and follow views, and some record their calls. The tests cover the choice of path, the screen
 * mesh and stereo keywords, the bus ride, the pet experience, seeking, the control panel, and at
 * the end the picture seen from inside the screen.
 */
#include "content/vrplayer/VideoPlayerController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/input/UserInputController.h"
#include "app/seams/AppSeams.h"
#include "content/media/MediaPlayerControls.h"
#include "content/testing/CarouselFakes.h"
#include "content/vrplayer/VrPlayerSection.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/render/VideoScreens.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TestVideo.h"
#include "platform/testing/ViewProbe.h"
#include "platform/ui/Slider.h"

namespace tessel {
namespace {

using DownloadStatus = DownloadHelperView::DownloadStatus;
using platform::ControllerButton;
using platform::ControllerKind;

// Well away from the origin; the view probes of the last test look out from this same point, where
// the player is placed.
constexpr glm::vec3 kPlayerPlace{1000, 1000, 1000};

std::shared_ptr<ApiVideo> Video(const std::string& path = "http://127.0.0.1:9/reef.mp4") {
    auto video = std::make_shared<ApiVideo>();
    video->SetName("Reef");
    video->SetVideoPath(path);
    return video;
}

// `device` is declared before `scope` and `fakes`, so it is built first and destroyed last. The
// scope takes its address, and the fakes and templates are set up only once the scope exists.
class VrPlayerTest : public ::testing::Test {
protected:
    VrPlayerTest() : scope(&device) {
        fakes.Install();
        RegisterVrPlayerTemplates();
    }
    // Some tests end without Leave, so the stereo keywords are cleared here for the next test. The
    // body runs before the members are destroyed, while the device is still there.
    ~VrPlayerTest() override { VideoPlayerController::SetStereoMode(StereoPacking::None); }

    // Creates the player for `video` and lets it start.
    VideoPlayerController* Enter(std::shared_ptr<ApiVideo> video) {
        // Start reads VideoToLoad, so it is set before the template is instantiated; the one frame
        // is what lets Start run.
        VideoPlayerController::VideoToLoad = std::move(video);
        object = platform::Instantiate(kVrVideoPlayerTemplate, kPlayerPlace, {1, 0, 0, 0});
        device.StepFrames(1);
        return object->GetComponent<VideoPlayerController>();
    }
    void Leave() {
        device.DestroyImmediate(object);
        object = nullptr;
    }
    // Counts 72 frames to the second and cuts off the fraction: 0.2 s gives 14.4, so 14 frames.
    void Seconds(double seconds) { device.StepFrames(static_cast<int>(seconds * 72.0)); }
    // Asks for inactive objects too, as the panel is hidden at the start.
    MediaPlayerControls* Panel() const { return object->GetComponentInChildren<MediaPlayerControls>(true); }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    // A frame in which the primary button is released, or the start button goes down.
    void Press(bool release, bool start) {
        if (start) {
            Runtime().Press(ControllerKind::RightTouch, ControllerButton::Start, 1);
        }
        device.StepFrames(1, 1.0 / 72.0);
        // Written by hand between two frames, so the release is there for the second frame only; a
        // start press goes in before the first.
        UserInputController::ButtonOneUp = release;
        device.StepFrames(1, 1.0 / 72.0);
        UserInputController::ButtonOneUp = false;
    }

    platform::Device device;
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    platform::Entity* object = nullptr;
};

TEST_F(VrPlayerTest, OpensTheDownloadedCopyByItsBarePathAndStreamsEverythingElse) {
    // The status alone decides: only Successful opens a local file, even where LocalPath is filled
    // in for a pending download. An empty LocalPath falls back to the helper's path.
    struct Case {
        DownloadStatus status;
        const char* localPath;
        const char* opened;
        bool local;
    } cases[] = {
        {DownloadStatus::Successful, "file:///storage/emulated/0/MIRT/downloads/reef.mp4",
         "/storage/emulated/0/MIRT/downloads/reef.mp4", true},
        // The file has the plain name; a record read again after a restart has no LocalPath.
        {DownloadStatus::Successful, "file:///data/Coral%20Reef.mp4", "/data/Coral Reef.mp4", true},
        {DownloadStatus::Successful, "", "/data/helper/reef.mp4", true},
        {DownloadStatus::Pending, "file:///storage/emulated/0/MIRT/downloads/reef.mp4",
         "http://127.0.0.1:9/reef.mp4", false},
        {DownloadStatus::Running, "", "http://127.0.0.1:9/reef.mp4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        platform::testing::LogCapture log;
        auto video = Video();
        video->SetLocalPath(c.localPath);
        fakes.downloads->statuses["Reef"] = c.status;
        VideoPlayerController* player = Enter(video);
        EXPECT_EQ(player->OpenedPath(), c.opened);
        EXPECT_EQ(log.Contains(std::string("VideoToLoad is local and destination path is ") + c.opened),
                  c.local);
        EXPECT_TRUE(log.Contains(std::string("VideoToLoad path is ") + c.opened));
        EXPECT_TRUE(*VideoPlayerController::CurrentlyPlayingVideo);
        EXPECT_TRUE(Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo()) << "other parts read the flag here";
        Leave();
        EXPECT_FALSE(*VideoPlayerController::CurrentlyPlayingVideo);
        EXPECT_FALSE(Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo());
    }
}

TEST_F(VrPlayerTest, NoVideoPath_OpensNothing) {
    platform::testing::LogCapture log;
    // OpenVideo returns on the empty path before it logs or calls Open.
    VideoPlayerController* player = Enter(Video(""));
    EXPECT_TRUE(player->OpenedPath().empty());
    EXPECT_FALSE(log.ContainsPrefix("VideoToLoad path is "));
}

TEST_F(VrPlayerTest, ScreenAndStereo_FollowTheVideoAndTheKeywordsGoOffWhenItCloses) {
    struct Case {
        ApiVideo::VrScreenType screen;
        StereoPacking packing;
        bool background;
        bool topBottom;
        bool leftRight;
    } cases[] = {
        {ApiVideo::VrScreenType::hemispherical, StereoPacking::TopBottom, true, true, false},
        {ApiVideo::VrScreenType::spherical, StereoPacking::LeftRight, false, false, true},
        {ApiVideo::VrScreenType::spherical, StereoPacking::None, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumToString(c.packing));
        auto video = Video();
        video->SetScreenType(c.screen);
        video->SetStereoPacking(c.packing);
        VideoPlayerController* player = Enter(video);
        EXPECT_EQ(player->m_BackgroundSphere->ActiveSelf(), c.background);
        // `background` also tells the mesh, since the background sphere is on with the half dome
        // only.
        EXPECT_EQ(player->m_ScreenMesh->SharedMesh(),
                  c.background ? player->m_HemisphereMesh : player->m_SphereMesh);
        EXPECT_EQ(platform::Shader::IsKeywordEnabled(VideoPlayerController::kTopBottomKeyword), c.topBottom);
        EXPECT_EQ(platform::Shader::IsKeywordEnabled(VideoPlayerController::kLeftRightKeyword), c.leftRight);
        Leave();
        EXPECT_FALSE(platform::Shader::IsKeywordEnabled(VideoPlayerController::kTopBottomKeyword));
        EXPECT_FALSE(platform::Shader::IsKeywordEnabled(VideoPlayerController::kLeftRightKeyword));
    }
}

TEST_F(VrPlayerTest, BusRideOfTheTour_PlaysTheTourClipMutedInTopBottomWhateverTheVideo) {
    // Both are set before Enter because Start asks for them; a playing tutorial with index 1 is
    // the bus ride, and the video's own path must then be ignored.
    fakes.tutorial->playing = true;
    fakes.tutorial->index = 1;
    VideoPlayerController* player = Enter(Video());
    std::string clip = (platform::FileRoots::Current().StreamingAssetsPath() / "Tour/BusRide.mp4").string();
    EXPECT_EQ(player->OpenedPath(), clip);
    EXPECT_TRUE(player->m_MediaPlayer->Playback().IsMuted());
    EXPECT_TRUE(platform::Shader::IsKeywordEnabled(VideoPlayerController::kTopBottomKeyword));
}

TEST_F(VrPlayerTest, PetExperience_EndsForTheVideoAndComesBackWithTheSameRecord) {
    ThirdPartyExperienceData rabbit;
    // Differs in case from kPetExperience, "murmelhop", and still has to match.
    rabbit.ExperienceName = "MurmelHop";
    rabbit.PrefabReference = "Rabbit";
    fakes.host->running = rabbit;
    platform::Entity* experience = platform::Entity::Create("Rabbit");
    // The player only checks that a running component exists, so a plain MeshFilter will do.
    fakes.host->runningComponent = experience->AddComponent<platform::MeshFilter>();
    Enter(Video());
    // Only the exit so far: the new start must wait until the player is destroyed.
    EXPECT_EQ(fakes.host->calls, std::vector<std::string>{"ExitExperience"});
    ASSERT_TRUE(fakes.host->last);
    EXPECT_EQ(fakes.host->last->PrefabReference, "Rabbit");
    Leave();
    EXPECT_EQ(fakes.host->calls.back(), "Instantiate(MurmelHop)");
}

TEST_F(VrPlayerTest, MetadataReady_SeeksToTheLeaderWhenFollowing) {
    VideoPlayerController* player = Enter(Video());
    EXPECT_EQ(fakes.sync->calls.front(), "SetPlayer");
    EXPECT_EQ(fakes.sync->lastPlayer, player);
    platform::media::VideoPlayer* media = player->m_MediaPlayer.Get();
    media->OnEvent.Invoke(media, platform::media::VideoEvent::MetadataReady, 0);
    EXPECT_TRUE(fakes.sync->calls.size() == 1) << "not following: no seek to a leader";
    // Leader and start time are both set now; the leader branch comes first in the handler, so
    // SeekToLeader is expected.
    fakes.sync->leader = 4;
    VideoPlayerController::StartTime = 5000.0f;
    media->OnEvent.Invoke(media, platform::media::VideoEvent::MetadataReady, 0);
    EXPECT_EQ(fakes.sync->calls.back(), "SeekToLeader");
    // StartTime outlives the player, so it is put back to 0, which means no seek.
    VideoPlayerController::StartTime = 0.0f;
}

TEST_F(VrPlayerTest, ControlPanel_StartsHiddenAtTheStoredVolumeAndOpensAndClosesOnThePresses) {
    // Stored before Enter, as PrepareControls reads it in Start.
    platform::SettingsStore::Current().SetFloat(VideoPlayerController::kVolumeKey, 0.3f);
    Runtime().MutableIdentity().headsetType = 7;
    Runtime().SetConnectedControllers(ControllerKind::RightTouch);
    Runtime().SetActiveController(ControllerKind::RightTouch);
    Enter(Video());
    MediaPlayerControls* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->localSlider->Value(), 0.3f) << "the stored volume reached the panel";
    EXPECT_FALSE(panel->entity()->ActiveSelf());
    EXPECT_FALSE(panel->View()->IsActive());

    Seconds(0.2);  // past the short block after the start's hide
    Press(true, false);
    EXPECT_TRUE(panel->View()->IsActive()) << "a touch controller's release opens it";
    EXPECT_TRUE(panel->entity()->ActiveSelf());
    Seconds(0.2);
    // The same press as before: whether it opens or closes depends on the panel's state.
    Press(true, false);
    EXPECT_FALSE(panel->View()->IsActive()) << "a release off the interface closes it";
    EXPECT_FALSE(panel->entity()->ActiveSelf());
}

TEST_F(VrPlayerTest, ControlPanel_OpensOnTheStartButtonOfHeadset8_NeverForAFollowerOrInATutorial) {
    // The last two rows use the release on headset 7 that opens the panel in the test before, so
    // only the follower or the tutorial can be what keeps it shut.
    struct Case {
        const char* name;
        int32_t headset;
        bool release;
        bool start;
        bool follower;
        bool tutorial;
        bool opens;
    } cases[] = {
        {"start button on headset 8", 8, false, true, false, false, true},
        {"follower's release", 7, true, false, true, false, false},
        {"release during a tutorial", 7, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime().MutableIdentity().headsetType = c.headset;
        Runtime().SetConnectedControllers(ControllerKind::RightTouch);
        Runtime().SetActiveController(ControllerKind::RightTouch);
        Enter(Video());
        // Set after Enter, so Start runs without a follower or a tutorial and only the press meets
        // them. Leader 3 means following; -1 means not.
        fakes.follow->leader = c.follower ? 3 : -1;
        fakes.tutorial->playing = c.tutorial;
        Seconds(0.2);
        Press(c.release, c.start);
        EXPECT_EQ(Panel()->View()->IsActive(), c.opens);
        EXPECT_EQ(Panel()->entity()->ActiveSelf(), c.opens);
        fakes.follow->leader = -1;
        fakes.tutorial->playing = false;
        Leave();
    }
}

TEST_F(VrPlayerTest, TheScreenShowsThePlayersPictureFromInside_OnTheSphereAndTheHalfDome) {
    const std::string clip = "/storage/emulated/0/MIRT/media/alps-test.mp4";
    // The player is given the device path, while the test file is written at the host path it maps
    // to.
    std::filesystem::path host = *platform::FileRoots::Current().MapDevicePath(clip);
    std::filesystem::create_directories(host.parent_path());
    ASSERT_TRUE(platform::testing::WriteTestVideo(host.string()));
    for (auto screen : {ApiVideo::VrScreenType::spherical, ApiVideo::VrScreenType::hemispherical}) {
        const bool dome = screen == ApiVideo::VrScreenType::hemispherical;
        SCOPED_TRACE(dome ? "half dome" : "sphere");
        auto video = Video(clip);
        video->SetScreenType(screen);
        VideoPlayerController* player = Enter(video);
        // Runs 28 frames (0.4 x 72 = 28.8), so that the clip gets beyond frame 0, as `shown` is
        // checked to be above 0.
        Seconds(0.4);
        platform::media::VideoPlayer* media = player->m_MediaPlayer.Get();
        auto* screens = media->GetComponent<platform::VideoScreens>();
        ASSERT_TRUE(screens && screens->FrameTexture()) << "the first frame is ready";
        auto* renderer = player->m_ScreenMesh->GetComponent<platform::MeshRenderer>();
        EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), screens->FrameTexture());
        const platform::media::Image* frame = media->CurrentFrame();
        ASSERT_NE(frame, nullptr);
        // The test clip carries its frame number in the green channel, so index 1 of the middle
        // pixel gives the frame the player holds. The same reading of the rendered view below must
        // give the same number.
        const int shown =
            platform::testing::TestVideoFrameOf(frame->Pixel(frame->width / 2, frame->height / 2)[1]);
        EXPECT_GT(shown, 0) << "it plays";
        auto frameSeen = [](platform::Color32 pixel) { return platform::testing::TestVideoFrameOf(pixel.g); };
        EXPECT_EQ(frameSeen(platform::testing::CentreOfViewFrom(kPlayerPlace, {0, 0, 1})), shown);
        // Looking the other way, along -z: the sphere has the picture there too, while the half
        // dome does not reach that far and the dark background sphere shows.
        const platform::Color32 behind = platform::testing::CentreOfViewFrom(kPlayerPlace, {0, 0, -1});
        if (dome) {
            EXPECT_LT(behind.g, 20) << "the dark sphere behind the dome";
        } else {
            EXPECT_EQ(frameSeen(behind), shown) << "all round";
        }
        Leave();
    }
}

}  // namespace
}  // namespace tessel
