#pragma once

#include <string>

namespace tessel {

// Paths of the catalogue and analytics server, the backup catalogue server and the static content
// server. The hosts are settings ("catalogue.host", "catalogue.backupHost", "catalogue.staticHost").
struct TesselApiEndpoints {
    static inline const std::string POST_SESSION_ENDPOINT = "/start_session";
    static inline const std::string FLAT_VIDEOS_ENDPOINT = "/versioned_videos";
    static inline const std::string VR_VIDEOS_ENDPOINT = "/versioned_vrvideos";
    static inline const std::string APPS_ENDPOINT = "/versioned_apps";
    static inline const std::string VR_VIDEOS_BACKUP_ENDPOINT = "/versioned_vrvideos";
    static inline const std::string FLAT_VIDEOS_BACKUP_ENDPOINT = "/versioned_videos";
    static inline const std::string CATEGORY_MAPPINGS_ENDPOINT = "/categories_mappings.json";
};

}  // namespace tessel
