#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Device;

struct FileRootsConfig {
    // Where the app keeps its own files (settings, tokens, JSON records); created when missing.
    std::filesystem::path dataFolder;
    // The host folder standing in for the headset's shared storage, "/storage/emulated/0/".
    std::filesystem::path sharedStorageRoot;
    // Files shipped beside the app and read as plain files.
    std::filesystem::path streamingAssetsFolder;
    // Read-only resources, normally the repository's assets/ folder.
    std::filesystem::path resourcesRoot;
};

// The folders a device reads and writes, and the mapping of the paths application code uses into them.
//
// Paths from outside (catalogue records, device settings, resource names) are checked before they reach
// the file system: each is normalised lexically ("." and empty segments dropped, ".." folded) and
// refused when it would leave its root, when it contains a NUL byte, or (for relative paths) when it is
// absolute. Refusals are logged and give no path. Links inside a root are followed as the file system
// does; the roots are trusted folders.
class FileRoots {
public:
    // The file roots of a device, which owns one of each (defined with the device, core/Device.cpp).
    static FileRoots& Of(Device& device);
    static FileRoots& Current();

    static constexpr std::string_view kSharedStorageDevicePrefix = "/storage/emulated/0/";

    explicit FileRoots(FileRootsConfig config);

    const std::filesystem::path& PersistentDataPath() const { return m_Config.dataFolder; }
    const std::filesystem::path& SharedStorageRoot() const { return m_Config.sharedStorageRoot; }
    const std::filesystem::path& StreamingAssetsPath() const { return m_Config.streamingAssetsFolder; }
    const std::filesystem::path& ResourcesRoot() const { return m_Config.resourcesRoot; }

    // "/storage/emulated/0/MIRT/uselocal.txt" gives <sharedStorageRoot>/MIRT/uselocal.txt. Paths outside
    // the shared storage, or leaving it through "..", are refused.
    std::optional<std::filesystem::path> MapDevicePath(std::string_view devicePath) const;

    // Host paths of files below a root, by a relative path such as "text/credits.txt".
    std::optional<std::filesystem::path> ResolveResource(std::string_view relativePath) const;
    std::optional<std::filesystem::path> ResolveStreamingAsset(std::string_view relativePath) const;
    std::optional<std::filesystem::path> ResolveDataPath(std::string_view relativePath) const;

    // The content of a read-only resource; nothing when it is refused, missing or unreadable.
    std::optional<std::string> ReadResource(std::string_view relativePath) const;

private:
    FileRootsConfig m_Config;
};

}  // namespace platform
