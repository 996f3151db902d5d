#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "training/platform/keyboard/KeyboardKey.h"

namespace Mindloft::UI {

// One panel of keys (the full keyboard or the numeric one). It switches its letters between lower and
// upper case and between letters and the special characters, and passes every key's press and release
// on to its listeners.
class Keyboard : public platform::Behaviour {
public:
    enum class KeyboardType : int32_t { Full = 0, Numeric = 1 };

    static constexpr const char* kLettersLabel = "ABC";
    static constexpr const char* kSpecialsLabel = "#+=";

    // Set in the scene.
    KeyboardType _type = KeyboardType::Full;

    // (panel, key)
    platform::Event<Keyboard*, KeyboardKey*> KeyPressed;
    platform::Event<Keyboard*, KeyboardKey*> KeyReleased;

    KeyboardType Type() const { return _type; }
    // Showing it starts in lower case with the letters shown; hiding only hides it.
    void Enable(bool enable);
    void SetLowerCase(bool lowerCase);
    void ShowSpecialKeys(bool showSpecial);
    bool IsLowerCase() const { return _isLowerCase; }
    bool IsShowingSpecial() const { return _isShowingSpecial; }
    bool IsShown() const { return entity()->ActiveSelf(); }
    // Every key of the panel, hidden ones too.
    const std::vector<platform::Ref<KeyboardKey>>& Keys() const { return _keys; }

protected:
    void Awake() override;

private:
    void BindKeys();
    void OnKeyPressed(KeyboardKey* key);
    void OnKeyReleased(KeyboardKey* key);
    static bool ChangesWithTheSet(const KeyboardKey& key);

    struct Binding {
        platform::Ref<KeyboardKey> key;
        platform::EventToken pressed = 0;
        platform::EventToken released = 0;
    };

    std::vector<platform::Ref<KeyboardKey>> _keys;
    std::vector<Binding> m_Bindings;
    bool _isLowerCase = true;
    bool _isShowingSpecial = false;
};

}  // namespace Mindloft::UI
