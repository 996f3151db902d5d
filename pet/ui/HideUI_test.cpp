#include "pet/ui/HideUI.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {
namespace {

// The screenshot routines reach the experience's interface through the view: hidden for the frame
// they capture, shown again after.
TEST(HideUI, TheInterfaceIsTheViewItHidesAndShowsTheWholeInterface) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* panel = platform::Entity::Create("Panel");
    auto* group = panel->AddComponent<platform::ui::CanvasGroup>();
    platform::Entity* object = platform::Entity::Create("HideUI");
    object->SetActive(false);
    auto* hider = object->AddComponent<HideUI>();
    hider->UICanvasGroup = group;
    object->SetActive(true);
    ASSERT_EQ(&Seam<HideUiView>::Get(), static_cast<HideUiView*>(hider));
    Seam<HideUiView>::Get().ToggleUIHidden(true);
    EXPECT_EQ(group->Alpha(), 0.0f);
    Seam<HideUiView>::Get().ToggleUIHidden(false);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
}  // namespace tessel
