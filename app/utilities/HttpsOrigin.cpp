/*
 * Accepts or refuses request origins by their text alone. Both public functions rest on one check:
 * the full-address form cuts its input down to the origin and hands that to CheckedHttpsOrigin.
 */
#include "app/utilities/HttpsOrigin.h"

#include <string_view>

namespace tessel {
namespace {

bool HasHost(const std::string& origin, size_t schemeLength) {
    std::string rest = origin.substr(schemeLength);
    return !rest.empty() && rest.find_first_of("/?#@ \t\r\n") == std::string::npos;
}

bool IsLoopback(const std::string& origin) {
    for (const char* prefix : {"http://127.0.0.1", "http://localhost"}) {
        std::string_view p(prefix);
        // The prefix must end the text or be followed by a port colon; otherwise a longer host
        // such as localhostx would pass for this machine.
        if (origin.compare(0, p.size(), p) == 0 && (origin.size() == p.size() || origin[p.size()] == ':')) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string CheckedHttpsOrigin(const std::string& origin) {
    std::string trimmed = origin;
    while (!trimmed.empty() && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    constexpr std::string_view kHttps = "https://";
    bool https = trimmed.compare(0, kHttps.size(), kHttps) == 0 && HasHost(trimmed, kHttps.size());
    bool loopback = IsLoopback(trimmed) && HasHost(trimmed, 7);
    return https || loopback ? trimmed : std::string();
}

bool IsHttpsOrLoopbackUrl(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return false;
    }
    size_t end = url.find_first_of("/?#", scheme + 3);
    return !CheckedHttpsOrigin(url.substr(0, end)).empty();
}

}  // namespace tessel
