#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/PerDevice.h"

namespace tessel {

// The app's configuration: server hosts, application ids and keys. Defaults come from
// "config/app.json" in the resources; a "config.json" in the device's data folder overrides them, and
// so do values given on the runner's command line. Nested objects are read as dotted keys
// ("catalogue.host"). Keys listed under "secretKeys" are never written to the log.
class AppConfig {
public:
    // The current device's configuration, loaded on first use.
    static AppConfig& Current();
    // Values that override every file, for devices created afterwards (the runner's --set options).
    static void SetProcessOverrides(std::map<std::string, std::string> overrides);

    std::optional<std::string> Find(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    uint64_t GetUInt64(const std::string& key, uint64_t fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    void Set(const std::string& key, const std::string& value);
    bool IsSecret(const std::string& key) const { return m_Secrets.count(key) > 0; }

    // "key = value" lines for the log; secret values read as "(set)".
    std::string Describe() const;

    // Merges a JSON object's members (flattened to dotted keys) over the current values. Returns false
    // when the text is not a JSON object.
    bool MergeJsonText(const std::string& text, const std::string& sourceName);

private:
    static std::map<std::string, std::string>& ProcessOverrides();
    void Load();

    std::map<std::string, std::string> m_Values;
    std::set<std::string> m_Secrets;
};

}  // namespace tessel
