/*
 * Keeps the JSON text of profiles in two maps per device, one for defaults and one for latest, and
 * mirrors saves to files. Checking, loading and saving a profile each start with LoadProfiles,
 * which scans the folder once and sorts the files into the maps by name prefix. Loading parses the
 * cached text into the object; saving turns the object into text, stores it in the map and passes
 * the same text to SaveToDisk. Disk failures are logged and do not change what the caller gets
 * back.
 */
#include "toolkit/tweaker/TweakerSerializer.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/reflection/ObjectJson.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"

namespace Kettleforge::Tweaker {

namespace {

constexpr std::string_view kExtension = ".json";

// substr clamps the length, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The folder's entries named BASE_FILE_PREFIX followed by "*.*", in name order.
std::vector<std::filesystem::path> ProfileFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // With an error_code, a missing or unreadable folder does not throw: the loop ends and the
    // files gathered so far are returned.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The dot is looked for after the prefix. A name without one is skipped silently, while
        // "KFTweaker_Other_x.json" passes here and gets a warning in LoadProfileFile.
        if (StartsWith(name, TweakerSerializer::BASE_FILE_PREFIX) &&
            name.find('.', TweakerSerializer::BASE_FILE_PREFIX.size()) != std::string::npos) {
            files.push_back(it->path());
        }
    }
    // Directory iteration has no specified order; sorting makes the reads and their log messages
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::optional<std::string> TweakerSerializer::TweakerKeyFromFilename(std::string_view fileName) {
    // Only ".json" names give a key: "KFTweaker_Default_ab.bak" is not profile "a".
    if (fileName.size() < kExtension.size() ||
        fileName.substr(fileName.size() - kExtension.size()) != kExtension) {
        return std::nullopt;
    }
    for (const std::string& prefix : {DefaultPrefix(), LatestPrefix()}) {
        // The size test keeps the unsigned subtraction below from wrapping. For
        // "KFTweaker_Latest_speed.json" it is 27 - 17 - 5 = 5 characters, "speed".
        if (StartsWith(fileName, prefix) && fileName.size() >= prefix.size() + kExtension.size()) {
            return std::string(
                fileName.substr(prefix.size(), fileName.size() - prefix.size() - kExtension.size()));
        }
    }
    return std::nullopt;
}

void TweakerSerializer::LoadProfiles() {
    Profiles& profiles = s_Profiles.Get();
    if (profiles.profilesLoaded) {
        return;
    }
    // Set before the scan, so a folder that is empty or fails to read is not scanned again on this
    // device.
    profiles.profilesLoaded = true;
    for (const std::filesystem::path& path :
         ProfileFiles(platform::FileRoots::Current().PersistentDataPath())) {
        LoadProfileFile(path);
    }
}

void TweakerSerializer::LoadProfileFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    auto fail = [&path](const std::string& why) {
        platform::Log::Error("Failed to read tweaker file: " + path.string() + " / " + why);
    };
    std::optional<std::string> text = platform::ReadFile(path);
    if (!text) {
        fail("the file could not be read");
        return;
    }
    std::optional<std::string> key = TweakerKeyFromFilename(name);
    if (!key) {
        platform::Log::Warning("Could not get key from filename " + path.string() + " From file: " + name);
        return;
    }
    Profiles& profiles = s_Profiles.Get();
    // A key was found, so the name has one of the two prefixes; if it is not the default one, it
    // is the latest.
    auto& kind = StartsWith(name, DefaultPrefix()) ? profiles.defaultProfiles : profiles.latestProfiles;
    if (!kind.emplace(*key, std::move(*text)).second) {
        fail("a profile with the key \"" + *key + "\" was already read");
    }
}

bool TweakerSerializer::HasLatest(const std::string& key) {
    LoadProfiles();
    return s_Profiles.Get().latestProfiles.contains(key);
}

bool TweakerSerializer::LoadIntoObject(const std::string& key,
                                       const platform::reflection::ObjectRef& destination, bool useDefaults) {
    LoadProfiles();
    const Profiles& profiles = s_Profiles.Get();
    const std::string* picked = nullptr;
    // The fallback runs one way: a requested default that is missing gives way to the latest, but
    // a missing latest is never replaced by the default.
    if (auto found = profiles.defaultProfiles.find(key);
        useDefaults && found != profiles.defaultProfiles.end()) {
        picked = &found->second;
    } else if (auto latest = profiles.latestProfiles.find(key); latest != profiles.latestProfiles.end()) {
        picked = &latest->second;
    }
    if (!picked || !destination.IsAlive()) {
        return false;
    }
    std::string error;
    // Files are cached as unparsed text, so malformed JSON first shows up here, even for a key
    // HasLatest reports. The object has not been touched yet at this point.
    std::optional<platform::json::OrderedJson> parsed = platform::json::ParseOrdered(*picked, &error);
    if (!parsed || !parsed->is_object()) {
        platform::Log::Error("The tweaker profile " + key + " is not a JSON object: " + error);
        return false;
    }
    platform::reflection::ReadJson(destination, *parsed);
    return true;
}

bool TweakerSerializer::SaveObject(const std::string& key, const platform::reflection::ObjectRef& source,
                                   bool asDefaults) {
    // The scan must come before the save. Otherwise a later scan would meet the newly written
    // file, find its key already in the map and log an error.
    LoadProfiles();
    if (!source.IsAlive()) {
        return false;
    }
    std::string json = platform::json::Dump(platform::reflection::ToJson(source), 2);
    Profiles& profiles = s_Profiles.Get();
    (asDefaults ? profiles.defaultProfiles : profiles.latestProfiles)[key] = json;
    // True tells the caller that the cache holds the profile; SaveToDisk reports its own failures
    // only in the log.
    SaveToDisk(key, json, asDefaults);
    return true;
}

void TweakerSerializer::SaveToDisk(const std::string& key, const std::string& json, bool isDefault) {
    const std::string fileName =
        (isDefault ? DefaultPrefix() : LatestPrefix()) + key + std::string(kExtension);
    const platform::FileRoots& roots = platform::FileRoots::Current();
    // Used for the error message only; the write goes to the path that ResolveDataPath returns.
    const std::filesystem::path shownPath = roots.PersistentDataPath() / fileName;
    // A profile is one file directly in the folder: a key with a separator ("../x") names another.
    const bool oneFileName = fileName.find('/') == std::string::npos;
    std::optional<std::filesystem::path> path = oneFileName ? roots.ResolveDataPath(fileName) : std::nullopt;
    std::string failure;
    if (!path) {
        failure = "The profile's file would not lie in the data folder.";
    } else if (!platform::WriteFileAtomically(*path, json)) {
        failure = "The profile's file could not be written.";
    }
    if (!failure.empty()) {
        platform::Log::Error(failure + " Failed to save " + key + " to path " + shownPath.string());
    }
}

}  // namespace Kettleforge::Tweaker
