/*
 * Runs a selection layout on a test device and checks cell height, row count, group membership and
 * change reports. SetUp registers the item template and builds a canvas with a grid of 300 by 300
 * in three columns. The tests change the scene inside device.Run and step a frame before they read
 * item positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/screens/SelectionLayout.h"

namespace tessel {
namespace {

constexpr const char* kChoiceTemplate = "Test/SelectionChoice";

// Starts inactive, so an item shows only once GetInstance has set it up and activated it. The
// selectable item sits on the root because GetInstance looks for it on the instantiated object
// itself.
platform::Entity* Choice() {
    platform::Entity* root = platform::Entity::Create("Choice");
    root->SetActive(false);
    root->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({80, 40});
    auto* toggle = root->AddComponent<platform::ui::Toggle>();
    toggle->SetTargetGraphic(root->AddComponent<platform::ui::Image>());
    root->AddComponent<SelectableItem>()->_toggle = platform::Ref<platform::ui::Toggle>(toggle);
    return root;
}

class SelectionLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TemplateRegistry::Register(kChoiceTemplate, Choice);
        device.Run([&] {
            platform::Entity* canvas = platform::Entity::Create("Canvas");
            canvas->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({400, 400});
            canvas->AddComponent<platform::ui::Canvas>();
            platform::Entity* gridObject = platform::Entity::Create("Grid", canvas);
            gridObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({300, 300});
            grid = gridObject->AddComponent<platform::ui::GridLayoutGroup>();
            grid->constraint = platform::ui::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = 3;
            grid->spacing = {10, 10};
            // The layout shares its object with the grid, so the items become children of that
            // object and its child count is the number of items.
            layout = gridObject->AddComponent<SelectionLayout>();
            layout->_layoutGrid = platform::Ref<platform::ui::GridLayoutGroup>(grid);
            layout->_prefab = kChoiceTemplate;
            layout->_toggleGroup = platform::Ref<platform::ui::ToggleGroup>(
                gridObject->AddComponent<platform::ui::ToggleGroup>());
        });
    }

    // Ids start at 1, which keeps them apart from the 0 expected of an item whose id was never
    // set.
    void Build(int count) {
        for (int i = 0; i < count; ++i) {
            layout->GetInstance()->SetId(i + 1);
        }
        layout->FitGridRows(count);
    }
    // The rows the items stand in, by their heights in the grid.
    size_t Rows() const {
        // Heights are rounded to whole units so that tiny float differences do not split one row
        // into two. The items list must be set, as it is read without a check.
        std::set<int> rows;
        for (const auto& item : *layout->Items()) {
            rows.insert(static_cast<int>(
                std::lround(item->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y)));
        }
        return rows.size();
    }

    platform::Device device;
    platform::ui::GridLayoutGroup* grid = nullptr;
    SelectionLayout* layout = nullptr;
};

// Seven items in three columns need three rows, and 300 / 3 - 10 gives the height of 90. The
// second half clears and rebuilds within one Run: the child count is read before another frame is
// stepped, so it would also count the old seven if Clear left them under the grid.
TEST_F(SelectionLayoutTest, SevenProfessionsFillThreeRowsOfCellsNinetyHighAlsoWhenRebuiltInOneFrame) {
    device.Run([&] { Build(7); });
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 90.0f);
    EXPECT_EQ(Rows(), 3u);

    device.Run([&] {
        layout->Clear();
        EXPECT_FALSE(layout->Items().has_value());
        Build(7);
        EXPECT_EQ(grid->entity()->ChildCount(), 7) << "cleared items take no cell";
    });
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 90.0f);
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(grid->entity()->ChildCount(), 7);
}

TEST_F(SelectionLayoutTest, ItemsComeAtTheOriginJoinTheGroupAndReportOnlyUntilCleared) {
    std::vector<std::pair<int32_t, bool>> changes;
    layout->SelectionChanged = [&](SelectionLayout*, SelectableItem* item, bool selected) {
        changes.emplace_back(item->Id(), selected);
    };
    SelectableItem* first = nullptr;
    device.Run([&] {
        Build(2);
        // Index 0 exists, so this returns the first built item and adds nothing; index 5 is past
        // the end and appends the third item.
        first = layout->GetInstance(0);
        EXPECT_EQ(layout->GetInstance(5)->Id(), 0) << "past the end a new item";
    });
    ASSERT_EQ(layout->Items()->size(), 3u);
    EXPECT_EQ(first->Id(), 1);
    EXPECT_EQ(first->entity()->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(first->Component()->Group(), layout->_toggleGroup.Get());

    device.Run([&] {
        first->Component()->SetIsOn(true);
        (*layout->Items())[1]->Component()->SetIsOn(true);
    });
    // Turning on the first item gives one report; moving to the second gives two more, one for
    // each item. The order of those two is left open.
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0], (std::pair<int32_t, bool>(1, true)));
    EXPECT_FALSE(first->Component()->IsOn()) << "one choice at a time";

    const size_t before = changes.size();
    device.Run([&] {
        layout->Clear();
        // Uses the pointer in the same Run as Clear, while the cleared object still exists. The
        // toggle changes, but the layout has unsubscribed and the count must stay the same.
        first->Component()->SetIsOn(true);
    });
    EXPECT_EQ(changes.size(), before);
}

}  // namespace
}  // namespace tessel
