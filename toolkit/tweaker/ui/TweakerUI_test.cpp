/*
 * Drives the panel as a user would, on a device with its own temporary data directory, and
 * compares the widgets, the log and the object's fields. Small described records supply the
 * fields, and templates registered in code supply the controls the widgets look for. The fixture
 * wires both into a panel; a test then shows an object, works its controls, and hides the panel or
 * switches pages so that the edits are written. Log captures are opened before the call whose
 * messages they check.
 */
#include "toolkit/tweaker/ui/TweakerUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "toolkit/tweaker/TweakableAttributes.h"
#include "toolkit/tweaker/TweakerSerializer.h"
#include "toolkit/tweaker/example/TweakValueSourceObject.h"
#include "toolkit/tweaker/ui/TweakableCallbackFieldTweaker.h"
#include "toolkit/tweaker/ui/TweakableCallbackWithInputFieldTweaker.h"
#include "toolkit/tweaker/ui/TweakableFieldDropdown.h"
#include "toolkit/tweaker/ui/TweakableFieldGroupContainer.h"
#include "toolkit/tweaker/ui/TweakableFieldInputText.h"
#include "toolkit/tweaker/ui/TweakableFieldMinMaxSlider.h"
#include "toolkit/tweaker/ui/TweakableFieldSlider.h"
#include "toolkit/tweaker/ui/TweakableUIPage.h"
#include "toolkit/tweaker/ui/TweakerUIPageButton.h"
#include "toolkit/ui/MinMaxSlider.h"
#include "toolkit/ui/MinMaxSliderComponent.h"

// Small tweakable classes, each showing one rule of the panel.
namespace tweakui {

using namespace Kettleforge::Tweaker;
using platform::reflection::ClassBuilder;

// An empty group puts the field under the default tag "*", and order 0 ranks it level with other
// fields that set none.
std::shared_ptr<TweakableFieldLabelsAttribute> Labels(std::string label, std::string group = {},
                                                      int32_t order = 0) {
    return std::make_shared<TweakableFieldLabelsAttribute>(std::move(label), std::move(group), order);
}
std::shared_ptr<TweakableRangeAttribute> Range(float min, float max, bool whole = false) {
    auto range = std::make_shared<TweakableRangeAttribute>();
    range->SetMax(max);
    range->SetMin(min);
    range->WholeNumbersOnly = whole;
    return range;
}

// One field of every widget case.
struct Widgets {
    // A bool needs neither range nor choices to get a dropdown.
    bool flag = false;
    // Deliberately not one of the choices "Plain" and "Bold": showing it logs a message, and
    // hiding the panel writes the first choice instead.
    std::string style = "Missing";
    // An integer with a range gets a slider with whole steps, although its range does not ask for
    // them.
    int32_t count = 4;
    // Has more decimals than its label shows, so a commit that read the label back would turn
    // 0.333 into 0.33.
    float ratio = 0.333f;
    // A float whose range asks for whole numbers, so the slider rounds what is set on it.
    float rounded = 2.4f;
    // No range and no choices, so this number is typed as text.
    int32_t typed = 12;
    TweakableCallbackFloat onNumber;
    static void DescribeFields(ClassBuilder<Widgets>& c) {
        c.Field<&Widgets::flag>("flag", {Labels("Flag")})
            .Field<&Widgets::style>("style",
                                    {Labels("Style"), std::make_shared<TweakableChoiceListAttribute>(
                                                          std::vector<std::string>{"Plain", "Bold"})})
            .Field<&Widgets::count>("count", {Labels("Count"), Range(0, 10)})
            .Field<&Widgets::ratio>("ratio", {Labels("Ratio"), Range(0, 1)})
            .Field<&Widgets::rounded>("rounded", {Labels("Rounded"), Range(0, 10, true)})
            .Field<&Widgets::typed>("typed", {Labels("Typed")})
            .Field<&Widgets::onNumber>("onNumber", {Labels("Go")});
    }
};

// No pages: everything on the default page, whose groups are not ordered.
struct Plain {
    // The orders 1, 1 and 0 would put Early first if the group were sorted, which makes the
    // unsorted default page visible in the result.
    int32_t first = 1;
    int32_t second = 2;
    int32_t early = 3;
    // Described without attributes, so AssembleUI passes over it and it appears in no layout.
    int32_t unmarked = 4;
    static void DescribeFields(ClassBuilder<Plain>& c) {
        c.Field<&Plain::first>("first", {Labels("First", "", 1)})
            .Field<&Plain::second>("second", {Labels("Second", "", 1)})
            .Field<&Plain::early>("early", {Labels("Early", "", 0)})
            .Field<&Plain::unmarked>("unmarked");
    }
};

// The class label is what makes this record nestable. The group "Ignored" shows in no header,
// because the holder's group takes its place.
struct Inner {
    int32_t depth = 1;
    static void DescribeFields(ClassBuilder<Inner>& c) {
        c.WithAttribute(std::make_shared<TweakableClassLabelAttribute>("Inner"));
        c.Field<&Inner::depth>("depth", {Labels("Depth", "Ignored")});
    }
};

struct Unsupported {
    double wide = 1;
    static void DescribeFields(ClassBuilder<Unsupported>&) {}
};

// Two pages: "A" lists group "a", "B" has no groups set (so only "DefaultGroup").
struct Paged {
    int32_t onA = 1;
    int32_t tieOnA = 5;
    // Declared third but given order -1, so it must come out ahead of the two fields with order 0.
    int32_t earlyOnA = 6;
    int32_t onDefaultGroup = 2;
    // Its group "z" is claimed by neither page, which forces the default page into being.
    int32_t elsewhere = 3;
    // Held by value, as nesting requires; its widget lands in the group of this field.
    Inner inner;
    // A type no widget handles, so it produces log messages and nothing on a page.
    std::vector<int> list{1};
    // Has no range attribute, and a pair cannot get its double slider without one.
    Kettleforge::MinMaxFloatPair pair{1, 2};
    static void DescribeFields(ClassBuilder<Paged>& c) {
        auto a = std::make_shared<TweakablePageAttribute>("A");
        a->SetGroupsInOrder({"a", "nested"});
        // The order of the page attributes is the order of the pages, so "A" comes first and is
        // the one shown.
        c.WithAttribute(a).WithAttribute(std::make_shared<TweakablePageAttribute>("B"));
        c.Field<&Paged::onA>("onA", {Labels("On A", "a")})
            .Field<&Paged::tieOnA>("tieOnA", {Labels("Tie on A", "a")})
            .Field<&Paged::earlyOnA>("earlyOnA", {Labels("Early on A", "a", -1)})
            .Field<&Paged::onDefaultGroup>("onDefaultGroup", {Labels("On B", "DefaultGroup")})
            .Field<&Paged::elsewhere>("elsewhere", {Labels("Elsewhere", "z")})
            .Field<&Paged::inner>("inner", {Labels("Holder", "nested")})
            .Field<&Paged::list>("list", {Labels("List")})
            .Field<&Paged::pair>("pair", {Labels("Pair")});
    }
};

}  // namespace tweakui

namespace Kettleforge::Tweaker::UI {
namespace {

using platform::Entity;
using platform::reflection::ObjectRef;
namespace ui = platform::ui;

// Without a parent the entity stands alone, as the root of each template does.
Entity* Element(const std::string& name, Entity* parent = nullptr) {
    Entity* e = Entity::Create(name, parent);
    e->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 30});
    return e;
}
ui::Text* TextOn(const std::string& name, Entity* parent) {
    return Element(name, parent)->AddComponent<ui::Text>();
}

// Plain templates with the controls each widget looks for; "Test Tweak " + kind.
void RegisterTemplates() {
    using platform::TemplateRegistry;
    // Every test builds a fixture and so gets here, but the set is registered together, so finding
    // one name means all are present.
    if (TemplateRegistry::Has("Test Tweak Page")) {
        return;
    }
    TemplateRegistry::Register("Test Tweak Page", [] {
        Entity* root = Element("Page");
        // Groups go into a content child and not onto the page itself; Layout reads them from
        // there.
        root->AddComponent<TweakableUIPage>()->ContentParent = Element("Content", root);
        return root;
    });
    TemplateRegistry::Register("Test Tweak Group", [] {
        Entity* root = Element("Group");
        root->AddComponent<TweakableFieldGroupContainer>()->Header = TextOn("Header", root);
        return root;
    });
    TemplateRegistry::Register("Test Tweak Button", [] {
        Entity* root = Element("PageButton");
        // The image takes the active or inactive colour, the button takes the click, and the text
        // below takes the label.
        root->AddComponent<ui::Image>();
        root->AddComponent<ui::Button>();
        root->AddComponent<TweakerUIPageButton>();
        TextOn("Label", root);
        return root;
    });
    TemplateRegistry::Register("Test Tweak Dropdown", [] {
        Entity* root = Element("Dropdown");
        auto* widget = root->AddComponent<TweakableFieldDropdown>();
        widget->Label = TextOn("Label", root);
        auto* dropdown = Element("Choices", root)->AddComponent<ui::Dropdown>();
        // The caption is a text of its own below the control, beside the widget's label one level
        // up.
        dropdown->SetCaptionText(TextOn("Caption", dropdown->entity()));
        return root;
    });
    TemplateRegistry::Register("Test Tweak Slider", [] {
        Entity* root = Element("Slider");
        auto* widget = root->AddComponent<TweakableFieldSlider>();
        widget->Label = TextOn("Label", root);
        widget->MinValueLabel = TextOn("Min", root);
        widget->MaxValueLabel = TextOn("Max", root);
        widget->CurrentValueLabel = TextOn("Current", root);
        Element("Bar", root)->AddComponent<ui::Slider>();
        return root;
    });
    TemplateRegistry::Register("Test Tweak MinMax", [] {
        Entity* root = Element("MinMax");
        root->AddComponent<TweakableFieldMinMaxSlider>()->Label = TextOn("Label", root);
        Entity* range = Element("Range", root);
        // The range stays inactive until both handles are attached and the second has its role, so
        // it is not switched on half wired.
        range->SetActive(false);
        auto* pair = range->AddComponent<Kettleforge::MinMaxSlider>();
        pair->MinSlider = Element("MinHandle", range)->AddComponent<Kettleforge::MinMaxSliderComponent>();
        pair->MaxSlider = Element("MaxHandle", range)->AddComponent<Kettleforge::MinMaxSliderComponent>();
        pair->MaxSlider->role = Kettleforge::MinMaxRole::Max;
        range->SetActive(true);
        return root;
    });
    auto input = [](Entity* parent) {
        auto* field = Element("Input", parent)->AddComponent<ui::InputField>();
        field->SetTextComponent(TextOn("Text", field->entity()));
        return field;
    };
    // The helper is captured by copy, because the registry keeps this function after
    // RegisterTemplates has returned and its locals are gone.
    TemplateRegistry::Register("Test Tweak Text", [input] {
        Entity* root = Element("Text");
        auto* widget = root->AddComponent<TweakableFieldInputText>();
        widget->Label = TextOn("Label", root);
        widget->ValueField = input(root);
        return root;
    });
    TemplateRegistry::Register("Test Tweak Callback", [] {
        Entity* root = Element("Callback");
        root->AddComponent<TweakableCallbackFieldTweaker>()->Label = TextOn("Label", root);
        Element("Run", root)->AddComponent<ui::Button>();
        return root;
    });
    TemplateRegistry::Register("Test Tweak FloatCallback", [input] {
        Entity* root = Element("FloatCallback");
        root->AddComponent<TweakableCallbackWithInputFieldTweaker>()->Label = TextOn("Label", root);
        input(root);
        Element("Run", root)->AddComponent<ui::Button>();
        return root;
    });
}

// The order matters to the test of absent templates, which removes the first entry to lose the
// page and the last to lose the number input with a button.
TweakerUIPrefabCollection TestTemplates() {
    return {{{TweakUIType::Page, "Test Tweak Page"},
             {TweakUIType::Group, "Test Tweak Group"},
             {TweakUIType::Dropdown, "Test Tweak Dropdown"},
             {TweakUIType::Slider, "Test Tweak Slider"},
             {TweakUIType::DoubleSlider, "Test Tweak MinMax"},
             {TweakUIType::TextInput, "Test Tweak Text"},
             {TweakUIType::CallbackButton, "Test Tweak Callback"},
             {TweakUIType::FloatInputWithCallbackButton, "Test Tweak FloatCallback"}}};
}

class TweakerUITest : public ::testing::Test {
protected:
    // Members are built in the order they are declared below: the directory, then the device that
    // takes its path, then the scope that takes the device. Entities are created in the body, when
    // all three stand.
    TweakerUITest() : device(platform::Device::Options{.dataDir = data.Path()}), scope(&device) {
        RegisterTemplates();
        Entity* root = Element("Tweaker");
        panel = root->AddComponent<TweakerUI>();
        panel->TweakerComponents = TestTemplates();
        panel->PageParent = Element("Pages", root);
        panel->ButtonContainer = Element("Buttons", root);
        panel->ButtonPrefab = "Test Tweak Button";
    }

    // Hidden pages are included; without them the list would shrink to the page on show.
    std::vector<TweakableUIPage*> Pages() const {
        return panel->PageParent->GetComponentsInChildren<TweakableUIPage>(true);
    }
    std::vector<TweakerUIPageButton*> Buttons() const {
        return panel->ButtonContainer->GetComponentsInChildren<TweakerUIPageButton>(true);
    }
    // Gives the first active page, or null when none is active.
    TweakableUIPage* ShownPage() const {
        for (TweakableUIPage* page : Pages()) {
            if (page->entity()->ActiveSelf()) {
                return page;
            }
        }
        return nullptr;
    }
    // The widgets of a page, group by group in display order, as "header/label".
    static std::vector<std::string> Layout(const TweakableUIPage& page) {
        std::vector<std::string> rows;
        // Each child of the content is taken for a group container, so this fits pages filled by
        // the factory.
        for (Entity* groupEntity : page.ContentParent->Children()) {
            auto* group = groupEntity->GetComponent<TweakableFieldGroupContainer>();
            for (Entity* child : groupEntity->Children()) {
                // A group also has its header text as a child; it carries no widget and is passed
                // over.
                if (auto* widget = child->GetComponent<AbstractTweakableFieldTweaker>()) {
                    rows.push_back(group->HeaderLabel() + "/" + widget->LabelString());
                }
            }
        }
        return rows;
    }
    // Searches all pages, hidden ones too, and gives the first widget of that type with the label,
    // or null. Labels within a record must therefore differ for the lookup to be clear.
    template <class W>
    W* Widget(const std::string& label) const {
        for (W* widget : panel->PageParent->GetComponentsInChildren<W>(true)) {
            if (widget->LabelString() == label) {
                return widget;
            }
        }
        return nullptr;
    }

    // Records that no component owns must outlive the panel that writes into them.
    tweakui::Widgets values;
    tweakui::Plain plain;
    tweakui::Paged paged;
    platform::testing::TempDir data{"tweaker-ui"};
    platform::Device device;
    platform::DeviceScope scope;
    TweakerUI* panel = nullptr;
};

TEST_F(TweakerUITest, WidgetsShowTheFieldAndCommitWhenHidden) {
    // Starts at -1 so that the 0 expected later can come only from the callback.
    float called = -1;
    values.onNumber.call = [&called](float f) { called = f; };
    platform::testing::LogCapture log;
    // An empty key is enough to show and edit an object; the two resets are what need one.
    panel->ShowFor(values, "");
    EXPECT_TRUE(log.Contains("Current Value not found for style"));

    auto* flag = Widget<TweakableFieldDropdown>("Flag");
    ASSERT_NE(flag, nullptr);
    auto* flagChoices = flag->entity()->GetComponentInChildren<ui::Dropdown>(true);
    ASSERT_EQ(flagChoices->Options().size(), 2u);
    // The field is false and that text stands at index 1, so picking index 0 below is a real
    // change.
    EXPECT_EQ(flagChoices->Options()[flagChoices->Value()].text, "False");
    flagChoices->SetValue(0);  // "True"

    auto* count = Widget<TweakableFieldSlider>("Count");
    EXPECT_EQ(count->MinValueLabel->GetText(), "0");
    EXPECT_EQ(count->MaxValueLabel->GetText(), "10");
    EXPECT_EQ(count->CurrentValueLabel->GetText(), "4");
    auto* countBar = count->entity()->GetComponentInChildren<ui::Slider>(true);
    // The whole steps come from the field being an integer, as its range leaves WholeNumbersOnly
    // off.
    EXPECT_TRUE(countBar->WholeNumbers());
    // 6.6 snaps to 7, which the label shows at once, while the field itself keeps 4 until the
    // panel is hidden.
    countBar->SetValue(6.6f);
    EXPECT_EQ(count->CurrentValueLabel->GetText(), "7");

    auto* ratio = Widget<TweakableFieldSlider>("Ratio");
    EXPECT_EQ(ratio->CurrentValueLabel->GetText(), "0.33");
    auto* rounded = Widget<TweakableFieldSlider>("Rounded");
    // 2.5 becomes 2 and not 3, which the check after Hide confirms.
    rounded->entity()->GetComponentInChildren<ui::Slider>(true)->SetValue(2.5f);  // a half goes to even

    // Not a number, so the commit logs a failure and the field keeps its 12.
    Widget<TweakableFieldInputText>("Typed")->ValueField->SetText("abc");
    auto* go = Widget<TweakableCallbackWithInputFieldTweaker>("Go");
    // Also not a number, but read at the click: the widget logs the problem and still runs the
    // callback, with 0.
    go->entity()->GetComponentInChildren<ui::InputField>(true)->SetText("x");
    platform::events::PointerEventData click;
    click.button = platform::events::InputButton::Left;
    go->entity()->GetComponentInChildren<ui::Button>(true)->OnPointerClick(click);
    EXPECT_FLOAT_EQ(called, 0);
    EXPECT_TRUE(log.ContainsPrefix("Got exception parsing float input: "));

    // The moment of writing: disabling the widgets carries the edits into the record, so the field
    // checks follow it.
    panel->Hide();
    EXPECT_TRUE(values.flag);
    EXPECT_EQ(values.style, "Plain");  // the first choice
    EXPECT_EQ(values.count, 7);
    // The slider was not touched, so the full value survives although its label read 0.33.
    EXPECT_FLOAT_EQ(values.ratio, 0.333f);
    EXPECT_FLOAT_EQ(values.rounded, 2.0f);
    EXPECT_EQ(values.typed, 12);
    EXPECT_TRUE(log.ContainsPrefix("Failed to parse Input field value! "));
    EXPECT_TRUE(values.onNumber.call) << "the callback is written back as it was";
}

TEST_F(TweakerUITest, AClassWithoutPagesGetsTheDefaultPageInFieldOrder) {
    // The default page claims no groups, so nothing on it is reordered: declaration order stays.
    panel->ShowFor(plain, "");
    // The record declares no page, so the one page here is the default page made for its first
    // group.
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0]->pageName, "");
    ASSERT_EQ(Buttons().size(), 1u);
    // The default page gets no name from the factory, so its button has an empty label and an
    // empty key, yet it is still made because the page has content.
    EXPECT_EQ(Buttons()[0]->Label(), "");
    EXPECT_EQ(ShownPage(), Pages()[0]);
    // With neither a class label nor a group on the fields, the header is the bare default tag.
    EXPECT_EQ(Layout(*Pages()[0]), (std::vector<std::string>{"*/First", "*/Second", "*/Early"}));
}

TEST_F(TweakerUITest, PagesClaimTheirGroupsAndNestedObjectsJoinThroughTheirHolder) {
    platform::testing::LogCapture log;
    panel->ShowFor(paged, "");
    // "A", "B", then the default page for group "z" (and the list field, which gets nothing).
    std::vector<TweakableUIPage*> pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    // A claimed group is ordered by Order, equal orders keeping declaration order.
    EXPECT_EQ(Layout(*pages[0]),
              (std::vector<std::string>{"a/Early on A", "a/On A", "a/Tie on A", "nested:Holder/Depth"}));
    // The second page lists no groups in its attribute and still claims "DefaultGroup".
    EXPECT_EQ(Layout(*pages[1]), (std::vector<std::string>{"DefaultGroup/On B"}));
    // Neither the list nor the pair appears, although both would fall into the default group: they
    // are refused before a container is made for them.
    EXPECT_EQ(Layout(*pages[2]), (std::vector<std::string>{"z/Elsewhere"}));
    EXPECT_EQ(ShownPage(), pages[0]);
    ASSERT_EQ(Buttons().size(), 3u);
    EXPECT_EQ(Buttons()[0]->Label(), "A");

    // The first of two messages for this field: KindOf reports the type, then AddField reports
    // that the field has no UI. The pair below leaves two in the same way.
    EXPECT_TRUE(log.Contains("You are trying to use tweaker with an unsupported type...for field: list"));
    EXPECT_TRUE(
        log.ContainsPrefix("Cannot Tweak field list Because we don't have a UI for it. Field type: "));
    EXPECT_TRUE(log.Contains("You have a minmax pair, but no range attribute. Can't tweak: pair"));
    EXPECT_TRUE(
        log.ContainsPrefix("Cannot Tweak field pair Because we don't have a UI for it. Field type: "));
}

TEST_F(TweakerUITest, SwitchingPagesCommitsTheLeftPageFirst) {
    panel->ShowFor(paged, "");
    auto* onA = Widget<TweakableFieldInputText>("On A");
    onA->ValueField->SetText("41");
    int seenOnSwitch = 0;
    // Replaces the panel's handler to read the field between the click and the switch. SelectPage
    // then goes through the same SwitchTo as the usual handler.
    Buttons()[1]->OnPageSelected = [&](TweakerUIPageButton& button) {
        seenOnSwitch = paged.onA;
        panel->SelectPage(button.pageKey);
    };
    platform::events::PointerEventData click;
    click.button = platform::events::InputButton::Left;
    Buttons()[1]->entity()->GetComponent<ui::Button>()->OnPointerClick(click);
    // The typed 41 is still only in the widget at the click, so the record shows its first value,
    // 1.
    EXPECT_EQ(seenOnSwitch, 1) << "nothing written before the switch";
    EXPECT_EQ(paged.onA, 41);
    EXPECT_EQ(ShownPage(), Pages()[1]);
    // SwitchTo first gives all buttons the inactive colour and then marks the chosen one, so the
    // first button has lost the green it had from the start.
    EXPECT_EQ(Buttons()[1]->entity()->GetComponent<ui::Image>()->GetColor(), (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(Buttons()[0]->entity()->GetComponent<ui::Image>()->GetColor(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(TweakerUITest, TheExampleObjectFillsBothPagesWithEveryKind) {
    auto* source = Entity::Create("Source")->AddComponent<TweakValueSourceObject>();
    panel->ShowFor(*source, "example");
    std::vector<TweakableUIPage*> pages = Pages();
    // Two declared pages and no third: every group that got a widget is claimed, so no default
    // page was needed.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Layout(*pages[0]),
              (std::vector<std::string>{"Example:Basics/Mood", "Example:Basics/Count", "Example:Basics/Speed",
                                        "Example:Basics/Delay (s)", "Example:Basics/Name",
                                        "Example:Actions/Log values", "Example:Actions/Add to speed"}));
    // The last three rows come from a nested object. Their header has the holder's group
    // "Spawning" and the holder's label "Spawner" in place of the class label "Example".
    EXPECT_EQ(
        Layout(*pages[1]),
        (std::vector<std::string>{"Example:Choices/Style", "Example:Choices/Use percent",
                                  "Example:Choices/Level", "Example:Choices/Scale", "Example:Text/Any number",
                                  "Example:Text/Any decimal", "Spawning:Spawner/Spawn every (s)",
                                  "Spawning:Spawner/More per level", "Spawning:Spawner/Actor"}));
    auto* delay = Widget<TweakableFieldMinMaxSlider>("Delay (s)");
    auto* pair = delay->entity()->GetComponentInChildren<Kettleforge::MinMaxSlider>(true);
    EXPECT_FLOAT_EQ(pair->CurrentMin(), 3);
    EXPECT_FLOAT_EQ(pair->CurrentMax(), 27);
    // The handle runs backwards, so setting it to 10 stands for a maximum of 20, down from 27.
    pair->MaxSlider->SetValue(30 - 20);  // the inverted handle: a maximum of 20
    // Leaving "Main" commits the 20. Going back and leaving again commits a second time, which
    // must give the same value and not one inverted or reset by the showing between.
    ASSERT_TRUE(panel->SelectPage("More"));
    ASSERT_TRUE(panel->SelectPage("Main"));
    ASSERT_TRUE(panel->SelectPage("More"));
    EXPECT_FLOAT_EQ(source->testFloat.max, 20) << "shown again, the slider keeps what it committed";
}

TEST_F(TweakerUITest, ResetsReloadTheProfileAndNeedAKey) {
    auto* source = Entity::Create("Source")->AddComponent<TweakValueSourceObject>();
    // Written before the panel is shown. The key "demo" is part of the file name, which ties this
    // default profile to the second ShowFor below.
    ASSERT_TRUE(platform::WriteFileAtomically(data / "KFTweaker_Default_demo.json", R"({"IntVal": 2})"));
    platform::testing::LogCapture log;
    panel->ShowFor(*source, "");
    // With an empty key both resets log and return before anything is cleared or loaded.
    panel->ResetToLatest();
    EXPECT_TRUE(log.Contains("You can't call reset to latest because you did not supply a key when showing"));
    panel->ResetToDefaults();
    EXPECT_TRUE(
        log.Contains("You can't call reset to defaults because you did not supply a key when showing"));

    panel->ShowFor(*source, "demo");
    // HasLatest is false for this key, so the reset loads the defaults and IntVal becomes 2.
    panel->ResetToLatest();  // no latest profile: the default one
    EXPECT_EQ(source->IntVal, 2);
    // The widget is looked up after the reset, because the reload destroyed the old widgets and
    // built new ones from the loaded values.
    EXPECT_EQ(Widget<TweakableFieldSlider>("Count")->CurrentValueLabel->GetText(), "2");
}

TEST_F(TweakerUITest, MissingTemplatesAreLoggedAndTheRestStillBuilds) {
    // Without this entry neither declared pages nor the default page can be made, so the groups
    // hang directly under the page parent.
    panel->TweakerComponents.TweakerPrefabs.erase(
        panel->TweakerComponents.TweakerPrefabs.begin());  // no page
    panel->TweakerComponents.TweakerPrefabs.pop_back();    // no number input with a button
    platform::testing::LogCapture log;
    panel->ShowFor(values, "");
    // Logged even though this record declares no page, because the template is looked up before
    // the page attributes.
    EXPECT_TRUE(log.Contains("No prefab"));
    EXPECT_TRUE(log.Contains("You are missing a default page prefab - will use main ui parent"));
    EXPECT_TRUE(
        log.Contains("Cannot make a tweaker for onNumber Because we dont have a prefab for type: "
                     "FloatInputWithCallbackButton"));
    // One failed field does not stop the others: the slider is there, found below the page parent
    // without a page in between.
    EXPECT_NE(Widget<TweakableFieldSlider>("Count"), nullptr);

    // Starts again from the full set, so that the second half lacks the group template alone.
    panel->TweakerComponents = TestTemplates();
    std::erase_if(panel->TweakerComponents.TweakerPrefabs,
                  [](const TweakUIPrefabDefinition& d) { return d.UIType == TweakUIType::Group; });
    // Drops the messages of the first showing, so the checks below see those of the second.
    log.Clear();
    panel->ShowFor(values, "");
    EXPECT_TRUE(log.Contains("No Tweak Group prefab defined - you must have one!"));
    // Follows the group message: AddWidget gives up before it instantiates a widget, since there
    // is nothing to put it in.
    EXPECT_TRUE(log.Contains("Wont add antyhing without group containers.."));
}

TEST_F(TweakerUITest, DestroyingTheShownObjectFirstWritesNothing) {
    auto* source = Entity::Create("Source")->AddComponent<TweakValueSourceObject>();
    panel->ShowFor(*source, "");
    // Leaves an uncommitted edit in the widget, so that hiding the panel has something to write.
    Widget<TweakableFieldSlider>("Count")->entity()->GetComponentInChildren<ui::Slider>(true)->SetValue(9);
    platform::DestroyImmediate(source->entity());
    // Opened after the object is destroyed, so the message must come from hiding the panel.
    platform::testing::LogCapture log;
    panel->Hide();
    // The widget labelled "Count" edits the field IntVal, and the message gives the field's name
    // and not the label.
    EXPECT_TRUE(log.ContainsPrefix("The object of tweakable field IntVal is gone"));
    // Runs the device on with the panel emptied and its object gone; the step has to get through
    // without touching either one's widgets or values.
    device.Step(1.0 / 72);
}

}  // namespace
}  // namespace Kettleforge::Tweaker::UI
