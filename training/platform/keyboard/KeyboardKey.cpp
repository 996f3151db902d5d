/*
 * Turns pointer events and button clicks into Pressed and Released for the panel that listens.
 * Pointer down goes through Press, and pointer up raises Released and notes the frame. A click in
 * that same frame is dropped; another click counts as a press of its own, with its release
 * following from a routine.
 */
#include "training/platform/keyboard/KeyboardKey.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/text/CaseMapping.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/ui/ThemedKinds.h"
#include "training/platform/ui/UIKit.h"

namespace Mindloft::UI {

using Audio::SFX;
using Localization::LocaleManager;

platform::ui::Text* KeyboardKey::Label() const {
    // The search includes inactive children and the result is cached, so a panel can relabel keys
    // that have not woken yet.
    if (!m_Label) {
        m_Label =
            platform::Ref<platform::ui::Text>(entity()->GetComponentInChildren<platform::ui::Text>(true));
    }
    return m_Label.Get();
}

void KeyboardKey::Awake() {
    Label();
    _button = platform::Ref<platform::ui::Button>(GetComponent<platform::ui::Button>());
    _themedButton = platform::Ref<ThemedButton>(GetComponent<ThemedButton>());
    if (_button) {
        _button->onClick.Add([this] { OnButtonClick(); }, this);
    }
}

void KeyboardKey::Start() {
    ToggleCase(true);
}

void KeyboardKey::ToggleCase(bool lowerCase) {
    platform::ui::Text* label = Label();
    if (!label || label->GetText().empty()) {
        return;
    }
    // Case rules depend on the language: in Turkish the upper case of i is a dotted capital.
    const std::string culture = LocaleManager::CultureName();
    label->SetText(lowerCase ? platform::text::ToLower(label->GetText(), culture)
                             : platform::text::ToUpper(label->GetText(), culture));
}

void KeyboardKey::Enable(bool enable) {
    entity()->SetActive(enable);
}

platform::ui::Image* KeyboardKey::GetButtonImage() {
    if (!_buttonImage) {
        _buttonImage = platform::Ref<platform::ui::Image>(GetComponent<platform::ui::Image>());
    }
    return _buttonImage.Get();
}

void KeyboardKey::Press() {
    PlayUISound(SFX::UI::Click);
    Pressed.Invoke(this);
}

void KeyboardKey::OnPointerDown(platform::events::PointerEventData&) {
    Press();
}

void KeyboardKey::OnPointerUp(platform::events::PointerEventData&) {
    // Noted before Released is raised, so that the click of this release finds it: an up in frame
    // 120 cancels a click in frame 120, but not one in frame 121.
    m_ReleasedByPointerFrame = platform::Time::FrameCount();
    Released.Invoke(this);
}

void KeyboardKey::OnPointerEnter(platform::events::PointerEventData&) {
    PlayUISound(SFX::UI::Hover);
}

void KeyboardKey::OnButtonClick() {
    if (m_ReleasedByPointerFrame == platform::Time::FrameCount()) {
        return;  // the press that pointer down and up already reported
    }
    Press();
    // Such a click has no pointer up of its own to end it. Without this release, a clicked
    // backspace would go on erasing, since the manager stops its repeat on Released.
    StartRoutine(ReleaseAtEndOfFrame());
}

platform::Routine KeyboardKey::ReleaseAtEndOfFrame() {
    co_await platform::EndOfFrame();
    Released.Invoke(this);
}

}  // namespace Mindloft::UI
