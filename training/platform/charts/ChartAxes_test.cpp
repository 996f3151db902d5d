/*
 * Checks how axes and data areas lay out their children, by building small entity trees in code
 * and reading back positions, sizes, texts and colours. The fixture registers one template for
 * each kind of child, and its Make helpers create areas and axes that refer to those templates by
 * name. A test then passes a config or a quantity to the area or axis and inspects the children it
 * made. The expected numbers follow from the 600 x 300 area, so changing that size means
 * recalculating them.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/charts/Axis.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/DataSections.h"
#include "training/platform/charts/DataSlices.h"

namespace Mindloft::Charts::UI {
namespace {

using platform::Entity;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using ::testing::ElementsAre;

// An interface element anchored and pivoted at a corner of its parent (or its centre).
RectTransform* AddRect(Entity* entity, glm::vec2 anchor) {
    auto* rect = entity->AddComponent<RectTransform>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and a
    // size delta set later is its real size.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    return rect;
}

template <typename T>
T* AddChild(Entity* parent, const char* name, glm::vec2 anchoredPosition = {}) {
    Entity* child = Entity::Create(name, parent);
    // The rectangle goes on before the requested component, and tests fetch it later through
    // GetComponent on that component.
    AddRect(child, {0.5f, 0.5f})->SetAnchoredPosition(anchoredPosition);
    return child->AddComponent<T>();
}

void RegisterTemplates() {
    platform::TemplateRegistry::Register("Test/Section", [] {
        Entity* root = Entity::Create("Section");
        auto* section = root->AddComponent<DataSection>();
        section->_rect = AddRect(root, {0, 0});
        section->_background = root->AddComponent<Image>();
        section->_label = AddChild<Text>(root, "Label");
        // The template root is built inactive, like the other two below, so it is a pattern to
        // copy and not a visible element itself.
        root->SetActive(false);
        return root;
    });
    platform::TemplateRegistry::Register("Test/Divider", [] {
        Entity* root = Entity::Create("Divider");
        auto* divider = root->AddComponent<AxisDivider>();
        // Anchor and pivot are both the bottom-left corner, so a divider's anchored y is directly
        // its height above the bottom of the area.
        divider->_rect = AddRect(root, {0, 0});
        divider->_background = root->AddComponent<Image>();
        divider->_label = AddChild<Text>(root, "Label");
        root->SetActive(false);
        return root;
    });
    platform::TemplateRegistry::Register("Test/Slice", [] {
        Entity* root = Entity::Create("Slice");
        auto* slice = root->AddComponent<DataSlice>();
        slice->_rect = AddRect(root, {0.5f, 0.5f});
        // The label starts 20 above the centre; the slice test relies on this offset to see which
        // labels were flipped to -20.
        slice->_label = AddChild<Text>(root, "Label", {0, 20});
        slice->_labelValue = AddChild<Text>(root, "Value");
        slice->_icon = AddChild<Image>(root, "Icon");
        slice->_line = AddChild<Image>(root, "Line");
        root->SetActive(false);
        return root;
    });
}

class ChartAxes : public ::testing::Test {
protected:
    // Runs before each test, so within one process the same three names are registered repeatedly.
    void SetUp() override { RegisterTemplates(); }

    // A 600 x 300 data area centred on its object.
    template <typename Area>
    Area* MakeArea() {
        Entity* object = Entity::Create("Area");
        auto* rect = AddRect(object, {0.5f, 0.5f});
        // These sizes give the numbers expected below: columns 600 / 7 wide, an outer ring 300
        // across and a slice radius of 300 * 0.65 = 195.
        rect->SetSizeDelta({600, 300});
        auto* area = object->AddComponent<Area>();
        area->_rectTransform = rect;
        return area;
    }

    DataSections* MakeSections() {
        auto* sections = MakeArea<DataSections>();
        sections->_sectionTemplate = "Test/Section";
        return sections;
    }

    DataSlices* MakeSlices() {
        auto* slices = MakeArea<DataSlices>();
        slices->_sliceTemplate = "Test/Slice";
        return slices;
    }

    Axis* MakeAxis() {
        Entity* object = Entity::Create("Axis");
        auto* axis = object->AddComponent<Axis>();
        axis->_rectTransform = AddRect(object, {0.5f, 0.5f});
        axis->_label = AddChild<Text>(object, "AxisLabel");
        axis->_border = AddChild<Image>(object, "Border");
        // New dividers are parented here; with no root set, the axis would use its own entity.
        axis->_dividersRoot = AddRect(Entity::Create("Dividers", object), {0, 0});
        axis->_dividerTemplate = "Test/Divider";
        return axis;
    }

    static ChartConfig ConfigWithCategories(int count) {
        ChartConfig config;
        // The category axis exists even for a count of 0, so the area is handed an empty axis and
        // not a missing one.
        config.CategoryAxis.emplace();
        for (int i = 0; i < count; ++i) {
            config.CategoryAxis->AddCategory("C" + std::to_string(i));
        }
        return config;
    }

    // As a member it is constructed before SetUp and destroyed after the test body, so it exists
    // for as long as the entities are being created and used.
    platform::Device device;
};

std::vector<std::string> Labels(const Axis& axis) {
    std::vector<std::string> labels;
    // Dividers are listed in the order they were drawn, from the smallest value to Max, and the
    // comparisons depend on that order.
    for (const auto& divider : axis.Dividers()) {
        labels.push_back(divider->Label());
    }
    return labels;
}

TEST_F(ChartAxes, SectionsSplitTheAreaIntoEqualColumns) {
    auto* sections = MakeSections();
    sections->ShowData(ConfigWithCategories(7));

    ASSERT_TRUE(sections->Sections);
    ASSERT_EQ(sections->Sections->size(), 7u);
    EXPECT_FLOAT_EQ(sections->SectionSize.x, 600.0f / 7);
    // Index 3 is the fourth of seven columns. Its centre is 3.5 * 600 / 7 = 300, the middle of the
    // area.
    DataSection* third = (*sections->Sections)[3].Get();
    EXPECT_NEAR(third->Center().x, 300, 1e-3);
    EXPECT_NEAR(third->Size().y, 300, 1e-3);
    EXPECT_EQ(third->Label(), "C3");
    EXPECT_TRUE(third->LabelEnabled());
    EXPECT_TRUE(third->Enabled());
    EXPECT_EQ(third->entity()->Parent(), sections->entity());

    sections->ClearData();
    // Clearing removes the list itself, whereas showing zero categories, as below, leaves a list
    // that is present but empty.
    EXPECT_FALSE(sections->Sections);

    sections->ShowData(ConfigWithCategories(0));  // nothing to lay out, and no division by zero
    EXPECT_EQ(sections->SectionSize, glm::vec2(0));
    EXPECT_TRUE(sections->Sections->empty());
}

TEST_F(ChartAxes, SectionDividersStandAtTheirHeightsAndCarryTheirOwnValues) {
    auto* sections = MakeSections();
    Axis* axis = MakeAxis();
    AxisQuantity quantity;
    quantity.Label = "Score";
    quantity.DividersCount = 4;

    quantity.Max = 100;
    axis->SetAxisData(quantity, sections);
    EXPECT_THAT(Labels(*axis), ElementsAre("25", "50", "75", "100"));
    std::vector<float> heights;
    for (const auto& divider : axis->Dividers()) {
        heights.push_back(divider->_rect->AnchoredPosition().y);
        // A line takes its width from the data area and has a fixed thickness of 4.
        EXPECT_EQ(divider->_rect->Size(), glm::vec2(600, 4));
        EXPECT_TRUE(divider->Enabled());
    }
    // Four dividers over 300 units stand 75 apart. The first is at 75, not 0, because the baseline
    // gets no line.
    EXPECT_THAT(heights, ElementsAre(75, 150, 225, 300));
    EXPECT_EQ(axis->_label->GetText(), "Score");
    EXPECT_TRUE(axis->_label->entity()->ActiveSelf());
    EXPECT_TRUE(axis->entity()->ActiveSelf());

    // The top line stands at Max, so it reads Max even when Max / n is not whole.
    const std::pair<float, std::vector<std::string>> cases[] = {
        {50, {"12.5", "25", "37.5", "50"}},
        {10, {"2.5", "5", "7.5", "10"}},
        {500, {"125", "250", "375", "500"}},
    };
    // Quarters are exact in floating point, so the texts can be compared literally: the third
    // divider for Max 10 is 10 * 0.75 = 7.5.
    for (const auto& [max, labels] : cases) {
        SCOPED_TRACE(max);
        // Clear destroys the dividers already drawn; SetAxisData on its own only empties its list
        // of them.
        axis->Clear();
        quantity.Max = max;
        axis->SetAxisData(quantity, sections);
        EXPECT_EQ(Labels(*axis), labels);
    }
}

TEST_F(ChartAxes, AxisSwitchesDecideWhatIsShown) {
    auto* sections = MakeSections();
    Axis* axis = MakeAxis();
    axis->_showLabel = false;
    axis->_showBorders = false;
    AxisQuantity quantity;
    quantity.Label = "Score";
    quantity.DividersCount = 0;
    quantity.Max = 100;
    axis->SetAxisData(quantity, sections);
    // Switching the label off blanks its text as well as hiding it, so "Score" must not remain in
    // the hidden element.
    EXPECT_EQ(axis->_label->GetText(), "");
    EXPECT_FALSE(axis->_label->entity()->ActiveSelf());
    EXPECT_FALSE(axis->_border->entity()->ActiveSelf());
    EXPECT_TRUE(axis->Dividers().empty());

    // A count of 3 passes the count check, so only the type of the container can now prevent
    // dividers.
    quantity.DividersCount = 3;
    DataContainer* plain = MakeArea<DataContainer>();
    axis->SetAxisData(quantity, plain);  // neither sections nor slices: no dividers
    EXPECT_TRUE(axis->Dividers().empty());

    AxisCategory category;
    category.Label = "Day";
    axis->_showLabel = true;
    axis->SetAxisData(category);
    EXPECT_EQ(axis->_label->GetText(), "Day");
    EXPECT_TRUE(axis->entity()->ActiveSelf());
}

TEST_F(ChartAxes, ClearingAnAxisThatNeverDrewLeavesItHidden) {
    Axis* axis = MakeAxis();
    // Nothing was drawn, so this runs over an empty divider list and a label that was never set.
    axis->Clear();
    EXPECT_FALSE(axis->entity()->ActiveSelf());
    EXPECT_FALSE(axis->_border->entity()->ActiveSelf());
    EXPECT_EQ(axis->_label->GetText(), "");
}

TEST_F(ChartAxes, RingsGrowToTheFullHeightWhichCarriesMax) {
    auto* slices = MakeSlices();
    Axis* axis = MakeAxis();
    AxisQuantity quantity;
    quantity.Max = 100;
    // With a single ring the fraction is (0 + 1) / 1, so it is both the first and the outer ring.
    quantity.DividersCount = 1;
    axis->SetAxisData(quantity, slices);
    ASSERT_THAT(Labels(*axis), ElementsAre("100"));
    EXPECT_EQ(axis->Dividers()[0]->_rect->Size(), glm::vec2(300, 300));

    axis->Clear();
    quantity.DividersCount = 4;
    axis->SetAxisData(quantity, slices);
    EXPECT_THAT(Labels(*axis), ElementsAre("25", "50", "75", "100"));
    // Ring 1 of 4 has the fraction 2 / 4, which gives a diameter of 150 and the value 50.
    EXPECT_EQ(axis->Dividers()[1]->_rect->Size(), glm::vec2(150, 150));
    EXPECT_EQ(axis->Dividers()[3]->_rect->Size(), glm::vec2(300, 300));
}

TEST_F(ChartAxes, SlicesGoRoundCounterClockwiseFromTheTop) {
    auto* slices = MakeSlices();
    // Six categories put the slices 60 degrees apart. Setting colours by index relies on
    // AddCategory having made an entry for each category.
    ChartConfig config = ConfigWithCategories(6);
    (*config.CategoryAxis->Colors)[1] = "#FF0000";
    (*config.CategoryAxis->Colors)[2] = "not a colour";
    DataSeries series;
    series.AddDataPoint(DataPoint(80));
    // Two points for six categories leave slices 2 to 5 without a value.
    series.AddDataPoint(DataPoint(72.5f));
    config.AddDataSeries(series);
    slices->ShowData(config);

    ASSERT_EQ(slices->Slices->size(), 6u);
    const float radius = 300 * 0.65f;
    // Area and slices are pivoted at their centres, so local positions are measured from the
    // middle of the circle.
    auto at = [&](int i) { return glm::vec2((*slices->Slices)[i]->entity()->LocalPosition()); };
    EXPECT_NEAR(at(0).x, 0, 1e-3);
    EXPECT_NEAR(at(0).y, radius, 1e-3);
    // Slice i stands at 90 + 60 * i degrees from the x axis, so slice 1 is at 150, up and to the
    // left, near (-168.9, 97.5).
    const float angle150 = 150 * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(at(1).x, radius * std::cos(angle150), 1e-3);
    EXPECT_NEAR(at(1).y, radius * std::sin(angle150), 1e-3);
    EXPECT_NEAR(at(3).x, 0, 1e-3);
    EXPECT_NEAR(at(3).y, -radius, 1e-3);

    // Labels of the lower half (slices 2, 3 and 4) move below their slices.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const DataSlice& slice = *(*slices->Slices)[i];
        // Slices 2, 3 and 4 stand at 210, 270 and 330 degrees, where the sine is negative. Slices
        // 1 and 5, at 150 and 30, keep the template's offset.
        const float labelY = slice._label->GetComponent<RectTransform>()->AnchoredPosition().y;
        EXPECT_EQ(labelY, (i >= 2 && i <= 4) ? -20 : 20);
        EXPECT_EQ(slice.Label(), "C" + std::to_string(i));
        // The spoke is as long as the radius, so it reaches from the centre to the slice.
        EXPECT_NEAR(slice._line->GetComponent<RectTransform>()->Size().x, radius, 1e-3);
    }
    const DataSlice& first = *(*slices->Slices)[0];
    const DataSlice& second = *(*slices->Slices)[1];
    const DataSlice& third = *(*slices->Slices)[2];
    EXPECT_EQ(first.ValueLabel(), "80");
    EXPECT_EQ(second.ValueLabel(), "72.5");
    EXPECT_EQ(third.ValueLabel(), "");  // the series has no third point
    EXPECT_FALSE(third.ValueLabelEnabled());
    EXPECT_TRUE(first.ValueLabelEnabled());
    // The value label sits 28 units further out along the spoke (slice 1: a = 60 degrees).
    const glm::vec2 value = second._labelValue->GetComponent<RectTransform>()->AnchoredPosition();
    // Here the angle is measured from the top, so 60 degrees is the same direction as 150 from the
    // x axis. The offset comes to about (-24.2, 14).
    EXPECT_NEAR(value.x, -28 * std::sin(std::numbers::pi_v<float> / 3), 1e-3);
    EXPECT_NEAR(value.y, 28 * std::cos(std::numbers::pi_v<float> / 3), 1e-3);

    // The category colour has to reach both the icon and the spoke.
    EXPECT_EQ(second.IconColor(), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(second._line->GetColor(), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(third.IconColor(), platform::Color::White());  // unreadable colour keeps the template's

    slices->ClearData();
    EXPECT_FALSE(slices->Slices);
}

}  // namespace
}  // namespace Mindloft::Charts::UI
