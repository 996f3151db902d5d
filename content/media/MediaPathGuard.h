#pragma once

#include <optional>
#include <string>

namespace tessel {

// Media paths come from the catalogue, the family portal and room peers. When one is opened it must
// be an http(s) URL, or a file inside the device content folder or the app's persistent data folder,
// without ".." segments. Stored values are left alone: peers read them as they were written.
class MediaPathGuard {
public:
    // What to hand to the player: the URL as given, or the host path of the file. Nothing (and a log
    // line) for a path that is refused.
    static std::optional<std::string> ResolveForOpening(const std::string& path);
};

}  // namespace tessel
