/*
 * Fetches catalogue lists over HTTP or from local files, parses them and publishes each as a new
 * table in a per-device static. A Load method sends a request tied to a Route; HandleAnswer checks
 * the answer, unseals backup text and passes it to the route's reader, which is one of the Setup
 * methods. File loads reach the list readers through LoadFile instead. A reader builds its table
 * aside and assigns it at the end, so text it cannot read leaves the earlier table in place.
 * Requests do not wait for each other: the list read last wins.
 */
#include "content/catalogue/PlatformContentController.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_set>

#include "app/AppConfig.h"
#include "app/VintaroListExtensions.h"
#include "content/TesselApiEndpoints.h"
#include "content/catalogue/ContentHelper.h"
#include "content/catalogue/ContentPaths.h"
#include "content/catalogue/TesselConverters.h"
#include "platform/core/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"

namespace tessel {
namespace {

using platform::Log;

// How one route reports its failures, where editor runs copy its answers, and who reads them.
struct Route {
    // Logged in this order when the status is neither 200 nor 304, with the status appended to the
    // second line and the body to the third.
    const char* failureLine;
    const char* statusLine;
    const char* bodyLine;
    // File name of the editor copy; it also names the route in the log lines about empty and
    // sealed answers.
    const char* editorCopy;
    // Decides which null-response line is logged and whether the text must be unsealed before the
    // reader gets it.
    bool backup;
    // Takes plain JSON text. HandleAnswer ignores the result, as the readers log their own
    // failures.
    bool (*reader)(std::string_view);
};

const Route kVrPrimary{"Failed to retrieve vr videos from endpoint",
                       "Vr videos api status code: ",
                       "Vr videos api response: ",
                       "VrVideos.json",
                       false,
                       &PlatformContentController::SetupVrVideosFromApiServerJson};
// Shares its reader with kVrPrimary, so both routes replace the same table; only the log lines,
// the copy's name and the unsealing differ.
const Route kVrBackup{"Failed to retrieve vr videos from backup",
                      "Vr videos backup status code: ",
                      "Vr videos backup response: ",
                      "VrVideosBackup.json",
                      true,
                      &PlatformContentController::SetupVrVideosFromApiServerJson};
const Route kFlatPrimary{"Failed to retrieve flat videos from endpoint",
                         "flat videos api status code: ",
                         "flat videos api response: ",
                         "FlatVideos.json",
                         false,
                         &PlatformContentController::SetupFlatVideosFromApiServerJson};
const Route kFlatBackup{"Failed to retrieve flat videos from backup",
                        "flat videos backup status code: ",
                        "flat videos backup response: ",
                        "FlatVideosFromBackup.json",
                        true,
                        &PlatformContentController::SetupFlatVideosFromApiServerJson};
const Route kApps{"Failed to retrieve apps videos from endpoint",
                  "apps videos api status code: ",
                  "apps videos api response: ",
                  "Apps.json",
                  false,
                  &PlatformContentController::SetupAppsFromApiServerJson};
const Route kMappings{"Failed to retrieve dict from endpoint",
                      "city dict status code: ",
                      "city dict response: ",
                      "Category-Mappings.json",
                      false,
                      &PlatformContentController::SetupCategories};

std::string Host(const std::string& key) {
    std::string host = AppConfig::Current().GetString(key);
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host;
}

// True for empty text as well, since all_of holds on an empty range. The unsigned char parameter
// matters: bytes above 127 could otherwise reach isspace as negative values, which is undefined.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// An answer without a list (a 304, an empty body, the JSON null) keeps the table it answers.
bool CarriesNoList(std::string_view text) {
    // Past this check the text holds a character that is not white space, so both searches below
    // find a position and the substr range is valid.
    if (IsBlank(text)) {
        return true;
    }
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    // For " null\n" first is 1 and last is 4, which gives the four characters "null". A quoted
    // "null" keeps its quotes and does not match.
    return text.substr(first, last - first + 1) == "null";
}

// Runs when a request completes, and its order matters. The status is checked before the text is
// used, and text without a list is filtered out before unsealing, so an empty backup answer counts
// as "no list" and not as a seal that failed to open.
void HandleAnswer(const Route& route, const platform::HttpResponse& response) {
    if (!response.hasResponse) {
        Log::Error(route.backup ? "Null response received from backup server"
                                : "Null response received from API server");
        return;
    }
    // A 304 goes on, and with its empty body ends at the no-list check below, which keeps the
    // table. Other codes, even 204, end here as failures.
    if (response.status != 200 && response.status != 304) {
        Log::Error(route.failureLine);
        Log::Error(route.statusLine + std::to_string(response.status));
        Log::Error(route.bodyLine + response.Text());
        return;
    }
    std::string text = response.Text();
    // Written before unsealing, so the copies of backup routes hold the sealed text. Failed
    // answers returned earlier and do not overwrite a copy.
    PlatformContentController::WriteEditorCopy(route.editorCopy, text);
    if (CarriesNoList(text)) {
        Log::Info(std::string(route.editorCopy) + ": the answer (status " + std::to_string(response.status) +
                  ") carries no list; the table is kept");
        return;
    }
    // The readers understand plain JSON only. When the text cannot be opened with the configured
    // secret, the reader is not called and the table stays.
    if (route.backup) {
        auto opened =
            ContentHelper::ReadContent(text, AppConfig::Current().GetString("catalogue.backupSharedSecret"));
        if (!opened) {
            Log::Error(std::string("Cannot open the sealed list for ") + route.editorCopy + ": " +
                       opened.error);
            return;
        }
        text = std::move(opened.text);
    }
    route.reader(text);
}

// The callback keeps a reference to the route until the answer arrives, long after this function
// has returned. Pass only a Route with static storage, like the constants above.
void Send(platform::HttpRequest request, const Route& route) {
    platform::HttpClient::Current().Send(
        std::move(request),
        {.onComplete = [&route](const platform::HttpResponse& response) { HandleAnswer(route, response); }});
}

// VersionCode runs before the request is built, so its exception reaches the caller of the Load
// method and nothing is sent.
void PostVersioned(const std::string& path, const Route& route) {
    std::string versionCode = PlatformContentController::VersionCode();
    Send(platform::HttpRequest::PostForm(Host("catalogue.host") + path, {{"version_code", versionCode}}),
         route);
}

// Made on the first call and kept for the whole process. A failed attempt is kept too: later calls
// return the same null without trying or logging again, and CompareNames then falls back to plain
// comparison.
const icu::Collator* NameCollator() {
    static const icu::Collator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Collator* made = icu::Collator::createInstance(icu::Locale("en", "US"), status);
        if (U_FAILURE(status) || made == nullptr) {
            Log::Error("Cannot create the en-US collation; names sort by code point");
        }
        return made;
    }();
    return collator;
}

// Returns the first exact, case-sensitive match, or videos.size() when there is none; callers must
// test for that value before using it as an index.
size_t IndexOfName(const std::vector<ApiVideoPtr>& videos, std::string_view name) {
    for (size_t i = 0; i < videos.size(); ++i) {
        if (videos[i]->Name() == name) {
            return i;
        }
    }
    return videos.size();
}

void MoveNamedToFront(std::vector<ApiVideoPtr>& videos, std::string_view name) {
    size_t index = IndexOfName(videos, name);
    if (index < videos.size()) {
        VintaroListExtensions::MoveItemAtIndexToFront(videos, static_cast<int>(index));
    }
}

// Rotates the tail left by one place, which keeps the order of the other videos: moving B in {A,
// B, C, D} gives {A, C, D, B}. A name that is not in the list changes nothing.
void MoveNamedToEnd(std::vector<ApiVideoPtr>& videos, std::string_view name) {
    size_t index = IndexOfName(videos, name);
    if (index < videos.size()) {
        std::rotate(videos.begin() + static_cast<std::ptrdiff_t>(index),
                    videos.begin() + static_cast<std::ptrdiff_t>(index) + 1, videos.end());
    }
}

// Every object member is one mapping; other members are skipped (null ones silently).
bool ReadMappingsTheDefaultWay(const platform::json::Json& json, CategoryMappingTable& table, std::string&) {
    for (const auto& [key, value] : json.items()) {
        if (value.is_object()) {
            // A key already in the table keeps its earlier mapping, since emplace does not
            // overwrite.
            table.emplace(key, CategoryMapping::FromJson(value));
        } else if (!value.is_null()) {
            Log::Error("The category mapping \"" + key + "\" is not an object; skipped");
        }
    }
    return true;
}

// First step of both video readers. An empty result tells them to keep their table, whether the
// text had no list (logged as information) or could not be parsed (logged as an error). `what`
// serves the log text only.
std::optional<std::vector<ApiVideoCategory>> ReadVideoDocument(std::string_view text, const char* what) {
    if (CarriesNoList(text)) {
        Log::Info(std::string("The ") + what + " answer carries no list; the table is kept");
        return std::nullopt;
    }
    std::string error;
    auto categories = ParseVideoCategories(text, error);
    if (!categories) {
        Log::Error(std::string("Cannot read the ") + what + " list: " + error);
    }
    return categories;
}

// Tests whether Contents is set, not whether it has items: a category with an empty list passes
// and gets its place in the table.
bool CheckCategory(const ApiVideoCategory& category, const char* what) {
    if (!category.Contents) {
        Log::Error(std::string("The ") + what + " category \"" + category.Name +
                   "\" has no contents; skipped");
        return false;
    }
    return true;
}

void ReportDuplicate(const std::string& name, const char* what) {
    Log::Error(std::string("The ") + what + " category \"" + name +
               "\" repeats an earlier category name; skipped");
}

// Works for a table whose entries unpack into a name and a list with size(). Two app categories of
// 3 and 2 items give "Apps: 2 categories, 5 items (Games 3, Tools 2)"; an empty table drops the
// parentheses.
template <class Table>
std::string DescribeTable(const char* what, const std::shared_ptr<const Table>& table) {
    if (!table) {
        return std::string(what) + ": none";
    }
    size_t items = 0;
    std::string parts;
    for (const auto& [name, list] : *table) {
        items += list.size();
        parts += (parts.empty() ? "" : ", ") + name + " " + std::to_string(list.size());
    }
    return std::string(what) + ": " + std::to_string(table->size()) + " categories, " +
           std::to_string(items) + " items" + (parts.empty() ? "" : " (" + parts + ")");
}

// Returns true only when the reader replaced its table. A missing file, or a device path that maps
// to no host path, gives false without a log line; a file that cannot be read or is refused by its
// reader is logged as an error.
bool LoadFile(const std::string& fileName, bool (*reader)(std::string_view)) {
    std::string path = PlatformContentController::LOCAL_FILES_BASE_PATH() + fileName;
    std::optional<std::filesystem::path> hostPath;
    // rfind from position 0 can match only at the start, so this is a prefix test. Shared-storage
    // paths are translated by FileRoots; other paths, such as an editor folder, are taken as host
    // paths.
    if (path.rfind(platform::FileRoots::kSharedStorageDevicePrefix, 0) == 0) {
        hostPath = platform::FileRoots::Current().MapDevicePath(path);
    } else {
        hostPath = std::filesystem::path(path);
    }
    std::error_code error;
    // With the error_code overload a failed lookup counts as a missing file and does not throw.
    if (!hostPath || !std::filesystem::exists(*hostPath, error)) {
        return false;
    }
    auto text = platform::ReadFile(*hostPath);
    if (!text) {
        Log::Error("Cannot read the local catalogue file " + path);
        return false;
    }
    if (!reader(*text)) {
        Log::Error("The local catalogue file " + path + " was not used");
        return false;
    }
    return true;
}

}  // namespace

std::string PlatformContentController::LOCAL_FILES_BASE_PATH() {
    return ContentPaths::LocalFilesBasePath();
}

// With no setting and HOME at "/home/u" this gives "/home/u/Documents/MIRT". With neither, the
// result is empty, which WriteEditorCopy takes as "write no copies".
std::string PlatformContentController::LoggingJsonPath() {
    std::string configured = AppConfig::Current().GetString("catalogue.editorLoggingFolder");
    if (!configured.empty()) {
        return configured;
    }
    const char* home = std::getenv("HOME");
    return home ? (std::filesystem::path(home) / "Documents" / "MIRT").string() : std::string();
}

// Never creates the folder, so creating it by hand is what turns the copies on. A failed write
// only logs a warning, so HandleAnswer still goes on to read the list.
void PlatformContentController::WriteEditorCopy(const std::string& fileName, const std::string& text) {
    auto* device = platform::Device::Current();
    if (!device || !device->Application().isEditor) {
        return;
    }
    std::filesystem::path folder = LoggingJsonPath();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return;
    }
    if (!platform::WriteFileAtomically(folder / fileName, text)) {
        Log::Warning("Could not write the editor copy " + fileName);
    }
}

// For "1.27.3" the dots are at 1 and 4, so two characters are taken from position 2: "27". Without
// a second dot the rest is taken, so "1.5" gives "5".
std::string PlatformContentController::VersionCode() {
    const std::string& version = platform::Device::Current()->Application().version;
    size_t firstDot = version.find('.');
    if (firstDot == std::string::npos) {
        throw std::runtime_error("The app version \"" + version +
                                 "\" has no second part for the version code");
    }
    size_t secondDot = version.find('.', firstDot + 1);
    return version.substr(firstDot + 1,
                          secondDot == std::string::npos ? std::string::npos : secondDot - firstDot - 1);
}

// The table is filled by the completion callback, so do not count on it being there when this
// returns; the same holds for the other server loads.
void PlatformContentController::LoadVrVideosFromApiServer() {
    PostVersioned(TesselApiEndpoints::VR_VIDEOS_ENDPOINT, kVrPrimary);
}

void PlatformContentController::LoadFlatVideosFromApiServer() {
    PostVersioned(TesselApiEndpoints::FLAT_VIDEOS_ENDPOINT, kFlatPrimary);
}

void PlatformContentController::LoadAppsFromApiServer() {
    PostVersioned(TesselApiEndpoints::APPS_ENDPOINT, kApps);
}

// Sends no version code, so unlike the primary routes this works whatever the form of the app
// version.
void PlatformContentController::LoadVrVideosFromBackupServer() {
    Send(platform::HttpRequest::Get(Host("catalogue.backupHost") +
                                    TesselApiEndpoints::VR_VIDEOS_BACKUP_ENDPOINT),
         kVrBackup);
}

void PlatformContentController::LoadFlatVideosFromBackupServer() {
    Send(platform::HttpRequest::Get(Host("catalogue.backupHost") +
                                    TesselApiEndpoints::FLAT_VIDEOS_BACKUP_ENDPOINT),
         kFlatBackup);
}

void PlatformContentController::LoadCityContinentMappings() {
    Send(platform::HttpRequest::Get(Host("catalogue.staticHost") +
                                    TesselApiEndpoints::CATEGORY_MAPPINGS_ENDPOINT),
         kMappings);
}

// Uses the same reader as the server routes but without the unsealing step, so the file must hold
// plain JSON.
bool PlatformContentController::LoadVrVideosFromFile() {
    return LoadFile(LOCAL_VR_VIDEOS_FILE, &SetupVrVideosFromApiServerJson);
}

bool PlatformContentController::LoadFlatVideosFromFile() {
    return LoadFile(LOCAL_FLAT_VIDEOS_FILE, &SetupFlatVideosFromApiServerJson);
}

bool PlatformContentController::LoadAppsFromFile() {
    return LoadFile(LOCAL_APPS_FILE, &SetupAppsFromApiServerJson);
}

// Returns a negative, zero or positive number like std::string::compare. Empty names come before
// all others and are equal to each other; sorting needs that consistency, because stable_sort
// requires a strict weak ordering.
int PlatformContentController::CompareNames(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return a.empty() ? (b.empty() ? 0 : -1) : 1;
    }
    const icu::Collator* collator = NameCollator();
    // Without a collator, or when a comparison fails, names are compared by bytes. That puts "B"
    // before "a", while the en-US collation puts "a" first.
    if (collator == nullptr) {
        return a.compare(b);
    }
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collator->compareUTF8(a, b, status);
    if (U_FAILURE(status)) {
        return a.compare(b);
    }
    return static_cast<int>(result);
}

// The fixed moves must follow the sort, which would otherwise undo them. Tokens are compared
// exactly, so one that differs in letter case gets the plain name order.
void PlatformContentController::SortVrVideos(std::vector<ApiVideoPtr>& videos,
                                             const std::string& categoryToken) {
    std::stable_sort(videos.begin(), videos.end(), [](const ApiVideoPtr& a, const ApiVideoPtr& b) {
        return CompareNames(a->Name(), b->Name()) < 0;
    });
    if (categoryToken == "3144f328") {
        MoveNamedToFront(videos, "VR Road Trip: USA Coast to Coast Series: Overview");
    } else if (categoryToken == "97b6c111") {
        // Sorted input is Albuquerque Balloon Festival, Swiss Alps, Zermatt. This move gives Swiss
        // Alps, Zermatt, Albuquerque Balloon Festival, and the next one finds Swiss Alps already
        // in front. Either name may be missing.
        MoveNamedToEnd(videos, "Albuquerque Balloon Festival");
        MoveNamedToFront(videos, "Swiss Alps");
    }
}

// Replaces the table pointer and leaves the earlier table untouched, so a caller that holds a copy
// of the old shared_ptr can go on using it.
bool PlatformContentController::SetupVrVideosFromApiServerJson(std::string_view text) {
    auto categories = ReadVideoDocument(text, "VR videos");
    if (!categories) {
        return false;
    }
    auto table = std::make_shared<VideoTable>();
    for (auto& category : *categories) {
        if (!CheckCategory(category, "VR videos")) {
            continue;
        }
        // Contains ignores letter case: after "Travel", a category "TRAVEL" is a repeat and the
        // first one stays. The check comes before the contents are moved out and labelled.
        if (table->Contains(category.Name)) {
            ReportDuplicate(category.Name, "VR videos");
            continue;
        }
        std::vector<ApiVideoPtr> videos = std::move(*category.Contents);
        for (auto& video : videos) {
            video->SetCategory(category.Name);
        }
        // Takes the category's token, not its name, because the fixed moves are chosen by token.
        SortVrVideos(videos, category.PublicToken);
        table->Add(category.Name, std::move(videos));
    }
    // From here on the table is const, though the videos it points to can still be changed. If
    // every category was skipped, an empty table is published and the result is still true.
    VrVideos = std::shared_ptr<const VideoTable>(std::move(table));
    Log::Info(DescribeTable("VR videos", *VrVideos));
    return true;
}

// Fills two tables in one pass: CategorizedVideos keeps each listing under its category, and
// AllVideos holds the first listing of each distinct video. Both point to the same objects. Unlike
// the VR list, the order of the answer is kept.
bool PlatformContentController::SetupFlatVideosFromApiServerJson(std::string_view text) {
    auto categories = ReadVideoDocument(text, "flat videos");
    if (!categories) {
        return false;
    }
    // These two make the set compare the videos themselves. The default for pointers compares
    // addresses, which would treat two listings of one video as different.
    struct TokenHash {
        size_t operator()(const ApiVideo* video) const { return video->Hash(); }
    };
    struct SameVideo {
        bool operator()(const ApiVideo* a, const ApiVideo* b) const { return a->Equals(b); }
    };
    auto table = std::make_shared<VideoTable>();
    auto all = std::make_shared<std::vector<ApiVideoPtr>>();
    // The raw pointers stay valid because the shared pointers that own the videos move on into the
    // table.
    std::unordered_set<const ApiVideo*, TokenHash, SameVideo> seen;
    for (auto& category : *categories) {
        if (!CheckCategory(category, "flat videos")) {
            continue;
        }
        if (table->Contains(category.Name)) {
            ReportDuplicate(category.Name, "flat videos");
            continue;
        }
        std::vector<ApiVideoPtr> videos = std::move(*category.Contents);
        for (auto& video : videos) {
            video->SetCategory(category.Name);
            // insert reports false when an equal video is already there. Tokens f1, f2 and f1
            // again give three listings but two entries in AllVideos, and the f1 entry carries the
            // category of its first listing.
            if (seen.insert(video.get()).second) {
                all->push_back(video);
            }
        }
        table->Add(category.Name, std::move(videos));
    }
    // Both pointers are replaced after the loop, so the two tables come from the same answer.
    CategorizedVideos = std::shared_ptr<const VideoTable>(std::move(table));
    AllVideos = std::shared_ptr<const std::vector<ApiVideoPtr>>(std::move(all));
    Log::Info(DescribeTable("Flat videos", *CategorizedVideos) + "; " + std::to_string((*AllVideos)->size()) +
              " distinct");
    return true;
}

// App categories have their own parser, so the no-list check that ReadVideoDocument makes for the
// videos is repeated here.
bool PlatformContentController::SetupAppsFromApiServerJson(std::string_view text) {
    if (CarriesNoList(text)) {
        Log::Info("The apps answer carries no list; the table is kept");
        return false;
    }
    std::string error;
    auto categories = ParseAppCategories(text, error);
    if (!categories) {
        Log::Error("Cannot read the apps list: " + error);
        return false;
    }
    auto table = std::make_shared<AppTable>();
    for (auto& category : *categories) {
        if (!category.Contents) {
            Log::Error("The apps category \"" + category.Name + "\" has no contents; skipped");
            continue;
        }
        // Add refuses a name that is already in the table, so the first category of that name
        // stays and no separate Contains check is needed.
        if (!table->Add(category.Name, std::move(*category.Contents))) {
            ReportDuplicate(category.Name, "apps");
        }
    }
    Apps = std::shared_ptr<const AppTable>(std::move(table));
    Log::Info(DescribeTable("Apps", *Apps));
    return true;
}

// Expects one object that maps keys to mappings, unlike the list readers, which expect an array.
bool PlatformContentController::SetupCategories(std::string_view text) {
    if (CarriesNoList(text)) {
        Log::Info("The category mappings answer carries no mappings; the table is kept");
        return false;
    }
    std::string error;
    auto json = platform::json::Parse(text, &error);
    if (!json || !json->is_object()) {
        // The parser's error text is used only when parsing failed; valid JSON of another kind,
        // such as [1], gets its own message.
        Log::Error("Cannot read the category mappings: " + (json ? "expected an object" : error));
        return false;
    }
    auto table = std::make_shared<CategoryMappingTable>();
    TesselConverters::ReadWithConverter(TesselConverters::DictionaryDefaultConverter{}, *json, *table, error,
                                        ReadMappingsTheDefaultWay);
    CategoryMappings = std::shared_ptr<const CategoryMappingTable>(std::move(table));
    Log::Info("Category mappings: " + std::to_string((*CategoryMappings)->size()) + " keys");
    return true;
}

// The list tables may be null and then read "none". CategoryMappings is dereferenced directly, so
// it must always point to a map, if only an empty one.
std::string PlatformContentController::DescribeTables() {
    return DescribeTable("VR videos", *VrVideos) + "\n" + DescribeTable("Flat videos", *CategorizedVideos) +
           "\n" + DescribeTable("Apps", *Apps) +
           "\nCategory mappings: " + std::to_string((*CategoryMappings)->size()) + " keys";
}

// Lists return to null, their state before a first answer, while the mappings become an empty map
// that can still be dereferenced. Requests already sent are not cancelled, so their answers can
// fill tables again afterwards.
void PlatformContentController::Reset() {
    VrVideos = nullptr;
    CategorizedVideos = nullptr;
    AllVideos = nullptr;
    Apps = nullptr;
    CategoryMappings = std::make_shared<const CategoryMappingTable>();
}

}  // namespace tessel
