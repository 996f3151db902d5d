#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/ui/GenericButton.h"

namespace platform {
class Entity;
}

namespace tessel {

// The training programme's one modal message box: an optional title and message, up to two buttons
// (positive and negative) with a callback each, and a backdrop behind it.
//
// Callers configure it with the chained builder calls (texts are localized when the call runs; none of
// them shows the dialog), then show it with Enable(true). A second caller that configures the dialog
// while it is shown replaces its content in place. Pressing a button hides and clears the dialog first
// and then calls that button's callback, so a callback that shows the dialog again keeps it shown.
class Dialog : public platform::Behaviour, public IRetryDialog {
public:
    using ButtonPressed = std::function<void(Dialog* dialog)>;

    // Set in the scene.
    platform::Ref<platform::ui::Text> _labelTitle;
    platform::Ref<platform::ui::Text> _labelMessage;
    platform::Ref<Mindloft::UI::GenericButton> _buttonPositive;
    platform::Ref<Mindloft::UI::GenericButton> _buttonNegative;
    platform::Ref<platform::Entity> _buttonSpacer;
    platform::Ref<platform::ui::Image> _backdrop;

    // An empty text hides the label.
    Dialog& WithTitle(const std::string& text);
    Dialog& WithMessage(const std::string& text);
    Dialog& WithDefaultError() override;
    Dialog& WithServerError();
    Dialog& WithPositiveButton(const std::string& text, ButtonPressed callback);
    Dialog& WithConfirmButton(ButtonPressed callback);
    Dialog& WithOkButton(ButtonPressed callback);
    Dialog& WithRetryButton(ButtonPressed callback);
    Dialog& WithRetryButton(std::function<void()> onRetry) override;
    Dialog& WithNegativeButton(const std::string& text, ButtonPressed callback);
    Dialog& WithCancelButton(ButtonPressed callback);
    Dialog& WithBackdrop(bool show);
    // Empties the dialog without hiding it: no title, no message, no buttons, backdrop shown.
    Dialog& Clear();

    // Showing places the spacer exactly when both buttons are enabled; hiding also clears.
    void Enable(bool enable);
    void Show() override { Enable(true); }
    bool IsEnabled() const;

    // Bound to the two buttons' press events.
    void UI_ButtonPositive_Pressed();
    void UI_ButtonNegative_Pressed();

private:
    static void SetButton(Mindloft::UI::GenericButton* button, ButtonPressed& stored, bool enable,
                          ButtonPressed callback, const std::optional<std::string>& text);
    void Press(ButtonPressed& stored);

    ButtonPressed _buttonPositiveCallback;
    ButtonPressed _buttonNegativeCallback;
};

}  // namespace tessel
