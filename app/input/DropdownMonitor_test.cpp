/*
 * Checks that parenting an option list under a monitored canvas swaps its raycaster.
 */
#include "app/input/DropdownMonitor.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace tessel {
namespace {

TEST(DropdownMonitorTest, ANewOptionListGetsThePointerKitsRaycaster) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::Entity* canvas = platform::Entity::Create("Canvas");
    canvas->AddComponent<DropdownMonitor>();
    platform::Entity* list = platform::Entity::Create("Dropdown List");
    list->AddComponent<platform::ui::Canvas>();
    list->AddComponent<platform::ui::GraphicRaycaster>();
    // The list gets its raycaster before this call, because setting the parent is what triggers
    // the swap.
    list->SetParent(canvas, false);
    // The kit's raycaster is counted here too, so one means that the plain one is gone.
    EXPECT_EQ(list->GetComponents<platform::ui::GraphicRaycaster>().size(), 1u);
    EXPECT_NE(list->GetComponent<platform::pointerkit::KitGraphicRaycaster>(), nullptr);
}

}  // namespace
}  // namespace tessel
