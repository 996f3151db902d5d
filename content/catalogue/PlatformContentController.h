#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/CatalogueLists.h"
#include "content/catalogue/CategoryMapping.h"
#include "content/catalogue/CategoryTable.h"
#include "platform/core/PerDevice.h"
#include "platform/http/HttpResponse.h"

namespace tessel {

using VideoTable = CategoryTable<std::vector<ApiVideoPtr>>;
using AppTable = CategoryTable<std::vector<AppContentPtr>>;
using CategoryMappingTable = std::map<std::string, CategoryMapping>;

// The content catalogue of the app: VR videos, flat videos and apps by category, and the category
// mappings of the room objects. Filled from the catalogue server, the backup server's sealed lists or
// the device's local files. Each table is replaced as a whole when its list is read; a table is null
// until its first list arrives. Everything runs on the device's main thread.
class PlatformContentController {
public:
    static inline platform::PerDevice<std::shared_ptr<const VideoTable>> VrVideos;
    static inline platform::PerDevice<std::shared_ptr<const VideoTable>> CategorizedVideos;
    static inline platform::PerDevice<std::shared_ptr<const std::vector<ApiVideoPtr>>> AllVideos;
    static inline platform::PerDevice<std::shared_ptr<const AppTable>> Apps;
    static inline platform::PerDevice<std::shared_ptr<const CategoryMappingTable>> CategoryMappings{
        std::make_shared<const CategoryMappingTable>()};
    static inline platform::PerDevice<bool> Initialized{true};

    static inline const std::string LOCAL_VR_VIDEOS_FILE = "vrvideos.json";
    static inline const std::string LOCAL_FLAT_VIDEOS_FILE = "videos.json";
    static inline const std::string LOCAL_APPS_FILE = "apps.json";

    // The device content folder, or the editor folder in editor runs.
    static std::string LOCAL_FILES_BASE_PATH();
    // Where editor runs keep copies of the answers (setting "catalogue.editorLoggingFolder", otherwise
    // the documents folder's "MIRT"). Copies are written only when the folder exists.
    static std::string LoggingJsonPath();
    // In editor runs, writes an answer's text to `fileName` in LoggingJsonPath when that folder exists.
    static void WriteEditorCopy(const std::string& fileName, const std::string& text);

    // "version_code": the second dot-separated part of the app's version. Throws std::runtime_error
    // when the version has no second part.
    static std::string VersionCode();

    // Primary catalogue server (form POSTs with "version_code"); they throw as VersionCode does.
    static void LoadVrVideosFromApiServer();
    static void LoadFlatVideosFromApiServer();
    static void LoadAppsFromApiServer();
    // Backup server: sealed lists by GET.
    static void LoadVrVideosFromBackupServer();
    static void LoadFlatVideosFromBackupServer();
    // Static content server.
    static void LoadCityContinentMappings();
    // Local files; a missing file leaves its table as it was. Return whether the file was read.
    static bool LoadVrVideosFromFile();
    static bool LoadFlatVideosFromFile();
    static bool LoadAppsFromFile();

    // Readers of one JSON document each. A text without a list keeps the table it had; a bad
    // category is logged and skipped. Return whether the table was replaced.
    static bool SetupVrVideosFromApiServerJson(std::string_view text);
    static bool SetupFlatVideosFromApiServerJson(std::string_view text);
    static bool SetupAppsFromApiServerJson(std::string_view text);
    static bool SetupCategories(std::string_view text);

    // The VR list order: by name under one fixed collation (en-US), stable, no name first; then the
    // fixed moves of two curated categories (by the category's public token).
    static void SortVrVideos(std::vector<ApiVideoPtr>& videos, const std::string& categoryToken);
    static int CompareNames(const std::string& a, const std::string& b);

    // A short description of what each table holds, for the log.
    static std::string DescribeTables();
    // Drops every table (a fresh start of the catalogue).
    static void Reset();
};

}  // namespace tessel
