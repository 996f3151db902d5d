#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// A leftover: starts a download by address and keeps its title under its id. Nothing calls it.
class DownloadManager : public platform::Behaviour {
public:
    std::map<int64_t, std::string> AllDownloads;

    // The download's id, or -1 when none started.
    int64_t StartDownloadWithUrl(const std::string& url, const std::string& filename,
                                 const std::string& title);
};

}  // namespace tessel
