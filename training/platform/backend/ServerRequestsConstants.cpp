#include "training/platform/backend/ServerRequestsConstants.h"

#include "app/AppConfig.h"

namespace Mindloft::REST {
namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string ServerRequestsConstants::CLIENT_SECRET_1() {
    return tessel::AppConfig::Current().GetString(kClientSecret1Key, kDefaultClientSecret1);
}

std::string ServerRequestsConstants::CLIENT_SECRET_2() {
    return tessel::AppConfig::Current().GetString(kClientSecret2Key, kDefaultClientSecret2);
}

std::string ServerRequestsConstants::Format(const std::string& pattern, int64_t first, int64_t second) {
    return FormatText(pattern, std::to_string(first), std::to_string(second));
}

std::string ServerRequestsConstants::FormatText(const std::string& pattern, const std::string& first,
                                                const std::string& second) {
    std::string text = pattern;
    ReplaceAll(text, "{0}", first);
    ReplaceAll(text, "{1}", second);
    return text;
}

}  // namespace Mindloft::REST
