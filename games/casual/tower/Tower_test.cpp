/*
 * Plays the tower game through its real input path: the fixture loads a registered scene, places
 * the swinging slab by setting its phase, presses the trigger and steps the device. Tests then
 * read the state of `ThePlanker`, the falling pieces and the answers of the platform client. Drops
 * alternate between X and Z, starting on X, so the order of the calls in a test decides which axis
 * each one cuts. The last test checks the colour helpers without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/casual/tower/ThePlanker.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::headsetplatform::AchievementProgress;
using platform::headsetplatform::LeaderboardPage;
using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;

// `DropAt` subtracts exactly one such frame of swing, so the device must be stepped by this same
// value.
constexpr double kFrame = 1.0 / 72;
constexpr const char* kTowerScene = "TowerTestGame";
// This is the scene that button two is expected to open, so it must be registered under this name.
constexpr const char* kMenuScene = "Pointers";
constexpr int kSlabs = 12;
constexpr uint64_t kPlayer = 4711;

// Stacks the slabs as children from y = -11 up to y = 0, so the top one lies at the tower's
// origin. They exist before `ThePlanker` is added, and its texts, panel and colours are set before
// the scene's first frame.
Entity* BuildTower() {
    Entity* tower = Entity::Create("Tower");
    for (int i = 0; i < kSlabs; ++i) {
        Entity* slab = Entity::Create("Slab", tower);
        slab->SetLocalPosition({0, static_cast<float>(i - (kSlabs - 1)), 0});
        slab->SetLocalScale({ThePlanker::BOUNDS_SIZE, 1, ThePlanker::BOUNDS_SIZE});
        // A mesh for each slab, so colouring one leaves the others as they are.
        slab->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        slab->AddComponent<platform::MeshRenderer>();
    }
    auto* planker = tower->AddComponent<ThePlanker>();
    planker->scoreText = Entity::Create("Score")->AddComponent<platform::ui::Text>();
    planker->anotherScoreText = Entity::Create("AnotherScore")->AddComponent<platform::ui::Text>();
    planker->triggerText = Entity::Create("Hint")->AddComponent<platform::ui::Text>();
    planker->triggerText->SetText("Press the trigger");
    planker->endPanel = Entity::Create("EndPanel");
    planker->endPanel->SetActive(false);
    planker->gameColors = {platform::Color32(255, 0, 0), platform::Color32(0, 255, 0),
                           platform::Color32(0, 0, 255), platform::Color32(255, 255, 255)};
    Entity::Create("Spawner")->SetActive(true);
    return tower;
}

// Gives each test a fresh device and a newly loaded tower. `planker` points into that scene and
// goes stale once the scene is reloaded.
class TowerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::SceneRegistry::Register(kTowerScene, 9163, [] { BuildTower(); });
        platform::SceneRegistry::Register(kMenuScene, 9160, [] { Entity::Create("Menu"); });
    }
    void SetUp() override {
        // The player signs in before the scene loads, so scores and achievements have an owner
        // from the first frame.
        PlatformClient::Current().SignIn(kPlayer);
        platform::SceneManager::Current().LoadScene(kTowerScene);
        Steps(2);
        planker = platform::FindFirst<ThePlanker>();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    void PressTrigger() {
        platform::HeadsetRuntime::Current().Press(platform::ControllerKind::RightTouch,
                                                  platform::ControllerButton::IndexTrigger, 1);
        Steps(2);
    }
    // Lets the slab swing to `offset` on its axis, then drops it there.
    void DropAt(float offset) {
        // Inverts the swing, in which the position is the sine of `tileTransition` times
        // `BOUNDS_SIZE`. The next step advances the phase by one frame, so that much is taken off
        // first. For an offset of 1.75 the phase after the step is asin(0.5), about 0.524. The
        // offset is a position on the axis, not a distance from the slab below, and must lie
        // within plus or minus 3.5, where the arcsine is defined.
        planker->tileTransition =
            std::asin(offset / ThePlanker::BOUNDS_SIZE) - static_cast<float>(kFrame) * planker->tileSpeed;
        Steps(1);
        const glm::vec3 at = planker->CurrentSlab()->Position();
        // Confirms the position before the trigger is pressed. A failed assertion leaves only this
        // helper, without the drop, and the calling test carries on.
        ASSERT_NEAR(planker->isMovingOnX ? at.x : at.z, offset, 1e-3f);
        platform::HeadsetRuntime::Current().Press(platform::ControllerKind::RightTouch,
                                                  platform::ControllerButton::IndexTrigger, 1);
        Steps(1);
    }
    // A drop right onto the slab below.
    void DropPerfectly() {
        // Aims at the centre of the slab below, which moves with each cut: after a cut at 0.8 it
        // is 0.4, and a drop at 0 would cut again.
        DropAt(planker->isMovingOnX ? planker->lastTilePosition.x : planker->lastTilePosition.z);
    }
    std::vector<AchievementProgress> Achievements(const std::vector<std::string>& names) {
        std::vector<AchievementProgress> progress;
        PlatformClient::Current().GetAchievementProgressByName(
            names,
            [&](const Message<std::vector<AchievementProgress>>& answer) { progress = answer.Data(); });
        // The callback writes to the local `progress`, so the answer must arrive within these
        // frames, before the function returns.
        Steps(2);
        return progress;
    }
    // The names come in the order of the request, not of unlocking, and the tests compare whole
    // lists, so this order is part of what they expect.
    std::vector<std::string> Unlocked() {
        std::vector<std::string> unlocked;
        for (const AchievementProgress& achievement :
             Achievements({"introducer", "beginner", "junapp", "earl", "royalapp", "overlord",
                           "fiveconsecutive", "sevenconsecutive"})) {
            if (achievement.isUnlocked) {
                unlocked.push_back(achievement.name);
            }
        }
        return unlocked;
    }
    // Reads from the top with no filter, so the page may hold other users' entries and callers
    // must search for their own.
    LeaderboardPage Leaderboard() {
        LeaderboardPage page;
        PlatformClient::Current().GetLeaderboardEntries(
            ThePlanker::leadboard, 5, platform::headsetplatform::LeaderboardFilter::None,
            platform::headsetplatform::LeaderboardStart::Top,
            [&](const Message<LeaderboardPage>& answer) { page = answer.Data(); });
        Steps(2);
        return page;
    }
    std::vector<Entity*> Pieces() {
        std::vector<Entity*> pieces;
        for (auto* body : platform::FindAll<platform::Rigidbody>()) {
            // The name separates cut pieces from a slab that falls whole: that one gets a body too
            // but is still called "Slab".
            if (body->entity()->Name() == "Cube") {
                pieces.push_back(body->entity());
            }
        }
        return pieces;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    ThePlanker* planker = nullptr;
};

// Follows nine drops, with one cut in the middle to restart the streak. `plankBounds.x` is the
// width on X and `plankBounds.y` the depth on Z.
TEST_F(TowerTest, PerfectDropsKeepTheSizeAndFromTheThirdInARowGrowItUpToTheCapsOfEachAxis) {
    EXPECT_EQ(planker->scoreText->GetText(), "Score: 0");
    DropPerfectly();  // on X
    EXPECT_EQ(planker->plankBounds, glm::vec2(3.5f, 3.5f));
    EXPECT_EQ(planker->scoreCount, 1);
    EXPECT_EQ(planker->anotherScoreText->GetText(), "Score: 1");
    DropPerfectly();  // on Z
    DropPerfectly();  // on X, third in a row: held at 3.5
    EXPECT_EQ(planker->plankBounds, glm::vec2(3.5f, 3.5f));
    DropPerfectly();  // on Z: the depth is held at 3.5 first and then grows
    EXPECT_FLOAT_EQ(planker->plankBounds.y, 3.75f);
    EXPECT_EQ(planker->combo, 4);

    // The fifth drop, on X again: 3.5 wide less a miss of 1 leaves 2.5, and the streak starts
    // over.
    DropAt(planker->lastTilePosition.x + 1.0f);  // a cut on X
    EXPECT_EQ(planker->combo, 0);
    EXPECT_NEAR(planker->plankBounds.x, 2.5f, 1e-3f);
    DropPerfectly();  // Z
    DropPerfectly();  // X
    DropPerfectly();  // Z, third: 3.75 held at 3.5, then 3.75 again
    EXPECT_NEAR(planker->plankBounds.y, 3.75f, 1e-3f);
    DropPerfectly();  // X, fourth: grows by 0.25
    EXPECT_NEAR(planker->plankBounds.x, 2.75f, 1e-3f);
    // Nine drops, one point each; the cut counts as much as a perfect one.
    EXPECT_EQ(planker->scoreCount, 9);
}

TEST_F(TowerTest, ACutSendsThePieceThatOverhangsFallingOnItsSideAndCentresTheSlabOnTheOverlap) {
    DropAt(0.8f);  // on X, 0.8 right of the base
    EXPECT_EQ(planker->combo, 0);
    // 3.5 less the miss of 0.8.
    EXPECT_NEAR(planker->plankBounds.x, 2.7f, 1e-3f);
    const std::vector<Entity*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0]->LocalScale().x, 0.8f, 1e-3f);
    EXPECT_NEAR(pieces[0]->LocalScale().z, 3.5f, 1e-3f);
    // The slab spans -0.95 to 2.55 and the base ends at 1.75, so the overhang is 0.8 wide and
    // centred at 2.15.
    EXPECT_NEAR(pieces[0]->Position().x, 0.8f + 2.7f / 2, 1e-3f);
    // One colour for each vertex of a cube with four vertices on each of its six faces.
    EXPECT_EQ(pieces[0]->GetComponent<platform::MeshFilter>()->SharedMesh()->Colors32().size(), 24u);
    // The placed slab sits over the overlap, half the miss to the right.
    EXPECT_NEAR(planker->lastTilePosition.x, 0.4f, 1e-3f);

    DropAt(-0.5f);  // on Z, 0.5 towards the user: the piece falls on that side, as deep as the miss
    const std::vector<Entity*> both = Pieces();
    ASSERT_EQ(both.size(), 2u);
    // The second piece keeps the width of 2.7 left by the first cut. Index 1 relies on the bodies
    // being listed in the order they were made.
    EXPECT_NEAR(both[1]->LocalScale().x, 2.7f, 1e-3f);
    EXPECT_NEAR(both[1]->LocalScale().z, 0.5f, 1e-3f);
    // The slab spans -2.25 to 1.25 on Z and the base starts at -1.75, so the piece is centred at
    // -2.
    EXPECT_NEAR(both[1]->Position().z, -0.5f - 3.0f / 2, 1e-3f);
}

TEST_F(TowerTest, AMissOfTheWholeWidthEndsTheGameWritesTheScoreReachedAndLaterTriggersDoNothing) {
    DropPerfectly();
    DropPerfectly();
    ASSERT_EQ(planker->scoreCount, 2);
    // Taken before the drop, to check afterwards that this very slab was given a body.
    Entity* slab = planker->CurrentSlab();
    // Both earlier drops were perfect, so the slab below is centred at 0 and the offset equals the
    // miss: 3.5 less 3.5 leaves no overlap. It is also the farthest point of the swing.
    DropAt(3.5f);  // on X, as far as the whole width
    EXPECT_TRUE(planker->gameOver);
    EXPECT_TRUE(planker->endPanel->ActiveSelf());
    EXPECT_EQ(planker->scoreText->GetText(), "");
    EXPECT_NE(slab->GetComponent<platform::Rigidbody>(), nullptr);
    const LeaderboardPage board = Leaderboard();
    const auto mine = std::find_if(board.entries.begin(), board.entries.end(),
                                   [](const auto& entry) { return entry.user.id == kPlayer; });
    ASSERT_NE(mine, board.entries.end());
    // The missed drop earns nothing, so the score written is that of the two good ones.
    EXPECT_EQ(mine->score, 2);
    // Counted after the game has ended, so any further write caused by the presses below would
    // show as a difference.
    const int writes = PlatformClient::Current().RequestCount("WriteLeaderboardEntry");

    PressTrigger();
    PressTrigger();
    EXPECT_EQ(planker->scoreCount, 2);
    EXPECT_EQ(PlatformClient::Current().RequestCount("WriteLeaderboardEntry"), writes);
    // The last slab falls whole, without being cut, so there are no pieces.
    EXPECT_EQ(Pieces().size(), 0u);
}

TEST_F(TowerTest, TheSlabSwingsBetweenTheFullBoundsWhateverItsSizeAndTheTowerGlidesDown) {
    // 3.5 less 1.5 leaves 2. The perfect drop on Z then brings the swing back to X, the axis
    // sampled below.
    DropAt(1.5f);  // a cut: the slab is 2 wide
    DropPerfectly();
    float low = 0;
    float high = 0;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        // The local position leaves out the tower's own movement.
        const float x = planker->CurrentSlab()->LocalPosition().x;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    // The limits are those of the full size, although the slab is only 2 wide. The tolerance is
    // needed because the peak may fall between two frames.
    EXPECT_NEAR(low, -3.5f, 0.02f);
    EXPECT_NEAR(high, 3.5f, 0.02f);
    // After the second drop the tower sinks by the score before it: one slab.
    EXPECT_EQ(planker->desiredPosition, glm::vec3(0, -1, 0));
    // The 300 frames of the loop also give the glide time to arrive.
    EXPECT_NEAR(planker->entity()->Position().y, -1.0f, 1e-3f);
}

// Checks just before and just after the thresholds of the streaks: four perfect drops unlock
// nothing, the fifth and the seventh unlock one each.
TEST_F(TowerTest, StreaksAndScoresUnlockTheirAchievements) {
    for (int i = 0; i < 4; ++i) {
        DropPerfectly();
    }
    EXPECT_TRUE(Unlocked().empty());
    DropPerfectly();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"fiveconsecutive"});
    DropPerfectly();
    DropPerfectly();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"fiveconsecutive", "sevenconsecutive"}));
    for (int i = 0; i < 4; ++i) {
        DropPerfectly();
    }
    EXPECT_EQ(planker->scoreCount, 11);
    // At a score of 7 "introducer" was still locked, and at 11 it is held. It comes first because
    // the request names it first.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"introducer", "fiveconsecutive", "sevenconsecutive"}));
    // Ninety more perfect drops, one point each, lead from 11 to 101, where all eight are held.
    while (planker->scoreCount < 101) {
        DropPerfectly();
    }
    EXPECT_EQ(Unlocked().size(), 8u);
}

TEST_F(TowerTest, ButtonOneReloadsTheGameSceneAndTheTriggerDoesNot) {
    PressTrigger();
    // The same component is still there, so the press did not reload the scene.
    EXPECT_EQ(platform::FindFirst<ThePlanker>(), planker);
    platform::HeadsetRuntime::Current().Press(platform::ControllerKind::RightTouch,
                                              platform::ControllerButton::One, 1);
    Steps(4);
    // From here on `planker` belongs to the scene that was left, so it is only compared as an
    // address and not followed.
    ThePlanker* reloaded = platform::FindFirst<ThePlanker>();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, planker);
    EXPECT_EQ(reloaded->scoreCount, 0);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kTowerScene);

    platform::HeadsetRuntime::Current().Press(platform::ControllerKind::RightTouch,
                                              platform::ControllerButton::Two, 1);
    Steps(4);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kMenuScene);
}

// Compares `Lerp4` with a separate calculation of its three parts, then checks that `ColorMesh`
// writes into the mesh the slab already uses.
TEST(TowerColours, Lerp4FollowsItsThreePartsAndSlabsStoreThirtyTwoBitColours) {
    const platform::Color a(1, 0, 0);
    const platform::Color b(0, 1, 0);
    const platform::Color c(0, 0, 1);
    const platform::Color d(1, 1, 1);
    auto mix = [](const platform::Color& from, const platform::Color& to, float t) {
        // Needed for t = -0.5, which must give the first colour rather than a value beyond it.
        t = std::clamp(t, 0.0f, 1.0f);
        return platform::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                               from.b + (to.b - from.b) * t, 1);
    };
    // The values 0.33 and 0.66 sit on the borders; as the comparisons are strict, each belongs to
    // the part that starts there.
    for (float t : {-0.5f, 0.0f, 0.2f, 0.33f, 0.5f, 0.66f, 0.9f, 1.0f}) {
        SCOPED_TRACE(::testing::Message() << "t " << t);
        const platform::Color expected = t < 0.33f   ? mix(a, b, t / 0.33f)
                                         : t < 0.66f ? mix(b, c, (t - 0.33f) / 0.66f)
                                                     : mix(c, d, (t - 0.66f) / 0.66f);
        const platform::Color got = ThePlanker::Lerp4(a, b, c, d, t);
        EXPECT_NEAR(got.r, expected.r, 1e-5f);
        EXPECT_NEAR(got.g, expected.g, 1e-5f);
        EXPECT_NEAR(got.b, expected.b, 1e-5f);
    }
    // The last stop is never quite reached.
    EXPECT_LT(ThePlanker::Lerp4(a, b, c, d, 1.0f).r, 1.0f);

    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* slab = Entity::Create("Slab");
    auto mesh = platform::Mesh::CreateCube();
    slab->AddComponent<platform::MeshFilter>(mesh);
    // Read before colouring, as the call must raise the version besides storing the colours.
    const uint64_t version = mesh->Version();
    ThePlanker::ColorMesh(*slab, platform::Color32(10, 20, 30, 255));
    EXPECT_GT(mesh->Version(), version);
    // Without this check an empty colour list would pass the loop below unnoticed.
    ASSERT_EQ(mesh->Colors32().size(), static_cast<size_t>(mesh->VertexCount()));
    for (const platform::Color32& colour : mesh->Colors32()) {
        EXPECT_EQ(colour, platform::Color32(10, 20, 30, 255));
    }
}

}  // namespace
}  // namespace tessel
