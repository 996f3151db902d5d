#include "scenes/TrainingKeyboardPanels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/TrainingScreenParts.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/KeyboardManager.h"

namespace tessel::scenes {
namespace {

using namespace screenparts;

using Mindloft::UI::Keyboard;
using Mindloft::UI::KeyboardKey;
using platform::Entity;
using KeyType = KeyboardKey::KeyType;
namespace ui = platform::ui;

constexpr float kKeyWidth = 62;
constexpr float kKeyHeight = 62;
constexpr float kKeyGap = 8;
constexpr float kPanelMargin = 16;
// The keys hang from a hinge below the screens' 500-unit height and nearer the user, tilted back
// like a desk so that a user looking down reads them square on, in front of whatever stands in the
// room beneath the screens.
constexpr float kScreensBottom = -250;
constexpr float kHingeBelowScreens = 40;
constexpr float kHingeTowardsUser = 320;
constexpr float kTiltDegrees = 40;

struct KeySpec {
    std::string label;
    KeyType type = KeyType::Default;
    float widthInKeys = 1;
    bool unique = false;
    bool special = false;
    std::string name;  // the object's name after "Key "; the label when empty
};

KeySpec Letter(const std::string& label) {
    return {label};
}
KeySpec Symbol(const std::string& label) {
    return {label, KeyType::Default, 1, false, true};
}
KeySpec Fixed(const std::string& label, float width = 1, const std::string& name = "") {
    return {label, KeyType::Default, width, true, false, name};
}
KeySpec Action(KeyType type, const std::string& label, float width, const std::string& name) {
    return {label, type, width, false, false, name};
}

int32_t KeyWords() {
    return Kit().Size(tessel::kit::TextRole::Title);
}

float WidthOf(const KeySpec& key) {
    return key.widthInKeys * kKeyWidth + (key.widthInKeys - 1) * kKeyGap;
}

KeyboardKey* MakeKey(Entity* panel, const KeySpec& spec, glm::vec2 centre) {
    const glm::vec2 size{WidthOf(spec), kKeyHeight};
    Entity* object = Element("Key " + (spec.name.empty() ? spec.label : spec.name), panel, centre, size);
    auto* face = object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(kit::ButtonColors());
    ui::Text* label = Label("Label", object, {0, 0}, size, spec.label, KeyWords());
    label->SetColor(kit::Style::ButtonText);
    label->SetRaycastTarget(false);
    auto* key = object->AddComponent<KeyboardKey>();
    key->_type = spec.type;
    key->_isUnique = spec.unique;
    key->_isSpecial = spec.special;
    if (spec.special) {
        object->SetActive(false);
    }
    return key;
}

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
    float widest = 0;
    for (const auto& row : rows) {
        widest = std::max(widest, RowWidth(row));
    }
    const float rowCount = static_cast<float>(rows.size());
    const glm::vec2 size{widest + 2 * kPanelMargin,
                         rowCount * kKeyHeight + (rowCount - 1) * kKeyGap + 2 * kPanelMargin};
    Entity* panel = Element(name, parent, {0, -size.y / 2}, size);
    panel->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    for (size_t r = 0; r < rows.size(); ++r) {
        const float y =
            size.y / 2 - kPanelMargin - kKeyHeight / 2 - static_cast<float>(r) * (kKeyHeight + kKeyGap);
        float x = -RowWidth(rows[r]) / 2;
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const float width = WidthOf(rows[r][k]);
            const glm::vec2 centre{x + width / 2, y};
            MakeKey(panel, rows[r][k], centre);
            if (r < secondSet.size() && k < secondSet[r].size() && !secondSet[r][k].label.empty()) {
                MakeKey(panel, secondSet[r][k], centre);
            }
            x += width + kKeyGap;
        }
    }
    // Added once its keys are there, so that it finds them all when it wakes.
    panel->AddComponent<Keyboard>()->_type = type;
    return panel;
}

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

Entity* FullPanel(Entity* parent) {
    std::vector<KeySpec> digits = Digits("1234567890");
    digits.push_back(Action(KeyType::Backspace, "\u2190", 1.6f, "Backspace"));
    std::vector<KeySpec> top = Letters("qwertyuiop");
    std::vector<KeySpec> middle = Letters("asdfghjkl");
    middle.push_back(Action(KeyType::Enter, "\u21B5", 1.6f, "Enter"));
    std::vector<KeySpec> bottom{Action(KeyType::Shift, "\u21E7", 1.6f, "Shift")};
    for (const KeySpec& letter : Letters("zxcvbnm")) {
        bottom.push_back(letter);
    }
    bottom.push_back(Fixed("@"));
    bottom.push_back(Fixed("."));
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

}  // namespace

Mindloft::UI::KeyboardManager* BuildKeyboardPanels(Entity* parent) {
    // Built asleep: the manager and the panels wake with every reference set.
    Entity* object = Element("Keyboard", parent, {0, kScreensBottom - kHingeBelowScreens}, {0, 0});
    object->SetActive(false);
    object->SetLocalPosition({0, kScreensBottom - kHingeBelowScreens, -kHingeTowardsUser});
    object->SetLocalEulerAngles({kTiltDegrees, 0, 0});
    Entity* full = FullPanel(object);
    Entity* numeric = NumericPanel(object);
    auto* manager = object->AddComponent<Mindloft::UI::KeyboardManager>();
    manager->_fullKeyboard = platform::Ref<Keyboard>(full->GetComponent<Keyboard>());
    manager->_numericKeyboard = platform::Ref<Keyboard>(numeric->GetComponent<Keyboard>());
    object->SetActive(true);
    return manager;
}

}  // namespace tessel::scenes
