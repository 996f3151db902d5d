/*
 * Decides whether an e-mail address and a password are acceptable. The overloads that take a field
 * refuse a null one and pass its text to the string overloads, which hold the rules.
 */
#include "training/platform/screens/FormFieldValidator.h"

#include "platform/text/Regex.h"
#include "platform/ui/Utf8.h"
#include "training/platform/keyboard/InteractiveTextField.h"

namespace tessel {

namespace {

bool Holds(const std::string& text, const char* characterClass) {
    return platform::text::Regex(characterClass).IsMatch(text);
}

}  // namespace

bool FormFieldValidator::IsValidEmail(const Mindloft::UI::InteractiveTextField* field) {
    return field && IsValidEmail(field->Text());
}

bool FormFieldValidator::IsValidPassword(const Mindloft::UI::InteractiveTextField* field) {
    return field && IsValidPassword(field->Text());
}

bool FormFieldValidator::IsValidEmail(const std::string& text) {
    // Static, so the pattern is built once, on the first call.
    static const platform::text::Regex kEmail(MatchEmailPattern);
    return kEmail.IsMatch(text);
}

bool FormFieldValidator::IsValidPassword(const std::string& text) {
    using Settings = PasswordSettings;
    // Refuses an empty password even if the minimum length were switched off.
    if (text.empty()) {
        return false;
    }
    const auto length = static_cast<int32_t>(platform::ui::utf8::Length(text));
    if (Settings::HasMinChars && length < Settings::CharsMinCount) {
        return false;
    }
    // The flag matters: with the maximum at -1, the comparison alone would refuse every password.
    if (Settings::HasMaxChars && length > Settings::CharsMaxCount) {
        return false;
    }
    // A class that is not required passes without running its regex.
    return (!Settings::RequireUpperChars || Holds(text, "[A-Z]")) &&
           (!Settings::RequireLowerChars || Holds(text, "[a-z]")) &&
           (!Settings::RequireDigits || Holds(text, "[0-9]")) &&
           (!Settings::RequireSpecialChars || Holds(text, "[$@$!%*#?&]"));
}

}  // namespace tessel
