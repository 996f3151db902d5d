/*
 * Wires a small launcher out of real components and plays user actions on it: pointing, clicking,
 * choosing a logo, closing and paging. The fixture builds six balls, their canvases and spawn
 * points, one loader and one camera. Tests call the handlers directly, step time to either side of
 * a canvas tween's end, and read the shared UiDisabler state, active flags and transforms. The two
 * pager tests build their own pages beside that launcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/Timer.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/launcher/GameLoader.h"
#include "braingames/frame/launcher/NextBackBtn.h"
#include "braingames/frame/launcher/TurnOffAllLogo.h"
#include "braingames/frame/launcher/UiBalls.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Entity;

// Entry 0 belongs to category 1, since categories count from 1.
constexpr const char* kCategoryNames[] = {"Focus", "Speed", "Memory", "Logic", "Language", "Visual"};

// Six category balls with their canvases and spawn points beside a camera at the origin.
class LauncherTest : public testing::ScoreLayerFixture {
protected:
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        // The disabled Timer serves as a marker: counting Timers counts the games that exist.
        platform::TemplateRegistry::Register("LauncherTestGame", [] {
            Entity* game = Entity::Create("LauncherTestGame");
            game->AddComponent<Timer>()->SetEnabled(false);
            return game;
        });
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->SetPosition({0, 1.6f, 0});
        Entity* sounds = Entity::Create("Sounds");
        clicks = sounds->AddComponent<platform::AudioSource>();
        auto* hub = sounds->AddComponent<BrainSoundManager>();
        hub->buttonAudioSource = platform::Ref<platform::AudioSource>(clicks);
        // At 100 s the clip outlasts each test, so clicks stay in PlayingOneShots and can be
        // counted.
        hub->buttonClickClip = std::make_shared<platform::AudioClip>("Click", 100.0f);
        Entity* holder = Entity::Create("BrainGames");
        web = holder->AddComponent<Web>();
        holder->AddComponent<ScoreSender>();
        holder->AddComponent<Main>();

        Entity* root = Entity::Create("Launcher");
        // Kept inactive until the wiring is done, because a ball's OnEnable already reads its
        // canvas and start delay.
        root->SetActive(false);
        launcher = root->AddComponent<UiDisabler>();
        launcher->DisablingLink.resize(UiDisabler::kBallPositions);
        Entity* front = Entity::Create("CanvasFront", root);
        front->SetPosition({0, 1.5f, 1.2f});
        front->SetLocalScale(glm::vec3(0.002f));
        for (int category = 1; category <= 6; ++category) {
            const std::string name = kCategoryNames[category - 1];
            Entity* ballObject = Entity::Create(name + "Ball", root);
            // The balls stand 0.6 apart, from x = -0.9 for category 1 to 2.1 for category 6.
            ballObject->SetPosition({-1.5f + 0.6f * static_cast<float>(category), 1.2f, 2.0f});
            auto* ball = ballObject->AddComponent<UiBalls>();
            ball->CallingIndex = category;
            ball->UiDisablerCall = platform::Ref<UiDisabler>(launcher);
            ball->InitialAppearance = glm::vec3(1.0f);
            ball->StartDelay = 0.1f;
            ball->TargetPosFront = platform::Ref<Entity>(front);
            // The canvas sits at the local origin of this parent, which is where CanvasCloser
            // sends it back.
            Entity* home = Entity::Create(name + "CanvasHome", root);
            home->SetPosition(ballObject->Position());
            Entity* canvas = Entity::Create(name + "Canvas", home);
            ball->Canvas = platform::Ref<Entity>(canvas);
            // Balls are stored at their 1-based category, while spawns and CategoryUIs fill from
            // 0.
            launcher->DisablingLink[static_cast<size_t>(category)] = platform::Ref<UiBalls>(ball);
            launcher->CategoryUIs.emplace_back(canvas);
            Entity* spawn = Entity::Create(name + "GameSpawnPosition", root);
            // The x value differs per category and the scale is not 1, so a wrong spawn point or
            // an uncopied scale would show up in the comparison.
            spawn->SetPosition({static_cast<float>(category), 0.0f, 3.0f});
            spawn->SetLocalScale(glm::vec3(0.5f));
            spawns.push_back(spawn);
        }
        launcher->DisablingLink[0] = launcher->DisablingLink[1];  // a ball listed twice
        launcher->FocusGameSpawnPosition = platform::Ref<Entity>(spawns[0]);
        launcher->SpeedGameSpawnPosition = platform::Ref<Entity>(spawns[1]);
        launcher->MemoryGameSpawnPosition = platform::Ref<Entity>(spawns[2]);
        launcher->LogicGameSpawnPosition = platform::Ref<Entity>(spawns[3]);
        launcher->LanguageGameSpawnPosition = platform::Ref<Entity>(spawns[4]);
        launcher->VisualGameSpawnPosition = platform::Ref<Entity>(spawns[5]);
        loader = root->AddComponent<GameLoader>();
        loader->gamePrefabs = {"LauncherTestGame"};
        root->SetActive(true);
        // Covers the 0.1 s start delay and most of the growth, so the balls are nearly full size
        // when a test begins.
        Seconds(0.5);
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
    UiBalls* Ball(int category) { return launcher->DisablingLink[static_cast<size_t>(category)].Get(); }
    // A running total, so tests compare it before and after an action.
    size_t Clicks() const { return clicks->PlayingOneShots().size(); }

    platform::AudioSource* clicks = nullptr;
    Web* web = nullptr;
    UiDisabler* launcher = nullptr;
    GameLoader* loader = nullptr;
    std::vector<Entity*> spawns;
    platform::events::PointerEventData pointer;
};

// Follows one category from hover to close. The order matters: hovering sets the index the loader
// later reads, and opening must finish before closing is accepted.
TEST_F(LauncherTest, AMemoryBallPointedAtOpensItsCanvasAndALogoCreatesTheGameFacingAwayAtItsSpawnPoint) {
    EXPECT_GT(Ball(3)->entity()->LocalScale().x, 0.9f) << "the balls have appeared";
    Ball(3)->OnPointerEnter(pointer);
    EXPECT_EQ(*UiDisabler::index, 3);
    Ball(3)->OnPointerClick(pointer);
    // The canvas tween is checked at 0.4 s and 0.6 s, on both sides of its end.
    Seconds(0.4);
    EXPECT_EQ(*UiDisabler::GameState, "Closed") << "still closed while the canvas grows";
    Seconds(0.2);
    EXPECT_EQ(*UiDisabler::GameState, "Opened");
    EXPECT_TRUE(Ball(3)->Canvas->ActiveSelf());
    EXPECT_NEAR(glm::distance(Ball(3)->Canvas->Position(), glm::vec3(0, 1.5f, 1.2f)), 0.0f, 1e-3f);
    for (int other : {1, 2, 4, 5, 6}) {
        EXPECT_FALSE(Ball(other)->entity()->ActiveSelf()) << kCategoryNames[other - 1] << " shrank away";
    }
    EXPECT_TRUE(Ball(3)->entity()->ActiveSelf());

    const size_t before = Clicks();
    // Called directly, as this ball is inactive by now. The opener clicks, sees the state is not
    // Closed and returns before it touches the index.
    Ball(5)->CanvasOpener();
    EXPECT_EQ(Clicks() - before, 1u);
    EXPECT_EQ(*UiDisabler::index, 3) << "a ball clicked while a canvas is open only clicks";

    loader->ReloadGame(0);
    EXPECT_TRUE(web->gameSelected);
    ASSERT_TRUE(loader->gameHolder);
    Entity* game = loader->gameHolder.Get();
    EXPECT_EQ(game->Position(), spawns[2]->Position());
    EXPECT_EQ(game->LocalScale(), glm::vec3(0.5f));
    // The camera stands at x = 0 and z = 0, so the game's own position without its height is the
    // direction away from it, about (0.707, 0, 0.707).
    const glm::vec3 away = glm::normalize(glm::vec3(game->Position().x, 0, game->Position().z - 0.0f));
    EXPECT_NEAR(glm::dot(game->Forward(), away), 1.0f, 1e-4f) << "facing away from the camera";
    EXPECT_NEAR(game->Up().y, 1.0f, 1e-4f) << "standing upright";

    // The loader destroys the held game before it makes the next, so one Timer is left and it
    // belongs to the new holder.
    loader->ReloadGame(0);
    Step();
    EXPECT_EQ(platform::FindAll<Timer>(true).size(), 1u) << "the second game replaced the first";
    EXPECT_EQ(platform::FindAll<Timer>(true).front()->entity(), loader->gameHolder.Get());

    Ball(3)->CanvasCloser();
    // Closing is checked at 0.25 s and 0.35 s; the state must stay Opened until the shrinking
    // ends.
    Seconds(0.25);
    EXPECT_EQ(*UiDisabler::GameState, "Opened") << "still open while the canvas shrinks";
    Seconds(0.1);
    EXPECT_EQ(*UiDisabler::GameState, "Closed");
    EXPECT_FALSE(Ball(3)->Canvas->ActiveSelf());
    Seconds(0.5);
    for (int other : {1, 2, 4, 5, 6}) {
        EXPECT_TRUE(Ball(other)->entity()->ActiveSelf()) << kCategoryNames[other - 1] << " came back";
    }
}

TEST_F(LauncherTest, WithoutAChosenCategoryALogoOnlyClicksAndMarksAGameChosen) {
    // Index 0 is no category, so the loader finds no spawn point and returns after the click and
    // the flag.
    UiDisabler::index = 0;
    const size_t before = Clicks();
    loader->ReloadGame(0);
    EXPECT_EQ(Clicks() - before, 1u);
    EXPECT_TRUE(web->gameSelected);
    EXPECT_FALSE(loader->gameHolder);
}

TEST_F(LauncherTest, ThePagerWrapsBothWaysAndTheLogoPagesStartAtTheFirst) {
    Entity* canvas = Entity::Create("Pages");
    // Activated only after the page lists are filled, since TurnOffAllLogo::Start shows the first
    // page from them.
    canvas->SetActive(false);
    auto* pager = canvas->AddComponent<NextBackBtn>();
    auto* logos = canvas->AddComponent<TurnOffAllLogo>();
    for (int page = 0; page < 3; ++page) {
        Entity* object = Entity::Create("Page" + std::to_string(page), canvas);
        pager->logosGroup.emplace_back(object);
        logos->logoGroup.emplace_back(object);
    }
    logos->nextBackBtnGroup = platform::Ref<Entity>(Entity::Create("Pager", canvas));
    logos->BrainUIController = platform::Ref<UiDisabler>(launcher);
    canvas->SetActive(true);
    Step();
    // One digit per page, 1 for active, so 001 means that only the last of three is shown.
    auto shown = [&] {
        std::string pages;
        for (const auto& page : pager->logosGroup) {
            pages += page->ActiveSelf() ? "1" : "0";
        }
        return pages;
    };
    EXPECT_EQ(shown(), "100");
    pager->BackBtnClick();
    EXPECT_EQ(shown(), "001") << "back from the first is the last";
    pager->NextBtnClick();
    EXPECT_EQ(shown(), "100") << "next from the last is the first";
    pager->NextBtnClick();
    EXPECT_EQ(shown(), "010");
    // Hides the pages and rewinds the index, which stood at 1.
    logos->TurnOffLogos();
    EXPECT_EQ(shown(), "000");
    EXPECT_EQ(pager->currentIndex, 0);
    EXPECT_FALSE(logos->nextBackBtnGroup->ActiveSelf());
}

// Every category canvas has its own pager on its pager buttons: putting one canvas's pages away
// rewinds that pager, not the one that started last.
TEST_F(LauncherTest, PuttingLogosAwayRewindsThePagerOnItsOwnButtons) {
    std::vector<NextBackBtn*> pagers;
    std::vector<TurnOffAllLogo*> logos;
    for (int canvas = 0; canvas < 2; ++canvas) {
        Entity* object = Entity::Create("Canvas" + std::to_string(canvas));
        Entity* buttons = Entity::Create("Pager", object);
        pagers.push_back(buttons->AddComponent<NextBackBtn>());
        logos.push_back(object->AddComponent<TurnOffAllLogo>());
        logos.back()->nextBackBtnGroup = platform::Ref<Entity>(buttons);
        for (int page = 0; page < 3; ++page) {
            Entity* logoPage = Entity::Create("Page" + std::to_string(page), object);
            pagers.back()->logosGroup.emplace_back(logoPage);
            logos.back()->logoGroup.emplace_back(logoPage);
        }
    }
    // Runs Start on both pagers; each writes itself into instance, so the later one stays there.
    Step();
    ASSERT_EQ(NextBackBtn::instance->Get(), pagers[1]);
    // Both pagers leave page 0, so the checks can tell which one is rewound.
    pagers[0]->NextBtnClick();
    pagers[1]->NextBtnClick();
    logos[0]->TurnOffLogos();
    EXPECT_EQ(pagers[0]->currentIndex, 0);
    EXPECT_EQ(pagers[1]->currentIndex, 1) << "the other canvas keeps its page";
    logos[0]->TurnOnLogos();
    pagers[0]->NextBtnClick();
    // From index 0 next gives page 1; an index left at 1 would have shown page 2.
    EXPECT_TRUE(pagers[0]->logosGroup[1]->ActiveSelf()) << "next after reopening is the second page";
}

}  // namespace
}  // namespace tessel
