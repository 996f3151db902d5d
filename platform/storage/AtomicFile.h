#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces the file at `path` with `bytes` so that a reader (or the next start after a crash) sees either
// the old content or the new one, never a mix: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target; the folder is flushed after the rename.
// The folder must exist. The new file gets `mode` (the temporary file is never readable by others, so
// secrets written with 0600 are never exposed). Failures are logged and return false; the old file is
// then left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

// The whole content of a file, or nothing when it is missing or unreadable (a missing file is normal
// and not logged; any other failure is logged as a warning).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
