#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

class Device;

// A device's key-value settings: 32-bit integers, single-precision floats and texts under text keys.
//
// Values live in memory; Set/Delete change only the memory copy until Save writes every change to the
// SQLite database in one transaction (synchronous=FULL, so a completed Save survives the process being
// killed or the machine losing power). The destructor saves what is still unsaved.
//
// Each key holds one value of one type. A getter reads a value only when it was stored with that
// getter's type: GetInt on a key holding a text (or a float) returns the default, and so on. Setting a
// key with another type replaces the old value and its type.
//
// Nothing here throws. When the database cannot be opened or read, the store still works in memory,
// the failure is logged, and Save returns false (the unreadable file is left untouched).
class SettingsStore {
public:
    // The store of a device, which owns one of each (defined with the device, core/Device.cpp).
    static SettingsStore& Of(Device& device);
    static SettingsStore& Current();

    static constexpr const char* kDefaultFileName = "settings.db";

    // Opens (creating it and the folder when needed) `folder`/`fileName` and loads every value.
    explicit SettingsStore(const std::filesystem::path& folder, std::string_view fileName = kDefaultFileName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful Save. Returns false (and keeps the changes pending)
    // when the database could not be written.
    bool Save();

    // True when the database was opened and loaded; false means the store is memory-only.
    bool IsPersistent() const;
    const std::filesystem::path& DatabasePath() const { return m_Path; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Open();
    bool Execute(const char* sql);
    bool Load();
    bool WriteChanges();
    void MarkChanged(std::string_view key);
    void Close();

    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_Path;
    sqlite3* m_Db = nullptr;
    mutable std::mutex m_Mutex;
    std::map<std::string, Value, std::less<>> m_Values;
    std::set<std::string, std::less<>> m_Changed;
    bool m_ClearAll = false;
};

}  // namespace platform
