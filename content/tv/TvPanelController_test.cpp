/*
 * Drives the TV panel controller and a fade with simulated frames, then checks panel positions,
 * the block flag and which objects are active. The fixture installs its fakes, builds a TV with
 * two quick panels and steps one frame before each test body. The panel tests send pointer events
 * or blocks, step time and read the left panel's local x as the sign of open or closed.
 */
#include "content/tv/TvPanelController.h"

#include <gtest/gtest.h>

#include "content/testing/CarouselFakes.h"
#include "content/tv/TvPanel.h"
#include "content/tv/TvUiFade.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::Entity;
using Position::UserPosition;

// The TV with its two side panels (0.1 s slide, 0.1 s turn) at the entertainment corner.
class TvPanelsTest : public ::testing::Test {
protected:
    TvPanelsTest() : scope(&device) {
        fakes.Install();
        controller = MakeController("Tv");
        device.StepFrames(1);
    }
    TvPanelController* MakeController(const char* name) {
        Entity* tv = Entity::Create(name);
        auto* made = tv->AddComponent<TvPanelController>();
        made->m_LeftPanel = Panel(tv, -0.5f);
        made->m_RightPanel = Panel(tv, 0.5f);
        return made;
    }
    static TvPanel* Panel(Entity* tv, float distance) {
        auto* panel = Entity::Create("Side", tv)->AddComponent<TvPanel>();
        panel->m_MoveDistance = distance;
        panel->m_Angle = 20;
        panel->m_MoveTime = 0.1f;
        panel->m_RotateTime = 0.1f;
        return panel;
    }
    // Steps whole frames at 72 a second and drops the fraction: 0.05 s gives 3 frames, 0.07 s
    // gives 5 and 0.3 s gives 21, which still outlasts the 0.2 s of slide and turn.
    void Seconds(double seconds) { device.StepFrames(static_cast<int>(seconds * 72.0)); }
    // The left slide ends at -0.5, so this leaves 0.01 of slack. A panel in mid-slide is neither
    // open nor closed, so a test must let the tween finish before asking.
    bool Open() const { return controller->m_LeftPanel->entity()->LocalPosition().x < -0.49f; }
    bool Closed() const { return std::abs(controller->m_LeftPanel->entity()->LocalPosition().x) < 1e-3f; }
    void Enter() { controller->OnPointerEnter(pointer); }
    void Exit() { controller->OnPointerExit(pointer); }

    // Declared before the scope that takes its address; members are destroyed in reverse order, so
    // the device outlives the scope.
    platform::Device device;
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    TvPanelController* controller = nullptr;
    platform::events::PointerEventData pointer;
};

TEST_F(TvPanelsTest, ThePanelsOpenOnlyAtTheEntertainmentCornerAndForcingKeepsThemOpen) {
    fakes.position->position = UserPosition::Family;
    Enter();
    // Opens nothing here, but the forced flag stays set, and that is what holds the panels open
    // against the later Exit.
    controller->ForceOpen();
    Seconds(0.3);
    EXPECT_TRUE(Closed()) << "away from the TV corner nothing opens, forced or not";

    fakes.position->position = UserPosition::Entertainment;
    Enter();
    Seconds(0.3);
    EXPECT_TRUE(Open());
    Exit();
    Seconds(0.3);
    EXPECT_TRUE(Open()) << "forced open";
    controller->ForceClose();
    Seconds(0.3);
    EXPECT_TRUE(Closed());
}

TEST_F(TvPanelsTest, TwoBlocksUnblockOnceAfterTheSecondAndByTheHoverState) {
    controller->BlockForDuration(0.1f);
    Seconds(0.05);
    controller->BlockForDuration(0.1f);
    Enter();
    // Now 8 frames, about 0.11 s, have passed since the first block, so its own wait would have
    // ended; only the restarted one still holds the flag.
    Seconds(0.07);
    EXPECT_TRUE(*TvPanelController::BlockHideCanvas)
        << "0.12 s after the first block, 0.07 s after the second";
    EXPECT_TRUE(Closed()) << "a blocked enter moves nothing";
    // Brings the second block to 9 frames, 0.125 s, just past its 0.1 s.
    Seconds(0.06);
    EXPECT_FALSE(*TvPanelController::BlockHideCanvas);
    Seconds(0.3);
    EXPECT_TRUE(Open()) << "unblocking sets the panels by the hover state";
}

TEST_F(TvPanelsTest, AnInactiveTvUnblocksAtOnceAndDeactivatingItMidBlockReleasesTheBlock) {
    Enter();
    controller->entity()->SetActive(false);
    controller->BlockForDuration(0.1f);
    EXPECT_FALSE(*TvPanelController::BlockHideCanvas);

    controller->entity()->SetActive(true);
    // Far longer than the time this test steps, so only the deactivation can clear the flag.
    controller->BlockForDuration(5.0f);
    controller->entity()->SetActive(false);
    EXPECT_FALSE(*TvPanelController::BlockHideCanvas) << "the block would otherwise hold for ever";
    controller->entity()->SetActive(true);
    // The hover from the first Enter still stands, so both releases played the panels open; this
    // Exit must get through to close them.
    Exit();
    Seconds(0.3);
    EXPECT_TRUE(Closed()) << "the panels move again";
}

TEST_F(TvPanelsTest, TheNewestControllerWins) {
    // No frame is stepped before the checks: the newer controller's Awake has already replaced the
    // older one when this returns.
    TvPanelController* newer = MakeController("NewTv");
    EXPECT_FALSE(controller->IsAlive()) << "the older one is destroyed at once";
    EXPECT_EQ(TvPanelController::Instance(), newer);
    EXPECT_TRUE(Seam<TvPanelView>::Get().Exists());
}

TEST_F(TvPanelsTest, HidingAFadeBeforeShowingItBuildsItHiddenAndShowingFadesIn) {
    Entity* object = Entity::Create("Controls");
    object->AddComponent<platform::ui::RectTransform>();
    auto* group = object->AddComponent<platform::ui::CanvasGroup>();
    auto* fade = object->AddComponent<TvUiFade>();
    fade->m_DisableOnHide = true;
    Entity* hint = Entity::Create("Hint");
    fade->m_EnableOnFadeOut = hint;
    hint->SetActive(false);

    // Hidden before any frame has run, and checked without stepping: the alpha and the active
    // state must change immediately, not through a fade.
    fade->HidePanel();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
    fade->ShowPanel();
    Seconds(0.6);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(hint->ActiveSelf());
    fade->HidePanel();
    Seconds(0.6);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(hint->ActiveSelf()) << "shown while the panel is faded out";
}

}  // namespace
}  // namespace tessel
