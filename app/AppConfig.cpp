/*
 * Builds the configuration of a device by writing several layers into one flat map of strings,
 * where a later layer replaces equal keys. Current creates it on first use and Load applies the
 * resource file, the data folder file and the process overrides in that order. Values stay text
 * until they are read; the typed getters convert them on each call and use the caller's fallback
 * when that fails.
 */
#include "app/AppConfig.h"

#include <mutex>

#include "platform/core/Device.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/NumberParse.h"

namespace tessel {
namespace {

// Deeper than any configuration needs, shallow enough to flatten without running out of stack.
constexpr int kMaxNesting = 32;

// The overrides are shared by the whole process, unlike the configurations, so replacing them and
// copying them in Load both take this lock.
std::mutex g_OverridesMutex;
platform::PerDevice<std::optional<AppConfig>> g_Current;  // one configuration per device

// Turns {"catalogue": {"port": 8080}} into "catalogue.port" = "8080". It recurses once per object
// level, so the caller must limit the nesting first.
void Flatten(const platform::json::Json& value, const std::string& prefix,
             std::map<std::string, std::string>& out, std::set<std::string>& secrets) {
    for (const auto& [name, member] : value.items()) {
        std::string key = prefix.empty() ? name : prefix + "." + name;
        // Compares the full dotted key, so only a list at the top level counts. Names from several
        // files add up, and entries that are not strings are skipped.
        if (key == "secretKeys" && member.is_array()) {
            for (const auto& secret : member) {
                if (secret.is_string()) {
                    secrets.insert(secret.get<std::string>());
                }
            }
        } else if (member.is_object()) {
            Flatten(member, key, out, secrets);
        } else if (member.is_string()) {
            // Taken as plain text, because dumping a string would keep its JSON quotes.
            out[key] = member.get<std::string>();
        } else if (!member.is_null()) {
            out[key] = platform::json::Dump(member);
        }
    }
}

}  // namespace

std::map<std::string, std::string>& AppConfig::ProcessOverrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}

// Replaces the earlier set as a whole. Configurations that are already loaded keep their values,
// since Load copies the overrides.
void AppConfig::SetProcessOverrides(std::map<std::string, std::string> overrides) {
    std::lock_guard lock(g_OverridesMutex);
    ProcessOverrides() = std::move(overrides);
}

AppConfig& AppConfig::Current() {
    auto& current = g_Current.Get();
    if (!current) {
        current.emplace();
        current->Load();
    }
    return *current;
}

void AppConfig::Load() {
    if (auto defaults = platform::Resources::LoadText("config/app.json")) {
        MergeJsonText(*defaults, "config/app.json");
    } else {
        platform::Log::Warning("AppConfig: no config/app.json in the resources; using built-in defaults");
    }
    std::filesystem::path local = platform::Device::Current()->DataDir() / "config.json";
    if (auto text = platform::ReadFile(local)) {
        MergeJsonText(*text, local.string());
    }
    // Applied last so that they win over both files.
    std::lock_guard lock(g_OverridesMutex);
    for (const auto& [key, value] : ProcessOverrides()) {
        m_Values[key] = value;
    }
}

bool AppConfig::MergeJsonText(const std::string& text, const std::string& sourceName) {
    // Measured on the raw text before parsing, so that deep input reaches neither the parser nor
    // the recursive Flatten. Both refusals return before a value is changed.
    if (platform::json::NestingDepth(text) > kMaxNesting) {
        platform::Log::Error("AppConfig: " + sourceName + " nests deeper than " +
                             std::to_string(kMaxNesting) + " levels; ignored");
        return false;
    }
    auto json = platform::json::Parse(text);
    if (!json || !json->is_object()) {
        platform::Log::Error("AppConfig: " + sourceName + " is not a JSON object; ignored");
        return false;
    }
    Flatten(*json, "", m_Values, m_Secrets);
    return true;
}

std::optional<std::string> AppConfig::Find(const std::string& key) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The fallback stands in for a missing key only; a stored empty string is returned as it is.
std::string AppConfig::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

// Text that is not a valid number gives the fallback, just like a missing key.
int64_t AppConfig::GetInt(const std::string& key, int64_t fallback) const {
    auto value = Find(key);
    auto parsed = value ? platform::text::TryParseInt64(*value) : std::nullopt;
    return parsed.value_or(fallback);
}

uint64_t AppConfig::GetUInt64(const std::string& key, uint64_t fallback) const {
    auto value = Find(key);
    auto parsed = value ? platform::text::TryParseUInt64(*value) : std::nullopt;
    return parsed.value_or(fallback);
}

// The match is exact, so "True" or "yes" gives the fallback.
bool AppConfig::GetBool(const std::string& key, bool fallback) const {
    auto value = Find(key);
    if (!value) {
        return fallback;
    }
    if (*value == "true" || *value == "1") {
        return true;
    }
    if (*value == "false" || *value == "0") {
        return false;
    }
    return fallback;
}

// Changes the loaded configuration in memory only; no file is written.
void AppConfig::Set(const std::string& key, const std::string& value) {
    m_Values[key] = value;
}

std::string AppConfig::Describe() const {
    std::string text;
    for (const auto& [key, value] : m_Values) {
        text += key + " = " + (IsSecret(key) ? std::string("(set)") : value) + "\n";
    }
    return text;
}

}  // namespace tessel
