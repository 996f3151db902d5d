/*
 * Builds a help page of known size and checks the grid both while it settles and after. BuildHelp
 * wires the container, grid and texts while the page is inactive, then activates it, which starts
 * the first pass. The tests step the device's frames past the wait and compare cell size,
 * alignment and which texts remain.
 */
#include "pet/ui/HelpContentResizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::ui::TextAnchor;

// Plain pointers into one built page, for the tests to inspect and change.
struct Layout {
    HelpContentResizer* resizer = nullptr;
    platform::ui::GridLayoutGroup* grid = nullptr;
    std::vector<platform::ui::Text*> texts;
};

// A 600 x 130 container with 10 units between cells and 5 of padding all round.
Layout BuildHelp(const std::vector<const char*>& words) {
    platform::Entity* container = platform::Entity::Create("HelpPage");
    // Inactive until the texts are listed, because the resizer lays out in OnEnable and needs its
    // references by then.
    container->SetActive(false);
    container->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({600, 130});
    Layout layout;
    layout.grid = container->AddComponent<platform::ui::GridLayoutGroup>();
    layout.grid->spacing = {10, 0};
    layout.grid->padding = {5, 5, 5, 5};
    layout.resizer = container->AddComponent<HelpContentResizer>();
    layout.resizer->ContainerGridLayout = layout.grid;
    layout.resizer->ContainerRectTransform = container->GetComponent<platform::ui::RectTransform>();
    for (const char* text : words) {
        platform::Entity* object = platform::Entity::Create("Hint", container);
        object->AddComponent<platform::ui::RectTransform>();
        auto* label = object->AddComponent<platform::ui::Text>();
        label->SetText(text);
        layout.texts.push_back(label);
        layout.resizer->TextFlows.push_back(label);
    }
    // Runs the resizer's OnEnable, so on return the texts are hidden and the grid has its single
    // settling cell.
    container->SetActive(true);
    return layout;
}

class HelpContentResizerTest : public ::testing::Test {
protected:
    // Declared before the scope, which takes its address; members are destroyed in reverse order,
    // so the device outlives the scope.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(HelpContentResizerTest, OnlyTheTextsThatSaySomethingTakeACellAndALoneOneIsCentred) {
    // The words to build with, then the cell size, alignment and active state of each text
    // expected once the grid has settled.
    struct Case {
        std::vector<const char*> words;
        glm::vec2 cell;
        TextAnchor alignment;
        std::vector<bool> shown;
    };
    // Height is 130 - 5 - 5 = 120 throughout. Widths are 285 for two cells, 600 - 10 = 590 for
    // one, and 580 / 3 - 10, about 183.3, for three. Two empty texts count as zero, which still
    // gives one centred cell.
    const Case cases[] = {
        {{"Say its name", "", "Then say hop"},
         {(600 - 10) / 2.0f - 10, 120},
         TextAnchor::MiddleLeft,
         {true, false, true}},
        {{"Press Dress up"}, {590, 120}, TextAnchor::MiddleCenter, {true}},
        {{"", ""}, {590, 120}, TextAnchor::MiddleCenter, {false, false}},
        {{"One", "Two", "Three"}, {(600 - 20) / 3.0f - 10, 120}, TextAnchor::MiddleLeft, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.words.size() << " texts, first '" << c.words[0] << "'");
        Layout layout = BuildHelp(c.words);
        for (platform::ui::Text* text : layout.texts) {
            EXPECT_FALSE(text->Enabled()) << "hidden while the grid settles";
        }
        EXPECT_EQ(layout.grid->cellSize, glm::vec2(590, 120)) << "one cell while it settles";
        // Five frames take the page past the three-frame wait, so the second pass has run.
        device.StepFrames(5);
        EXPECT_EQ(layout.grid->cellSize, c.cell);
        EXPECT_EQ(layout.grid->childAlignment, c.alignment);
        for (size_t i = 0; i < layout.texts.size(); ++i) {
            // Active state and enabled state are separate: an empty text ends with its entity
            // inactive, though its component is enabled again like the others.
            EXPECT_EQ(layout.texts[i]->entity()->ActiveSelf(), c.shown[i]) << i;
            EXPECT_TRUE(layout.texts[i]->Enabled()) << i;
        }
    }
}

TEST_F(HelpContentResizerTest, ShowingThePageAgainLaysItOutForTheTextsItHasThen) {
    Layout layout = BuildHelp({"Say its name", "Then say hop"});
    device.StepFrames(5);
    // Changing the words alone starts no layout; switching the page off and on does, and the count
    // then falls from two to one.
    layout.texts[1]->SetText("");
    layout.resizer->entity()->SetActive(false);
    layout.resizer->entity()->SetActive(true);
    device.StepFrames(5);
    EXPECT_EQ(layout.grid->cellSize, glm::vec2(590, 120));
    EXPECT_EQ(layout.grid->childAlignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(layout.texts[1]->entity()->ActiveSelf());
}

}  // namespace
}  // namespace tessel
