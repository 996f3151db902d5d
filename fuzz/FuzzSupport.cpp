/*
 * Gives the fuzz targets their shared set-up and input helpers: quiet logging, one device and one
 * scratch folder for the whole process, and ways to view raw bytes as text.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include "platform/core/Device.h"
#include "platform/log/Log.h"

namespace tessel::fuzz {

void Initialise() {
    static bool done = false;
    if (!done) {
        done = true;
        platform::Log::SetStderrEnabled(false);
    }
}

platform::Device& SharedDevice() {
    // Never deleted, so no device teardown runs at process exit.
    static auto* device = new platform::Device();
    return *device;
}

const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        // The process id keeps fuzzers running side by side out of each other's files.
        auto path = std::filesystem::temp_directory_path() / ("tessel-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The view does not copy, so it is valid only as long as the input bytes are.
std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::pair<std::string, std::string> SplitAtNul(const uint8_t* data, size_t size) {
    std::string_view text = AsText(data, size);
    // Only the first NUL splits: the bytes a, NUL, b, NUL, c give "a" and a second part of b, NUL,
    // c.
    size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return {std::string(text), std::string()};
    }
    return {std::string(text.substr(0, nul)), std::string(text.substr(nul + 1))};
}

}  // namespace tessel::fuzz
