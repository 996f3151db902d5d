#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

void LogFailure(std::string_view action, const std::filesystem::path& path, int error) {
    Log::Error("Could not " + std::string(action) + " \"" + path.string() + "\": " + ErrnoText(error));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    if (path.filename().empty()) {
        Log::Error("Could not write \"" + path.string() + "\": not a file path");
        return false;
    }
    const auto folder = FolderOf(path);
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');

    // mkstemp creates the file with mode 0600, so nothing is exposed before fchmod.
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        LogFailure("create a temporary file for", path, errno);
        return false;
    }
    const std::filesystem::path tempPath(tempName.data());

    int error = 0;
    if (!WriteAll(fd, bytes)) {
        error = errno;
    } else if (::fchmod(fd, mode) != 0) {
        error = errno;
    } else if (::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
        LogFailure("write", path, error);
        return false;
    }
    if (!SyncFolder(folder)) {
        // The content is in place; only the durability of the rename itself is uncertain.
        Log::Warning("Could not flush the folder of \"" + path.string() + "\": " + ErrnoText(errno));
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            Log::Warning("Could not open \"" + path.string() + "\": " + ErrnoText(errno));
        }
        return std::nullopt;
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::Warning("Could not read \"" + path.string() + "\": " + ErrnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

}  // namespace platform
