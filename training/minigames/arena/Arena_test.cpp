/*
 * Exercises the arena's stand, flying cars and room on a platform device that the tests step
 * through time. Entities are built in code inside device.Run, then frames or seconds are advanced
 * and positions, flags and events are read back. The stand tests share a fixture that records the
 * announcements of opened panels, so both their moment and their content can be checked. The car
 * test counts flights over many frames, and the room test follows one room from waking to
 * destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"
#include "training/minigames/arena/FlyingCar.h"
#include "training/minigames/arena/FlyingCarSpawner.h"
#include "training/minigames/arena/PlayerStand.h"
#include "training/minigames/arena/PlayerStandPanel.h"
#include "training/minigames/arena/VoidAnimator.h"
#include "training/minigames/arena/VoidController.h"

namespace Mindloft::Rooms::Void {
namespace {

// A stand with panels at FrontLeft and FrontRight only, opening over 0.5 s.
class StandTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Stand");
            stand = object->AddComponent<PlayerStand>();
            stand->_toggleDuration = 0.5f;
            for (PositionType position : {PositionType::FrontLeft, PositionType::FrontRight}) {
                platform::Entity* panelObject =
                    platform::Entity::Create(platform::EnumToString(position), object);
                auto* panel = panelObject->AddComponent<PlayerStandPanel>();
                panel->_panelPosition = position;
                // The anchor is the part that slides, and the label hangs below it, so the text
                // travels with its panel.
                panel->_anchor =
                    platform::Ref<platform::Entity>(platform::Entity::Create("Anchor", panelObject));
                platform::Entity* label = platform::Entity::Create("Label", panel->_anchor.Get());
                panel->_label = platform::Ref<platform::ui::Text>(label->AddComponent<platform::ui::Text>());
                stand->_panels.emplace_back(panel);
            }
            // Keeps one entry per announcement, so a test can tell a missing or repeated one from
            // one with the wrong panels.
            stand->PanelsEnabled = [&](PlayerStand*, const std::vector<PlayerStandPanel*>& panels) {
                raised.push_back(panels);
            };
        });
    }

    // Dereferences without a check, so it is only for FrontLeft and FrontRight; at the other
    // places GetPanel gives null.
    PlayerStandPanel& Panel(PositionType position) { return *stand->GetPanel(position); }
    // A panel's travel is its anchor's local z, which goes negative as the panel opens.
    float Slide(PositionType position) { return Panel(position)._anchor->LocalPosition().z; }

    platform::Device device;
    PlayerStand* stand = nullptr;
    std::vector<std::vector<PlayerStandPanel*>> raised;
};

TEST_F(StandTest, TwoPanelsOpenAt2Point5UnitsASecondAndAreAnnouncedOnceBothAreOpen) {
    device.Run([&] { stand->Enable({PositionType::FrontLeft, PositionType::FrontRight}); });
    device.Advance(0.25);
    // The whole slide is 1.25 units in 0.5 s, or 2.5 units a second, so 0.25 s gives -0.625. The
    // tolerance covers about one frame of travel: 2.5 / 72 is 0.035 at 72 frames a second.
    EXPECT_NEAR(Slide(PositionType::FrontLeft), -0.625f, 0.04f);
    EXPECT_TRUE(raised.empty());
    // This makes 0.52 s in all, just past the 0.5 s slide, so both panels have landed and share
    // one announcement.
    device.Advance(0.27);
    EXPECT_FLOAT_EQ(Slide(PositionType::FrontLeft), PlayerStandPanel::TARGET_HEIGHT_OPEN);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].size(), 2u);
    EXPECT_TRUE(Panel(PositionType::FrontRight).IsEnabled());
    // Panels that merely stay open must not be announced again.
    device.Advance(1.0);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(StandTest, DisableWhileOpeningClosesOnlyTheOpenPanelsAndALaterArrivalStartsANewList) {
    device.Run([&] { stand->Enable({PositionType::FrontLeft}); });
    device.Advance(0.6);
    ASSERT_EQ(raised.size(), 1u);
    device.Run([&] {
        // The longer slide keeps FrontRight partway, 0.3 s into 2 s, when Disable is called;
        // FrontLeft is fully open by then.
        stand->_toggleDuration = 2.0f;
        stand->Enable({PositionType::FrontRight});
    });
    device.Advance(0.3);
    device.Run([&] { stand->Disable(); });
    // Disable drops the list at once, without waiting for FrontLeft to finish closing.
    EXPECT_FALSE(stand->EnabledPanels().has_value());
    // FrontRight still needs about 1.7 s to open and FrontLeft at most 2 s to close, so 2.5 s lets
    // both settle.
    device.Advance(2.5);
    EXPECT_FLOAT_EQ(Slide(PositionType::FrontLeft), PlayerStandPanel::TARGET_HEIGHT_CLOSED) << "was open: closed";
    EXPECT_FLOAT_EQ(Slide(PositionType::FrontRight), PlayerStandPanel::TARGET_HEIGHT_OPEN) << "was opening: open";
    ASSERT_TRUE(stand->EnabledPanels().has_value());
    // FrontRight arrives after the old list was dropped, so the new one holds it alone, without
    // FrontLeft.
    EXPECT_EQ(*stand->EnabledPanels(), std::vector<PlayerStandPanel*>{&Panel(PositionType::FrontRight)});
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1], std::vector<PlayerStandPanel*>{&Panel(PositionType::FrontRight)});
}

TEST_F(StandTest, APlaceOutsideThePanelsIsSkippedButCountedAndClosingClearsTheText) {
    EXPECT_EQ(stand->GetPanel(PositionType::BackLeft), nullptr);
    device.Run([&] { stand->Enable({PositionType::FrontLeft, PositionType::BackLeft}); });
    device.Advance(1.0);
    EXPECT_TRUE(Panel(PositionType::FrontLeft).IsEnabled());
    // Two places were asked for and only one panel can arrive, so the count stays at one of two
    // and no announcement comes.
    EXPECT_TRUE(raised.empty());

    PlayerStandPanel& panel = Panel(PositionType::FrontLeft);
    device.Run([&] { panel.SetText("Time\n2:05"); });
    EXPECT_TRUE(panel._label->entity()->ActiveSelf());
    device.Run([&] { panel.SetText(""); });
    EXPECT_FALSE(panel._label->entity()->ActiveSelf()) << "an empty text hides the label";
    device.Run([&] {
        panel.SetText("Round 2");
        stand->Disable();
    });
    // The text is cleared by Disable itself, before the clock is advanced and the panel has slid
    // shut.
    EXPECT_EQ(panel._label->GetText(), "");
    device.Advance(1.0);
    EXPECT_FALSE(panel.IsEnabled());
}

// With no duration there is no slide to time: a single frame has to reach the target, both opening
// and closing, and the announcement comes in that same frame.
TEST_F(StandTest, AToggleDurationOfZeroLandsAtTheNextUpdate) {
    device.Run([&] {
        stand->_toggleDuration = 0.0f;
        stand->Enable({PositionType::FrontLeft, PositionType::FrontRight});
    });
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(Slide(PositionType::FrontLeft), PlayerStandPanel::TARGET_HEIGHT_OPEN);
    EXPECT_EQ(raised.size(), 1u);
    device.Run([&] { stand->Disable(); });
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(Slide(PositionType::FrontRight), PlayerStandPanel::TARGET_HEIGHT_CLOSED);
}

constexpr const char* kCarTemplate = "Prefabs/Testing/FlyingCar";

platform::Entity* BuildCar() {
    platform::Entity* object = platform::Entity::Create("Car");
    // The car stays inactive until its renderer is set, because Awake hides the mesh through that
    // reference and does nothing while it is empty.
    object->SetActive(false);
    auto* car = object->AddComponent<FlyingCar>();
    car->_meshRenderer =
        platform::Ref<platform::MeshRenderer>(object->AddComponent<platform::MeshRenderer>());
    car->_durationMin = 1.0f;
    car->_durationMax = 2.0f;
    object->SetActive(true);
    return object;
}

TEST(FlyingCarsTest, EachCarKeepsItsHeightLevelAndFliesOnForEver) {
    // The spawner's Start finds the car by this name, so the template is registered before any
    // frame runs.
    platform::TemplateRegistry::Register(kCarTemplate, BuildCar);
    platform::Device device;
    FlyingCarSpawner* spawner = nullptr;
    device.Run([&] {
        // A fixed seed makes the random positions, waits and durations repeat from run to run.
        platform::Random::InitState(7);
        platform::Entity* object = platform::Entity::Create("Cars");
        object->SetActive(false);
        object->SetPosition({0, 30, 0});
        spawner = object->AddComponent<FlyingCarSpawner>();
        spawner->_prefab = kCarTemplate;
        spawner->_maxCars = 3;
        spawner->_verticalOffset = 10.0f;
        spawner->_spawnRadius = 50.0f;
        spawner->_spawnIntervalMin = 0.5f;
        spawner->_spawnIntervalMax = 1.0f;
        object->SetActive(true);
    });
    // The cars are created in the spawner's Start, so a frame has to pass before they can be
    // counted.
    device.StepFrames(1);
    ASSERT_EQ(spawner->Cars().size(), 3u);
    std::vector<int> flights(3, 0);
    std::vector<bool> wasFlying(3, false);
    for (int frame = 0; frame < 72 * 30; ++frame) {
        device.StepFrames(1);
        for (size_t i = 0; i < 3; ++i) {
            FlyingCar& car = *spawner->Cars()[i];
            // Cars are stored in order of height level, so the three stay at 30, 40 and 50 for the
            // whole run, flying or waiting.
            EXPECT_NEAR(car.entity()->Position().y, 30.0f + 10.0f * static_cast<float>(i), 1e-3f);
            const glm::vec3 p = car.entity()->Position();
            // Start points and destinations both lie on the spawn circle, so a car off it must be
            // in flight.
            if (!car.IsFlying()) {
                EXPECT_NEAR(std::hypot(p.x, p.z), 50.0f, 1e-2f) << "it waits on the circle";
            }
            // Counts only the change from waiting to flying, so a flight lasting many frames
            // counts once.
            if (car.IsFlying() && !wasFlying[i]) {
                ++flights[i];
            }
            wasFlying[i] = car.IsFlying();
            EXPECT_EQ(car._meshRenderer->Enabled(), car.IsFlying());
        }
    }
    // A round is a wait of 0.5 to 1 s plus a flight of 1 to 2 s, so at most about 3 s. The third
    // car first leaves after 3 s at the latest, and the 27 s left of 30, at 72 frames a second,
    // hold about nine flights; eight leaves a margin.
    for (int count : flights) {
        EXPECT_GE(count, 8) << "about one flight every two to three seconds";
    }
}

TEST(ArenaRoomTest, TheRoomInstallsItsViewAndItsAnimatorDrivesIntroAndLights) {
    platform::Device device;
    VoidController* room = nullptr;
    VoidAnimator* roomAnimator = nullptr;
    platform::MeshRenderer* columns = nullptr;
    device.Run([&] {
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter("enter", platform::AnimatorParameterType::Bool);
        controller->AddState("Waiting", 1.0f, true);
        platform::AnimatorState& intro = controller->AddState("Intro", 2.0f);
        // The event sits at the very end of the 2 s state, so the later advance of 2.5 s is sure
        // to pass it.
        intro.events.push_back({.time = 2.0f, .functionName = VoidAnimator::kIntroEndEvent});
        controller->SetDefaultState("Waiting");
        // This is the only way out of Waiting, so the intro's end is reached only if PlayIntro
        // turns "enter" on.
        controller->AddTransition("Waiting", "Intro", {{platform::ConditionMode::If, "enter", 0.0f}});

        platform::Entity* object = platform::Entity::Create("Arena");
        object->SetActive(false);
        // The columns are an entity of their own, not a child of the arena, so their material can
        // still be read after the room is destroyed.
        columns = platform::Entity::Create("Columns")->AddComponent<platform::MeshRenderer>();
        columns->SetSharedMaterial(std::make_shared<platform::Material>());
        auto* animator = object->AddComponent<platform::Animator>(controller);
        // Starts switched off so that the check after activation shows that waking the room turns
        // it on.
        animator->SetEnabled(false);
        roomAnimator = object->AddComponent<VoidAnimator>();
        roomAnimator->_animator = platform::Ref<platform::Animator>(animator);
        roomAnimator->_frontColsRenderer = platform::Ref<platform::Renderer>(columns);
        room = object->AddComponent<VoidController>();
        room->_animator = platform::Ref<VoidAnimator>(roomAnimator);
        object->SetActive(true);
        EXPECT_TRUE(animator->Enabled()) << "switched on at wake";
    });
    EXPECT_EQ(VoidController::Instance(), room);
    EXPECT_EQ(MiniGames::MiniGameSeams::Arena.Get(), room);
    device.Run([&] {
        room->EnableFrontColumnLights(false);
        roomAnimator->PlayIntro();
    });
    EXPECT_FLOAT_EQ(columns->SharedMaterial()->GetFloat("_FrontBuildings"), 0.0f);
    device.Advance(2.5);
    EXPECT_EQ(room->entity()->GetComponent<platform::Animator>(), nullptr) << "the intro's end removes it";
    device.Run([&] { platform::Destroy(room->entity()); });
    device.StepFrames(1);
    // The lights were switched off above, so a value of 1 shows that the room's destruction turns
    // them back on.
    EXPECT_FLOAT_EQ(columns->SharedMaterial()->GetFloat("_FrontBuildings"), 1.0f);
    EXPECT_EQ(MiniGames::MiniGameSeams::Arena.Get(), nullptr);
}

}  // namespace
}  // namespace Mindloft::Rooms::Void
