/*
 * Turns a key's name into a KeyCode regardless of case, trying a single letter or digit first,
 * then a table of named keys, then f1 to f12; other names give nothing.
 */
#include "platform/headset/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace platform {

std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
    std::string lower = name;
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1 && (std::isalpha(static_cast<unsigned char>(lower[0])) ||
                              std::isdigit(static_cast<unsigned char>(lower[0])))) {
        // Relies on letter and digit codes being equal to their lower-case ASCII characters: 'A'
        // becomes 'a', code 97.
        return static_cast<KeyCode>(lower[0]);
    }
    static const std::map<std::string, KeyCode> named{
        {"space", KeyCode::Space},         {"return", KeyCode::Return},       {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},       {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
        {"delete", KeyCode::Delete},       {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow},      {"right", KeyCode::RightArrow},    {"shift", KeyCode::LeftShift},
        {"control", KeyCode::LeftControl}, {"alt", KeyCode::LeftAlt},
    };
    if (auto found = named.find(lower); found != named.end()) {
        return found->second;
    }
    // A lone "f" has already returned as a letter.
    if (lower.size() >= 2 && lower[0] == 'f') {
        int number = 0;
        for (size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) {
                return std::nullopt;
            }
            number = number * 10 + (lower[i] - '0');
        }
        if (number >= 1 && number <= 12) {
            // Needs F1 to F12 to be consecutive: "f12" reads as 1, then 12, giving F1 + 11. "f0"
            // and "f13" fall outside the range.
            return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + number - 1);
        }
    }
    return std::nullopt;
}

}  // namespace platform
