// Readers of files that come from outside: archives of training content and media files.
#include <filesystem>
#include <fstream>

#include "fuzz/FuzzTargets.h"
#include "platform/media/VideoProbe.h"
#include "training/platform/CompressionUtils.h"

namespace tessel::fuzz {

void Archive(const uint8_t* data, size_t size) {
    const auto archive = Scratch() / "input.gz";
    const auto target = Scratch() / "extracted";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CompressionUtils::DecompressToDirectory(archive, target);
    std::error_code ec;
    std::filesystem::remove_all(target, ec);
}

void MediaProbe(const uint8_t* data, size_t size) {
    platform::media::VideoProbe::ProbeBytes(std::vector<uint8_t>(data, data + size));
}

}  // namespace tessel::fuzz
