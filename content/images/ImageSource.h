#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessel {

// Where a picture is read from. Picture addresses come from the catalogue, the family portal and
// room peers, so only web URLs are fetched as given; anything else is a local file, read through a
// "file://" URL only when it lies in the folders media may be opened from (MediaPathGuard).
class ImageSource {
public:
    // "//host/x.png" becomes "http://host/x.png"; anything else is returned as it is.
    static std::string WithScheme(const std::string& url);
    // Whether the address begins with "http://" or "https://", ignoring case.
    static bool IsWebUrl(std::string_view url);
    // The URL to request: a web URL as it is, a local path (with or without "file://" in front) as
    // "file://" + path. Nothing, with a log line, for a path outside the media folders.
    static std::optional<std::string> RequestUrl(const std::string& urlOrPath);
};

}  // namespace tessel
