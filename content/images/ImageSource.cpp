#include "content/images/ImageSource.h"

#include "content/media/MediaPathGuard.h"
#include "platform/log/Log.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/UrlEncoding.h"

namespace tessel {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           platform::text::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string ImageSource::WithScheme(const std::string& url) {
    return url.starts_with("//") ? "http:" + url : url;
}

bool ImageSource::IsWebUrl(std::string_view url) {
    return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
}

std::optional<std::string> ImageSource::RequestUrl(const std::string& urlOrPath) {
    if (IsWebUrl(urlOrPath)) {
        return urlOrPath;
    }
    std::string_view path = urlOrPath;
    if (StartsWithIgnoringCase(path, kFileScheme)) {
        path.remove_prefix(kFileScheme.size());
    }
    // The HTTP client decodes escapes in file URLs, so the decoded path is the one that must pass.
    // The media folders are absolute paths; a relative one (or a web URL behind "file://") would be
    // read from wherever the app runs.
    std::string decoded = platform::text::UrlEncoding::PercentDecode(path);
    if (!decoded.starts_with('/')) {
        platform::Log::Warning("Picture not loaded from a relative path: " + urlOrPath);
        return std::nullopt;
    }
    if (!MediaPathGuard::ResolveForOpening(decoded)) {
        return std::nullopt;  // the guard says why
    }
    return std::string(kFileScheme) + std::string(path);
}

}  // namespace tessel
