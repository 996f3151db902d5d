/*
 * Keeps the candidate list in step with the typed letters. SetText and RemoveChar edit the
 * syllable in _content, UpdateChars looks it up, and SetChars alone replaces _chars and passes the
 * list on to the three layouts and the expand button. A choice in a layout comes back through
 * OnLayoutCharSelected, which reports it and then empties the syllable. Scene references that
 * aren't set are skipped.
 */
#include "training/platform/keyboard/ChineseKeyboardExtension.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/resources/ChineseDictionary.h"

namespace Mindloft::UI {

namespace {

// Tests one byte against the ASCII ranges, so digits fail and so does the first byte of a Chinese
// character in UTF-8.
bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void ChineseKeyboardExtension::Awake() {
    for (InputLayout* layout :
         {_layoutHorz.Get(), _layoutVertAll.Get(), static_cast<InputLayout*>(_layoutRows.Get())}) {
        if (layout) {
            layout->CharSelected.Add(this, &ChineseKeyboardExtension::OnLayoutCharSelected);
        }
    }
    tessel::Seam<tessel::IKeyboardExtension>::Set(m_Install, *this);
}

void ChineseKeyboardExtension::Start() {
    if (_button) {
        _button->entity()->SetActive(false);
    }
}

void ChineseKeyboardExtension::OnEnable() {
    // Letters left from before the object was disabled must not become the start of the next
    // syllable.
    _content.clear();
    SetChars({});
}

void ChineseKeyboardExtension::Enable(bool enable) {
    entity()->SetActive(enable);
    Expand(false);
}

bool ChineseKeyboardExtension::IsShown() const {
    return entity()->ActiveInHierarchy();
}

void ChineseKeyboardExtension::Expand(bool expand) {
    _expanded = expand;
    if (_button) {
        // A y scale of -1 turns the button upside down while the list is expanded.
        _button->entity()->SetLocalScale(expand ? glm::vec3(1.0f, -1.0f, 1.0f) : glm::vec3(1.0f));
    }
    if (_layoutHorz) {
        _layoutHorz->Enable(!expand);
    }
    if (_tabBar) {
        _tabBar->Enable(expand);
    }
}

void ChineseKeyboardExtension::UI_ButtonExpand_Click() {
    Expand(!_expanded);
}

// Digits, signs and spaces go into the field only; letters also grow the syllable.
void ChineseKeyboardExtension::SetText(const std::string& label) {
    if (label.empty() || !IsLatinLetter(label.front())) {
        return;
    }
    _content += label;
    UpdateChars(_content);
}

void ChineseKeyboardExtension::RemoveChar() {
    if (!_content.empty()) {
        _content.pop_back();
    }
    UpdateChars(_content);
}

void ChineseKeyboardExtension::UpdateChars(const std::string& syllable) {
    const platform::ChineseDictionary& dictionary = platform::ChineseDictionary::Current();
    std::vector<ZhChar> chars;
    for (char tone = '1'; tone <= '5'; ++tone) {
        // The dictionary is keyed by syllable and tone digit: "ni" is looked up as "ni1" to "ni5".
        // A character found under several tones keeps the place of its first one.
        for (const std::string& character : dictionary.CharactersOf(syllable + tone)) {
            const bool listed = std::any_of(chars.begin(), chars.end(), [&](const ZhChar& candidate) {
                return candidate.Char == character;
            });
            if (!listed) {
                chars.emplace_back(syllable, character, dictionary.StrokesOf(character));
            }
        }
    }
    SetChars(std::move(chars));
}

void ChineseKeyboardExtension::SetChars(std::vector<ZhChar> chars) {
    _chars = std::move(chars);
    if (_button) {
        _button->entity()->SetActive(!_chars.empty());
    }
    for (InputLayout* layout :
         {_layoutHorz.Get(), _layoutVertAll.Get(), static_cast<InputLayout*>(_layoutRows.Get())}) {
        if (layout) {
            layout->SetChars(_chars);
        }
    }
}

void ChineseKeyboardExtension::OnLayoutCharSelected(InputLayout*, std::string character) {
    if (_expanded) {
        Expand(false);
    }
    if (m_CharSelected.Count() > 0) {
        auto chosen = std::find_if(_chars.begin(), _chars.end(),
                                   [&](const ZhChar& candidate) { return candidate.Char == character; });
        if (chosen != _chars.end()) {
            // Copied because a listener may cause SetChars to run, which replaces _chars and would
            // leave `chosen` dangling.
            const ZhChar selected = *chosen;
            m_CharSelected.Invoke(selected);
        }
    }
    // Cleared after the event, so listeners can still read the typed letters from Syllable(). The
    // lookup that follows finds nothing and empties the layouts.
    _content.clear();
    UpdateChars(_content);
}

}  // namespace Mindloft::UI
