/*
 * Decides whether a media path may be opened, and in which form. Web URLs pass through as given;
 * other paths are refused if they hold a NUL or a ".." segment, then either mapped from the device
 * folder to a host path or compared with the app's own folders. A path that fits none of these is
 * logged and yields nothing.
 */
#include "content/media/MediaPathGuard.h"

#include <filesystem>
#include <string_view>

#include "content/catalogue/ContentPaths.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"

namespace tessel {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool IsWebUrl(std::string_view path) {
    return StartsWith(path, "http://") || StartsWith(path, "https://");
}

// Compares whole segments between slashes of either kind, so "a/../b" is caught and "a..b" is not.
bool HasParentSegment(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The closing slash makes a prefix match end at a folder name: "/x/Clips/" does not match
// "/x/ClipsX/a.mp4".
std::string FolderPrefix(const std::filesystem::path& folder) {
    std::string text = folder.lexically_normal().string();
    if (!text.empty() && text.back() != '/') {
        text += '/';
    }
    return text;
}

}  // namespace

std::optional<std::string> MediaPathGuard::ResolveForOpening(const std::string& path) {
    if (IsWebUrl(path)) {
        return path;
    }
    if (path.find('\0') != std::string::npos || HasParentSegment(path)) {
        platform::Log::Warning("Refused to open media path with parent segments: " + path);
        return std::nullopt;
    }
    if (StartsWith(path, ContentPaths::DEVICE_CONTENT_FOLDER)) {
        // A device path that cannot be mapped falls through to the refusal at the end.
        if (auto mapped = platform::FileRoots::Current().MapDevicePath(path)) {
            return mapped->string();
        }
    } else if (!path.empty() && platform::Device::Current()) {
        if (StartsWith(path, FolderPrefix(platform::FileRoots::Current().PersistentDataPath()))) {
            return path;
        }
        // The clips the app carries with it.
        if (StartsWith(path, FolderPrefix(platform::FileRoots::Current().StreamingAssetsPath()))) {
            return path;
        }
        std::string editorFolder = ContentPaths::EditorContentFolder();
        // An empty folder would give an empty prefix, which any path starts with, hence the
        // emptiness test.
        if (platform::Device::Current()->Application().isEditor && !editorFolder.empty() &&
            StartsWith(path, FolderPrefix(editorFolder))) {
            return path;
        }
    }
    platform::Log::Warning("Refused to open media path outside the content folders: " + path);
    return std::nullopt;
}

}  // namespace tessel
