#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "toolkit/brightwarp/Singleton.h"

namespace Kettleforge {

// Typed front to the device's settings store with a read-through cache per value type: a key is read
// from the store once per type while this instance lives. Booleans are stored as the integers 1 and 0.
// The instance keeps to its scene, so after a scene change the caches start empty.
class LocalData : public Brightwarp::Singleton<LocalData> {
public:
    int32_t GetInt(const std::string& key, int32_t defaultVal = 0);
    float GetFloat(const std::string& key, float defaultVal = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultVal = "");
    bool GetBool(const std::string& key, bool defaultVal = false);

    void SetInt(const std::string& key, int32_t val);
    void SetFloat(const std::string& key, float val);
    void SetString(const std::string& key, const std::string& val);
    void SetBool(const std::string& key, bool val);

    bool GetAudioMute() { return GetBool(AUDIO_PREF_KEY, false); }
    void SetAudioMute(bool val) { SetBool(AUDIO_PREF_KEY, val); }
    int32_t GetAppStartCount() { return GetInt(APP_START_PREF_KEY, 0); }
    // Counts one start per instance.
    void IncrementAppStartCount();
    void ClearAppStartCount() { SetInt(APP_START_PREF_KEY, 0); }

private:
    static constexpr const char* AUDIO_PREF_KEY = "AudioMuted";
    static constexpr const char* APP_START_PREF_KEY = "TimesStarted";

    std::unordered_map<std::string, bool> boolCache;
    std::unordered_map<std::string, float> floatCache;
    std::unordered_map<std::string, int32_t> intCache;
    std::unordered_map<std::string, std::string> stringCache;
    bool hasRecordedAppStart = false;
};

}  // namespace Kettleforge
