/*
 * Replaces a file by writing a hidden temporary file beside it, flushing it and renaming it over
 * the target, and reads whole files back. A write creates its temporary under a mutex and enters
 * it in a process-wide set, and takes it out again once the rename or the unlink has been tried.
 * The same locked step deletes leftovers of that target which are not in the set, so the set keeps
 * one thread's write from deleting another's temporary. Causes of failure travel as errno values
 * into the log; the caller gets false or no value.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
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

// write may take fewer bytes than it was offered, so the view shrinks from the front by the amount
// taken until nothing is left. Empty input succeeds without a call and gives an empty file. After
// false, errno still holds the cause for the caller.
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
    // A rename changes the folder and not the file's data, so the folder itself needs a descriptor
    // to flush.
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
    // A bare name such as "scores.json" has no parent path, and an empty path can be neither
    // opened nor listed.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string TemporaryPrefix(const std::filesystem::path& path) {
    // "scores.json" gives ".scores.json.tmp-", 17 characters, so its temporaries have names of 23.
    return "." + path.filename().string() + ".tmp-";
}

// Temporary files of writes still under way in this process; everything else of a target's pattern is
// left over from a write that was killed.
std::mutex g_InFlightMutex;
std::set<std::string> g_InFlight;

// Removes what killed writes of the same target left behind. Called with g_InFlightMutex held.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
    const size_t nameLength = prefix.size() + 6;  // mkostemp's six random characters
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == nameLength && name.starts_with(prefix) &&
            !g_InFlight.count(entry.path().string())) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

// Creates the temporary file for a write of `path`; -1 with errno set when it cannot.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tempPath) {
    const auto folder = FolderOf(path);
    const std::string prefix = TemporaryPrefix(path);
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    // mkostemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // NUL.
    tempName.push_back('\0');
    // Held over the cleanup, the creation and the insertion together. Otherwise a second write of
    // the same target could find the new file before it is registered and delete it as stale.
    std::lock_guard lock(g_InFlightMutex);
    RemoveStaleTemporaries(folder, prefix);
    // mkstemp creates the file with mode 0600, so nothing is exposed before fchmod.
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd >= 0) {
        tempPath = tempName.data();
        g_InFlight.insert(tempPath.string());
    }
    return fd;
}

void ForgetTemporary(const std::filesystem::path& tempPath) {
    std::lock_guard lock(g_InFlightMutex);
    g_InFlight.erase(tempPath.string());
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    if (path.filename().empty()) {
        Log::Error("Could not write \"" + path.string() + "\": not a file path");
        return false;
    }
    const auto folder = FolderOf(path);
    std::filesystem::path tempPath;
    int fd = CreateTemporary(path, tempPath);
    if (fd < 0) {
        LogFailure("create a temporary file for", path, errno);
        return false;
    }

    // Keeps the first failure, because later calls such as close and unlink may overwrite errno.
    // Content and mode are flushed before the rename, so the target's name does not come to stand
    // for bytes that are not yet on disk.
    int error = 0;
    if (!WriteAll(fd, bytes)) {
        error = errno;
    } else if (::fchmod(fd, mode) != 0) {
        error = errno;
    } else if (::fsync(fd) != 0) {
        error = errno;
    }
    // The descriptor is closed whatever happened before; a close error counts when nothing failed
    // earlier.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
    }
    ForgetTemporary(tempPath);
    if (error != 0) {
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
    // Reads until a call returns 0, without asking for the size first. An empty file therefore
    // gives an empty string, which differs from no value.
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::Warning("Could not read \"" + path.string() + "\": " + ErrnoText(errno));
            ::close(fd);
            // What was read so far is dropped, so a caller cannot take part of a file for the
            // whole.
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
