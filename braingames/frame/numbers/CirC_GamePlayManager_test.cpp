/*
 * Plays CircleCount boards frame by frame on a simulated device and checks their layout, scoring,
 * streak and clearing times. The fixture builds stand-alone circles and a switched-off manager;
 * Play writes mode and level before switching it on, and the step helpers then carry the game past
 * its delayed calls. Circles are read back from the scene on each query, since boards come and go,
 * and Click sends the event straight to a circle. A last test outside the fixture takes the whole
 * pointer path instead, to show that a disabled interactable really stops a click.
 */
#include "braingames/frame/numbers/CirC_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "braingames/frame/numbers/CirC_Check.h"
#include "braingames/frame/numbers/CirC_TextHolder.h"
#include "home/widgets/VrInteractable.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/events/EventDispatch.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kCircleFrame = 1.0 / 50;

// Numbered circle n shows 3n + 1, so every template has a number of its own.
int NumberOfTemplate(int index) {
    return 3 * index + 1;
}

// A plain circle gets an empty text, so Number() must not be called on it: std::stoi throws when
// there are no digits.
Entity* BuildTestCircle(int index, bool numbered) {
    Entity* circle = Entity::Create("Circle" + std::to_string(index));
    circle->AddComponent<platform::BoxCollider>(glm::vec3(0.1f));
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const char* state : {"idle", "fast", "0-180", "180-0"}) {
        controller->AddState(state, 0.2f);
    }
    circle->AddComponent<platform::Animator>()->SetController(controller);
    circle->AddComponent<CirC_TextHolder>();
    auto* check = circle->AddComponent<CirC_Check>();
    auto* interactable = circle->AddComponent<TesselVrInteractable>();
    interactable->PointerClick.Add(check, &CirC_Check::Check);
    // Starts disabled, so a click counts only after the manager has enabled the circle; the early
    // click in the turning test relies on it.
    interactable->SetEnabled(false);
    Entity::Create("Disc", circle)->AddComponent<platform::MeshRenderer>();
    Entity::Create("Number", circle)
        ->AddComponent<platform::TextMesh>()
        ->SetText(numbered ? std::to_string(NumberOfTemplate(index)) : "");
    return circle;
}

void RegisterTestCircles() {
    for (int i = 0; i <= 20; ++i) {
        if (i == 17) {
            continue;
        }
        // The index is captured by value because the builder runs long after the loop variable is
        // gone.
        platform::TemplateRegistry::Register("CircleTest/" + std::to_string(i),
                                             [i] { return BuildTestCircle(i, i < 17); });
    }
}

std::vector<platform::Ref<Entity>> TestCircleCells(Entity* parent, const char* name, int count) {
    std::vector<platform::Ref<Entity>> cells;
    for (int i = 0; i < count; ++i) {
        Entity* cell = Entity::Create(name + std::to_string(i), parent);
        // Rows of four, 0.2 apart: cell 5 stands at (0.2, 0.2, 0). No two cells of one set share a
        // position, so equal circle positions mean a doubly used cell.
        cell->SetLocalPosition({0.2f * static_cast<float>(i % 4), 0.2f * static_cast<float>(i / 4), 0});
        cell->SetActive(false);
        cells.emplace_back(cell);
    }
    return cells;
}

class CircleCountTest : public ::testing::Test {
protected:
    // Some tests call it again after destroying root, to get a fresh manager with its counters at
    // their starting values. The fixed seed makes the draws repeat from run to run.
    void SetUp() override {
        platform::Random::InitState(26);
        RegisterTestCircles();
        root = Entity::Create("CircleCount");
        root->AddComponent<platform::AudioSource>();
        manager = root->AddComponent<CirC_GamePlayManager>();
        // Held off until Play has written the mode, because Start must find it set.
        manager->SetEnabled(false);
        for (int i = 0; i <= 20; ++i) {
            manager->gameObjs.push_back(i == 17 ? "" : "CircleTest/" + std::to_string(i));
        }
        manager->game = Entity::Create("Board", root);
        manager->game->SetActive(false);
        manager->main = root;
        manager->instObjs = Entity::Create("Circles", manager->game.Get());
        manager->spawnPos9 = TestCircleCells(manager->game.Get(), "Nine", 9);
        manager->spawnPos16 = TestCircleCells(manager->game.Get(), "Sixteen", 16);
        manager->spawnPos9Holder = Entity::Create("NineBack", manager->game.Get());
        manager->spawnPos16Holder = Entity::Create("SixteenBack", manager->game.Get());
        for (size_t i = 0; i < 3; ++i) {
            manager->mat[i] = std::make_shared<platform::Material>("Circle" + std::to_string(i));
        }
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
    }

    void Play(int mode, int level = 1) {
        manager->gameMode = mode;
        manager->level = level;
        manager->SetEnabled(true);
        device.StepFrames(1, kCircleFrame);
    }
    void StepSeconds(double seconds) {
        // Adding a half rounds to the nearest frame, so 0.3 s gives 15 frames even if the division
        // lands a hair below 15.
        device.StepFrames(static_cast<int>(seconds / kCircleFrame + 0.5), kCircleFrame);
    }
    // From the start of the game (or a clearing) to the moment the circles take clicks.
    void UntilClickable(double firstWait = CirC_GamePlayManager::kFirstBoardSeconds) {
        // By default 0.2 + 2.0 + 0.3 s plus a margin of 0.05, so 2.55 s. A caller whose board is
        // already up passes 0 for the first wait.
        StepSeconds(firstWait + CirC_GamePlayManager::kNumbersShownSeconds +
                    CirC_GamePlayManager::kTurnSeconds + 0.05);
    }
    std::vector<Entity*> Circles() const {
        std::vector<Entity*> circles;
        for (Entity* circle : manager->instObjs->Children()) {
            // A cleared circle can still be listed as a child while its destruction is pending;
            // counting it would make a cleared board look full.
            if (!circle->IsDestroyPending()) {
                circles.push_back(circle);
            }
        }
        return circles;
    }
    static int Entry(Entity* circle) { return circle->GetComponent<CirC_TextHolder>()->num; }
    static int Number(Entity* circle) {
        return std::stoi(circle->GetComponentInChildren<platform::TextMesh>()->Text());
    }
    // The numbered circles from the smallest number up.
    std::vector<Entity*> Numbered() const {
        // Told apart by the holder's entry, not by the text. The pointers are good only until the
        // board is cleared, so callers fetch them anew for each board.
        std::vector<Entity*> numbered;
        for (Entity* circle : Circles()) {
            if (Entry(circle) != CirC_GamePlayManager::kPlainEntry) {
                numbered.push_back(circle);
            }
        }
        std::sort(numbered.begin(), numbered.end(),
                  [](Entity* a, Entity* b) { return Number(a) < Number(b); });
        return numbered;
    }
    Entity* Plain() const {
        for (Entity* circle : Circles()) {
            if (Entry(circle) == CirC_GamePlayManager::kPlainEntry) {
                return circle;
            }
        }
        return nullptr;
    }
    // As the pointer does: only an enabled interactable takes the click.
    void Click(Entity* circle) {
        platform::events::PointerEventData data;
        data.button = platform::events::InputButton::Left;
        platform::events::dispatch::Send<platform::events::PointerClickHandler>(
            circle, [&](platform::events::PointerClickHandler& handler) { handler.OnPointerClick(data); });
        // One frame lets the results of the click, such as circles being destroyed, take effect
        // before the caller looks.
        device.StepFrames(1, kCircleFrame);
    }
    void ClearBoardRight() {
        // The list is built once, before the first click, and runs from the smallest number up,
        // which is the order the manager accepts.
        for (Entity* circle : Numbered()) {
            Click(circle);
        }
    }

    // Must stay above scope, which takes its address: members are built in this order and
    // destroyed in reverse, so the device outlives its scope.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    CirC_GamePlayManager* manager = nullptr;
};

TEST_F(CircleCountTest, BoardsFollowTheRightClicksOfTheWholeGameInEveryMode) {
    struct Row {
        int mode;
        int correct;
        int cells;
        int numbered;
        int firstTemplate;
        int lastTemplate;
    };
    // Each row gives mode and right clicks so far, then the expected cells, numbered circles and
    // range of templates. {1, 5, 9, 3, 6, 10} means that after five right clicks a beginner board
    // has 9 cells and 3 numbered circles from templates 6 to 10, showing 19 to 31.
    const Row rows[] = {{1, 0, 4, 2, 6, 7},  {1, 4, 4, 3, 6, 8},   {1, 5, 9, 3, 6, 10},
                        {1, 9, 9, 4, 6, 10}, {2, 1, 9, 3, 4, 6},   {2, 2, 9, 4, 3, 7},
                        {2, 8, 9, 4, 2, 8},  {3, 9, 16, 4, 0, 16}, {3, 10, 16, 5, 0, 16}};
    Play(1);
    // Goes past the 0.2 s before the first board, so that the delayed first Starter has run and
    // cannot add a board later.
    StepSeconds(0.3);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << row.mode << " correct " << row.correct);
        manager->ClearObjs();
        // Boards are drawn by direct calls here; a Starter still waiting from the clearing would
        // put another board on top.
        manager->CancelInvoke("Starter");
        device.StepFrames(1, kCircleFrame);
        manager->gameMode = row.mode;
        // Written directly in place of playing that many right clicks.
        manager->correct = row.correct;
        // Templates and cells are drawn at random, so several draws give a wrong range or a
        // doubled cell more chances to show.
        for (int draw = 0; draw < 8; ++draw) {
            manager->Starter();
            device.StepFrames(1, kCircleFrame);
            ASSERT_EQ(static_cast<int>(Circles().size()), row.cells);
            // A board of four uses the first four cells of the sixteen; only the board of nine has
            // its own set.
            const auto& cells = row.cells == 9 ? manager->spawnPos9 : manager->spawnPos16;
            std::vector<glm::vec3> taken;
            for (int i = 0; i < row.cells; ++i) {
                EXPECT_TRUE(cells[static_cast<size_t>(i)]->ActiveSelf());
            }
            for (Entity* circle : Circles()) {
                EXPECT_EQ(std::count(taken.begin(), taken.end(), circle->Position()), 0)
                    << "one circle a cell";
                taken.push_back(circle->Position());
            }
            std::vector<Entity*> numbered = Numbered();
            ASSERT_EQ(static_cast<int>(numbered.size()), row.numbered);
            for (Entity* circle : numbered) {
                // Undoes NumberOfTemplate: number 19 gives (19 - 1) / 3 = 6.
                const int index = (Number(circle) - 1) / 3;
                EXPECT_GE(index, row.firstTemplate);
                EXPECT_LE(index, row.lastTemplate);
            }
            // The list is sorted, so a template used twice would give two equal neighbours and
            // fail the strict comparison.
            for (size_t i = 1; i < numbered.size(); ++i) {
                EXPECT_LT(Number(numbered[i - 1]), Number(numbered[i])) << "distinct templates";
            }
            EXPECT_EQ(manager->ans, Number(numbered.front()));
            manager->ClearObjs();
            manager->CancelInvoke("Starter");
            device.StepFrames(1, kCircleFrame);
        }
    }
}

TEST_F(CircleCountTest, CirclesTakeClicksOnlyOnceTurnedAndOnlyOnce) {
    Play(1);
    // The board is up after 0.2 s but its numbers show for two seconds more, so this click falls
    // before the turn.
    StepSeconds(0.25);
    std::vector<Entity*> numbered = Numbered();
    ASSERT_EQ(numbered.size(), 2u);
    Click(numbered[0]);
    EXPECT_EQ(manager->totalNumberClicked, 0) << "numbers still shown";
    UntilClickable(0.0);
    Click(numbered[0]);
    EXPECT_EQ(manager->correct, 1);
    EXPECT_EQ(manager->score, 30);
    Click(numbered[0]);
    EXPECT_EQ(manager->totalNumberClicked, 1) << "a clicked circle takes no second click";
    Click(numbered[1]);
    EXPECT_EQ(manager->score, 65) << "30 + 0, then 30 + 5";
    EXPECT_TRUE(manager->rightImg->ActiveSelf());
    // Just over the one second between the last right click and the clearing; the further second
    // below reaches the next board.
    StepSeconds(1.05);
    EXPECT_TRUE(Circles().empty());
    StepSeconds(1.0);
    EXPECT_EQ(Numbered().size(), 3u) << "the next board has three numbered circles";
}

TEST_F(CircleCountTest, AWrongClickClearsAtOnceAndResetsTheStreak) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        StepSeconds(0.1);
        // Streak and score live in the manager, so each mode needs a new one.
        platform::DestroyImmediate(root);
        SetUp();
        Play(mode, 2);
        UntilClickable();
        Click(Numbered()[0]);
        const int bonus = manager->addX;
        // The right click must first lift the bonus above the mode's base, or the reset checked
        // below would prove nothing. The bases are 0, 10 and 20, even though the game is played at
        // level 2.
        EXPECT_GT(bonus, mode == 1 ? 0 : mode == 2 ? 10 : 20);
        Click(Plain());
        EXPECT_EQ(manager->addX, mode == 1 ? 0 : mode == 2 ? 10 : 20);
        EXPECT_TRUE(manager->wrongImg->ActiveSelf());
        EXPECT_TRUE(Circles().empty()) << "cleared at once";
        StepSeconds(1.05);
        EXPECT_FALSE(Circles().empty());
    }
}

TEST_F(CircleCountTest, APlainCircleInTheLastSecondIsWrongAndTheBoardIsClearedOnce) {
    Play(1);
    UntilClickable();
    ClearBoardRight();
    ASSERT_EQ(manager->correct, 2);
    Entity* plain = Plain();
    ASSERT_NE(plain, nullptr);
    // All numbered circles are done and the clearing is due within a second, yet the plain circles
    // still take clicks.
    Click(plain);
    EXPECT_TRUE(manager->wrongImg->ActiveSelf());
    EXPECT_EQ(manager->correct, 2);
    EXPECT_EQ(manager->addX, 0);
    StepSeconds(1.05);
    ASSERT_EQ(Circles().size(), 4u) << "one new board";
    // Long enough for the clearing scheduled by the last right click, and the board after it, to
    // show up if the wrong click had left them pending.
    StepSeconds(1.5);
    EXPECT_EQ(Circles().size(), 4u) << "and no second one on top";
    EXPECT_EQ(Numbered().size(), 3u);
}

TEST_F(CircleCountTest, TheStreakPerModeWithTheTemplateLevel) {
    struct Case {
        int mode;
        int level;
        std::vector<int> scores;
    };
    // Scores are running totals: {2, 2, {40, 95, 155}} means clicks worth 40, 55 and 60, while
    // level 1 in the same mode gives 30, 40 and 40.
    const Case cases[] = {{1, 1, {30, 65}},
                          {2, 2, {40, 95, 155}},
                          {3, 2, {60, 140, 240}},
                          {2, 1, {30, 70, 110}},
                          {3, 1, {40, 80, 120}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level);
        platform::DestroyImmediate(root);
        SetUp();
        Play(c.mode, c.level);
        UntilClickable();
        std::vector<Entity*> numbered = Numbered();
        // All clicks fall on the first board, so a case may list no more scores than that board
        // has numbered circles, which is two in mode 1.
        for (size_t i = 0; i < c.scores.size(); ++i) {
            Click(numbered[i]);
            EXPECT_EQ(manager->score, c.scores[i]) << "click " << i;
        }
    }
}

TEST(CircleCountPointerTest, ADisabledCircleTakesNoClickThroughThePointerAndAnEnabledOneDoes) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    ::tessel::testing::TestRig rig;
    rig.Build(device);
    rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
        ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    Entity* circle = Entity::Create("Circle");
    circle->SetPosition({0, 1.2f, 1.5f});
    circle->AddComponent<platform::BoxCollider>(glm::vec3(0.3f));
    auto* interactable = circle->AddComponent<TesselVrInteractable>();
    int clicks = 0;
    interactable->PointerClick.Add([&] { ++clicks; });
    interactable->SetEnabled(false);
    device.StepFrames(2);
    auto& runtime = platform::HeadsetRuntime::Current();
    // Aims first and steps, so that the pointer is on the circle before the trigger goes down; the
    // frames afterwards let the click come through before the count is read.
    auto press = [&] {
        runtime.Aim(platform::ControllerKind::RightTouch, circle->Position());
        device.StepFrames(2);
        runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
        device.StepFrames(4);
    };
    press();  // the first press takes up the laser
    // The first press only takes up the laser, so this second one is the real try on the disabled
    // circle.
    press();
    EXPECT_EQ(clicks, 0);
    interactable->SetEnabled(true);
    // The same press now counts once, which shows that the zero above came from the disabled
    // interactable and not from a missed aim.
    press();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tessel
