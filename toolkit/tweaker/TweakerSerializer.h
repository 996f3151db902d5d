#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/PerDevice.h"
#include "platform/reflection/ObjectRef.h"

namespace Kettleforge::Tweaker {

// Saved profiles of tweakable objects: for each key a default and a latest profile, each the JSON of
// the object by field name, in the device's persistent data folder as "KFTweaker_Default_<key>.json"
// and "KFTweaker_Latest_<key>.json". The folder is read once per device, at the first call; saving
// updates the cache first and then writes the file atomically (a crash mid-write keeps the old
// profile), so a failed write still leaves the profile usable for the rest of the run.
class TweakerSerializer {
public:
    static constexpr std::string_view BASE_FILE_PREFIX = "KFTweaker_";
    static constexpr std::string_view DEFAULT_KEY = "Default_";
    static constexpr std::string_view LATEST_KEY = "Latest_";
    static std::string DefaultPrefix() { return std::string(BASE_FILE_PREFIX) + std::string(DEFAULT_KEY); }
    static std::string LatestPrefix() { return std::string(BASE_FILE_PREFIX) + std::string(LATEST_KEY); }

    static bool HasLatest(const std::string& key);
    // Overwrites the fields the picked profile names: the default when asked for and present, else
    // the latest; false (object unchanged) when the key has neither or the object is gone.
    static bool LoadIntoObject(const std::string& key, const platform::reflection::ObjectRef& destination,
                               bool useDefaults);
    static bool SaveObject(const std::string& key, const platform::reflection::ObjectRef& source,
                           bool asDefaults);

    // The key of a profile file name: what follows the default or latest prefix, without ".json".
    // Other names have none.
    static std::optional<std::string> TweakerKeyFromFilename(std::string_view fileName);

private:
    struct Profiles {
        std::map<std::string, std::string> defaultProfiles;
        std::map<std::string, std::string> latestProfiles;
        bool profilesLoaded = false;
    };

    static void LoadProfiles();
    static void LoadProfileFile(const std::filesystem::path& path);
    static void SaveToDisk(const std::string& key, const std::string& json, bool isDefault);

    static inline platform::PerDevice<Profiles> s_Profiles;
};

}  // namespace Kettleforge::Tweaker
