#include "training/platform/backend/SecretMasking.h"

#include "platform/json/Json.h"

namespace Mindloft::REST {
namespace {

bool MaskMembers(platform::json::Json& value) {
    bool masked = false;
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (SecretMasking::IsSecretName(name) && !member.is_null()) {
                member = SecretMasking::kMask;
                masked = true;
            } else {
                masked = MaskMembers(member) || masked;
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) {
            masked = MaskMembers(item) || masked;
        }
    }
    return masked;
}

}  // namespace

bool SecretMasking::IsSecretName(std::string_view name) {
    static constexpr std::string_view kSecrets[] = {"password", "password_confirmation", "client_secret",
                                                    "refresh_token", "access_token"};
    for (std::string_view secret : kSecrets) {
        if (name == secret) {
            return true;
        }
    }
    return false;
}

std::string SecretMasking::Shown(std::string_view name, std::string_view value) {
    return IsSecretName(name) ? std::string(kMask) : std::string(value);
}

std::string SecretMasking::MaskJsonText(const std::string& text) {
    if (text.find('{') == std::string::npos) {
        return text;
    }
    auto parsed = platform::json::Parse(text);
    if (!parsed || !MaskMembers(*parsed)) {
        return text;
    }
    return platform::json::Dump(*parsed);
}

}  // namespace Mindloft::REST
