/*
 * Builds a scene for trying out the tweaker panel: a world-space canvas, an example object holding
 * values, a tester component, and Open and Close buttons that call the tester. The widget builders
 * each make one detached piece, such as a page, a slider row or a dropdown row, and are registered
 * under string names. The panel receives those names rather than entities, so the templates are
 * registered before it is built. The builders share one kit and one set of sizes, which keeps
 * labels and controls in the same two columns from row to row.
 */
#include "scenes/TweakerTestScene.h"

#include <string>

#include "app/ui/Builder.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/CameraRigBuilder.h"
#include "toolkit/tweaker/example/TweakValueSourceObject.h"
#include "toolkit/tweaker/example/TweakableTesterComponent.h"
#include "toolkit/tweaker/ui/TweakableCallbackFieldTweaker.h"
#include "toolkit/tweaker/ui/TweakableCallbackWithInputFieldTweaker.h"
#include "toolkit/tweaker/ui/TweakableFieldDropdown.h"
#include "toolkit/tweaker/ui/TweakableFieldGroupContainer.h"
#include "toolkit/tweaker/ui/TweakableFieldInputText.h"
#include "toolkit/tweaker/ui/TweakableFieldMinMaxSlider.h"
#include "toolkit/tweaker/ui/TweakableFieldSlider.h"
#include "toolkit/tweaker/ui/TweakableUIPage.h"
#include "toolkit/tweaker/ui/TweakerUI.h"
#include "toolkit/tweaker/ui/TweakerUIPageButton.h"
#include "toolkit/ui/MinMaxSlider.h"
#include "toolkit/ui/MinMaxSliderComponent.h"

namespace tessel::scenes {
namespace {

using Kettleforge::Tweaker::TweakUIType;
using platform::Entity;
namespace tweak = Kettleforge::Tweaker::UI;
namespace ui = platform::ui;

// The panel stands 1.6 m ahead of the seat; one canvas unit is 2 mm.
constexpr glm::vec3 kCanvasPosition{0.0f, 1.63f, 1.6f};
// At 2 mm a unit the canvas measures 2.32 m by 1.70 m. The page is smaller, which leaves a strip
// above it for the title and the buttons.
constexpr glm::vec2 kCanvasSize{1160, 850};
constexpr glm::vec2 kPageSize{1080, 660};
constexpr float kRowHeight = 52;
constexpr float kHeaderHeight = 40;
// Positions are centres measured from the middle of the row. Labels therefore span -515 to -85 and
// controls -40 to 520, which leaves a gap of 45 and stays inside the page's half width of 540.
constexpr float kLabelWidth = 430;
constexpr float kControlWidth = 560;
constexpr float kLabelX = -300;
constexpr float kControlX = 240;
// The distance is taken from kCanvasPosition, so moving the canvas keeps the kit in step with it.
const kit::Builder kKit({0.002f, kCanvasPosition.z});

constexpr const char* kPageTemplate = "Tweaker/Page";
constexpr const char* kGroupTemplate = "Tweaker/Group";
constexpr const char* kPageButtonTemplate = "Tweaker/PageButton";
constexpr const char* kDropdownTemplate = "Tweaker/Dropdown";
constexpr const char* kSliderTemplate = "Tweaker/Slider";
constexpr const char* kRangeTemplate = "Tweaker/Range";
constexpr const char* kTextTemplate = "Tweaker/Text";
constexpr const char* kCallbackTemplate = "Tweaker/Callback";
constexpr const char* kNumberCallbackTemplate = "Tweaker/NumberCallback";

// Adds a new LayoutElement on each call, so call it once per element. Row() already does this for
// the rows it makes.
void FixHeight(Entity* element, float height) {
    element->AddComponent<ui::LayoutElement>()->preferredHeight = height;
}

// Without forced expansion, spare height stays empty instead of being shared among the children,
// so a page with two rows keeps them 52 high.
ui::VerticalLayoutGroup* Column(Entity* element, float spacing) {
    auto* column = element->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childForceExpandHeight = false;
    return column;
}

// A widget's row: its label on the left; the control goes on the right.
template <class Widget>
Widget* Row(const std::string& name, Entity*& row) {
    // The row has no parent because it is a template's root. It comes back through the reference
    // parameter, while the return value is the widget, so a builder can wire further fields and
    // still return the entity.
    row = kKit.Element(name, nullptr, {kPageSize.x, kRowHeight});
    FixHeight(row, kRowHeight);
    auto* widget = row->AddComponent<Widget>();
    ui::Text* label =
        kKit.Label("Label", row, "", {kLabelWidth, kRowHeight}, {kLabelX, 0}, kit::TextRole::Body);
    label->SetAlignment(ui::TextAnchor::MiddleLeft);
    widget->Label = label;
    return widget;
}

// The box image is the raycast target, so a click anywhere in the field can reach it, not just one
// on the text. The text is 24 narrower than the box, a margin of 12 on each side.
ui::InputField* Input(Entity* parent, glm::vec2 size, glm::vec2 position) {
    ui::Image* box = kKit.Panel("Input", parent, size, position, kit::Tone::Surface);
    box->SetRaycastTarget(true);
    auto* input = box->entity()->AddComponent<ui::InputField>();
    ui::Text* text = kKit.Label("Text", box->entity(), "", size - glm::vec2(24, 0), {0, 0},
                                kit::TextRole::Body, kit::Tone::Surface);
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    input->SetTextComponent(text);
    return input;
}

Entity* BuildPage() {
    Entity* page = kKit.Element("Page", nullptr, kPageSize);
    Entity* content = kKit.Element("Content", page, kPageSize);
    // With a spacing of 4, eleven plain rows need 11 * 52 + 10 * 4 = 612 of the 660 available; a
    // twelfth would bring it to 668.
    Column(content, 4)->childAlignment = ui::TextAnchor::UpperCenter;
    // Fields belong under Content, the element that carries the column; children added to the page
    // itself would not be stacked.
    page->AddComponent<tweak::TweakableUIPage>()->ContentParent = content;
    return page;
}

Entity* BuildGroup() {
    Entity* group = kKit.Element("Group", nullptr, {kPageSize.x, 60});
    Column(group, 2);
    auto* container = group->AddComponent<tweak::TweakableFieldGroupContainer>();
    // The header is the group's first child, so the column keeps it above rows appended later.
    // With three rows the content needs 40 + 3 * (2 + 52) = 202.
    ui::Text* header = kKit.Label("Header", group, "", {kPageSize.x, kHeaderHeight}, {0, 0},
                                  kit::TextRole::Label, kit::Tone::Accent);
    header->SetAlignment(ui::TextAnchor::MiddleLeft);
    FixHeight(header->entity(), kHeaderHeight);
    container->Header = header;
    return group;
}

Entity* BuildPageButton() {
    ui::Button* button = kKit.TextButton("PageButton", nullptr, "", {330, 64}, {0, 0}, kit::TextRole::Label);
    button->entity()->AddComponent<TweakerUIPageButton>();
    return button->entity();
}

// The list a dropdown opens: one row per choice, hanging below the control.
Entity* BuildDropdownList(Entity* parent) {
    Entity* list = kKit.Element("List", parent, {kControlWidth, kRowHeight});
    // The pivot sits on the top edge, so the list grows downwards when the fitter changes its
    // height. Three choices give 3 * 52 + 2 * 2 + 12 = 172, padding included.
    list->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 1.0f});
    list->AddComponent<ui::Image>()->SetColor(kit::Style::Backdrop);
    Column(list, 2)->padding = {6, 6, 6, 6};
    list->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    return list;
}

// A choice of the list: its words, and a check mark while it is the current one.
Entity* BuildDropdownItem(Entity* content) {
    // The 12 taken off the width matches the list's left and right padding of 6 each.
    Entity* item = kKit.Element("Item", content, {kControlWidth - 12, kRowHeight});
    FixHeight(item, kRowHeight);
    item->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* toggle = item->AddComponent<ui::Toggle>();
    // The words first: the list writes the choice into the item's first text.
    kKit.Label("Text", item, "", {kControlWidth - 140, kRowHeight}, {0, 0}, kit::TextRole::Body,
               kit::Tone::Surface);
    // The mark spans -265 to -215 and the words start at -210, so the two don't overlap.
    toggle->SetCheckGraphic(kKit.Label("Check", item, "\u2714", {50, kRowHeight},
                                       {-(kControlWidth / 2) + 40, 0}, kit::TextRole::Body,
                                       kit::Tone::Surface));
    return item;
}

Entity* BuildDropdown() {
    Entity* row = nullptr;
    Row<tweak::TweakableFieldDropdown>("Dropdown", row);
    ui::Image* box =
        kKit.Panel("Choices", row, {kControlWidth, kRowHeight - 6}, {kControlX, 0}, kit::Tone::Surface);
    box->SetRaycastTarget(true);
    auto* dropdown = box->entity()->AddComponent<ui::Dropdown>();
    dropdown->SetCaptionText(kKit.Label("Caption", box->entity(), "", {kControlWidth - 80, kRowHeight},
                                        {-20, 0}, kit::TextRole::Body, kit::Tone::Surface));
    kKit.Label("Arrow", box->entity(), "\u25BC", {50, kRowHeight}, {kControlWidth / 2 - 30, 0},
               kit::TextRole::Small, kit::Tone::Surface);
    // These are functions, not entities: the template row holds no list or items of its own until
    // the dropdown calls them.
    dropdown->listBuilder = BuildDropdownList;
    dropdown->itemBuilder = BuildDropdownItem;
    return row;
}

Entity* BuildSlider() {
    Entity* row = nullptr;
    auto* widget = Row<tweak::TweakableFieldSlider>("Slider", row);
    kKit.Slider("Bar", row, {kControlWidth - 220, 22}, {kControlX - 20, 0});
    // Makes the two narrow end labels. Their centres come out at 0 and 415, on either side of the
    // bar, which spans 50 to 390; the current value is centred at 480.
    auto small = [row](const char* name, float x) {
        return kKit.Label(name, row, "", {90, kRowHeight}, {x, 0}, kit::TextRole::Small);
    };
    widget->MinValueLabel = small("Min", kControlX - kControlWidth / 2 + 40);
    widget->MaxValueLabel = small("Max", kControlX + kControlWidth / 2 - 105);
    widget->CurrentValueLabel =
        kKit.Label("Current", row, "", {110, kRowHeight}, {kControlX + kControlWidth / 2 - 40, 0},
                   kit::TextRole::Body, kit::Tone::Accent);
    return row;
}

// Two bars, "from" above "to", each with its value beside it.
Entity* BuildRange() {
    Entity* row = nullptr;
    Row<tweak::TweakableFieldMinMaxSlider>("Range", row);
    Entity* range = kKit.Element("Range", row, {kControlWidth, kRowHeight}, {kControlX, 0});
    // Kept inactive until both sliders, their roles and the value labels are set, so that nothing
    // triggered by activation meets a half-wired pair.
    range->SetActive(false);
    auto* pair = range->AddComponent<Kettleforge::MinMaxSlider>();
    // Builds one bar with its knob. Each track ends at 160 and its value label starts at 170; the
    // offsets of 13 and -13 put the two 26-high lines exactly into the 52-high row.
    auto handle = [range](const char* name, Kettleforge::MinMaxRole role, float y) {
        ui::Image* track = kKit.Panel(name, range, {kControlWidth - 130, 16}, {-55, y}, kit::Tone::Row);
        track->SetColor(kit::Style::Track);
        track->SetRaycastTarget(true);
        auto* slider = track->entity()->AddComponent<Kettleforge::MinMaxSliderComponent>();
        slider->role = role;
        // The maximum's handle holds its distance from the top of the range, so it runs the other way.
        if (role == Kettleforge::MinMaxRole::Max) {
            // On a range of 0 to 100, a maximum of 80 is held as 20 and so has to be drawn 20 in
            // from the right end.
            slider->SetDirection(ui::SliderDirection::RightToLeft);
        }
        ui::Image* knob = kKit.Panel("Handle", track->entity(), {26, 26}, {0, 0}, kit::Tone::Button);
        // The knob lets the pointer through to the track, which carries the slider component.
        knob->SetRaycastTarget(false);
        slider->SetHandleRect(knob->GetRectTransform());
        return slider;
    };
    pair->MinSlider = handle("From", Kettleforge::MinMaxRole::Min, 13);
    pair->MaxSlider = handle("To", Kettleforge::MinMaxRole::Max, -13);
    pair->MinValueIndicator =
        kKit.Label("FromValue", range, "", {110, 26}, {kControlWidth / 2 - 55, 13}, kit::TextRole::Small);
    pair->MaxValueIndicator =
        kKit.Label("ToValue", range, "", {110, 26}, {kControlWidth / 2 - 55, -13}, kit::TextRole::Small);
    range->SetActive(true);
    return row;
}

Entity* BuildText() {
    Entity* row = nullptr;
    auto* widget = Row<tweak::TweakableFieldInputText>("Text", row);
    widget->ValueField = Input(row, {kControlWidth, kRowHeight - 6}, {kControlX, 0});
    return row;
}

Entity* BuildCallback() {
    Entity* row = nullptr;
    Row<tweak::TweakableCallbackFieldTweaker>("Callback", row);
    // Half the button's width is added to the control column's left edge: 240 - 280 + 110 = 70, so
    // the button starts at -40 like the other controls.
    kKit.TextButton("Run", row, "Run", {220, kRowHeight - 6}, {kControlX - kControlWidth / 2 + 110, 0});
    return row;
}

Entity* BuildNumberCallback() {
    Entity* row = nullptr;
    Row<tweak::TweakableCallbackWithInputFieldTweaker>("NumberCallback", row);
    // The field spans -40 to 260 and the button 300 to 520, so together they fill the control
    // column with a gap of 40.
    Input(row, {300, kRowHeight - 6}, {kControlX - kControlWidth / 2 + 150, 0});
    kKit.TextButton("Run", row, "Run", {220, kRowHeight - 6}, {kControlX + kControlWidth / 2 - 110, 0});
    return row;
}

void RegisterTweakerTemplates() {
    // The page template stands for the whole set, so building the scene again registers nothing
    // twice. Add new templates below this check and keep the page among them.
    if (platform::TemplateRegistry::Has(kPageTemplate)) {
        return;
    }
    platform::TemplateRegistry::Register(kPageTemplate, BuildPage);
    platform::TemplateRegistry::Register(kGroupTemplate, BuildGroup);
    platform::TemplateRegistry::Register(kPageButtonTemplate, BuildPageButton);
    platform::TemplateRegistry::Register(kDropdownTemplate, BuildDropdown);
    platform::TemplateRegistry::Register(kSliderTemplate, BuildSlider);
    platform::TemplateRegistry::Register(kRangeTemplate, BuildRange);
    platform::TemplateRegistry::Register(kTextTemplate, BuildText);
    platform::TemplateRegistry::Register(kCallbackTemplate, BuildCallback);
    platform::TemplateRegistry::Register(kNumberCallbackTemplate, BuildNumberCallback);
}

// Maps each widget type to a registered name. The page button is not a widget type, so BuildPanel
// passes its name separately.
tweak::TweakerUIPrefabCollection Templates() {
    return {{{TweakUIType::Page, kPageTemplate},
             {TweakUIType::Group, kGroupTemplate},
             {TweakUIType::Dropdown, kDropdownTemplate},
             {TweakUIType::Slider, kSliderTemplate},
             {TweakUIType::DoubleSlider, kRangeTemplate},
             {TweakUIType::TextInput, kTextTemplate},
             {TweakUIType::CallbackButton, kCallbackTemplate},
             {TweakUIType::FloatInputWithCallbackButton, kNumberCallbackTemplate}}};
}

tweak::TweakerUI* BuildPanel(Entity* canvas) {
    Entity* holder = kKit.Element("TweakerUI", canvas, kCanvasSize);
    auto* panel = holder->AddComponent<tweak::TweakerUI>();
    panel->TweakerComponents = Templates();
    panel->ButtonPrefab = kPageButtonTemplate;
    Entity* buttons = kKit.Element("PageButtons", holder, {kPageSize.x, 64}, {0, 300});
    auto* row = buttons->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 20;
    // The layout only places the buttons, which keep their own 330 by 64. Two of them with the gap
    // take 680 and end at 140, left of the Open button, which starts at 200.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childAlignment = ui::TextAnchor::MiddleLeft;
    panel->ButtonContainer = buttons;
    panel->PageParent = kKit.Element("Pages", holder, kPageSize, {0, -75});
    // The panel is returned inactive, so at first the canvas shows just the backdrop and the two
    // buttons.
    holder->SetActive(false);
    return panel;
}

}  // namespace

void BuildTweakerTestScene() {
    RegisterTweakerTemplates();
    BuildTableSeat();
    Entity* canvas = kKit.WorldCanvas("TweakerCanvas", nullptr, kCanvasSize, kCanvasPosition);
    kKit.TitledPanel("Backdrop", canvas, kCanvasSize, {0, 0}, "Tuning values");
    auto* source = Entity::Create("ExampleObject")->AddComponent<TweakValueSourceObject>();
    auto* tester = Entity::Create("TweakerTester")
                       ->AddComponent<Kettleforge::Tweaker::Tests::TweakableTesterComponent>();
    // Both fields are set after AddComponent returns, so the tester can't rely on them while it is
    // being constructed, but they are in place before any click.
    tester->TestObject = source;
    tester->TestUI = BuildPanel(canvas);
    // Both buttons hang on the canvas rather than on the panel's holder, so they stay usable while
    // the panel is inactive. The lambdas hold the tester as a raw pointer, so it has to exist
    // whenever they run.
    kKit.TextButton("ShowValues", canvas, "Open", {180, 64}, {290, 300}, kit::TextRole::Label)
        ->onClick.Add([tester] { tester->TestTweaker(); }, tester);
    kKit.TextButton("CloseValues", canvas, "Close", {180, 64}, {480, 300}, kit::TextRole::Label)
        ->onClick.Add([tester] { tester->CloseValueTweaker(); }, tester);
}

}  // namespace tessel::scenes
