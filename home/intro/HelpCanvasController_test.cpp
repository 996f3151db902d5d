/*
 * Drives a help canvas through frames, fades and a relay room and checks its visibility, place,
 * buttons and written events. Build puts the fake views and the rig in place first and wakes the
 * canvas last, because the canvas looks up and subscribes to views as it wakes. The tests then
 * move the head, raise the events the canvas listens to and let simulated time pass, reaching the
 * device's own state inside Run.
 */
#include "home/intro/HelpCanvasController.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/testing/TestRig.h"
#include "home/ui/testing/UiFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
namespace ui = platform::ui;

// A menu view with nothing added; its dock-opened event is all the test needs.
struct FakeQuickMenu : QuickMenuView {};

ui::Button* MakeButton(const char* name, Entity* parent) {
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<ui::RectTransform>();
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(object->AddComponent<ui::Image>());
    return button;
}

// A help canvas on the travelling anchor of a test rig, with its stand in the room, on one device of
// a simulation whose other devices can join its relay room.
class HelpCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without latency, joins and leaves arrive within the two or three frames the room test
        // steps.
        platform::relay::RelayService::Shared().SetLatencyFrames(0);
        device = &sim.AddDevice();
        device->Run([&] { Build(); });
    }
    void TearDown() override {
        device->Run([&] {
            fakes.reset();
            // The first closing clears this flag; putting it back lets the next test begin with a
            // first appearance.
            HelpCanvasController::_firstAppearance = true;
        });
    }

    void Build() {
        // Comes before the canvas, whose Awake listens to the position view and writes its first
        // event through the analytics view.
        fakes = std::make_unique<uitesting::UiFakes>();
        Head({0.0f, 1.6f, 0.0f});
        rig.Build(*device);
        // Awake writes the version into m_versionText and skips an unset one, so waking waits
        // until the references below are set.
        device->SuspendWake();
        stand = Entity::Create("HelpCanvasStand");
        stand->SetPosition({0.0f, 1.45f, 1.5f});
        Entity* anchor = Entity::Create("HeadMountedUI", rig.rig);
        canvas = Entity::Create("HelpCanvas", anchor);
        canvas->AddComponent<ui::RectTransform>();
        group = canvas->AddComponent<ui::CanvasGroup>();
        version = Entity::Create("Version", canvas)->AddComponent<ui::Text>();
        tour = MakeButton("TourButton", canvas);
        tutorial = MakeButton("TutorialButton", canvas);
        help = canvas->AddComponent<HelpCanvasController>();
        help->m_versionText = platform::Ref<ui::Text>(version);
        help->stickTransform = platform::Ref<Entity>(stand);
        help->tourButton = platform::Ref<ui::Button>(tour);
        help->tutorialButton = platform::Ref<ui::Button>(tutorial);
        device->ResumeWake();
        device->StepFrames(2);
    }

    void Head(glm::vec3 position) {
        platform::HeadsetRuntime::Current().SetHeadPose({position, glm::quat(1, 0, 0, 0)});
    }
    // Any position and seat will do: the canvas ignores both.
    void Teleport() { fakes->position->m_OnPositionChanged.Invoke(Position::UserPosition::Family, 0); }
    void Advance(double seconds) { sim.Advance(seconds); }
    size_t Events(const std::string& call) const { return fakes->log->Count(call); }
    // The flag is kept per device, so it is read inside Run.
    bool FirstAppearance() const {
        bool first = false;
        device->Run([&] { first = *HelpCanvasController::_firstAppearance; });
        return first;
    }
    void Run(const std::function<void()>& work) { device->Run(work); }

    platform::Simulation sim;
    platform::Device* device = nullptr;
    std::unique_ptr<uitesting::UiFakes> fakes;
    testing::TestRig rig;
    Entity* stand = nullptr;
    Entity* canvas = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Text* version = nullptr;
    ui::Button* tour = nullptr;
    ui::Button* tutorial = nullptr;
    HelpCanvasController* help = nullptr;
};

TEST_F(HelpCanvasTest, AtWakeItIsTheViewShowsTheVersionAndWritesTheIntroduction) {
    Run([&] { EXPECT_EQ(&Seam<HelpCanvasView>::Get(), static_cast<HelpCanvasView*>(help)); });
    EXPECT_EQ(version->GetText(), "v1.4.2");
    EXPECT_EQ(Events("ShowIntroduction(-)"), 1u);
    EXPECT_TRUE(help->IsActive());
    EXPECT_TRUE(FirstAppearance());
}

TEST_F(HelpCanvasTest, OnItsFirstAppearanceEveryMoveBringsTheStandAndTheCanvasBeforeTheUser) {
    struct Case {
        glm::vec3 head;
        glm::vec3 stand;
    };
    const Case cases[] = {
        {{0.4f, 1.2f, 0.3f}, {0.4f, 1.45f, 1.5f}},  // a seated user: never lower than 1.45
        {{-2.0f, 1.7f, -3.0f}, {-2.0f, 1.7f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "head at " << c.head.x << ", " << c.head.y);
        Run([&] {
            Head(c.head);
            // The frame lets the camera take the new head pose, which the move then reads.
            device->StepFrames(1);
            Teleport();
        });
        // The move places the stand alone; the canvas copies it in a later Update, so time must
        // pass before the two are compared.
        Advance(0.05);
        EXPECT_LT(glm::distance(stand->Position(), c.stand), 0.001f);
        EXPECT_LT(glm::distance(canvas->Position(), c.stand), 0.001f) << "the canvas rides on its stand";
    }
    // Tracking found again re-places it the same way.
    Run([&] {
        Head({1.0f, 1.5f, 0.0f});
        device->StepFrames(1);
        platform::HeadsetRuntime::Current().OnTrackingAcquired.Invoke();
    });
    EXPECT_LT(glm::distance(stand->Position(), glm::vec3(1.0f, 1.5f, 1.5f)), 0.001f);
}

TEST_F(HelpCanvasTest, ClosingEndsTheFirstAppearanceAheadOfItsParentAndALaterMoveDoesNotBringItBack) {
    Run([&] { canvas->SetLocalEulerAngles({0, 30, 0}); });
    Run([&] { help->ClickClose(); });
    EXPECT_EQ(Events("ClosedIntroduction(-)"), 1u);
    // Halfway through the 0.4 s fade the canvas is still active; 0.3 s more passes its end, and
    // FinishClosing has then hidden and re-placed it.
    Advance(0.2);
    EXPECT_TRUE(canvas->ActiveSelf()) << "still fading";
    EXPECT_GT(group->Alpha(), 0.0f);
    Advance(0.3);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(FirstAppearance());
    EXPECT_LT(glm::distance(canvas->LocalPosition(), glm::vec3(0, 0, 1.4f)), 0.0001f);
    EXPECT_LT(std::abs(glm::dot(canvas->LocalRotation(), glm::quat(1, 0, 0, 0))) - 1.0f, 1e-5f);

    // Once the first appearance is over, RecalibratePosition returns before it touches the stand,
    // so the stand has to stay exactly here.
    const glm::vec3 standBefore = stand->Position();
    Run([&] {
        Head({2.0f, 1.6f, 2.0f});
        device->StepFrames(1);
        Teleport();
    });
    Advance(0.5);
    EXPECT_FALSE(canvas->ActiveSelf()) << "a move after the first appearance only closes it";
    EXPECT_EQ(stand->Position(), standBefore);

    Run([&] { help->Reset(); });
    EXPECT_TRUE(canvas->ActiveSelf());
    // 0.45 s outlasts the 0.4 s fade, so the alpha has reached 1; the second event is from Reset,
    // the first from Awake.
    Advance(0.45);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Events("ShowIntroduction(-)"), 2u);
    EXPECT_LT(glm::distance(canvas->LocalPosition(), glm::vec3(0, 0, 1.4f)), 0.0001f);

    // Open after its first appearance, a move closes it.
    Run([&] { Teleport(); });
    Advance(0.5);
    EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(HelpCanvasTest, OnlyAnActiveCanvasWritesItsClosingAndForceCloseWritesNothing) {
    // ForceClose closes without an event. The later ClickClose finds the canvas inactive and so
    // writes none either.
    Run([&] { help->ForceClose(); });
    Advance(0.5);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_EQ(Events("ClosedIntroduction(-)"), 0u);
    Run([&] { help->ClickClose(); });
    Advance(0.5);
    EXPECT_EQ(Events("ClosedIntroduction(-)"), 0u) << "an inactive canvas wrote its closing";
}

TEST_F(HelpCanvasTest, TheDockOpeningClosesItAlsoWhenTheMenuWakesAfterTheCanvas) {
    auto menu = std::make_shared<FakeQuickMenu>();
    Run([&] { Seam<QuickMenuView>::Set(menu); });
    // The menu was installed after the canvas woke; a frame in this span runs Update, which finds
    // the menu and starts listening.
    Advance(0.05);
    Run([&] { menu->m_OnDockOpened.Invoke(); });
    Advance(0.5);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_EQ(Events("ClosedIntroduction(-)"), 1u);
}

TEST_F(HelpCanvasTest, TheTutorialButtonsWorkOnlyWhileTheUserIsAloneInTheRoom) {
    // Each check asks for both buttons, so a state in which they differ fails either one.
    auto interactable = [&] { return tour->Interactable() && tutorial->Interactable(); };
    auto disabled = [&] { return !tour->Interactable() && !tutorial->Interactable(); };
    // Outside a room Reset leaves them as they are.
    tour->SetInteractable(false);
    tutorial->SetInteractable(false);
    Run([&] { help->Reset(); });
    EXPECT_TRUE(disabled());

    ASSERT_TRUE(platform::testing::JoinRoom(sim, *device, "family"));
    // With one player counted, Reset itself turns the buttons on.
    Run([&] { help->Reset(); });
    EXPECT_TRUE(interactable()) << "alone in the room";

    platform::Device& second = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, second, "family"));
    sim.StepFrames(2);
    EXPECT_TRUE(disabled()) << "a second person came";
    platform::Device& third = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, third, "family"));
    sim.StepFrames(2);
    // Reset counts three players here and has to leave the buttons off.
    Run([&] { help->Reset(); });
    EXPECT_TRUE(disabled()) << "three in the room";

    // Two of three remain, and PlayerLeft waits for a count of exactly 1, which the next leaving
    // brings.
    third.Run([] { platform::relay::RelayClient::Current().LeaveRoom(); });
    sim.StepFrames(3);
    EXPECT_TRUE(disabled()) << "two are still there";
    second.Run([] { platform::relay::RelayClient::Current().LeaveRoom(); });
    sim.StepFrames(3);
    EXPECT_TRUE(interactable()) << "alone again";
}

}  // namespace
}  // namespace tessel
