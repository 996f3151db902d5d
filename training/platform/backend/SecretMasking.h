#pragma once

#include <string>
#include <string_view>

namespace Mindloft::REST {

// Keeps passwords, client secrets and tokens out of debug texts.
class SecretMasking {
public:
    static constexpr const char* kMask = "***";

    // Body fields and JSON members whose values are never shown.
    static bool IsSecretName(std::string_view name);
    // The value, or the mask when the name is a secret's.
    static std::string Shown(std::string_view name, std::string_view value);
    // A JSON text with the values of secret members (at any depth) replaced by the mask; any other text
    // is returned as it is.
    static std::string MaskJsonText(const std::string& text);
};

}  // namespace Mindloft::REST
