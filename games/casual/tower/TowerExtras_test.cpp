/*
 * Tests the small components around the tower game on a simulated device, one frame at a time. Two
 * registered scenes, a menu and a game, carry the music choice from one to the other, and the
 * other tests build their entities by hand. Platform state such as the headset identity, the
 * signed-in user and the leaderboard entry is set before the component that reads it is added or
 * activated. Results are read from entity state, playing clips, request counts and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/casual/tower/AchievementUpdater.h"
#include "games/casual/tower/DefaultMode.h"
#include "games/casual/tower/JazzExaminer.h"
#include "games/casual/tower/Killer.h"
#include "games/casual/tower/LeaderboardShow.h"
#include "games/casual/tower/SoundCollector.h"
#include "games/casual/tower/SoundSystem.h"
#include "games/casual/tower/TottermoPlatformChecker.h"
#include "games/casual/tower/classicalMode.h"
#include "games/casual/tower/rotateAround.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::headsetplatform::PlatformClient;

// One frame at 72 frames a second, so `Steps(72)` is one second of simulated time.
constexpr double kFrame = 1.0 / 72;
constexpr const char* kMenu = "TowerExtrasTestMenu";
constexpr const char* kGame = "TowerExtrasTestGame";

// Sets `me` to the mode's own entity, because `ClickMe` hands over whatever `me` refers to. The
// entity's name matters too: the music test looks kept modes up by it.
template <typename Mode>
Mode* BuildMode(const char* name) {
    Entity* object = Entity::Create(name);
    auto* mode = object->AddComponent<Mode>();
    mode->me = object;
    return mode;
}

void BuildMenu() {
    BuildMode<DefaultMode>("DefaultMode");
    BuildMode<JazzExaminer>("JazzMode");
    BuildMode<classicalMode>("ClassicalMode");
}

// Gives each clip its own name, since `Playing` reports names and the test tells the tracks apart
// only by them.
void BuildGame() {
    Entity::Create(SoundSystem::kRig);
    auto* music = Entity::Create("Music")->AddComponent<SoundSystem>();
    music->classicalClip = std::make_shared<platform::AudioClip>("Classical", 120.0f);
    music->jazzClip = std::make_shared<platform::AudioClip>("Jazz", 120.0f);
    music->defaultClip = std::make_shared<platform::AudioClip>("Default", 120.0f);
}

// The device is declared before the scope that points at it, so the scope is destroyed first and
// never refers to a dead device.
class TowerExtrasTest : public ::testing::Test {
protected:
    // Only the builders are registered here, once for the suite; the entities are made anew at
    // each load.
    static void SetUpTestSuite() {
        platform::SceneRegistry::Register(kMenu, 9171, BuildMenu);
        platform::SceneRegistry::Register(kGame, 9172, BuildGame);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    // The two frames let the load finish before a test looks anything up in the new scene.
    void Open(const char* scene) {
        platform::SceneManager::Current().LoadScene(scene);
        Steps(2);
    }
    // The clips playing on the user's rig.
    std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        // Uses the rig without a null check, so call this only once the game scene, which creates
        // the rig, is open.
        for (auto* source : platform::FindEntity(SoundSystem::kRig)->GetComponents<platform::AudioSource>()) {
            // Only looping sources count as music; a one-shot sound on the rig would not appear in
            // the result.
            if (source->IsPlaying() && source->loop) {
                clips.push_back(source->clip->Name());
            }
        }
        return clips;
    }

    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(TowerExtrasTest, TheGamePlaysTheMusicChosenInTheMenuAndTheDefaultTrackWithoutAChoice) {
    struct Case {
        const char* chosen;
        std::vector<std::string> playing;
    };
    // The empty choice matches none of the branches below, so nothing is clicked and the default
    // track has to come from the game scene itself.
    for (const Case& c : {Case{"", {"Default"}}, Case{"JazzMode", {"Jazz"}},
                          Case{"ClassicalMode", {"Classical"}}, Case{"DefaultMode", {"Default"}}}) {
        SCOPED_TRACE(c.chosen);
        Open(kMenu);
        const std::string chosen = c.chosen;
        if (chosen == "JazzMode") {
            platform::FindFirst<JazzExaminer>()->ClickMe();
            EXPECT_TRUE(platform::FindFirst<JazzExaminer>()->JazzExamin);
        } else if (chosen == "ClassicalMode") {
            platform::FindFirst<classicalMode>()->ClickMe();
        } else if (chosen == "DefaultMode") {
            platform::FindFirst<DefaultMode>()->ClickMe();
        }
        // Loading the game replaces the menu, so the choice has to survive the scene change to be
        // heard here.
        Open(kGame);
        EXPECT_EQ(Playing(), c.playing);
        // Back to a fresh start: the kept choice goes.
        for (const char* mode : {"DefaultMode", "JazzMode", "ClassicalMode"}) {
            // A kept mode outlives its scene, so without this the next case would start with the
            // previous choice. The lookup gives null for the modes that were not kept.
            if (Entity* kept = platform::FindEntity(mode)) {
                platform::DestroyImmediate(kept);
            }
        }
    }
}

// Unlocks one achievement out of eight and checks both badges of each pair, so a wrong pairing of
// name and slot shows up as well as a missing update.
TEST_F(TowerExtrasTest, TheBoardShowsTheHeldAchievementsAndKeepsTheNoBadgesOfTheRest) {
    PlatformClient::Current().Initialize("tessel");
    PlatformClient::Current().SignIn(77);
    PlatformClient::Current().UnlockAchievement("earl", {});
    Steps(2);
    Entity* board = Entity::Create("Board");
    // The board stays inactive while the component is added and its slots are filled, so the
    // updater first wakes with all sixteen references in place.
    board->SetActive(false);
    auto* updater = board->AddComponent<AchievementUpdater>();
    std::vector<Entity*> yes;
    std::vector<Entity*> no;
    // The order matters: the earl pair stands at index 3, which is the index the final loop
    // expects to be held.
    platform::Ref<Entity>* slots[][2] = {{&updater->yesIntroducer, &updater->noIntroducer},
                                         {&updater->yesBeginner, &updater->noBeginner},
                                         {&updater->yesJunApp, &updater->noJunApp},
                                         {&updater->yesEarl, &updater->noEarl},
                                         {&updater->yesRoyApp, &updater->noRoyApp},
                                         {&updater->yesOverlord, &updater->noOverlord},
                                         {&updater->yes5, &updater->no5},
                                         {&updater->yes7, &updater->no7}};
    for (auto& pair : slots) {
        Entity* shown = Entity::Create("Yes", board);
        // Each pair starts as not held, with the yes badge hidden and the no badge shown. A held
        // achievement must flip both, and the others must stay as built.
        shown->SetActive(false);
        *pair[0] = shown;
        *pair[1] = Entity::Create("No", board);
        yes.push_back(shown);
        no.push_back(pair[1]->Get());
    }
    board->SetActive(true);
    Steps(3);
    // One request for each of the eight pairs.
    EXPECT_EQ(PlatformClient::Current().RequestCount("GetAchievementProgressByName"), 8);
    for (size_t i = 0; i < yes.size(); ++i) {
        SCOPED_TRACE(i);
        const bool held = i == 3;
        EXPECT_EQ(yes[i]->ActiveSelf(), held);
        EXPECT_EQ(no[i]->ActiveSelf(), !held);
    }
}

TEST_F(TowerExtrasTest, TheDemoPanelHidesOnTheFullGamesHeadsetOnly) {
    for (int32_t type : {8, 9, 3, 10}) {
        SCOPED_TRACE(type);
        // The type is set before the checker wakes, as it is read only in `Awake`.
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = type;
        Entity* panel = Entity::Create("Demo");
        Entity* checker = Entity::Create("Checker");
        // Kept inactive until the panel is assigned; waking earlier, the checker would find no
        // panel and skip the hiding.
        checker->SetActive(false);
        checker->AddComponent<TottermoPlatformChecker>()->demoPanel = panel;
        checker->SetActive(true);
        // 9 is reported as 8.
        EXPECT_EQ(panel->ActiveSelf(), type != 8 && type != 9);
    }
}

TEST_F(TowerExtrasTest, TheSmallHelpersTurnLogAndGo) {
    Entity* turntable = Entity::Create("Turntable");
    turntable->SetPosition({2, 0, 0});
    turntable->AddComponent<rotateAround>();
    // 72 frames at 10 degrees a second turn it by 10 degrees, about 0.14 a frame, so the tolerance
    // of 0.5 allows for some three frames.
    Steps(72);
    // About 10 degrees about the origin in one second.
    const glm::vec3 at = turntable->Position();
    // The absolute value leaves the direction of the turn open.
    EXPECT_NEAR(std::abs(glm::degrees(std::atan2(at.z, at.x))), 10.0f, 0.5f);
    // The start is 2 from the axis, and a pure rotation must keep that distance.
    EXPECT_NEAR(glm::length(at), 2.0f, 1e-3f);

    PlatformClient::Current().Initialize("tessel");
    PlatformClient::Current().SignIn(88);
    // The entry is written and given two frames before `LeaderboardShow` exists, so its query
    // finds a score to log.
    PlatformClient::Current().WriteLeaderboardEntry("towergod", 17, "", false, {});
    Steps(2);
    Entity::Create("Leaderboard")->AddComponent<LeaderboardShow>();
    Steps(3);
    EXPECT_TRUE(log.ContainsPrefix("[Tower] Best on towergod: #1 17 points"));

    auto* collector = Entity::Create("Collector")->AddComponent<SoundCollector>();
    collector->classicalClip = std::make_shared<platform::AudioClip>("Classical", 1.0f);
    Entity* dynamic = Entity::Create("Dynamic");
    // The tagged entity and `saveMe` are both in place before `PlayMe` runs, and the message is
    // expected only after another scene has opened.
    dynamic->SetTag(SoundCollector::kTag);
    collector->saveMe = collector->entity();
    collector->PlayMe();
    Open(kGame);
    EXPECT_TRUE(log.Contains("a new scene loaded"));

    Entity* doomed = Entity::Create("Doomed");
    doomed->AddComponent<Killer>()->Kill();
    // One frame is enough for the kill to take effect, after which the name no longer resolves.
    Steps(1);
    EXPECT_EQ(platform::FindEntity("Doomed"), nullptr);
}

}  // namespace
}  // namespace tessel
