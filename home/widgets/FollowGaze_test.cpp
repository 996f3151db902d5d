/*
 * Checks the height rules through the distance they select, and the easing by letting simulated
 * time run. Each test gets its own device and a fresh panel.
 */
#include "home/widgets/FollowGaze.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

using Height = FollowGaze::PanelHeight;

struct FollowGazeTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    FollowGaze* panel = platform::Entity::Create("Panel")->AddComponent<FollowGaze>();
};

TEST_F(FollowGazeTest, TheDockOpeningKeepsARaisedPanelUpDropsAnyOtherAndClosingBringsBackTheLastChoice) {
    struct Case {
        Height chosen;
        float withDockOpen;
    };
    for (const Case& c :
         {Case{Height::Raised, 0.28f}, Case{Height::Middle, -0.6f}, Case{Height::Dropped, -0.6f}}) {
        SCOPED_TRACE(static_cast<int>(c.chosen));
        panel->SetPanelHeight(c.chosen, false, false);
        const float chosenDistance = panel->m_TargetDistance;
        // A dock call must ignore its height argument. If Middle were stored here, the check of
        // _CurrentPanelHeight would fail for the Raised and Dropped cases.
        panel->SetPanelHeight(Height::Middle, true, true);
        EXPECT_FLOAT_EQ(panel->m_TargetDistance, c.withDockOpen);
        EXPECT_EQ(panel->_CurrentPanelHeight, c.chosen) << "the dock keeps the choice";
        // Closing passes Dropped, yet the distance has to return to the one read before the dock
        // opened, for example -0.18 for Middle.
        panel->SetPanelHeight(Height::Dropped, true, false);
        EXPECT_FLOAT_EQ(panel->m_TargetDistance, chosenDistance);
    }
}

TEST_F(FollowGazeTest, APlainChoiceIsStoredAndThePanelEasesTowardsIt) {
    EXPECT_FLOAT_EQ(panel->m_TargetDistance, -0.18f) << "it starts in the middle";
    panel->SetPanelRaised();
    EXPECT_EQ(panel->_CurrentPanelHeight, Height::Raised);
    EXPECT_EQ(panel->GetTargetPosition(), glm::vec3(0.0f, 0.28f, 0.935f));
    panel->SetPanelLowered();
    EXPECT_EQ(panel->_CurrentPanelHeight, Height::Dropped);
    panel->SetPanelMiddle();
    EXPECT_EQ(panel->_CurrentPanelHeight, Height::Middle);
    // At speed 3.5, 3 s leave about e^-10.5 of the gap, or 0.00003 of it, which is well inside the
    // tolerance of 0.001.
    device.Advance(3.0);
    EXPECT_NEAR(glm::distance(panel->entity()->LocalPosition(), panel->GetTargetPosition()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tessel
