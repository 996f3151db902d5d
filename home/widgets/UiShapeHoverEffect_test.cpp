/*
 * Checks that outlines appear and go with hovering, toggling and disabling, by calling the
 * handlers directly and asking each shape whether it was last built with an outline. The pointer
 * data is left at its defaults, as the hover handlers do not read it.
 */
#include "home/widgets/UiShapeHoverEffect.h"

#include <gtest/gtest.h>

#include "home/widgets/RectangleButtonEvents.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"

namespace tessel {
namespace {

using platform::Entity;

struct OutlineTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::events::PointerEventData pointer;

    Entity* Shaped(const char* name) {
        Entity* object = Entity::Create(name);
        object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({80, 40});
        return object;
    }
};

TEST_F(OutlineTest, HoverOutlinesTheShapesOnTheObjectAndLeavingOrDisablingTakesTheOutlinesOff) {
    // The first round ends the hover with an exit, the second by disabling the component, each on
    // a new object.
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        Entity* object = Shaped("Button");
        // The shape goes on before the hover effect, which looks for it as it wakes.
        auto* rectangle = object->AddComponent<platform::ui::RectangleShape>();
        auto* hover = object->AddComponent<UiShapeHoverEffect>();
        hover->OnPointerEnter(pointer);  // no interface sounds or haptics here: only the outline
        EXPECT_TRUE(rectangle->BuiltWithOutline()) << "rebuilt with its outline";
        if (disable) {
            hover->SetEnabled(false);
        } else {
            hover->OnPointerExit(pointer);
        }
        EXPECT_FALSE(rectangle->BuiltWithOutline());
    }
    // With only an ellipse on the object, the rectangle stays null and has to be skipped.
    Entity* round = Shaped("Round");
    auto* ellipse = round->AddComponent<platform::ui::EllipseShape>();
    round->AddComponent<UiShapeHoverEffect>()->OnPointerEnter(pointer);
    EXPECT_TRUE(ellipse->BuiltWithOutline());
}

TEST_F(OutlineTest, ARectangleButtonTogglesItsOutlineAndLosesItWhenDisabled) {
    Entity* object = Shaped("Tile");
    auto* rectangle = object->AddComponent<platform::ui::RectangleShape>();
    auto* events = object->AddComponent<RectangleButtonEvents>();
    events->ToggleOutline(true);
    EXPECT_TRUE(rectangle->BuiltWithOutline());
    // Here the whole object is switched off, not just the component, and the outline must go all
    // the same.
    object->SetActive(false);
    EXPECT_FALSE(rectangle->BuiltWithOutline());
}

}  // namespace
}  // namespace tessel
