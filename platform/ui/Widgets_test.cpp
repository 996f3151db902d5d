/*
 * Tests the interface widgets on a device of their own, one scenario per widget or family. The
 * fixture creates a canvas, Element adds named, sized entities below it, and each test attaches
 * the components it needs. Events are recorded in vectors or counters and compared as a whole, so
 * a missing or extra notification fails. Where a result takes time, the test advances the device
 * clock itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/AnimatedSwitch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FillRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"

namespace platform::ui {
namespace {

// Shared scene of the tests. Member order matters: device comes before scope, so it is built first
// and destroyed last, and the constructor body creates the canvas with both in place.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() : scope(&device) {
        canvas = Entity::Create("Canvas");
        canvas->AddComponent<RectTransform>()->SetSizeDelta({800, 600});
        canvas->AddComponent<Canvas>();
    }
    // Without a parent the element goes directly under the canvas. The returned entity already has
    // its RectTransform, so a test fetches that one instead of adding another.
    Entity* Element(const std::string& name, glm::vec2 size, Entity* parent = nullptr) {
        Entity* e = Entity::Create(name, parent ? parent : canvas);
        e->AddComponent<RectTransform>()->SetSizeDelta(size);
        return e;
    }
    Device device;
    DeviceScope scope;
    Entity* canvas;
};

// Alphas multiply, 0.5 * 0.5 = 0.25, and an outer group that is shut also shuts the inner. Once
// the inner ignores its parents, only its own values count: 0.5 and interactable.
TEST_F(WidgetTest, NestedCanvasGroups_CombineAlphaInteractionAndBlocking) {
    Entity* outer = Element("Outer", {100, 100});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    Entity* inner = Element("Inner", {50, 50}, outer);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(inner), 0.25f);
    outerGroup->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner));
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner));
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(inner), 0.5f);
}

// The toggle and the image share an entity and nothing else links them here. The group is shut
// before the toggle exists, and that state is checked after a frame, while the two later changes
// are expected at once, with no frame between.
TEST_F(WidgetTest, AGroupThatBecomesInteractable_GivesItsSelectablesTheirNormalColourBack) {
    Entity* panel = Element("Panel", {100, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Entity* row = Element("Row", {80, 20}, panel);
    auto* image = row->AddComponent<Image>();
    auto* toggle = row->AddComponent<Toggle>();
    device.StepFrames(1);
    EXPECT_EQ(image->Tint(), toggle->Colors().disabledColor) << "shut, it looks disabled";
    group->SetInteractable(true);
    EXPECT_EQ(image->Tint(), toggle->Colors().normalColor);
    group->SetInteractable(false);
    EXPECT_EQ(image->Tint(), toggle->Colors().disabledColor);
}

// The journal holds index and sign, so turning 2 on after 0 reads 0-, then 2+: the old toggle's
// listeners hear of it before the new one's.
TEST_F(WidgetTest, ToggleGroup_KeepsOneOnAndSetWithoutNotifyIsSilent) {
    auto* group = Element("Group", {10, 10})->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> journal;
    for (int i = 0; i < 3; ++i) {
        auto* t = Element("T" + std::to_string(i), {10, 10})->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.Add(
            [&journal, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_THAT(journal, ::testing::ElementsAre("0+", "0-", "2+"));
    toggles[2]->SetIsOn(false);  // the group needs one on
    EXPECT_TRUE(toggles[2]->IsOn());
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());

    journal.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(journal.empty());
}

// In a range of 0 to 10 with whole numbers, 3.4 becomes 3 and 42 becomes 10. The silent 5 raises
// no event but still moves the fill, whose right anchor follows the normalized value 5 / 10.
TEST_F(WidgetTest, Slider_ClampsRoundsAndSetsWithoutNotify) {
    Entity* e = Element("Slider", {200, 20});
    auto* slider = e->AddComponent<Slider>();
    Entity* fill = Element("Fill", {0, 0}, e);
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValue(42);
    slider->SetValueWithoutNotify(5);
    EXPECT_THAT(values, ::testing::ElementsAre(3, 10));
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->AnchorMax().x, 0.5f);
}

// Records every value that reaches the hook and refuses those above a ceiling.
class CeilingSlider : public Slider {
public:
    float ceiling = 100;
    std::vector<std::pair<float, bool>> seen;

protected:
    void Set(float value, bool notify) override {
        // Recorded before the check, so refused values appear in the list too.
        seen.emplace_back(value, notify);
        if (value <= ceiling) {
            Slider::Set(value, notify);
        }
    }
};

// The hook receives the value as asked for, before rounding and clamping, so the ceiling is
// compared with the raw number: a 4 under the ceiling of 5 passes and is then clamped to the
// minimum of 6. Range changes send the current value through as well, with notify true.
TEST_F(WidgetTest, Slider_EveryValueChangePassesTheHookWhichMayRefuseIt) {
    auto* slider = Element("Slider", {200, 20})->AddComponent<CeilingSlider>();
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetValue(8);
    slider->ceiling = 5;
    slider->SetValue(9);  // refused: the value and the listeners stay as they were
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    slider->SetValueWithoutNotify(4);
    slider->SetMinValue(6);  // the re-clamp of 4 passes the hook with the old value
    // Sends the current 6, which is above the ceiling and refused; the value is whole already.
    slider->SetWholeNumbers(true);
    slider->SetValue(4.5f);  // half to even: 4 (then clamped to the minimum 6)
    EXPECT_THAT(slider->seen,
                ::testing::ElementsAre(std::pair(0.0f, true), std::pair(8.0f, true), std::pair(9.0f, true),
                                       std::pair(4.0f, false), std::pair(4.0f, true), std::pair(6.0f, true),
                                       std::pair(4.5f, true)));
    EXPECT_THAT(values, ::testing::ElementsAre(8, 6));
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    slider->SetMinValue(0);
    slider->SetValue(4.5f);
    slider->SetValue(5.5f);
    EXPECT_THAT(values, ::testing::ElementsAre(8, 6, 4));
    EXPECT_FLOAT_EQ(slider->Value(), 4) << "5.5 is above the ceiling";
}

// Follows one field through focus, typing, deletion, masking and submit. The change list ends with
// three entries: text inserted without focus adds none, an insertion adds one however many
// characters it holds, and Return adds none but ends the edit.
TEST_F(WidgetTest, InputField_ContentTypesLimitCaretAndEvents) {
    Entity* e = Element("Field", {200, 30});
    auto* field = e->AddComponent<InputField>();
    auto* label = Element("Text", {200, 30}, e)->AddComponent<Text>();
    field->SetTextComponent(label);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

    field->InsertText("ignored while not focused");
    EXPECT_EQ(field->GetText(), "");
    field->ActivateInputField();
    field->SetCharacterLimit(5);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->InsertText("-12a3-45");
    EXPECT_EQ(field->GetText(), "-1234");  // letters and a second minus refused, cut at the limit
    EXPECT_EQ(field->CaretPosition(), 5);

    // Selects the characters between positions 1 and 3, the 12 of -1234; Backspace removes both
    // and leaves the caret at the start of the gap.
    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(3);
    field->ProcessKey(InputKey::Backspace);  // removes the selection
    EXPECT_EQ(field->GetText(), "-34");
    EXPECT_EQ(field->CaretPosition(), 1);

    field->SetContentType(InputField::ContentType::Password);
    field->SetText("pässwörd");
    EXPECT_EQ(label->GetText(), "*****");  // the limit counts characters, not bytes
    EXPECT_EQ(field->GetText(), "pässw");
    field->ProcessKey(InputKey::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ends, ::testing::ElementsAre("pässw"));
    EXPECT_THAT(changes, ::testing::ElementsAre("-1234", "-34", "pässw"));
}

// With options but no builders the dropdown logs a message and stays closed. With both builders it
// opens, and choosing an item sets the value and the caption, raises one event and closes the
// list.
TEST_F(WidgetTest, Dropdown_BuildsItsListOverABlockerAndSelectsAnItem) {
    Entity* e = Element("Dropdown", {160, 30});
    auto* dropdown = e->AddComponent<Dropdown>();
    auto* caption = Element("Caption", {160, 30}, e)->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Small", "Medium", "Large"});
    EXPECT_EQ(caption->GetText(), "Small");
    int changes = 0;
    dropdown->onValueChanged.Add([&](int) { ++changes; });

    {
        testing::LogCapture log;
        dropdown->Show();
        EXPECT_FALSE(dropdown->IsExpanded());
        EXPECT_TRUE(log.ContainsPrefix("Dropdown: the list template is not valid"));
    }

    // Supplies the list with a child named Content, which takes one item per option.
    dropdown->listBuilder = [this](Entity* parent) {
        Entity* list = Element("List", {160, 90}, parent);
        Element("Content", {160, 90}, list);
        return list;
    };
    dropdown->itemBuilder = [this](Entity* content) {
        Entity* item = Element("Item", {160, 30}, content);
        item->AddComponent<Toggle>();
        Element("Label", {160, 30}, item)->AddComponent<Text>();
        return item;
    };
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    Entity* list = dropdown->ListEntity();
    EXPECT_EQ(list->GetComponent<Canvas>()->SortingOrder(), 30000);
    // One below the list, so the blocker lies under the list and over canvases of lower order.
    EXPECT_EQ(dropdown->BlockerEntity()->GetComponent<Canvas>()->SortingOrder(), 29999);
    Entity* content = list->FindChild("Content");
    ASSERT_EQ(content->ChildCount(), 3);
    EXPECT_EQ(content->GetChild(2)->GetComponentInChildren<Text>()->GetText(), "Large");
    EXPECT_TRUE(content->GetChild(0)->GetComponent<Toggle>()->IsOn());

    content->GetChild(2)->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Large");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(dropdown->IsExpanded());
}

// The content is 300 high in a view of 100, which leaves 200 to scroll. With pivot and anchors at
// the top, y = 0 shows the top, normalized 1; normalized 0 is y = 200 and 0.5 is y = 100.
TEST_F(WidgetTest, ScrollRect_NormalizedPositionsMoveTheContent) {
    Entity* view = Element("View", {100, 100});
    auto* scroll = view->AddComponent<ScrollRect>();
    Entity* content = Element("Content", {100, 300}, view);
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5);  // top shown
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 200, 1e-4);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 100, 1e-4);
}

// The vertices keep the old shape after SetFillPercent until SetVerticesDirty is called. The
// percent is held between 0 and 100, so 140 reads 100 and -3 reads 0, where no vertices are left.
TEST_F(WidgetTest, AFillRingShowsItsWholePercentOnceMarkedForRedrawing) {
    auto* ring = Element("Countdown", {100, 100})->AddComponent<FillRing>();
    ring->SetVerticesDirty();
    const size_t full = ring->FillVertices().size();
    ring->SetFillPercent(50);
    EXPECT_EQ(ring->FillVertices().size(), full) << "not redrawn yet";
    ring->SetVerticesDirty();
    EXPECT_LT(ring->FillVertices().size(), full);
    EXPECT_FLOAT_EQ(ring->fillAmount, 0.5f);
    ring->SetFillPercent(140);
    EXPECT_EQ(ring->FillPercent(), 100);
    ring->SetFillPercent(-3);
    ring->SetVerticesDirty();
    EXPECT_EQ(ring->FillPercent(), 0);
    EXPECT_TRUE(ring->FillVertices().empty());
}

// Changed properties reach the mesh only in RebuildMesh, so the built colour is still white after
// SetFillColor. The half ring's vertex count is kept as the measure for the full one.
TEST_F(WidgetTest, Shapes_ChangesShowAfterAnExplicitRebuild) {
    Entity* e = Element("Ring", {100, 100});
    auto* ring = e->AddComponent<EllipseShape>();
    ring->ring = true;
    ring->fillAmount = 0.5f;
    ring->RebuildMesh();
    size_t halfRing = ring->FillVertices().size();
    EXPECT_GT(halfRing, 0u);
    ring->fillAmount = 1;
    ring->SetFillColor(Color(1, 0, 0, 1));
    ring->SetDrawOutline(true);
    EXPECT_EQ(ring->BuiltFillColor(), Color::White());
    ring->RebuildMesh();
    EXPECT_EQ(ring->BuiltFillColor(), Color(1, 0, 0, 1));
    EXPECT_GT(ring->FillVertices().size(), halfRing);
    EXPECT_FALSE(ring->OutlineVertices().empty());
    // A 100 by 100 element has an outer radius of 50; the lower bound of 40 means a band 10 wide.
    // The 1e-3 allows for float error.
    for (const glm::vec2& v : ring->FillVertices()) {
        float r = glm::length(v);
        EXPECT_LE(r, 50 + 1e-3);
        EXPECT_GE(r, 40 - 1e-3);  // the band of the ring only
    }

    // Half of 40 by 20 gives the bounds 20 and 10; rounding the corners must not push a vertex
    // past them.
    auto* rect = Element("Rect", {40, 20})->AddComponent<RectangleShape>();
    rect->cornerRadius = 5;
    rect->RebuildMesh();
    for (const glm::vec2& v : rect->FillVertices()) {
        EXPECT_LE(std::abs(v.x), 20 + 1e-3);
        EXPECT_LE(std::abs(v.y), 10 + 1e-3);
    }
}

TEST_F(WidgetTest, PagedScrollerSnapListProgressBarAndSwitch) {
    Entity* view = Element("Pages", {100, 50});
    auto* pages = view->AddComponent<PageScrollView>();
    Entity* strip = Element("Strip", {300, 50}, view);
    for (int i = 0; i < 3; ++i) {
        Element("Page", {100, 50}, strip);
    }
    pages->SetContent(strip->GetComponent<RectTransform>());
    std::vector<int> changed;
    pages->onPageChanged.Add([&](int p) { changed.push_back(p); });
    EXPECT_EQ(pages->PageCount(), 3);
    pages->GoToPage(2);
    EXPECT_TRUE(pages->IsMoving());
    device.Advance(0.5);
    EXPECT_FALSE(pages->IsMoving());
    EXPECT_EQ(pages->CurrentPage(), 2);
    // Page 2 of pages 100 wide starts at 200, so the strip moves to -200.
    EXPECT_NEAR(strip->GetComponent<RectTransform>()->AnchoredPosition().x, -200, 1e-3);
    pages->GoToPage(7, true);  // clamped, already there
    EXPECT_THAT(changed, ::testing::ElementsAre(2));

    Entity* list = Element("List", {100, 50});
    auto* snap = list->AddComponent<SnapScrollList>();
    Entity* items = Element("Items", {0, 0}, list);
    for (int i = 0; i < 4; ++i) {
        Element("Item" + std::to_string(i), {30, 30}, items)->SetLocalPosition({40.0f * i, 0, 0});
    }
    snap->SetContent(items->GetComponent<RectTransform>());
    // Three steps with no time between them: two forward and one back end on item 1. Items stand
    // 40 apart, which puts the content at -40.
    snap->ScrollForward();
    snap->ScrollForward();
    snap->ScrollBack();
    device.Advance(0.5);
    EXPECT_EQ(snap->CurrentIndex(), 1);
    EXPECT_EQ(snap->CurrentItem()->Name(), "Item1");
    EXPECT_NEAR(items->LocalPosition().x, -40, 1e-3);
    snap->ResetToStart();
    EXPECT_EQ(snap->CurrentIndex(), 0);
    EXPECT_NEAR(items->LocalPosition().x, 0, 1e-3);

    auto* bar = Element("Bar", {100, 10})->AddComponent<ProgressBar>();
    auto* fill = Element("Fill", {100, 10})->AddComponent<Image>();
    bar->SetFill(fill);
    bar->speed = 0.5f;
    int reached = 0;
    bar->onTargetReached.Add([&] { ++reached; });
    // At 0.5 a second the bar is at 0.25 after half a second; the next second would carry it to
    // 0.75, but it stops at the target and reports that once.
    bar->SetTargetValue(0.5f);
    device.Advance(0.5);
    EXPECT_NEAR(bar->Value(), 0.25f, 0.01f);
    device.Advance(1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_EQ(reached, 1);

    Entity* s = Element("Switch", {60, 30});
    auto* toggle = s->AddComponent<AnimatedSwitch>();
    auto* knob = Element("Knob", {20, 20}, s)->GetComponent<RectTransform>();
    toggle->SetKnob(knob);
    toggle->SetOn(true);
    EXPECT_TRUE(toggle->IsAnimating());
    device.Advance(0.3);
    // Half the free space: (60 - 20) / 2 = 20 to the right when on, -20 when off.
    EXPECT_NEAR(knob->AnchoredPosition().x, 20, 1e-3);
    // The second argument turns the animation off, so the knob is in place without advancing the
    // clock.
    toggle->SetOn(false, false);
    EXPECT_NEAR(knob->AnchoredPosition().x, -20, 1e-3);
}

}  // namespace
}  // namespace platform::ui
