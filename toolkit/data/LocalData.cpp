/*
 * Answers typed settings from memory and goes to the settings store on a key's first read for a
 * type. Setters write the store and then the map of their own type, so the maps of other types
 * keep what they already held.
 */
#include "toolkit/data/LocalData.h"

#include "platform/core/Device.h"
#include "platform/storage/SettingsStore.h"

namespace Kettleforge {

namespace {
// Calls read only on a miss and keeps its result, even when that is just the caller's default:
// after GetInt("X", 5) on an unset key, GetInt("X", 7) still gives 5.
template <typename T, typename Read>
T ReadThrough(std::unordered_map<std::string, T>& cache, const std::string& key, Read read) {
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, read()).first;
    }
    return it->second;
}
}  // namespace

int32_t LocalData::GetInt(const std::string& key, int32_t defaultVal) {
    return ReadThrough(intCache, key,
                       [&] { return platform::SettingsStore::Current().GetInt(key, defaultVal); });
}

float LocalData::GetFloat(const std::string& key, float defaultVal) {
    return ReadThrough(floatCache, key,
                       [&] { return platform::SettingsStore::Current().GetFloat(key, defaultVal); });
}

std::string LocalData::GetString(const std::string& key, const std::string& defaultVal) {
    return ReadThrough(stringCache, key,
                       [&] { return platform::SettingsStore::Current().GetString(key, defaultVal); });
}

bool LocalData::GetBool(const std::string& key, bool defaultVal) {
    return ReadThrough(boolCache, key, [&] {
        // Any stored integer other than 0 reads as true.
        return platform::SettingsStore::Current().GetInt(key, defaultVal ? 1 : 0) != 0;
    });
}

void LocalData::SetInt(const std::string& key, int32_t val) {
    platform::SettingsStore::Current().SetInt(key, val);
    intCache[key] = val;
}

void LocalData::SetFloat(const std::string& key, float val) {
    platform::SettingsStore::Current().SetFloat(key, val);
    floatCache[key] = val;
}

void LocalData::SetString(const std::string& key, const std::string& val) {
    platform::SettingsStore::Current().SetString(key, val);
    stringCache[key] = val;
}

void LocalData::SetBool(const std::string& key, bool val) {
    platform::SettingsStore::Current().SetInt(key, val ? 1 : 0);
    // The integer map is left alone: a key already read as an integer keeps its old number there.
    boolCache[key] = val;
}

void LocalData::IncrementAppStartCount() {
    // Clearing the count does not reset this flag, so another call on the same instance leaves a
    // cleared count at 0.
    if (hasRecordedAppStart) {
        return;
    }
    hasRecordedAppStart = true;
    SetInt(APP_START_PREF_KEY, GetAppStartCount() + 1);
}

}  // namespace Kettleforge
