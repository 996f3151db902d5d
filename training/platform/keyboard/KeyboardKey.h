#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Mindloft::UI {

class ThemedButton;

// A key of the in-scene keyboard, on an object with a button and a text label among its children.
//
// A press reaches the key in one of two ways. A pointer module that delivers pointer down and up
// makes the key pressed on down and released on up (so a held backspace repeats), and the button's
// click that follows the same release is ignored. A module that only clicks (the programme's own)
// makes every click a press, released at the end of the same frame.
class KeyboardKey : public platform::Behaviour,
                    public platform::events::PointerDownHandler,
                    public platform::events::PointerUpHandler,
                    public platform::events::PointerEnterHandler {
public:
    enum class KeyType : int32_t {
        Default = 0,  // types its label
        Backspace = 1,
        Shift = 2,
        Enter = 3,
        SpecialChars = 4,
        Close = 5
    };

    // Set in the scene.
    KeyType _type = KeyType::Default;
    // Keeps its label and visibility when the case or the special set changes (digits, space).
    bool _isUnique = false;
    // Belongs to the special-character set.
    bool _isSpecial = false;

    platform::Event<KeyboardKey*> Pressed;
    platform::Event<KeyboardKey*> Released;

    KeyType Type() const { return _type; }
    bool IsUnique() const { return _isUnique; }
    bool IsSpecial() const { return _isSpecial; }
    // The first text among the key's children, found when the key wakes (or when first asked, for a key
    // still hidden).
    platform::ui::Text* Label() const;

    // True: lower case, by the current locale's culture; an empty label stays empty.
    void ToggleCase(bool lowerCase);
    void Enable(bool enable);
    platform::ui::Image* GetButtonImage();

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;
    void OnPointerEnter(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Press();
    void OnButtonClick();
    platform::Routine ReleaseAtEndOfFrame();

    mutable platform::Ref<platform::ui::Text> m_Label;
    platform::Ref<platform::ui::Button> _button;
    platform::Ref<ThemedButton> _themedButton;
    platform::Ref<platform::ui::Image> _buttonImage;
    // The frame whose pointer up released the key: the click of that release is the same press.
    int64_t m_ReleasedByPointerFrame = -1;
};

}  // namespace Mindloft::UI
