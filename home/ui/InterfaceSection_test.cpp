#include "home/ui/InterfaceSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "home/ui/DockButton.h"
#include "home/ui/QuickMenuButton.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// The x, in `panel`'s canvas units, halfway between the left edge of a label's first drawn character
// and the right edge of its last: where the eye finds the middle of the word.
float DrawnCentreX(const platform::ui::Text& label, const Entity& panel) {
    platform::ui::Text::Layout layout = label.GenerateLayout();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const platform::ui::TextCharacter& c : layout.characters) {
        if (c.charWidth > 0) {
            left = std::min(left, c.cursorPosition.x);
            right = std::max(right, c.cursorPosition.x + c.charWidth);
        }
    }
    glm::vec3 middle = label.entity()->TransformPoint({(left + right) / 2, 0, 0});
    return panel.InverseTransformPoint(middle).x;
}

float ButtonCentreX(const Entity& button, const Entity& panel) {
    glm::vec2 centre = button.GetComponent<platform::ui::RectTransform>()->Rect().Center();
    return panel.InverseTransformPoint(button.TransformPoint({centre, 0})).x;
}

// The player interface as the home scene builds it, not yet awake: the places sit where the scene
// put them (the dock row folds itself only when it wakes).
struct InterfaceSectionTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* anchor = nullptr;

    InterfaceSectionTest() {
        device.SuspendWake();
        Entity* rig = Entity::Create("Rig");
        AddInterfaceSection(rig, nullptr);
        anchor = PlayerInterfaceAnchor(rig);
    }

    // Each button under `panel` with its label (the child named `labelName`) must have the word's
    // middle over the button's middle.
    void ExpectLabelsCentred(const Entity& panel, const std::string& labelName, size_t expectedButtons) {
        size_t checked = 0;
        for (const Entity* button : panel.Children()) {
            const Entity* labelObject = button->FindChild(labelName);
            if (!labelObject || !labelObject->GetComponent<platform::ui::Text>()) {
                continue;
            }
            const auto& label = *labelObject->GetComponent<platform::ui::Text>();
            SCOPED_TRACE(button->Name() + " \"" + label.GetText() + "\"");
            EXPECT_NEAR(DrawnCentreX(label, panel), ButtonCentreX(*button, panel), 5.0f);
            ++checked;
        }
        EXPECT_EQ(checked, expectedButtons);
    }
};

TEST_F(InterfaceSectionTest, EveryRingOfTheQuickMenuHasItsNameCentredUnderIt) {
    const Entity* panel = anchor->FindChild("QuickMenu/MenuPanel");
    ASSERT_NE(panel, nullptr);
    ExpectLabelsCentred(*panel, "Label", 6);
}

TEST_F(InterfaceSectionTest, EveryButtonOfTheDockRowHasItsNameCentredUnderIt) {
    const Entity* row = anchor->FindChild("DockRow");
    ASSERT_NE(row, nullptr);
    ExpectLabelsCentred(*row, DockButton::kLabelName, 4);
}

}  // namespace
}  // namespace tessel
