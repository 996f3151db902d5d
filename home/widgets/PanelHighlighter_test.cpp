/*
 * Steps simulated time and reads the colour built into the mesh, which follows the fill only after
 * a rebuild. One test covers the endless pulse, the other the return to the resting colour.
 */
#include "home/widgets/PanelHighlighter.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"

namespace tessel {
namespace {

struct PanelHighlighterTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::ui::RectangleShape* shape = nullptr;
    PanelHighlighter* highlighter = nullptr;
    const platform::Color first{0.1f, 0.2f, 0.4f, 1};
    const platform::Color lit{1, 0.9f, 0.5f, 1};

    PanelHighlighterTest() {
        platform::Entity* panel = platform::Entity::Create("Panel");
        panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({100, 50});
        shape = panel->AddComponent<platform::ui::RectangleShape>();
        // The fill is set before the highlighter is added, because Awake records the fill it finds
        // as the resting colour.
        shape->SetFillColor(first);
        highlighter = panel->AddComponent<PanelHighlighter>();
        highlighter->m_HighlightedColor = lit;
    }
};

TEST_F(PanelHighlighterTest, OnTwiceRunsOnePulseThatRebuildsTheMeshAndComesBackForEver) {
    highlighter->HighlightPanel(true);
    highlighter->HighlightPanel(true);
    EXPECT_TRUE(platform::Tweens::IsTweening(shape));
    EXPECT_EQ(platform::Tweens::ActiveCount(), 1u) << "one pulse, not two stacked";
    // Halfway through the 1.5 s, InOutQuad stands at 0.5, so red is near 0.1 + 0.5 * 0.9 = 0.55,
    // clear of the bound of 0.2.
    device.Advance(0.75);
    EXPECT_GT(shape->BuiltFillColor().r, first.r + 0.1f) << "the mesh follows the colour";
    device.Advance(0.75);
    EXPECT_NEAR(shape->BuiltFillColor().r, lit.r, 0.05f) << "lit after 1.5 s";
    // Yoyo plays the second 1.5 s backwards, which ends at the first colour after 3 s.
    device.Advance(1.5);
    EXPECT_NEAR(shape->BuiltFillColor().r, first.r, 0.05f) << "and back";
    device.Advance(1.5);
    EXPECT_NEAR(shape->BuiltFillColor().r, lit.r, 0.05f) << "again";
}

TEST_F(PanelHighlighterTest, OffShowsTheFirstColourAtOnce) {
    highlighter->HighlightPanel(true);
    // Just past halfway the fill is far from the first colour, so the restore has something to
    // undo.
    device.Advance(0.8);
    highlighter->HighlightPanel(false);
    EXPECT_EQ(shape->FillColor(), first);
    EXPECT_EQ(shape->BuiltFillColor(), first);
    EXPECT_FALSE(platform::Tweens::IsTweening(shape));
    // A pulse that survived the switch would change the mesh colour during this time.
    device.Advance(0.5);
    EXPECT_EQ(shape->BuiltFillColor(), first);
}

}  // namespace
}  // namespace tessel
