#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Device;

// Named secrets (access and refresh tokens), kept apart from the settings store and encrypted at rest.
//
// The store file holds every entry sealed with AES-256-GCM under a random 256-bit device key. The key
// lives in its own file, created with mode 0600 (readable only by the user) the first time a store is
// opened in a folder. Every change rewrites the store file atomically, so it always holds either the
// old or the new set of entries.
//
// Nothing here throws and values never reach the log. A store file that is damaged, tampered with or
// sealed under another key is reported and read as empty (the next change replaces it). A key file that
// exists but cannot be used makes the store unavailable: reads find nothing and changes fail, and the
// key file is left as it is.
//
// One store object owns a folder's files at a time (each device has its own data folder).
class ProtectedStore {
public:
    // The store of a device, which owns one of each (defined with the device, core/Device.cpp).
    static ProtectedStore& Of(Device& device);
    static ProtectedStore& Current();

    static constexpr const char* kDefaultFileName = "protected.dat";
    static constexpr const char* kDefaultKeyFileName = "device.key";

    // Uses `folder`/protected.dat and `folder`/device.key, creating the folder when needed.
    explicit ProtectedStore(const std::filesystem::path& folder);
    ProtectedStore(std::filesystem::path storeFile, std::filesystem::path keyFile);
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const;

    // Each change is written to disk before it returns; false when it could not be (the store then
    // keeps its previous content, in memory and on disk).
    bool Set(std::string_view key, std::string_view value);
    bool Delete(std::string_view key);
    bool DeleteAll();

    // False when the device key could not be read or created.
    bool IsAvailable() const;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    bool LoadOrCreateKey();
    void LoadEntries();
    bool Persist(Entries entries);

    std::filesystem::path m_StorePath;
    std::filesystem::path m_KeyPath;
    std::string m_Key;
    mutable std::mutex m_Mutex;
    Entries m_Entries;
};

}  // namespace platform
