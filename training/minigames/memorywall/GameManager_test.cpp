/*
 * Checks the level arithmetic, the logged picks and whole games played on simulated time. The
 * first tests call the configuration, the progression and the moment directly. The others build a
 * wall and a manager through RulesFixture, raise the controller's events by hand, step the device
 * until a phase is reached and click tiles, then compare the manager, the session and the recorded
 * reports. Make must come before Start, since loading copies the configuration, and picks count
 * only after UntilPicking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "training/minigames/memorywall/GameConfig.h"
#include "training/minigames/memorywall/GameManager.h"
#include "training/minigames/memorywall/Moment.h"
#include "training/minigames/memorywall/ProgressionManager.h"
#include "training/minigames/memorywall/shell/MemoryWallGameController.h"
#include "training/minigames/memorywall/testing/WallFixture.h"
#include "training/platform/scenes/IGameMoment.h"

namespace Mindloft::MiniGames::MemoryWall {
namespace {

using testing::Wall;

// A short game whose numbers the expectations are worked from: a level has 3 + level targets, a
// right pick earns 10, and a flawless round earns 5 for each target of the level reached. Levels
// raised by play stop at 4, one below MaxLevel.
GameConfig QuickGame() {
    GameConfig config;
    config.MaxRounds = 3;
    config.HighlightDuration = 0.5f;
    config.TimeAfterLevelEnd = 0.5f;
    config.PointsForTile = 10;
    config.PointsForCompletion = 5;
    config.GridInitialCols = 3;
    config.GridInitialRows = 3;
    config.GridInitialTiles = 3;
    config.SizeIncreaseFrequency = 2;
    config.MaxLevel = 5;
    config.GridConfig = Wall::QuickConfig();
    return config;
}

TEST(MemoryWallLevelsTest, TheWallGrowsByHalfTheLastMultipleOfItsStep) {
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> table = {
        {2, {0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {3, {0, 1, 1, 1, 1, 3, 3, 3, 4}},
    };
    for (const auto& [step, growth] : table) {
        GameConfig config = QuickGame();
        config.SizeIncreaseFrequency = step;
        EXPECT_EQ(config.GetGridSize(0), glm::ivec2(3, 3));
        for (int32_t level = 1; level <= 9; ++level) {
            SCOPED_TRACE(::testing::Message() << "step " << step << " level " << level);
            // The table starts at level 1, hence the shift by one. With step 3, level 7 has 6 as
            // its last multiple, and half of that makes the wall 3 larger: 6 by 6.
            const int32_t g = growth[static_cast<size_t>(level - 1)];
            EXPECT_EQ(config.GetGridSize(level), glm::ivec2(3 + g, 3 + g));
        }
    }
}

TEST(MemoryWallLevelsTest, LevelsStayWithinZeroAndTheLastLevelAndSetLevelLandsOnTheStart) {
    platform::Device device;
    device.Run([] {
        auto* progression = platform::Entity::Create("Progression")->AddComponent<ProgressionManager>();
        progression->SetGameConfig(QuickGame());
        // Before SetLevel there is no level, shown as -1, the value a stopped game goes back to as
        // well.
        EXPECT_EQ(progression->CurrentLevel, -1);
        progression->SetLevel(0);
        EXPECT_EQ(progression->CurrentLevel, 0);
        EXPECT_EQ(progression->TilesToHighlight, 3);
        progression->UpdateLevel(false);
        EXPECT_EQ(progression->CurrentLevel, 0) << "a failed round at level 0 keeps it";
        progression->Reset();
        progression->SetLevel(4);
        progression->UpdateLevel(true);
        EXPECT_EQ(progression->CurrentLevel, 4) << "the last level is kept";
        // Level 4 lights 4 + 3 = 7 tiles, which makes 35 points. Its last multiple of 2 is 4, and
        // half of that takes the columns from 3 to 5.
        EXPECT_EQ(progression->PointsForCompletion(), 5 * (4 + 3));
        EXPECT_EQ(progression->GridCols, 5);
        progression->Reset();
        progression->SetLevel(7);
        EXPECT_EQ(progression->CurrentLevel, 7) << "a start level is not capped";
    });
}

TEST(MemoryWallMomentTest, APickIsLoggedWithItsAccuracyRoundAndLevel) {
    platform::Device device;
    device.Run([] {
        Moment moment(true, 1, 1);
        EXPECT_EQ(moment.GetActionId(), 3);
        // The values are text, and the round and level are passed in already counted from 1.
        EXPECT_EQ(moment.GetData(),
                  (tessel::IGameMoment::Data{{"Accuracy", "1"}, {"Round", "1"}, {"Level", "1"}}));
        EXPECT_EQ(Moment(false, 2, 4).ToString(), "Success: False; Round: 2; Level: 4");
    });
}

// The controller as the rules see it, with its reports written down.
class RecordingController : public ::Mindloft::MemoryWall::MemoryWallGameController {
public:
    // Only the reports are overridden; the event slots stay those of the base class, so the tests
    // can raise them and the manager's handlers run.
    void GameEnded(int32_t score, int32_t endLevel) override { ended.push_back({score, endLevel}); }
    void UpdateRound(int32_t round) override { rounds.push_back(round); }
    void UpdateScore(int32_t score) override { scores.push_back(score); }
    void LogMoment(std::shared_ptr<tessel::IGameMoment> moment) override { moments.push_back(moment); }

    std::vector<std::pair<int32_t, int32_t>> ended;
    std::vector<int32_t> rounds;
    std::vector<int32_t> scores;
    std::vector<std::shared_ptr<tessel::IGameMoment>> moments;
};

// The pointers are null until Make has run, so each test calls it first. They do not own what they
// point to.
struct RulesFixture : ::testing::Test {
    platform::Device device;
    Wall wall;
    RecordingController* controller = nullptr;
    GameManager* manager = nullptr;
    ProgressionManager* progression = nullptr;

    void Make(const GameConfig& config) {
        device.Run([&] {
            wall = Wall::Make();
            platform::Entity* object = platform::Entity::Create("Game");
            // The object stays inactive until all references are set, as Awake looks up
            // _controller and hooks up nothing when it is missing.
            object->SetActive(false);
            controller = object->AddComponent<RecordingController>();
            progression = object->AddComponent<ProgressionManager>();
            manager = object->AddComponent<GameManager>();
            manager->_controller =
                platform::Ref<::Mindloft::MemoryWall::MemoryWallGameController>(controller);
            manager->_grid = platform::Ref<Grid>(wall.grid);
            manager->_gridHighlighter = platform::Ref<GridHighlighter>(wall.highlighter);
            manager->_progressionManager = platform::Ref<ProgressionManager>(progression);
            manager->_gameConfig = config;
            object->SetActive(true);
        });
        device.StepFrames(1);  // the controller's first run raises Loaded
    }
    void Start(int32_t level) {
        device.Run([&] {
            // GameWillStart has to come first: it installs the handlers through which the first
            // round hears of clicks and of the lit phase.
            controller->GameWillStart(controller);
            controller->GameStart(controller, level);
        });
    }
    // Steps until the targets have gone dark and picks are taken.
    void UntilPicking() {
        // A failed ASSERT leaves only this helper, so the test body still goes on, marked as
        // failed.
        ASSERT_TRUE(StepUntil([&] { return manager->IsPlaying(); }));
    }
    // Tests done before each step, so a condition that already holds costs no time. The default 10
    // s makes at most 1000 frames of 0.01 s, after which the last check decides.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        for (int frame = 0; frame < seconds * 100 && !done(); ++frame) {
            device.StepFrames(1, 0.01);
        }
        return done();
    }
    std::vector<Tile*> Targets() const { return wall.highlighter->Tiles(); }
    std::vector<Tile*> NonTargets() const {
        std::vector<Tile*> others;
        std::vector<Tile*> targets = Targets();
        for (const auto& tile : wall.grid->Objects()) {
            // Inactive tiles can stay in the grid's list for reuse and are not on the wall, so
            // they are left out.
            if (tile->entity()->ActiveSelf() &&
                std::find(targets.begin(), targets.end(), tile.Get()) == targets.end()) {
                others.push_back(tile.Get());
            }
        }
        return others;
    }
    void Click(Tile* tile) {
        // Goes straight to the tile, past the hands and their EnableInteraction switch, so the
        // manager's own check has to refuse a pick that comes at the wrong time.
        device.Run([&] { tile->OnClicked(nullptr); });
    }
};

// Level 2 lights 5 tiles, so the picks earn 5 * 10 = 50. The round raises the level to 3 before
// the bonus is taken, which is then 5 * 6 = 30.
TEST_F(RulesFixture, AFlawlessRoundAtLevelTwoEarnsItsPicksAndTheBonusOfTheLevelItRisesTo) {
    Make(QuickGame());
    Start(2);
    UntilPicking();
    EXPECT_EQ(wall.grid->PositionCount(), 16) << "level 2 with a step of 2: a wall one larger";
    ASSERT_EQ(Targets().size(), 5u);
    for (Tile* target : Targets()) {
        Click(target);
    }
    EXPECT_EQ(manager->Session()->Score, 50.0f + 30.0f);
    EXPECT_EQ(controller->scores.back(), 80);
    EXPECT_EQ(progression->CurrentLevel, 3);
    EXPECT_FALSE(manager->IsPlaying());
    const auto& moment = *controller->moments.front();
    EXPECT_EQ(moment.GetData()[2], (std::pair<std::string, std::string>{"Level", "3"}))
        << "level 2 counted from 1";
}

// Four targets allow four picks: the wrong one and three right ones use them up, the fourth target
// is left to be revealed, and the level falls from 1 to 0.
TEST_F(RulesFixture, AWrongFirstPickEndsTheRoundOnlyAfterAllPicksAndRevealsTheMissingTargets) {
    Make(QuickGame());
    Start(1);
    UntilPicking();
    std::vector<Tile*> targets = Targets();
    ASSERT_EQ(targets.size(), 4u);
    Tile* wrong = NonTargets().front();
    Click(wrong);
    EXPECT_TRUE(manager->IsPlaying()) << "a wrong pick does not end the round";
    Click(wrong);
    EXPECT_EQ(manager->SelectedCount(), 1) << "a second click on a picked tile is no pick";
    Click(targets[0]);
    Click(targets[1]);
    EXPECT_TRUE(manager->IsPlaying());
    Click(targets[2]);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_EQ(progression->CurrentLevel, 0);
    EXPECT_TRUE(targets[3]->HasMaterial(MaterialsDispenser::MaterialType::Highlight)) << "revealed";
    EXPECT_TRUE(wrong->HasMaterial(MaterialsDispenser::MaterialType::Error));
    EXPECT_EQ(manager->Session()->Score, 30.0f) << "no bonus";
    EXPECT_EQ(controller->moments.size(), 4u);
}

TEST_F(RulesFixture, PicksWhileTheTargetsAreLitPausedOrTheResultShowsAreIgnored) {
    Make(QuickGame());
    Start(0);
    // UntilPicking would run past the lit phase, so this waits for the first lit tile instead.
    ASSERT_TRUE(StepUntil([&] { return wall.highlighter->HighlightedTilesCount() > 0; }));
    std::vector<Tile*> targets = Targets();
    Click(targets[0]);
    EXPECT_EQ(manager->SelectedCount(), 0) << "while lit";
    UntilPicking();
    device.Run([&] { controller->Pause(true); });
    Click(targets[1]);
    EXPECT_EQ(manager->SelectedCount(), 0) << "while paused";
    device.Run([&] { controller->Pause(false); });
    // These clicks take in targets[0] and targets[1] again, which count now because the manager
    // cleared IsSelected on the refused clicks.
    for (Tile* target : targets) {
        Click(target);
    }
    EXPECT_EQ(manager->SelectedCount(), 3) << "the tiles clicked while lit or paused could still be picked";
    Click(NonTargets().front());
    EXPECT_EQ(controller->moments.size(), 3u) << "while the result shows";
}

// The first round earns 3 * 10 and a bonus of 5 * 4, and raises the level to 1. The second has 4
// targets: the wrong pick leaves room for three right ones, which add 30, and the level falls back
// to 0 with a score of 80.
TEST_F(RulesFixture, TheGameEndsAfterItsRoundsWithTheLevelPlayWouldGoOnAt) {
    GameConfig config = QuickGame();
    config.MaxRounds = 2;
    Make(config);
    Start(-1);  // no stored level: the first level
    UntilPicking();
    for (Tile* target : Targets()) {
        Click(target);
    }
    // The last click has already ended picking, so this waits through the pause and the next build
    // and does not return for the old round.
    UntilPicking();
    Click(NonTargets().front());
    for (Tile* target : Targets()) {
        if (!target->IsSelected) {
            Click(target);
        }
        // The third right pick ends the round with one target unpicked; a further click would not
        // count.
        if (!manager->IsPlaying()) {
            break;
        }
    }
    ASSERT_TRUE(StepUntil([&] { return !controller->ended.empty(); }));
    EXPECT_EQ(controller->rounds, (std::vector<int32_t>{1, 2}));
    // Up to 1 after the first round, back to 0 after the second: 0, not the highest level reached.
    EXPECT_EQ(controller->ended.front().second, 0);
    EXPECT_EQ(controller->ended.front().first, static_cast<int32_t>(manager->Session()->Score));
    EXPECT_EQ(manager->Session()->MaxLevelReached, 1);
    EXPECT_EQ(wall.highlighter->HighlightedTilesCount(), 0);
}

// The stop falls into the pause after round 1, while the wait for the next round is pending. Once
// time has moved on, the record still has one round, the progression is back at -1 and the tiles
// are inactive.
TEST_F(RulesFixture, AStopDuringTheResultPauseStartsNoOtherRound) {
    Make(QuickGame());
    Start(0);
    UntilPicking();
    for (Tile* target : Targets()) {
        Click(target);
    }
    device.Run([&] { controller->GameStop(controller); });
    device.Advance(5.0, 50.0);
    EXPECT_EQ(controller->rounds, (std::vector<int32_t>{1}));
    EXPECT_EQ(progression->CurrentLevel, -1);
    EXPECT_EQ(manager->CurrentRound(), 0);
    for (const auto& tile : wall.grid->Objects()) {
        EXPECT_FALSE(tile->entity()->ActiveSelf());
    }
}

// A wall of 2 by 1 has two slots for the three tiles of level 0. The capture is made before the
// game, so it is there when the warning is given.
TEST_F(RulesFixture, MoreTargetsThanSlotsLightEveryTileAndSayWhy) {
    GameConfig config = QuickGame();
    config.GridInitialCols = 2;
    config.GridInitialRows = 1;
    platform::testing::LogCapture log;
    Make(config);
    Start(0);
    UntilPicking();
    EXPECT_EQ(Targets().size(), 2u);
    const std::vector<std::string> lines = log.Texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("tiles to remember on a wall of 2; every tile is lit") != std::string::npos;
    }));
}

}  // namespace
}  // namespace Mindloft::MiniGames::MemoryWall
