/*
 * Turns paths used by application code into host paths below a configured root and refuses those
 * that would leave it. A device path first loses its shared storage prefix, while relative paths
 * go through one common check; both are then split into normalised segments and joined onto the
 * root. This works on the text alone, so a resolved path need not exist. A refusal is logged with
 * its kind and reason, and an accepted resource path can be handed on to ReadFile.
 */
#include "platform/storage/FileRoots.h"

#include <system_error>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

// The segments of `path` with "." and empty segments dropped and ".." folded; nothing when a ".."
// would climb above the start.
std::optional<std::vector<std::string_view>> NormalisedSegments(std::string_view path) {
    // The segments are views into `path` and last only as long as the caller's text.
    // "text/./a/../credits.txt" pushes "text", skips ".", pushes "a", pops it at ".." and ends as
    // "text", "credits.txt".
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty() || segment == ".") {
            continue;
        }
        if (segment == "..") {
            // Refused at once, even if later segments would lead back in: "../0/x" fails at its
            // first segment.
            if (segments.empty()) {
                return std::nullopt;
            }
            segments.pop_back();
            continue;
        }
        segments.push_back(segment);
    }
    return segments;
}

std::filesystem::path Join(const std::filesystem::path& root, const std::vector<std::string_view>& segments) {
    std::filesystem::path result = root;
    for (auto segment : segments) {
        // A segment holds no slash, so this appends; an absolute path on the right would replace
        // the result.
        result /= segment;
    }
    return result;
}

void LogRefused(std::string_view what, std::string_view path, std::string_view reason) {
    Log::Warning("Refused " + std::string(what) + " \"" + std::string(path) + "\": " + std::string(reason));
}

std::optional<std::filesystem::path> ResolveBelow(const std::filesystem::path& root,
                                                  std::string_view relativePath, std::string_view what) {
    // File calls that take C strings stop at a NUL, so the path opened would differ from the path
    // checked.
    if (relativePath.find('\0') != std::string_view::npos) {
        LogRefused(what, relativePath, "it contains a NUL byte");
        return std::nullopt;
    }
    // Without this, the leading slash would be dropped as an empty segment and "/etc/passwd" would
    // resolve below the root.
    if (relativePath.empty() || relativePath.front() == '/') {
        LogRefused(what, relativePath, "a relative path is required");
        return std::nullopt;
    }
    auto segments = NormalisedSegments(relativePath);
    if (!segments) {
        LogRefused(what, relativePath, "it leaves its folder");
        return std::nullopt;
    }
    // "." and "text/.." fold to the root itself, which is no file. MapDevicePath accepts that
    // case.
    if (segments->empty()) {
        LogRefused(what, relativePath, "it names no file");
        return std::nullopt;
    }
    return Join(root, *segments);
}

}  // namespace

// Creates the data folder alone; the other roots are taken as given. A failure is logged and the
// object is still constructed.
FileRoots::FileRoots(FileRootsConfig config) : m_Config(std::move(config)) {
    if (m_Config.dataFolder.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(m_Config.dataFolder, error);
    if (error) {
        Log::Error("Could not create the data folder \"" + m_Config.dataFolder.string() +
                   "\": " + error.message());
    }
}

std::optional<std::filesystem::path> FileRoots::MapDevicePath(std::string_view devicePath) const {
    constexpr std::string_view what = "device path";
    if (devicePath.find('\0') != std::string_view::npos) {
        LogRefused(what, devicePath, "it contains a NUL byte");
        return std::nullopt;
    }
    std::string_view rest;
    const std::string_view prefix = kSharedStorageDevicePrefix;
    // The prefix ends in a slash, so "/storage/emulated/0MIRT/x" does not match. The root without
    // its slash passes the second test and leaves `rest` empty, which maps to the shared storage
    // root.
    if (devicePath.starts_with(prefix)) {
        rest = devicePath.substr(prefix.size());
    } else if (devicePath != prefix.substr(0, prefix.size() - 1)) {
        LogRefused(what, devicePath, "it is not in the shared storage");
        return std::nullopt;
    }
    auto segments = NormalisedSegments(rest);
    if (!segments) {
        LogRefused(what, devicePath, "it leaves the shared storage");
        return std::nullopt;
    }
    return Join(m_Config.sharedStorageRoot, *segments);
}

std::optional<std::filesystem::path> FileRoots::ResolveResource(std::string_view relativePath) const {
    return ResolveBelow(m_Config.resourcesRoot, relativePath, "resource path");
}

std::optional<std::filesystem::path> FileRoots::ResolveStreamingAsset(std::string_view relativePath) const {
    return ResolveBelow(m_Config.streamingAssetsFolder, relativePath, "streaming asset path");
}

std::optional<std::filesystem::path> FileRoots::ResolveDataPath(std::string_view relativePath) const {
    return ResolveBelow(m_Config.dataFolder, relativePath, "data path");
}

std::optional<std::string> FileRoots::ReadResource(std::string_view relativePath) const {
    auto path = ResolveResource(relativePath);
    if (!path) {
        return std::nullopt;
    }
    return ReadFile(*path);
}

}  // namespace platform
