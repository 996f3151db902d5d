/*
 * Builds a tilted on-screen keyboard: a full panel, a numeric panel and a strip of candidates that
 * expands over the keys. BuildKeyboardPanels makes an inactive root, hangs the three parts from
 * it, adds the manager and activates the root last. The panels are written as rows of KeySpec,
 * which MakePanel turns into placed keys before it adds the Keyboard component. The candidate part
 * registers two templates and gives its layouts their names. Components get their references by
 * assignment after AddComponent, so the root has to stay inactive until the wiring is done.
 */
#include "scenes/TrainingKeyboardPanels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/TrainingScreenParts.h"
#include "training/platform/keyboard/ChineseKeyboardExtension.h"
#include "training/platform/keyboard/InputChar.h"
#include "training/platform/keyboard/InputCharRow.h"
#include "training/platform/keyboard/InputLayoutChars.h"
#include "training/platform/keyboard/InputLayoutGrid.h"
#include "training/platform/keyboard/InputLayoutRows.h"
#include "training/platform/keyboard/InputTabBar.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/TabBarButton.h"
#include "training/platform/ui/GenericButton.h"

namespace tessel::scenes {
namespace {

using namespace screenparts;

using Mindloft::UI::GenericButton;
using Mindloft::UI::Keyboard;
namespace Keys = Mindloft::LocalizationKeys;
using Mindloft::UI::KeyboardKey;
using platform::Entity;
using KeyType = KeyboardKey::KeyType;
namespace ui = platform::ui;

// BuildCandidates registers templates under these two names, and the layouts' _prefab fields carry
// the same names, so both sides have to go through these constants.
constexpr const char* kCandidateTemplate = "Training/KeyboardCandidate";
constexpr const char* kCandidateRowTemplate = "Training/KeyboardCandidateRow";
constexpr float kKeyWidth = 62;
constexpr float kKeyHeight = 62;
constexpr float kKeyGap = 8;
constexpr float kPanelMargin = 16;
// The keys hang from a hinge below the screens' 500-unit height and nearer the user, tilted back
// like a desk so that a user looking down reads them square on, in front of whatever stands in the
// room beneath the screens.
constexpr float kScreensBottom = -250;
// Added to the screens' bottom edge, this puts the hinge at y = -250 - 40 = -290.
constexpr float kHingeBelowScreens = 40;
constexpr float kHingeTowardsUser = 320;
// A panel's top edge lies on the hinge, so the tilt swings its lower edge towards the user: the
// 374-unit full panel ends about 286 below the hinge and 240 nearer.
constexpr float kTiltDegrees = 40;

// The description of one key, from which MakeKey builds the object. The field order matters,
// because the helpers below fill it by position.
struct KeySpec {
    std::string label;
    KeyType type = KeyType::Default;
    // A multiple of the key width that also takes in the gaps it spans; see WidthOf.
    float widthInKeys = 1;
    // Set by Fixed, for character keys that have no symbol sharing their place.
    bool unique = false;
    // Set by Symbol, for keys that share a place with a letter and start hidden.
    bool special = false;
    std::string name;  // the object's name after "Key "; the label when empty
};

KeySpec Letter(const std::string& label) {
    return {label};
}
// A one-key-wide member of a second set; the last flag makes MakeKey leave it inactive.
KeySpec Symbol(const std::string& label) {
    return {label, KeyType::Default, 1, false, true};
}
// A character key that stays put when the symbols take the letters' places. The name is needed
// where the label would make a poor object name, as with the space bar.
KeySpec Fixed(const std::string& label, float width = 1, const std::string& name = "") {
    return {label, KeyType::Default, width, true, false, name};
}
// A key that acts by its type instead of typing its label. It is neither unique nor special, and
// its glyph label is replaced by a readable object name.
KeySpec Action(KeyType type, const std::string& label, float width, const std::string& name) {
    return {label, type, width, false, false, name};
}

int32_t KeyWords() {
    return Kit().Size(tessel::kit::TextRole::Title);
}

// A wide key also covers the gaps between the keys it replaces, so columns can line up: width 2
// gives 2 * 62 + 8 = 132, and width 1.6 gives 99.2 + 4.8 = 104.
float WidthOf(const KeySpec& key) {
    return key.widthInKeys * kKeyWidth + (key.widthInKeys - 1) * kKeyGap;
}

// Makes one key centred on the given point of the panel. The type and flags are set after the
// component is added, which relies on the panel still being under an inactive root.
KeyboardKey* MakeKey(Entity* panel, const KeySpec& spec, glm::vec2 centre) {
    const glm::vec2 size{WidthOf(spec), kKeyHeight};
    Entity* object = Element("Key " + (spec.name.empty() ? spec.label : spec.name), panel, centre, size);
    auto* face = object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(kit::ButtonColors());
    ui::Text* label = Label("Label", object, {0, 0}, size, spec.label, KeyWords());
    label->SetColor(kit::Style::ButtonText);
    // Keeps the text from catching the pointer in front of the button's face.
    label->SetRaycastTarget(false);
    auto* key = object->AddComponent<KeyboardKey>();
    key->_type = spec.type;
    key->_isUnique = spec.unique;
    key->_isSpecial = spec.special;
    // A symbol shares its centre with a letter, so it starts inactive to leave the letter showing.
    if (spec.special) {
        object->SetActive(false);
    }
    return key;
}

// Each key adds its width and a gap, and the last gap is taken off at the end: ten plain keys give
// 10 * 70 - 8 = 692. The row must hold at least one key, as an empty one would give -8.
float RowWidth(const std::vector<KeySpec>& row) {
    float width = 0;
    for (const KeySpec& key : row) {
        width += WidthOf(key) + kKeyGap;
    }
    return width - kKeyGap;
}

// Lays the rows out centred, top row first; a row's second set (symbols) takes the same places as its
// first.
Entity* MakePanel(const std::string& name, Entity* parent, Keyboard::KeyboardType type,
                  const std::vector<std::vector<KeySpec>>& rows,
                  const std::vector<std::vector<KeySpec>>& secondSet) {
    // The widest row sets the panel's width. On the full panel that is the digit row, 10 * 62 +
    // 104 + 10 * 8 = 804, so the panel is 836 wide and 5 * 62 + 4 * 8 + 32 = 374 high.
    float widest = 0;
    for (const auto& row : rows) {
        widest = std::max(widest, RowWidth(row));
    }
    const float rowCount = static_cast<float>(rows.size());
    const glm::vec2 size{widest + 2 * kPanelMargin,
                         rowCount * kKeyHeight + (rowCount - 1) * kKeyGap + 2 * kPanelMargin};
    // Moving the centre down by half the height puts the top edge on the parent's origin, the
    // hinge, whatever the number of rows.
    Entity* panel = Element(name, parent, {0, -size.y / 2}, size);
    panel->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Row centres run downwards from the top margin in steps of 70. With a height of 374 the
        // first is at 187 - 16 - 31 = 140 and the fifth at -140.
        const float y =
            size.y / 2 - kPanelMargin - kKeyHeight / 2 - static_cast<float>(r) * (kKeyHeight + kKeyGap);
        // Starting half the row's own width left of the middle centres shorter rows under the
        // widest one.
        float x = -RowWidth(rows[r]) / 2;
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const float width = WidthOf(rows[r][k]);
            const glm::vec2 centre{x + width / 2, y};
            MakeKey(panel, rows[r][k], centre);
            // The second set is matched by row and key index and may be shorter than the first. A
            // missing row, a missing key or an empty label leaves that place with its first key
            // alone.
            if (r < secondSet.size() && k < secondSet[r].size() && !secondSet[r][k].label.empty()) {
                MakeKey(panel, secondSet[r][k], centre);
            }
            // Advances by the first set's width, so symbols have no effect on the spacing.
            x += width + kKeyGap;
        }
    }
    // Added once its keys are there, so that it finds them all when it wakes.
    panel->AddComponent<Keyboard>()->_type = type;
    return panel;
}

// Splits the string byte by byte, so it suits single-byte characters; a multi-byte UTF-8 character
// would be broken up. Symbols takes separate strings and has no such limit.
std::vector<KeySpec> Letters(const std::string& letters) {
    std::vector<KeySpec> row;
    for (char c : letters) {
        row.push_back(Letter(std::string(1, c)));
    }
    return row;
}

std::vector<KeySpec> Symbols(const std::vector<std::string>& symbols) {
    std::vector<KeySpec> row;
    for (const std::string& symbol : symbols) {
        row.push_back(Symbol(symbol));
    }
    return row;
}

std::vector<KeySpec> Digits(const std::string& digits) {
    std::vector<KeySpec> row;
    for (char c : digits) {
        row.push_back(Fixed(std::string(1, c)));
    }
    return row;
}

// The order of keys in these rows is tied to the symbol table further down, which pairs by index.
// Inserting a key before a letter shifts the symbols under that row.
Entity* FullPanel(Entity* parent) {
    std::vector<KeySpec> digits = Digits("1234567890");
    digits.push_back(Action(KeyType::Backspace, "\u2190", 1.6f, "Backspace"));
    std::vector<KeySpec> top = Letters("qwertyuiop");
    std::vector<KeySpec> middle = Letters("asdfghjkl");
    middle.push_back(Action(KeyType::Enter, "\u21B5", 1.6f, "Enter"));
    // Shift takes index 0, which is why the symbol row for this one begins with an empty entry.
    // Both this row and the one above come to 734 units.
    std::vector<KeySpec> bottom{Action(KeyType::Shift, "\u21E7", 1.6f, "Shift")};
    for (const KeySpec& letter : Letters("zxcvbnm")) {
        bottom.push_back(letter);
    }
    bottom.push_back(Fixed("@"));
    bottom.push_back(Fixed("."));
    // The widths 2, 6 and 2 give 132 + 412 + 132 plus two gaps, 692 in total, the same as the row
    // of ten letters.
    const std::vector<KeySpec> last{Action(KeyType::SpecialChars, Keyboard::kSpecialsLabel, 2, "Symbols"),
                                    Fixed(" ", 6, "Space"), Action(KeyType::Close, "\u2715", 2, "Close")};
    // The symbols stand in the places of the letters (the shift key and the keys on the right stay).
    const std::vector<std::vector<KeySpec>> symbols{
        {},
        Symbols({"-", "_", "/", ":", ";", "(", ")", "&", "!", "?"}),
        Symbols({"#", "%", "*", "+", "=", "$", "'", "\"", ","}),
        [] {
            std::vector<KeySpec> row{KeySpec{}};  // nothing under the shift key
            for (const KeySpec& symbol : Symbols({"<", ">", "[", "]", "{", "}", "~"})) {
                row.push_back(symbol);
            }
            return row;
        }(),
    };
    return MakePanel("FullKeyboard", parent, Keyboard::KeyboardType::Full,
                     {digits, top, middle, bottom, last}, symbols);
}

// Has no second set, so no hidden keys are made. Its widest rows are 3 * 62 + 104 + 3 * 8 = 314,
// which gives a panel of 346 by 304.
Entity* NumericPanel(Entity* parent) {
    std::vector<KeySpec> first = Digits("123");
    first.push_back(Action(KeyType::Backspace, "\u2190", 1.6f, "Backspace"));
    std::vector<KeySpec> second = Digits("456");
    second.push_back(Action(KeyType::Enter, "\u21B5", 1.6f, "Enter"));
    std::vector<KeySpec> third = Digits("789");
    third.push_back(Action(KeyType::Close, "\u2715", 1.6f, "Close"));
    const std::vector<KeySpec> fourth{Fixed("0", 3)};
    return MakePanel("NumericKeyboard", parent, Keyboard::KeyboardType::Numeric,
                     {first, second, third, fourth}, {});
}

constexpr float kCandidateSize = 62;
// Half a panel margin above and half below the candidates: 62 + 16 = 78.
constexpr float kStripHeight = kCandidateSize + 2 * kPanelMargin / 2;
constexpr float kCandidatesWidth = 760;
constexpr float kExpandedHeight = 330;

// A candidate: a key-like button showing one character.
Entity* CandidateItem() {
    const glm::vec2 size{kCandidateSize, kCandidateSize};
    // The template has no parent and is left inactive; its label is empty until a character is
    // given to it.
    Entity* root = Element("Candidate", nullptr, {0, 0}, size);
    root->SetActive(false);
    auto* face = root->AddComponent<ui::Image>();
    auto* button = root->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(kit::ButtonColors());
    ui::Text* label = Label("Label", root, {0, 0}, size, "", KeyWords());
    label->SetColor(kit::Style::ButtonText);
    label->SetRaycastTarget(false);
    auto* item = root->AddComponent<Mindloft::UI::InputChar>();
    item->_label = platform::Ref<ui::Text>(label);
    item->_buttonImage = platform::Ref<ui::Image>(face);
    return root;
}

// Candidates side by side in a container that grows with them.
void LaySideways(Entity* container) {
    auto* row = container->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = kKeyGap;
    // The group places the candidates but leaves their size alone, so they keep their 62-unit
    // squares however few there are.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = ui::TextAnchor::MiddleLeft;
    container->AddComponent<ui::ContentSizeFitter>()->horizontalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
}

// Here the container is both the list and the place its items go, with no scroll view of its own;
// a stroke row moves with the vertical list it sits in.
Mindloft::UI::InputLayoutChars* CandidateList(Entity* container) {
    LaySideways(container);
    auto* list = container->AddComponent<Mindloft::UI::InputLayoutChars>();
    list->_layout = platform::Ref<Entity>(container);
    list->_prefab = kCandidateTemplate;
    return list;
}

// A row of the stroke tab: its stroke count, then its characters.
Entity* CandidateRow() {
    Entity* root = Element("StrokeRow", nullptr, {0, 0}, {kCandidatesWidth - 40, kCandidateSize});
    root->SetActive(false);
    // The row is 720 wide, so the count's centre is at -360 + 40 = -320 and it covers 5 to 75
    // units from the row's left edge.
    ui::Text* header =
        Label("Strokes", root, {-(kCandidatesWidth - 40) / 2 + 40, 0}, {70, kCandidateSize}, "", KeyWords());
    header->SetColor(kit::Style::PanelText);
    // The characters start right of the count and grow rightwards.
    Entity* chars = Element("Chars", root, {0, 0}, {kCandidatesWidth - 160, kCandidateSize});
    auto* charsRect = chars->GetComponent<ui::RectTransform>();
    // Anchor and pivot both sit on the left edge, so a change of width moves the right end alone.
    // The offset of 90 leaves 15 units after the count.
    charsRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    charsRect->SetPivot({0, 0.5f});
    charsRect->SetAnchoredPosition({90, 0});
    auto* row = root->AddComponent<Mindloft::UI::InputCharRow>();
    row->_label = platform::Ref<ui::Text>(header);
    row->_layout = platform::Ref<Mindloft::UI::InputLayoutChars>(CandidateList(chars));
    return root;
}

// A scroll view over a container; the layout's items go in the container.
template <class Layout>
Layout* ScrolledLayout(const std::string& name, Entity* parent, glm::vec2 at, glm::vec2 size, bool sideways) {
    // The view clips and holds the layout component, while the items go into its Content child,
    // which is what scrolls. Callers still have to add a layout group and a size fitter to that
    // content.
    Entity* view = Element(name, parent, at, size);
    view->AddComponent<ui::RectClip>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->SetHorizontal(sideways);
    scroll->SetVertical(!sideways);
    Entity* content = Element("Content", view, {0, 0}, size);
    auto* contentRect = content->GetComponent<ui::RectTransform>();
    // The content grows from the view's left edge (sideways) or its top edge, so that its first
    // items stay in view as it is filled.
    const glm::vec2 edge = sideways ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 1.0f);
    contentRect->SetAnchors(edge, edge);
    contentRect->SetPivot(edge);
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    auto* layout = view->AddComponent<Layout>();
    layout->_scrollRect = platform::Ref<ui::ScrollRect>(scroll);
    layout->_layout = platform::Ref<Entity>(content);
    return layout;
}

// Makes a tab button and returns its tab component for the bar's list. The label comes from the
// localization key.
tessel::TabBarButton* CandidateTab(Entity* parent, const std::string& name, float x, const char* key) {
    // The tab component goes on the button's own entity, so it does not exist yet at this point;
    // the button gets an empty action and the real one is added below.
    GenericButton* generic = MakeButton(
        name, parent, {x, 0}, {240, 56}, key, [] {}, nullptr);
    auto* tab = generic->entity()->AddComponent<tessel::TabBarButton>();
    tab->_button = platform::Ref<ui::Button>(generic->Component());
    tab->_labelButton = generic->_label;
    // The handler holds a Ref and tests it on a click, instead of keeping the bare pointer.
    platform::Ref<tessel::TabBarButton> pressed(tab);
    generic->Component()->onClick.Add(
        [pressed] {
            if (pressed) {
                pressed->UI_Button_Click();
            }
        },
        tab);
    return tab;
}

// Above the keys: the strip of candidates with its expand button; expanded, the tabs of all the
// candidates and of the stroke rows lie over the keys.
void BuildCandidates(Entity* keyboard) {
    // Both names are registered before any layout that refers to them is built.
    platform::TemplateRegistry::Register(kCandidateTemplate, CandidateItem);
    platform::TemplateRegistry::Register(kCandidateRowTemplate, CandidateRow);
    Entity* object = Element("ChineseCandidates", keyboard, {0, 0}, {0, 0});
    // The strip's centre is at 39 + 8 = 47, so its lower edge clears the hinge, and the keys' top
    // edge, by one gap.
    Entity* strip =
        Element("Strip", object, {0, kStripHeight / 2 + kKeyGap}, {kCandidatesWidth, kStripHeight});
    strip->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    // The view covers -370 to 290 across the strip, leaving 10 units before the expand button,
    // which covers 300 to 370.
    auto* chars = ScrolledLayout<Mindloft::UI::InputLayoutChars>(
        "Chars", strip, {-40, 0}, {kCandidatesWidth - 100, kCandidateSize}, true);
    LaySideways(chars->_layout.Get());
    chars->_prefab = kCandidateTemplate;

    // Its top edge is on the hinge like the panels', so it reaches 330 units down over the keys:
    // the whole numeric height and most of the full panel's 374.
    Entity* expanded =
        Element("Expanded", object, {0, -kExpandedHeight / 2}, {kCandidatesWidth, kExpandedHeight});
    expanded->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    // The tabs cover 95 to 155 above the centre, and the two views below cover -155 to 85, which
    // leaves 10 units between them. Both views use the same place, as one tab's content replaces
    // the other's.
    Entity* tabs = Element("Tabs", expanded, {0, kExpandedHeight / 2 - 40}, {kCandidatesWidth, 60});
    // The bar shows and hides the whole expanded panel, which lies over the keys.
    auto* bar = expanded->AddComponent<Mindloft::UI::InputTabBar>();
    auto* all = ScrolledLayout<Mindloft::UI::InputLayoutGrid>(
        "AllChars", expanded, {0, -35}, {kCandidatesWidth - 20, kExpandedHeight - 90}, false);
    all->_layout->AddComponent<ui::GridLayoutGroup>();
    // The content grows in height with its items, which is what gives the vertical scroll
    // something to move; its width stays that of the view.
    all->_layout->AddComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    all->_prefab = kCandidateTemplate;
    auto* rows = ScrolledLayout<Mindloft::UI::InputLayoutRows>(
        "StrokeRows", expanded, {0, -35}, {kCandidatesWidth - 20, kExpandedHeight - 90}, false);
    auto* column = rows->_layout->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = kKeyGap;
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    rows->_layout->AddComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    rows->_prefab = kCandidateRowTemplate;
    // Keep the buttons and the layouts in the same order, All and then Strokes.
    bar->_buttons = {
        platform::Ref<tessel::TabBarButton>(CandidateTab(tabs, "All", -130, Keys::KEYBOARD_TAB_ALL)),
        platform::Ref<tessel::TabBarButton>(CandidateTab(tabs, "Strokes", 130, Keys::KEYBOARD_TAB_STROKES))};
    bar->_layouts = {platform::Ref<Mindloft::UI::InputLayout>(all),
                     platform::Ref<Mindloft::UI::InputLayout>(rows)};

    // Added before the expand button, because the button's action captures it. Its references are
    // filled in afterwards, while the root is still inactive.
    auto* extension = object->AddComponent<Mindloft::UI::ChineseKeyboardExtension>();
    GenericButton* expand = MakeButton(
        "Expand", strip, {kCandidatesWidth / 2 - 45, 0}, {70, kCandidateSize}, nullptr,
        [extension] { extension->UI_ButtonExpand_Click(); }, extension);
    // The label is a glyph and not a translated text, so the button is made without a key and the
    // text is set here.
    expand->_label->SetText("\u25BC");
    expand->_label->SetFontSize(KeyWords());
    extension->_layoutHorz = platform::Ref<Mindloft::UI::InputLayout>(chars);
    extension->_layoutVertAll = platform::Ref<Mindloft::UI::InputLayout>(all);
    extension->_layoutRows = platform::Ref<Mindloft::UI::InputLayoutRows>(rows);
    extension->_tabBar = platform::Ref<Mindloft::UI::InputTabBar>(bar);
    extension->_button = platform::Ref<ui::Button>(expand->Component());
    // The views are switched off as well as the panel, so activating the panel alone shows
    // neither; a view has to be activated too.
    expanded->SetActive(false);
    all->entity()->SetActive(false);
    rows->entity()->SetActive(false);
}

}  // namespace

// Returns the manager with its panels wired and its object active. The manager belongs to the
// entity built here under the given parent.
Mindloft::UI::KeyboardManager* BuildKeyboardPanels(Entity* parent) {
    // Built asleep: the manager and the panels wake with every reference set.
    Entity* object = Element("Keyboard", parent, {0, kScreensBottom - kHingeBelowScreens}, {0, 0});
    object->SetActive(false);
    // Element takes a flat position, so the depth is set here; negative z is towards the user.
    object->SetLocalPosition({0, kScreensBottom - kHingeBelowScreens, -kHingeTowardsUser});
    object->SetLocalEulerAngles({kTiltDegrees, 0, 0});
    Entity* full = FullPanel(object);
    Entity* numeric = NumericPanel(object);
    // Built before the manager, so that it is there for the manager to hide when both wake.
    BuildCandidates(object);
    // Comes after both panels, since it refers to the Keyboard components that MakePanel added to
    // them.
    auto* manager = object->AddComponent<Mindloft::UI::KeyboardManager>();
    manager->_fullKeyboard = platform::Ref<Keyboard>(full->GetComponent<Keyboard>());
    manager->_numericKeyboard = platform::Ref<Keyboard>(numeric->GetComponent<Keyboard>());
    // Must stay the last step: whatever is assigned after it would reach components that have
    // already woken.
    object->SetActive(true);
    return manager;
}

}  // namespace tessel::scenes
