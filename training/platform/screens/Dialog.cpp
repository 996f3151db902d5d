/*
 * Fills, shows and dismisses the message box. The named button calls all end in WithPositiveButton
 * or WithNegativeButton and from there in SetButton, which updates the stored callback together
 * with the visible button. Enable(true) works out the spacer from the buttons as they are at that
 * moment, so it belongs after the button calls. A press goes through Press, which hides the dialog
 * before running the callback.
 */
#include "training/platform/screens/Dialog.h"

#include "platform/core/Entity.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/ui/UIKit.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
namespace Keys = Mindloft::LocalizationKeys;

Dialog& Dialog::WithTitle(const std::string& text) {
    Mindloft::UI::ShowText(_labelTitle.Get(), text);
    return *this;
}

Dialog& Dialog::WithMessage(const std::string& text) {
    Mindloft::UI::ShowText(_labelMessage.Get(), text);
    return *this;
}

Dialog& Dialog::WithDefaultError() {
    return WithMessage(LocaleManager::Localize(Keys::ERROR_DEFAULT));
}

Dialog& Dialog::WithServerError() {
    return WithMessage(LocaleManager::Localize(Keys::ERROR_SERVER));
}

Dialog& Dialog::WithPositiveButton(const std::string& text, ButtonPressed callback) {
    SetButton(_buttonPositive.Get(), _buttonPositiveCallback, true, std::move(callback), text);
    return *this;
}

Dialog& Dialog::WithConfirmButton(ButtonPressed callback) {
    return WithPositiveButton(LocaleManager::Localize(Keys::BUTTON_CONFIRM), std::move(callback));
}

Dialog& Dialog::WithOkButton(ButtonPressed callback) {
    return WithPositiveButton(LocaleManager::Localize(Keys::BUTTON_OK), std::move(callback));
}

Dialog& Dialog::WithRetryButton(ButtonPressed callback) {
    return WithPositiveButton(LocaleManager::Localize(Keys::BUTTON_RETRY), std::move(callback));
}

Dialog& Dialog::WithRetryButton(std::function<void()> onRetry) {
    ButtonPressed callback;
    // An empty onRetry has to stay an empty callback: wrapped in the lambda it would pass the
    // check in Press, and calling it would throw std::bad_function_call.
    if (onRetry) {
        callback = [onRetry = std::move(onRetry)](Dialog*) { onRetry(); };
    }
    return WithRetryButton(std::move(callback));
}

Dialog& Dialog::WithNegativeButton(const std::string& text, ButtonPressed callback) {
    SetButton(_buttonNegative.Get(), _buttonNegativeCallback, true, std::move(callback), text);
    return *this;
}

Dialog& Dialog::WithCancelButton(ButtonPressed callback) {
    return WithNegativeButton(LocaleManager::Localize(Keys::BUTTON_CANCEL), std::move(callback));
}

Dialog& Dialog::WithBackdrop(bool show) {
    if (platform::ui::Image* backdrop = _backdrop.Get()) {
        backdrop->entity()->SetActive(show);
    }
    return *this;
}

Dialog& Dialog::Clear() {
    WithTitle({});
    WithMessage({});
    SetButton(_buttonPositive.Get(), _buttonPositiveCallback, false, nullptr, std::nullopt);
    SetButton(_buttonNegative.Get(), _buttonNegativeCallback, false, nullptr, std::nullopt);
    if (platform::Entity* spacer = _buttonSpacer.Get()) {
        spacer->SetActive(false);
    }
    // Turning the backdrop on again limits WithBackdrop(false) to a single dialog.
    return WithBackdrop(true);
}

void Dialog::Enable(bool enable) {
    entity()->SetActive(enable);
    if (!enable) {
        Clear();
        return;
    }
    if (platform::Entity* spacer = _buttonSpacer.Get()) {
        // ActiveSelf reads each button's own switch, so the state of its parents has no influence
        // on the spacer.
        const bool both = _buttonPositive && _buttonPositive->entity()->ActiveSelf() && _buttonNegative &&
                          _buttonNegative->entity()->ActiveSelf();
        spacer->SetActive(both);
    }
}

bool Dialog::IsEnabled() const {
    // Looks at the parents too: under an inactive parent this is false even after Enable(true).
    return entity()->ActiveInHierarchy();
}

void Dialog::UI_ButtonPositive_Pressed() {
    Press(_buttonPositiveCallback);
}

void Dialog::UI_ButtonNegative_Pressed() {
    Press(_buttonNegativeCallback);
}

// The parameter refers to the member itself, which Enable(false) empties through Clear; the local
// copy is what survives to be called. With no callback stored, the press only closes the dialog.
void Dialog::Press(ButtonPressed& stored) {
    // Closing first lets the callback configure and show the dialog again (a retry that fails at once).
    ButtonPressed callback = stored;
    Enable(false);
    if (callback) {
        callback(this);
    }
}

void Dialog::SetButton(Mindloft::UI::GenericButton* button, ButtonPressed& stored, bool enable,
                       ButtonPressed callback, const std::optional<std::string>& text) {
    // Done before the null check, so the callback is stored or dropped even when no button is set.
    stored = enable ? std::move(callback) : nullptr;
    if (!button) {
        return;
    }
    // Upper-cased here for every caller, "try again" becoming "TRY AGAIN"; without a text the old
    // label is wiped.
    button->SetLabel(text ? LocaleManager::ToUpperByCulture(*text) : std::string());
    button->Enable(enable);
}

}  // namespace tessel
