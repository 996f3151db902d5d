/*
 * Feeds screen and rectangle sizes to a probe that records each layout request. No frames are
 * advanced: what the tests see happens inside AddComponent, SetEnabled, SetSize or SetSizeDelta
 * itself. Together they pin down that enabling only records the aspect, that a layout needs a real
 * change of aspect, and that two notices of one turn count once.
 */
#include "pet/ui/OrientationLayoutAdjuster.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using Aspect = OrientationLayoutAdjuster::ScreenAspect;

// Keeps the requests in order, so the length tells how often a layout ran and the entries tell for
// which aspect.
class AspectProbe : public OrientationLayoutAdjuster {
public:
    std::vector<Aspect> adjusted;

protected:
    void AdjustLayoutForAspect(ScreenAspect aspect) override { adjusted.push_back(aspect); }
};

class OrientationTest : public ::testing::Test {
protected:
    OrientationTest() {
        platform::Entity* object = platform::Entity::Create("Layout");
        // The rectangle comes first because the adjuster looks for it once, in Awake, and
        // subscribes only if it is there.
        rect = object->AddComponent<platform::ui::RectTransform>();
        probe = object->AddComponent<AspectProbe>();
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::ui::RectTransform* rect = nullptr;
    AspectProbe* probe = nullptr;
};

TEST_F(OrientationTest, ASquareScreenIsLandscapeAndOnlyATurnOfTheScreenLaysOutAgain) {
    EXPECT_EQ(probe->lastScreenAspect, Aspect::LANDSCAPE) << "recorded when enabled";
    EXPECT_TRUE(probe->adjusted.empty()) << "enabling only records";
    struct Case {
        int32_t width;
        int32_t height;
        std::vector<Aspect> adjustedSoFar;
    };
    // The lists add up over the rows. The square matches the landscape already recorded, 720x1280
    // is a turn, 600x1000 is another size of the same portrait, and 1280x720 turns back.
    const Case cases[] = {
        {1000, 1000, {}},
        {720, 1280, {Aspect::PORTRAIT}},
        {600, 1000, {Aspect::PORTRAIT}},
        {1280, 720, {Aspect::PORTRAIT, Aspect::LANDSCAPE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        platform::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(probe->adjusted, c.adjustedSoFar);
    }
    // Arrives through the rectangle instead of the screen, with the screen still 1280x720, so the
    // count stays at two.
    rect->SetSizeDelta({300, 50});
    EXPECT_EQ(probe->adjusted.size(), 2u) << "a resize that keeps the aspect does nothing";
}

TEST_F(OrientationTest, ADisabledLayoutIgnoresATurnAndRecordsTheAspectWhenEnabledAgain) {
    probe->SetEnabled(false);
    platform::Screen::SetSize(720, 1280);
    EXPECT_TRUE(probe->adjusted.empty());
    // Enabling takes portrait as the new starting point without a layout, which is why the
    // following 1280x720 counts as a turn and gives a single landscape entry.
    probe->SetEnabled(true);
    EXPECT_EQ(probe->lastScreenAspect, Aspect::PORTRAIT);
    EXPECT_TRUE(probe->adjusted.empty());
    platform::Screen::SetSize(1280, 720);
    EXPECT_EQ(probe->adjusted, std::vector<Aspect>{Aspect::LANDSCAPE});
}

// On a screen-space canvas the layout hears the turn twice, through its stretched rectangle and
// from the screen, and lays out once.
TEST_F(OrientationTest, ALayoutOnAScreenCanvasLaysOutOnceForATurn) {
    platform::Entity* canvas = platform::Entity::Create("Overlay");
    canvas->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({1280, 720});
    canvas->AddComponent<platform::ui::Canvas>()->SetRenderMode(
        platform::ui::Canvas::RenderMode::ScreenSpaceOverlay);
    platform::Entity* child = platform::Entity::Create("Banner", canvas);
    child->AddComponent<platform::ui::RectTransform>()->Stretch();
    int resized = 0;
    // Counts the rectangle's own notices, which shows that this route did fire. Whichever notice
    // comes first stores portrait, and the other then finds nothing changed.
    child->GetComponent<platform::ui::RectTransform>()->OnDimensionsChanged.Add([&] { ++resized; });
    auto* stretched = child->AddComponent<AspectProbe>();
    platform::Screen::SetSize(720, 1280);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(stretched->adjusted, std::vector<Aspect>{Aspect::PORTRAIT});
}

}  // namespace
}  // namespace tessel
