/*
 * Gathers the keys below the panel, keeps their case and character set in step, and reports their
 * presses and releases. BindKeys subscribes to each key; OnKeyPressed first applies a shift or set
 * switch to the panel and then raises KeyPressed, so listeners see the new state. Showing the
 * panel through Enable resets both switches.
 */
#include "training/platform/keyboard/Keyboard.h"

#include "platform/core/Entity.h"

namespace Mindloft::UI {

using KeyType = KeyboardKey::KeyType;

void Keyboard::Awake() {
    BindKeys();
}

// Keys are found hidden or not, and a key bound by an earlier wake is bound once.
void Keyboard::BindKeys() {
    for (Binding& binding : m_Bindings) {
        if (binding.key) {
            binding.key->Pressed.Remove(binding.pressed);
            binding.key->Released.Remove(binding.released);
        }
    }
    m_Bindings.clear();
    _keys.clear();
    for (KeyboardKey* key : entity()->GetComponentsInChildren<KeyboardKey>(true)) {
        _keys.emplace_back(key);
        Binding binding;
        binding.key = platform::Ref<KeyboardKey>(key);
        binding.pressed = key->Pressed.Add([this](KeyboardKey* pressed) { OnKeyPressed(pressed); }, this);
        binding.released =
            key->Released.Add([this](KeyboardKey* released) { OnKeyReleased(released); }, this);
        m_Bindings.push_back(binding);
    }
}

void Keyboard::Enable(bool enable) {
    entity()->SetActive(enable);
    if (enable) {
        // Without this reset the panel would reopen in the case and set it was left in.
        SetLowerCase(true);
        ShowSpecialKeys(false);
    }
}

bool Keyboard::ChangesWithTheSet(const KeyboardKey& key) {
    return key.Type() == KeyType::Default && !key.IsUnique();
}

void Keyboard::SetLowerCase(bool lowerCase) {
    _isLowerCase = lowerCase;
    for (const auto& key : _keys) {
        // Special-character keys that are hidden at the moment change case as well, so they need
        // no update when they are shown.
        if (key && ChangesWithTheSet(*key)) {
            key->ToggleCase(lowerCase);
        }
    }
}

void Keyboard::ShowSpecialKeys(bool showSpecial) {
    _isShowingSpecial = showSpecial;
    for (const auto& key : _keys) {
        if (!key) {
            continue;
        }
        if (key->Type() == KeyType::SpecialChars && key->Label()) {
            // The label names the set the key leads to, not the one on show: "ABC" while the
            // special characters are visible.
            key->Label()->SetText(showSpecial ? kLettersLabel : kSpecialsLabel);
        } else if (ChangesWithTheSet(*key)) {
            // A key is visible when its set matches the wanted one: with showSpecial false, a
            // letter compares false == false and shows, while a special key compares false == true
            // and hides.
            key->Enable(showSpecial == key->IsSpecial());
        }
    }
}

void Keyboard::OnKeyPressed(KeyboardKey* key) {
    if (key->Type() == KeyType::SpecialChars) {
        ShowSpecialKeys(!_isShowingSpecial);
    } else if (key->Type() == KeyType::Shift) {
        SetLowerCase(!_isLowerCase);
    }
    KeyPressed.Invoke(this, key);
}

void Keyboard::OnKeyReleased(KeyboardKey* key) {
    KeyReleased.Invoke(this, key);
}

}  // namespace Mindloft::UI
