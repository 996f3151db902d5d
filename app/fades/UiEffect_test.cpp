/*
 * Checks the base class's default duration and visibility flag through a minimal panel, without
 * any real effect or tween.
 */
#include "app/fades/UiEffect.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// The base leaves _IsVisible to the derived class, so both overrides do nothing but set it.
class ScalingPanel : public UiEffect {
public:
    void ShowPanel() override { _IsVisible = true; }
    void HidePanel() override { _IsVisible = false; }
};

TEST(UiEffectTest, APanelWithoutSceneValuesUsesAHalfSecondEffectAndReportsItsVisibility) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto* panel = platform::Entity::Create("Panel")->AddComponent<ScalingPanel>();
    EXPECT_FLOAT_EQ(panel->m_Duration, 0.5f);
    EXPECT_FALSE(panel->IsPanelVisible());
    // The calls go through the base pointer, as hover widgets make them.
    UiEffect* effect = panel;
    effect->ShowPanel();
    EXPECT_TRUE(effect->IsPanelVisible());
    effect->HidePanel();
    EXPECT_FALSE(effect->IsPanelVisible());
}

}  // namespace
}  // namespace tessel
