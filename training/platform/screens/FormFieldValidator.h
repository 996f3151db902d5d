#pragma once

#include <cstdint>
#include <string>

namespace Mindloft::UI {
class InteractiveTextField;
}

namespace tessel {

// The registration form's checks of an e-mail address and a password.
class FormFieldValidator {
public:
    // Word characters, dots, hyphens and "+" before the "@"; after it labels of word characters and
    // hyphens joined by dots, the last of at least two word characters. Word characters are letters
    // and digits of any script and the underscore.
    static constexpr const char* MatchEmailPattern = R"(^([\w\.\-\+]+)@([\w\-]+)((\.[\w\-]+)*\.\w{2,})$)";

    // What a password needs; -1 means no requirement.
    struct PasswordSettings {
        static constexpr int32_t CharsMinCount = 8;
        static constexpr int32_t CharsMaxCount = -1;
        static constexpr int32_t CharsUpperCount = -1;
        static constexpr int32_t CharsLowerCount = -1;
        static constexpr int32_t CharsSpecialCount = -1;
        static constexpr int32_t DigitsCount = -1;

        static constexpr bool HasMinChars = CharsMinCount > 0;
        static constexpr bool HasMaxChars = CharsMaxCount > 0;
        static constexpr bool RequireUpperChars = CharsUpperCount > 0;
        static constexpr bool RequireLowerChars = CharsLowerCount > 0;
        static constexpr bool RequireSpecialChars = CharsSpecialCount > 0;
        static constexpr bool RequireDigits = DigitsCount > 0;
    };

    static bool IsValidEmail(const Mindloft::UI::InteractiveTextField* field);
    static bool IsValidPassword(const Mindloft::UI::InteractiveTextField* field);
    static bool IsValidEmail(const std::string& text);
    // At least CharsMinCount characters (not bytes), and one of each required class.
    static bool IsValidPassword(const std::string& text);
};

}  // namespace tessel
