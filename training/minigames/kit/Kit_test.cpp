/*
 * Checks the shared mini-game parts on a platform::Device: level progression, streaks and score,
 * and the pooling and colouring of visual effects. Progression runs through a table of short plays
 * against a small configuration, and the score test reads its result from a fake arena's panel.
 * The effect tests share a fixture that registers a burst template, makes a spawner that uses it
 * and asks for effects through Get. Expiry is driven by advancing the device's time, so the order
 * and length of those advances matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"
#include "training/minigames/GameController.h"
#include "training/minigames/kit/ProgressionManager.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/kit/VfxParticles.h"
#include "training/minigames/kit/VfxSpawner.h"
#include "training/minigames/testing/FakeMiniGameSeams.h"
#include "training/platform/localization/LocaleManager.h"

namespace Mindloft::MiniGames {
namespace {

// A configuration where only the number of levels matters: the vector is filled with copies of one
// pointer, so its entries share a single LevelConfig. A level costs 100 points, and three mistakes
// lose one.
class LevelsConfig : public GameConfig {
public:
    explicit LevelsConfig(int levels)
        : m_Levels(static_cast<size_t>(levels), std::make_shared<LevelConfig>()) {
        _pointsToLevelUp = 100;
        _mistakesToLevelDown = 3;
    }
    const std::vector<std::shared_ptr<LevelConfig>>& Levels() const override { return m_Levels; }

private:
    std::vector<std::shared_ptr<LevelConfig>> m_Levels;
};

// Each case lists the number of levels, the calls to play, and then the expected level, points and
// mistakes. Levels count from 0, so setting level 2 when there are two levels stops at 1. Every
// case gets its own manager, so nothing carries over.
TEST(ProgressionManagerTest, LevelsFollowPointsAndMistakes) {
    struct Case {
        const char* name;
        int levels;
        std::function<void(ProgressionManager&)> play;
        int level;
        int points;
        int mistakes;
    };
    const Case cases[] = {
        {"set to 2 of four levels", 4, [](ProgressionManager& p) { p.SetLevel(2); }, 2, 0, 0},
        {"set to 2 of two levels", 2, [](ProgressionManager& p) { p.SetLevel(2); }, 1, 0, 0},
        {"250 points leave level 0 once", 4,
         [](ProgressionManager& p) {
             p.SetLevel(0);
             // One call raises the level by at most one: 250 passes the threshold of 100 for
             // leaving level 0, and the 200 for leaving level 1 is not tested until the next call.
             p.UpdatePoints(250);
         },
         1, 250, 0},
        {"and a call with 0 leaves level 1", 4,
         [](ProgressionManager& p) {
             p.SetLevel(0);
             p.UpdatePoints(250);
             // Adding nothing still runs the threshold check: 100 × (1 + 1) = 200 is at most 250,
             // so level 1 gives way to level 2.
             p.UpdatePoints(0);
         },
         2, 250, 0},
        {"three mistakes at level 2", 4,
         [](ProgressionManager& p) {
             p.SetLevel(0);
             p.UpdatePoints(250);
             p.UpdatePoints(0);
             // The third mistake reaches the limit: level 2 drops to 1, the points fall by one
             // level's worth from 250 to 150, and the mistake count starts again at 0.
             for (int i = 0; i < 3; ++i) {
                 p.CountMistake();
             }
         },
         1, 150, 0},
        {"mistakes at level 0 keep it", 4,
         [](ProgressionManager& p) {
             p.SetLevel(0);
             p.UpdatePoints(40);
             // At level 0 the third mistake clears the count but takes neither level nor points,
             // so the fourth leaves a count of 1.
             for (int i = 0; i < 4; ++i) {
                 p.CountMistake();
             }
         },
         0, 40, 1},
        {"points never below 0", 4,
         [](ProgressionManager& p) {
             p.SetLevel(0);
             p.UpdatePoints(-30);
         },
         0, 0, 0},
    };
    platform::Device device;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Progression");
            auto* progression = object->AddComponent<ProgressionManager>();
            progression->debugText =
                platform::Ref<platform::ui::Text>(object->AddComponent<platform::ui::Text>());
            progression->SetGameConfig(std::make_shared<LevelsConfig>(c.levels));
            c.play(*progression);
            EXPECT_EQ(progression->CurrentLevel(), c.level);
            EXPECT_EQ(progression->CurrentPoints(), c.points);
            EXPECT_EQ(progression->CurrentPlayerMistakes(), c.mistakes);
            // The text numbers levels from 1 while CurrentLevel counts from 0: level 2 with 250
            // points reads "Level: 3".
            EXPECT_EQ(progression->debugText->GetText(), "Level: " + std::to_string(c.level + 1) +
                                                             "\nScore: " + std::to_string(c.points) +
                                                             "\nMistakes: " + std::to_string(c.mistakes));
        });
    }
}

TEST(ProgressionManagerTest, LogsEachLevelAndWorksWithoutADebugText) {
    platform::testing::LogCapture log;
    platform::Device device;
    device.Run([&] {
        auto* progression = platform::Entity::Create("Progression")->AddComponent<ProgressionManager>();
        progression->SetGameConfig(std::make_shared<LevelsConfig>(3));
        progression->SetLevel(0);
        // The points are added before the level rises, so the log line for level 1 already shows
        // 120. The single mistake that follows is below the limit of three and leaves the level
        // alone.
        progression->UpdatePoints(120);
        progression->CountMistake();
        EXPECT_EQ(progression->CurrentLevel(), 1);
    });
    EXPECT_TRUE(log.Contains("CURRENT LEVEL: 0 // CURRENT POINTS: 0"));
    EXPECT_TRUE(log.Contains("CURRENT LEVEL: 1 // CURRENT POINTS: 120"));
}

TEST(ScoreManagerTest, StreaksStayInTheirRangeAndPointsReachTheStand) {
    std::vector<std::string> journal;
    // Declared before the device, so it is destroyed after it and the seam's target outlives the
    // components that may use it.
    testing::FakeArena arena(journal);
    platform::Device device;
    device.Run([&] {
        Localization::LocaleManager::SetDefaultLocale();
        tessel::Seam<Rooms::Void::IArenaRoom>::Set(arena);
        platform::Entity* object = platform::Entity::Create("Score");
        auto* game = object->AddComponent<GameController>();
        auto* score = object->AddComponent<tessel::ScoreManager>();
        score->_gameController = platform::Ref<GameController>(game);
        struct Case {
            int set;
            int increments;
            int expected;
        };
        // The streak stays within 1 to 5: 0 becomes 1, 9 becomes 5, and 1 with five increments
        // stops at 5. Setting -4 gives 1 at once, so one increment leads to 2 and not to -3.
        for (const Case& c : {Case{0, 0, 1}, Case{9, 0, 5}, Case{1, 5, 5}, Case{1, 2, 3}, Case{-4, 1, 2}}) {
            score->SetStreak(c.set);
            for (int i = 0; i < c.increments; ++i) {
                score->timeInCurrentStreak = 2.0f;
                score->IncrementStreak();
            }
            EXPECT_EQ(score->currentStreak, c.expected) << c.set << " then " << c.increments;
        }
        // The last case put 2.0 here just before its increment, so a zero shows that
        // IncrementStreak restarts the time.
        EXPECT_FLOAT_EQ(score->timeInCurrentStreak, 0.0f);
        score->AddPoints(50, 1, {});
        // The second argument does not multiply the points: 50 + 150 gives 200, not 500.
        score->AddPoints(150, 3, {1, 2, 3});
        EXPECT_EQ(score->currentScore, 200);
    });
    const std::string& shown = arena.panels.at(Rooms::Void::PositionType::FrontRight).text;
    EXPECT_NE(shown.find("200"), std::string::npos) << shown;
}

constexpr const char* kBurstTemplate = "Prefabs/Testing/Burst";
constexpr float kBurstSeconds = 0.5f;
// Shared through a global because BuildBurst takes no arguments. SetUp replaces it for each test,
// so a colour set in one test cannot reach the next.
std::shared_ptr<platform::Material> gSharedBurstMaterial;

platform::Entity* BuildBurst() {
    platform::Entity* object = platform::Entity::Create("Burst");
    object->SetActive(false);
    auto* particles = object->AddComponent<platform::ParticleSystem>();
    auto* renderer = object->AddComponent<platform::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(gSharedBurstMaterial);
    // The trail uses the same material as the particles, which lets the colouring test check that
    // both end up tinted while the shared one keeps its grey.
    renderer->trailMaterial = gSharedBurstMaterial;
    auto* effect = object->AddComponent<React::VfxParticles>();
    effect->_particleSystem = platform::Ref<platform::ParticleSystem>(particles);
    effect->_timeToDie = kBurstSeconds;
    return object;
}

class VfxSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gSharedBurstMaterial = std::make_shared<platform::Material>();
        gSharedBurstMaterial->SetColor("_Color", platform::Color(0.5f, 0.5f, 0.5f));
        platform::TemplateRegistry::Register(kBurstTemplate, BuildBurst);
        device.Run([&] {
            spawner = platform::Entity::Create("Spawner")->AddComponent<VfxSpawner>();
            spawner->_targetEffect = kBurstTemplate;
        });
    }
    VfxEffect* Get(bool success, platform::Color color = platform::Color::White()) {
        VfxEffect* effect = nullptr;
        device.Run([&] { effect = spawner->GetEffect({1, 2, 3}, success, color); });
        return effect;
    }

    platform::Device device;
    VfxSpawner* spawner = nullptr;
};

// The first effect starts at 0 and the second at 0.1 seconds, so with a life of 0.5 they expire at
// 0.5 and 0.6. The clock then stands at 0.65: both are back, and the first has waited longer. A
// pooled effect hangs inactive under the spawner and loses that parent when handed out again.
TEST_F(VfxSpawnerTest, ExpiredEffectsReturnToThePoolAndTheLongestWaitingIsReusedFirst) {
    VfxEffect* first = Get(true);
    device.Advance(0.1);
    VfxEffect* second = Get(true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->entity()->Position(), glm::vec3(1, 2, 3));
    device.Advance(kBurstSeconds + 0.05);
    ASSERT_EQ(spawner->Pool().size(), 2u);
    EXPECT_EQ(first->entity()->Parent(), spawner->entity());
    EXPECT_EQ(first->entity()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(first->entity()->ActiveSelf());
    EXPECT_EQ(Get(true), first);
    EXPECT_EQ(first->entity()->Parent(), nullptr);
    EXPECT_EQ(Get(false), second);
    EXPECT_FALSE(second->entity()->ActiveSelf()) << "placed and coloured but inactive";
    EXPECT_EQ(second->entity()->Position(), glm::vec3(1, 2, 3));
}

TEST_F(VfxSpawnerTest, AnEffectThatNeverDiesStaysOutOfThePool) {
    VfxEffect* effect = Get(true);
    device.Run([&] {
        // Get handed the effect out with a life of 0.5 seconds, so it is enabled again after the
        // change to zero. Ten seconds, twenty such lives, must then pass without it returning.
        effect->_timeToDie = 0.0f;
        effect->Enable(true);
    });
    device.Advance(10.0);
    EXPECT_TRUE(spawner->Pool().empty());
    EXPECT_TRUE(effect->entity()->ActiveSelf());
}

TEST_F(VfxSpawnerTest, ColouringOneEffectLeavesTheSharedMaterialsAlone) {
    const platform::Color red(1, 0, 0);
    VfxEffect* coloured = Get(true, red);
    VfxEffect* other = Get(true);
    auto* renderer = coloured->entity()->GetComponent<platform::ParticleSystemRenderer>();
    EXPECT_EQ(renderer->SharedMaterial()->GetColor("_Color"), red);
    EXPECT_EQ(renderer->trailMaterial->GetColor("_Color"), red);
    EXPECT_EQ(gSharedBurstMaterial->GetColor("_Color"), platform::Color(0.5f, 0.5f, 0.5f));
    auto* otherRenderer = other->entity()->GetComponent<platform::ParticleSystemRenderer>();
    // The template's grey is 0.5, so white here shows that the default colour is applied as well
    // and not skipped.
    EXPECT_EQ(otherRenderer->SharedMaterial()->GetColor("_Color"), platform::Color::White())
        << "reset to white";
    EXPECT_NE(otherRenderer->SharedMaterial(), renderer->SharedMaterial());
}

}  // namespace
}  // namespace Mindloft::MiniGames
