/*
 * Tests the two-handle range control and the controller that splits a range between two plain
 * sliders. The fixture builds the pair under an inactive root, and Enable fills in its fields
 * before activation resets it from them. The tests then move single handles and compare the real
 * values, the indicator texts and the recorded notifications.
 */
#include "toolkit/ui/MinMaxSlider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/ui/MinMaxSliderController.h"

namespace Kettleforge {
namespace {

using platform::Entity;
using platform::ui::Text;

class MinMaxSliderTest : public ::testing::Test {
protected:
    MinMaxSliderTest() : scope(&device) {
        root = Element("Range", nullptr);
        // The root stays inactive while the pair is put together, so that OnEnable does not reset
        // it before its handles, indicators and range are set.
        root->SetActive(false);
        pair = root->AddComponent<MinMaxSlider>();
        pair->MinSlider = Handle("Min", MinMaxRole::Min);
        pair->MaxSlider = Handle("Max", MinMaxRole::Max);
        pair->MinValueIndicator = Element("MinText", root)->AddComponent<Text>();
        pair->MaxValueIndicator = Element("MaxText", root)->AddComponent<Text>();
    }

    Entity* Element(const std::string& name, Entity* parent) {
        Entity* e = Entity::Create(name, parent);
        e->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({200, 20});
        return e;
    }
    MinMaxSliderComponent* Handle(const std::string& name, MinMaxRole role) {
        auto* handle = Element(name, root)->AddComponent<MinMaxSliderComponent>();
        handle->role = role;
        // The name is captured by copy because the listener outlives this call. It records the
        // slider's own value, which for the maximum handle is the inverted one, with the six
        // decimals of std::to_string.
        handle->onValueChanged.Add(
            [this, name](float value) { notified.push_back(name + " " + std::to_string(value)); });
        return handle;
    }
    // Enabling the pair resets it from its fields.
    void Enable(float low, float high, bool whole, float startMin, float startMax) {
        pair->AbsoluteMinimum = low;
        pair->AbsoluteMaximum = high;
        pair->UseWholeNumbers = whole;
        pair->StartingMinSliderValue = startMin;
        pair->StartingMaxSliderValue = startMax;
        root->SetActive(true);
        // Drops whatever the reset itself notified, so a test sees only the changes it makes.
        notified.clear();
    }
    std::string MinText() const { return pair->MinValueIndicator->GetText(); }
    std::string MaxText() const { return pair->MaxValueIndicator->GetText(); }

    // Declared before the scope that takes its address: members are built in this order and
    // destroyed in reverse, so the device outlives the scope.
    platform::Device device;
    platform::DeviceScope scope;
    Entity* root = nullptr;
    MinMaxSlider* pair = nullptr;
    std::vector<std::string> notified;
};

TEST_F(MinMaxSliderTest, TheMinimumStaysStrictlyBelowTheMaximumInWholeNumbers) {
    Enable(0, 10, true, 0, 6);
    EXPECT_FLOAT_EQ(pair->CurrentMax(), 6);
    EXPECT_FLOAT_EQ(pair->MaxSlider->Value(), 4) << "the inverted handle";
    EXPECT_EQ(MaxText(), "6");
    struct Case {
        float input;
        float expected;  // the minimum afterwards
    };
    // The cases run in order on one pair, each starting from the value the last one left. With the
    // maximum at 6, inputs 6 and 7 are refused, and so is 5.5, which rounds half to even to 6. 4.5
    // rounds to 4 and is taken, 5 is taken, and -3 is clamped to 0.
    for (const Case& c : {Case{6, 0}, Case{7, 0}, Case{5.5f, 0}, Case{4.5f, 4}, Case{5, 5}, Case{-3, 0}}) {
        SCOPED_TRACE(c.input);
        pair->MinSlider->SetValue(c.input);
        EXPECT_FLOAT_EQ(pair->CurrentMin(), c.expected);
    }
    EXPECT_EQ(MinText(), "0");
    EXPECT_THAT(notified, ::testing::ElementsAre("Min 4.000000", "Min 5.000000", "Min 0.000000"))
        << "refusals notify nobody";

    pair->MinSlider->SetValue(5);
    pair->MaxSlider->SetValue(5);  // a real value of 5 is not above the minimum 5
    EXPECT_FLOAT_EQ(pair->CurrentMax(), 6);
    // The handle at 1 stands for 10 - 1 + 0 = 9, which is above the minimum 5.
    pair->MaxSlider->SetValue(1);
    EXPECT_FLOAT_EQ(pair->CurrentMax(), 9);
    EXPECT_EQ(MaxText(), "9");
}

TEST_F(MinMaxSliderTest, FloatModeShowsTwoDecimalsAndAnswersTheRange) {
    Enable(0, 1, false, 0.2f, 0.8f);
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 0.2f);
    // The maximum has been through the inversion twice in floats, hence the tolerance.
    EXPECT_NEAR(pair->CurrentMax(), 0.8f, 1e-6f);
    EXPECT_EQ(MinText(), "0.20");
    EXPECT_EQ(MaxText(), "0.80");
    pair->MinSlider->SetValue(0.5f);
    EXPECT_EQ(MinText(), "0.50");
    pair->MinSlider->SetCurrent(0.6f);
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 0.6f);
    EXPECT_EQ(MinText(), "0.60");
    // 0.9 is not below the maximum 0.8, so the 0.6 stays.
    pair->MinSlider->SetCurrent(0.9f);  // the same check without notification
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 0.6f);
    EXPECT_THAT(notified, ::testing::ElementsAre("Min 0.500000"));
}

TEST_F(MinMaxSliderTest, AResetWithTheMaximumBelowTheMinimumKeepsTheOldMaximum) {
    Enable(0, 1, false, 0.4f, 0.8f);
    pair->StartingMaxSliderValue = 0.3f;  // below the current minimum 0.4
    pair->StartingMinSliderValue = 0.1f;
    // The maximum goes first: 0.3 is checked against the old minimum 0.4 and refused. Then the
    // minimum 0.1 is checked against the kept 0.8 and taken.
    pair->Reset();
    EXPECT_NEAR(pair->CurrentMax(), 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 0.1f);
    EXPECT_EQ(MaxText(), "0.80");
    EXPECT_EQ(MinText(), "0.10");
    pair->Reset();  // now the minimum 0.1 lies below
    EXPECT_NEAR(pair->CurrentMax(), 0.3f, 1e-6f);
}

TEST_F(MinMaxSliderTest, ARangeChangeReclampsThroughTheCheck) {
    Enable(0, 10, true, 2, 8);
    // Narrowing the minimum handle to 0..1 re-clamps it to 1, still below 8: taken.
    pair->MinSlider->SetMaxValue(1);
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 1);
    EXPECT_EQ(MinText(), "1");
    // Raising the minimum handle's floor to 9 would put it above the maximum: refused.
    pair->MinSlider->SetMaxValue(10);
    // In the range 9 to 10 the held 1 is clamped to 9, and 9 is not below 8.
    pair->MinSlider->SetMinValue(9);
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 1) << "the value stays, outside the new range";
}

TEST(MinMaxSliderControllerTest, SplitsTheRangeIntoALowerAndAnUpperHalf) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    Entity* root = Entity::Create("Controller");
    // Inactive until the sliders, outputs and range are in place, since Start subscribes to the
    // sliders it finds and writes the outputs.
    root->SetActive(false);
    auto* controller = root->AddComponent<MinMaxSliderController>();
    auto slider = [&](const char* name) {
        Entity* e = Entity::Create(name, root);
        e->AddComponent<platform::ui::RectTransform>();
        return e->AddComponent<platform::ui::Slider>();
    };
    controller->MinValueSlider = slider("Low");
    controller->MaxValueSlider = slider("High");
    controller->MinOutput = Entity::Create("LowText", root)->AddComponent<Text>();
    controller->MaxOutput = Entity::Create("HighText", root)->AddComponent<Text>();
    controller->MinValue = 10;
    controller->MaxValue = 20;
    controller->MinValueSlider->SetValue(0.5f);
    controller->MaxValueSlider->SetValue(0.5f);
    root->SetActive(true);
    // Stepping a frame lets Start run, so the outputs show the values set before activation: 10 +
    // 5 * 0.5 = 12.5 and 15 + 5 * 0.5 = 17.5.
    device.StepFrames(1);
    EXPECT_EQ(controller->MinOutput->GetText(), "12.5");
    EXPECT_EQ(controller->MaxOutput->GetText(), "17.5");
    controller->MaxValueSlider->SetValue(1);
    EXPECT_EQ(controller->MaxOutput->GetText(), "20");
    // 10 + 5 * 0.123 = 10.615, shown with at most two decimals.
    controller->MinValueSlider->SetValue(0.123f);
    EXPECT_EQ(controller->MinOutput->GetText(), "10.62");
}

}  // namespace
}  // namespace Kettleforge
