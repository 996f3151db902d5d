/*
 * Runs the tour's stage routines on a stepped device and checks when each of their effects shows.
 * The fixture wires a TourManager to simple room objects, steps the device frame by frame and,
 * after each frame, compares what the objects show with the frame before; a difference becomes a
 * named, timed event. A test starts a stage, runs some seconds and then looks its events up by
 * name. Event times are unscaled seconds since the end of SetUp, so they keep counting while a
 * test holds game time still.
 */
#include "home/tour/TourManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/seams/BoardGameStart.h"
#include "content/catalogue/ApiVideo.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvPanelController.h"
#include "content/tv/TvUiFade.h"
#include "home/EnvironmentController.h"
#include "home/globe/GlowEffect.h"
#include "home/objects/PhysicalInteractable.h"
#include "home/ui/testing/UiFakes.h"
#include "home/widgets/ShowCanvasOnHover.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/FileRoots.h"
#include "platform/testing/TestVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::Entity;
using Environment = EnvironmentController::EnvironmentType;
namespace ui = platform::ui;

// The step of Run and the unit of ExpectAt's tolerance: an effect can only be seen at a frame, so
// it shows up a little after the moment it was due.
constexpr double kTourFrame = 1.0 / 72.0;
constexpr const char* kTourBoard = "TestTourBoard";

// The backdrop as the tour sees it: selecting one makes it the active one.
struct FakeBackdrops : EnvironmentView {
    // Ocean to begin with, so the first toggle is expected to give Meadow.
    int32_t active = static_cast<int32_t>(Environment::Ocean);
    std::vector<int32_t> selected;
    int32_t activeEnvironment() const override { return active; }
    void SelectEnvironment(int32_t environment) override {
        // Every request is kept in order, repeats included, and becomes active at once, so the
        // next backdrop stage chooses from what the last one left.
        selected.push_back(environment);
        active = environment;
    }
};

// A board game that counts the new games it is asked for.
class CountingBoard : public platform::Behaviour, public BoardGameStart {
public:
    int started = 0;
    // Begins as true, so that a false seen later can only come from a StartNewGame(false) call.
    bool multiplayer = true;
    void StartNewGame(bool isMultiplayerGame) override {
        ++started;
        multiplayer = isMultiplayerGame;
    }
};

// The game sits on a child, so a lookup on the board's root alone would not find it.
Entity* BuildTourBoard() {
    Entity* board = Entity::Create(kTourBoard);
    Entity::Create("Game", board)->AddComponent<CountingBoard>();
    return board;
}

// The tour over recording stand-ins of what it drives: the TV's player, panels, control canvas and
// play/pause button, the backdrop and the position controller (through their views), and room
// objects with and without a glow. Each frame the fixture notes what changed, with the time.
class TourTest : public ::testing::Test {
protected:
    // The board template and the backdrop view are registered before the tour exists, and waking
    // is held back until every reference is set, so that no component wakes half wired.
    void SetUp() override {
        platform::TemplateRegistry::Register(kTourBoard, BuildTourBoard);
        Seam<EnvironmentView>::Set(backdrops);
        device.SuspendWake();
        Entity* tv = Entity::Create("TvPanels");
        player = tv->AddComponent<platform::media::VideoPlayer>();
        panels = tv->AddComponent<TvPanelController>();
        Entity* controls = Entity::Create("Controls", tv);
        controls->AddComponent<ui::RectTransform>();
        fade = controls->AddComponent<TvUiFade>();
        fade->m_CanvasGroup = platform::Ref<ui::CanvasGroup>(controls->AddComponent<ui::CanvasGroup>());
        auto* hover = tv->AddComponent<ShowCanvasOnHover>();
        // The hover component gets the same panel that Sample reads, so controls shown through it
        // appear as "controls on".
        hover->m_TvUiPanel = platform::Ref<TvUiFade>(fade);
        Entity* buttonObject = Entity::Create("PlayPause", controls);
        buttonObject->AddComponent<ui::RectTransform>();
        playPause = buttonObject->AddComponent<ui::Button>();
        // Clicks are noted as they fire, not by Sample: two clicks within one frame would still
        // count as two.
        playPause->onClick.Add([this] { Note("click"); });
        Entity* table = Entity::Create("Table");
        // Away from the origin on all three axes, so a board that was never moved to the table
        // fails the position check.
        table->SetPosition({8.0f, 0.75f, 2.2f});
        tour = Entity::Create("TourManager")->AddComponent<TourManager>();
        tour->m_MediaPlayer = platform::Ref<platform::media::VideoPlayer>(player);
        tour->m_TvPanelController = platform::Ref<TvPanelController>(panels);
        tour->m_MediaPlayerShowCanvasOnHover = platform::Ref<ShowCanvasOnHover>(hover);
        tour->m_MediaPlayPauseButton = platform::Ref<ui::Button>(playPause);
        tour->m_Checkers = kTourBoard;
        tour->m_TableTransform = platform::Ref<Entity>(table);
        tour->m_TravelWallPhotos = {Glowing("Photo1"), Glowing("Photo2")};
        tour->m_HotAirBalloon = Glowing("Balloon");
        tour->m_TourBus = Glowing("Bus");
        tour->m_Convertible = Glowing("Convertible");
        tour->m_DivingMask = Glowing("Mask");
        tour->m_ZenMat = Glowing("ZenMat");
        tour->m_YourHealthMattersBook = Glowing("Book");
        tour->m_GuidedBreathing = Glowing("Breathing");
        tour->m_MemoryCube = Glowing("Cube");
        tour->m_Dumbbell = platform::Ref<Entity>(Entity::Create("Dumbbell"));  // no glow of its own
        device.ResumeWake();
        device.StepFrames(1);
        // Taken after the first frame, so that waking does not count towards any stage's time.
        start = platform::Time::UnscaledTime();
        // Sets the state that the first frame of a stage is compared with.
        Sample();
    }

    // A room object with its glow; the point glow's renderer comes out while it is highlighted.
    platform::Ref<Entity> Glowing(const std::string& name) {
        Entity* object = Entity::Create(name);
        auto* point = Entity::Create("PointGlow", object)->AddComponent<platform::MeshRenderer>();
        // Each renderer has a material of its own, so that what is written to one object's glow
        // does not show on another's.
        point->SetSharedMaterial(std::make_shared<platform::Material>());
        auto* look = Entity::Create("LookGlow", object)->AddComponent<platform::MeshRenderer>();
        look->SetSharedMaterial(std::make_shared<platform::Material>());
        auto* glow = object->AddComponent<GlowEffect>();
        glow->m_PointGlowRenderer = point;
        glow->m_LookGlowRenderer = look;
        object->AddComponent<PhysicalInteractable>();
        // Only objects made here are watched; the dumbbell is not, so its turn in the health stage
        // leaves no event.
        m_Glows.push_back(glow);
        return platform::Ref<Entity>(object);
    }

    void Note(const std::string& what) { events.emplace_back(platform::Time::UnscaledTime() - start, what); }

    // What the stand-ins show now, noted where it changed since the last frame.
    void Sample() {
        // The keys are the first part of the event names: "muted" turning true is noted as "muted
        // on", and a glow is keyed by its entity's name, as in "Balloon glows".
        std::map<std::string, bool> now{
            {"muted", player->Playback().IsMuted()},
            {"forced", panels->ForceOpened},
            {"controls", fade->IsPanelVisible()},
        };
        // Glowing: the point glow is out and not fading away.
        for (GlowEffect* glow : m_Glows) {
            const platform::Tween& fade = glow->m_PointGlowFadeTween;
            // A glow that is fading away already counts as off although its renderer is still out,
            // so "glows off" marks the start of the fade and not its end.
            now[glow->entity()->Name() + " glows"] =
                glow->m_PointGlowRenderer->entity()->ActiveSelf() && !(fade.IsActive() && fade.IsBackwards());
        }
        for (const auto& [what, on] : now) {
            // A key not seen before counts as having been off: a value that is true at the first
            // sample gives an "on" event, one that is false gives none.
            if (auto was = m_State.find(what); was == m_State.end() ? on : was->second != on) {
                Note(what + (on ? " on" : " off"));
            }
        }
        m_State = now;
        for (const auto& [name, list] : m_Lists) {
            // Heights are stored every frame even when nothing moved, so that HeightAt can answer
            // for a moment of rest as well.
            heights[name].emplace_back(platform::Time::UnscaledTime() - start, list->LocalPosition().y);
        }
    }
    // A list whose local height is noted every frame.
    Entity* List(const std::string& name) {
        Entity* list = Entity::Create(name);
        list->AddComponent<ui::RectTransform>();
        m_Lists.emplace_back(name, list);
        return list;
    }
    // The list's height at the first frame at or after `seconds`.
    float HeightAt(const std::string& name, double seconds) const {
        // Samples are in time order, so the first match is the earliest. The small margin keeps a
        // frame that falls on the asked time from being passed over by rounding. A list that was
        // never sampled makes at() throw.
        for (const auto& [time, y] : heights.at(name)) {
            if (time >= seconds - 1e-6) {
                return y;
            }
        }
        // NaN is neither equal nor near to any number, so asking for a time after the last sample
        // fails the check instead of passing by chance.
        return NAN;
    }
    // A bare TV on the tour's player.
    EntertainmentCenterController* AddTv() {
        auto* tv = Entity::Create("Tv")->AddComponent<EntertainmentCenterController>();
        tv->m_MediaPlayer = platform::Ref<platform::media::VideoPlayer>(player);
        tour->m_EntertainmentCenter = platform::Ref<EntertainmentCenterController>(tv);
        // Puts the video's name and whether it starts by itself into one event: "Garden" without
        // autoplay becomes "TV plays Garden paused".
        tv->m_OnVideoStarted.Add([this](std::shared_ptr<ApiVideo> video, bool autoPlay) {
            Note("TV plays " + video->Name() + (autoPlay ? "" : " paused"));
        });
        return tv;
    }
    void Run(double seconds) {
        // Goes in whole frames and so may pass the asked time by part of one: Run(0.1) is 7.2
        // frames and takes 8, about 0.111 s.
        for (double t = 0; t < seconds; t += kTourFrame) {
            device.Step(kTourFrame);
            Sample();
        }
    }
    // When `what` happened the `nth` time (from 1), or -1.
    double At(const std::string& what, int nth = 1) const {
        for (const auto& [time, event] : events) {
            // The count drops only on a matching name: with nth 2 the first match brings it to 1
            // and the second to 0, whose time is returned.
            if (event == what && --nth == 0) {
                return time;
            }
        }
        // Below every noted time, since those start at 0, so a missing event also fails ExpectAt's
        // lower bound.
        return -1;
    }
    void ExpectAt(const std::string& what, double seconds, int nth = 1) const {
        // The event may not come early and may come up to two frames late: for 1.6 s, times up to
        // about 1.628 s pass.
        const double at = At(what, nth);
        EXPECT_GE(at, seconds - 1e-6) << what << " #" << nth;
        EXPECT_LE(at, seconds + 2 * kTourFrame) << what << " #" << nth << " (-1: never)";
    }

    // Members are built in this order and destroyed in reverse, so the device outlives the scope
    // that points to it and the fakes declared after it.
    platform::Device device;
    platform::DeviceScope scope{&device};
    uitesting::UiFakes fakes;
    // The same object that SetUp hands to the seam, so a test can read the requests and set the
    // active backdrop directly.
    std::shared_ptr<FakeBackdrops> backdrops = std::make_shared<FakeBackdrops>();
    platform::media::VideoPlayer* player = nullptr;
    TvPanelController* panels = nullptr;
    TvUiFade* fade = nullptr;
    ui::Button* playPause = nullptr;
    TourManager* tour = nullptr;
    double start = 0;
    std::vector<std::pair<double, std::string>> events;
    std::map<std::string, std::vector<std::pair<double, float>>> heights;

private:
    std::vector<std::pair<std::string, Entity*>> m_Lists;
    std::vector<GlowEffect*> m_Glows;
    // What the last Sample saw, by event key.
    std::map<std::string, bool> m_State;
};

// Each round shows the controls, clicks 0.6 s later and hides them 2 s after showing them; the
// second round begins 5 s after the first. The sound returns with the second hiding at 8 s, but
// the panels stay forced open until 18 s.
TEST_F(TourTest, TheTvStageMutesWorksTheControlsAndClicksPlayTwiceThenLetsTheTvGo) {
    tour->StartFlatVideoTour();
    Run(19);
    ExpectAt("muted on", 0);
    ExpectAt("forced on", 0);
    ExpectAt("controls on", 1);
    ExpectAt("click", 1.6);
    ExpectAt("controls off", 3);
    ExpectAt("controls on", 6, 2);
    ExpectAt("click", 6.6, 2);
    ExpectAt("controls off", 8, 2);
    ExpectAt("muted off", 8);
    ExpectAt("forced off", 18);
    EXPECT_EQ(At("click", 3), -1);
    EXPECT_FALSE(tour->currentRoutine.IsRunning());
}

TEST_F(TourTest, TheListStageOpensTheCategoriesSlidesEachListOutAndBackAndOpensOneCategory) {
    EntertainmentCenterController* tv = AddTv();
    auto* foldout = Entity::Create("Foldout")->AddComponent<ui::Button>();
    foldout->onClick.Add([this] { Note("foldout"); });
    Entity* categories = List("Categories");
    // The category is opened through a real list item that knows its name and its TV, so the
    // result can be read from the controller's current category.
    auto* music = Entity::Create("Music", categories)->AddComponent<CategoryListItem>();
    music->m_AssociatedCategory = "Music";
    music->m_EntertainmentCenterController = platform::Ref<EntertainmentCenterController>(tv);
    tour->categoryFoldoutButton = platform::Ref<ui::Button>(foldout);
    tour->CategoryRectTransform =
        platform::Ref<ui::RectTransform>(categories->GetComponent<ui::RectTransform>());
    tour->categorySpecificButton = platform::Ref<Entity>(music->entity());
    tour->VideoRectTransform =
        platform::Ref<ui::RectTransform>(List("Videos")->GetComponent<ui::RectTransform>());
    // Gives both lists a height at the start, before the stage can move them.
    Sample();
    tour->StartScrollFlatVideoTour();
    Run(3.9);
    ExpectAt("foldout", 0);
    // Checked just before the 4 s mark and again 0.2 s later, which pins the opening between the
    // two.
    EXPECT_NE(tv->m_CurrentCategoryString, "Music");
    Run(0.2);
    EXPECT_EQ(tv->m_CurrentCategoryString, "Music") << "the category opens at 4 s";
    Run(6);
    // Each move eases in and out: half way in time is half way in height.
    const struct {
        // Categories rises by 45 from 1.0 to 1.5 s and returns from 2.0 to 2.5 s; Videos rises by
        // 500 from 6 to 7 s and returns from 9 to 10 s. The rows at 1.25 and 6.5 s are the halfway
        // points, 22.5 and 250.
        const char* list;
        double at;
        float height;
    } kHeights[] = {
        {"Categories", 1.0, 0}, {"Categories", 1.25, 22.5}, {"Categories", 1.5, 45}, {"Categories", 2.0, 45},
        {"Categories", 2.5, 0}, {"Videos", 6.0, 0},         {"Videos", 6.5, 250},    {"Videos", 7.0, 500},
        {"Videos", 9.0, 500},   {"Videos", 10.0, 0},
    };
    for (const auto& expected : kHeights) {
        // Within two frames of a move at its fastest.
        const float slack = std::string(expected.list) == "Videos" ? 25.0f : 4.0f;
        EXPECT_NEAR(HeightAt(expected.list, expected.at + kTourFrame), expected.height, slack)
            << expected.list << " at " << expected.at << " s";
    }
    EXPECT_EQ(HeightAt("Categories", 3.9), 0.0f) << "nothing moves it between the moves";
    // The routine is over once it has started the last slide; that slide reaches 0 at 10 s without
    // it.
    EXPECT_FALSE(tour->currentRoutine.IsRunning()) << "ends 9 s and a frame in";
}

TEST_F(TourTest, TheFamilyStagePlaysItsClipOnTheTvAndAfterTwentyOneSecondsPutsTheTvsOwnVideoBackPaused) {
    EntertainmentCenterController* tv = AddTv();
    // The tour is given the path relative to the streaming assets, while the player is expected to
    // hold the full one.
    const std::filesystem::path clip =
        platform::FileRoots::Current().StreamingAssetsPath() / "Tour/Family.mp4";
    std::filesystem::create_directories(clip.parent_path());
    // A real clip has to be on disk for the player to play it; without one the rest of the test
    // would mean nothing.
    ASSERT_TRUE(platform::testing::WriteTestVideo(clip.string()));
    auto own = std::make_shared<ApiVideo>();
    own->SetName("Garden");
    own->SetContentType(ApiVideo::VideoType::video);
    // The TV's own video is set as both current videos before the stage begins, so that there is
    // something to put back.
    tv->m_CurrentTvVideo = own;
    tv->m_CurrentVideo = own;
    tour->m_FamilyPortalVideoPath = "Tour/Family.mp4";
    tour->StartFamilyPortalTour();
    device.StepFrames(1);
    EXPECT_EQ(player->Playback().Source(), clip.string());
    EXPECT_TRUE(player->Playback().IsPlaying()) << "the clip plays at once";
    // Stops just short of 21 s to show that nothing is restored early; the next 0.2 s crosses the
    // mark.
    Run(20.9);
    EXPECT_EQ(At("TV plays Garden paused"), -1);
    Run(0.2);
    ExpectAt("TV plays Garden paused", 21);
    EXPECT_EQ(tv->m_CurrentVideo, own);
    EXPECT_FALSE(tour->currentRoutine.IsRunning());
}

TEST_F(TourTest, TheBackdropStageTogglesOceanAndMeadowAndOtherwiseGoesToOcean) {
    tour->StartChangeEnvironment();
    // 3.7 s is still inside the wait; the further 0.1 s passes 3.75 s and lets the first change
    // happen before the stage is started again.
    Run(3.7);
    EXPECT_TRUE(backdrops->selected.empty()) << "waits 3.75 s";
    Run(0.1);
    tour->StartChangeEnvironment();
    Run(4);
    // Set behind the tour's back, so Desert does not appear among the requests.
    backdrops->active = static_cast<int32_t>(Environment::Desert);
    tour->StartChangeEnvironment();
    Run(4);
    // Ocean gives Meadow, Meadow gives Ocean, and Desert, which is neither of the pair, gives
    // Ocean too.
    const std::vector<int32_t> expected = {static_cast<int32_t>(Environment::Meadow),
                                           static_cast<int32_t>(Environment::Ocean),
                                           static_cast<int32_t>(Environment::Ocean)};
    EXPECT_EQ(backdrops->selected, expected);
}

TEST_F(TourTest, TheTravelStageWaitsInRealTimeWhileEachHighlightHoldsForGameTime) {
    // Stops game time only: waits counted in real time go on, those counted in game time stand
    // still.
    platform::Time::SetTimeScale(0);
    tour->StartHighlightTravelInteractables();
    Run(20);
    ExpectAt("Balloon glows on", 5);
    ExpectAt("Bus glows on", 7.5);
    ExpectAt("Convertible glows on", 10);
    // Both photos light up in the same step, 2.5 s after the convertible; the mask follows 3.7 s
    // later.
    ExpectAt("Photo1 glows on", 12.5);
    ExpectAt("Photo2 glows on", 12.5);
    ExpectAt("Mask glows on", 16.2);
    EXPECT_EQ(At("Balloon glows off"), -1) << "a highlight's two seconds are game time";
    // No game time has passed since the highlights began, so their whole two seconds still have to
    // run; 2.1 s covers them.
    platform::Time::SetTimeScale(1);
    Run(2.1);
    EXPECT_NE(At("Balloon glows off"), -1);
}

TEST_F(TourTest, TheHealthStageGlowsEachObjectInTurnAndAnObjectWithoutAGlowKeepsTheTiming) {
    platform::Time::SetTimeScale(0);
    tour->StartHighlightHealthAndWellnessInteractables();
    // Longer than the 4.75 s before the first glow, so a stage that waited in real time would
    // already have lit the mat.
    Run(6);
    EXPECT_EQ(At("ZenMat glows on"), -1) << "the health stage waits in game time";
    platform::Time::SetTimeScale(1);
    // The frozen seconds count for nothing, so the expected times are measured from here.
    const double resumed = platform::Time::UnscaledTime() - start;
    Run(13);
    // Each object has 2 s, and the next lights as the one before goes off: 4.75, 6.75, 8.75 and
    // 10.75 s. The dumbbell's turn falls at 12.75 s, just inside the 13 s run.
    ExpectAt("ZenMat glows on", resumed + 4.75);
    ExpectAt("ZenMat glows off", resumed + 6.75);
    ExpectAt("Book glows on", resumed + 6.75);
    ExpectAt("Breathing glows on", resumed + 8.75);
    ExpectAt("Cube glows on", resumed + 10.75);
    EXPECT_FALSE(tour->currentRoutine.IsRunning()) << "ends at 12.75 s with the dumbbell's start";
}

TEST_F(TourTest, ASimulatedClickPressesOnlyThePlayButtonAfterSixTenthsOfASecond) {
    Entity* plain = Entity::Create("Plain");
    // Comes first, so that a click on an object without a button is also shown not to hold up the
    // one after it.
    tour->SimulateClickButton(plain);
    tour->SimulateClickButton(playPause->entity());
    Run(1);
    ExpectAt("click", 0.6);
    EXPECT_EQ(At("click", 2), -1) << "a plain object is not clicked";
}

TEST_F(TourTest, TheCheckersStagePutsABoardOnTheTableStartsOneLocalGameAndCleanUpRemovesIt) {
    tour->InstantiateCheckers();
    device.StepFrames(1);
    Entity* board = tour->_CheckersInstance.Get();
    ASSERT_NE(board, nullptr);
    EXPECT_LT(glm::distance(board->Position(), glm::vec3(8.0f, 0.75f, 2.2f)), 1e-4f);
    auto* game = board->GetComponentInChildren<CountingBoard>();
    // The game is due between here and the next check, about 3.5 s after the stage starts.
    Run(3.4);
    EXPECT_EQ(game->started, 0);
    Run(0.2);
    EXPECT_EQ(game->started, 1);
    EXPECT_FALSE(game->multiplayer);
    // Two more seconds show that the game is asked for once and not again on later frames.
    Run(2);
    EXPECT_EQ(game->started, 1);
    // This reference turns false once the board is destroyed, which shows the removal without
    // relying on the tour's own field.
    platform::Ref<Entity> kept(board);
    tour->CleanupTour();
    // The removal is checked a frame later, as it need not be complete when the call returns.
    device.StepFrames(1);
    EXPECT_FALSE(kept);
}

TEST_F(TourTest, CleanUpWithNothingRunningStillLeavesTowardsTheTvAndReleasesThePanels) {
    // Forced open without any stage, so only the clean-up can be what releases them.
    panels->ForceOpen();
    tour->CleanupTour();
    EXPECT_EQ(fakes.log->Count("StopVideoPlayer(Entertainment)"), 1u);
    EXPECT_FALSE(panels->ForceOpened);
}

TEST_F(TourTest, CleanUpStopsEveryStageTheTourStartedNotOnlyTheLastOne) {
    tour->StartChangeEnvironment();
    tour->StartHighlightHealthAndWellnessInteractables();
    tour->StartFlatVideoTour();
    // At 1 s the backdrop and health stages are still in their first waits, and the TV stage has
    // just shown the controls and begun its first click.
    Run(1.0);
    tour->CleanupTour();
    // Longer than any of the three stages would have needed, so a routine left running would show
    // itself.
    Run(20);
    EXPECT_TRUE(backdrops->selected.empty()) << "the backdrop stage went on after the tour";
    EXPECT_EQ(At("ZenMat glows on"), -1);
    // A click started inside the stage is not kept and lands on its own; the stage's second never comes.
    ExpectAt("click", 1.6);
    EXPECT_EQ(At("click", 2), -1);
}

TEST_F(TourTest, WhileTheTourPlaysAStageDoesNotStopTheOneBefore) {
    tour->StartChangeEnvironment();
    tour->StartHighlightHealthAndWellnessInteractables();
    // Passes both first waits, 3.75 s and 4.75 s, so each stage must have survived the start of
    // the other.
    Run(5);
    EXPECT_EQ(backdrops->selected.size(), 1u);
    EXPECT_NE(At("ZenMat glows on"), -1);
}

TEST_F(TourTest, TheTourIsTheGuidedTourViewWhileItExists) {
    tour->m_TrimmedParisBusTourPath = "Tour/Bus.mp4";
    // The test never registers the tour: its own m_Install member does that. The path was set
    // after the tour was made and is still found, because the view reads the field at each call.
    EXPECT_EQ(Seam<GuidedTourView>::Get().BusTourClipPath(), "Tour/Bus.mp4");
}

}  // namespace
}  // namespace tessel
