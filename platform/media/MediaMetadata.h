#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::media {

struct MetadataTag {
    std::string name;
    std::string description;  // readable value
};

// One named group of tags ("Exif IFD0", "GPS", "Container", "Stream 0 (video)") with the problems met
// while reading it.
struct MetadataDirectory {
    std::string name;
    std::vector<MetadataTag> tags;
    std::vector<std::string> errors;
};

// Lists the metadata of photos (EXIF, through libexif) and of video and audio containers (through
// libavformat), from a file or from bytes already read (the first part of a download, for example).
class MediaMetadata {
public:
    static std::vector<MetadataDirectory> ReadFile(const std::string& path);
    static std::vector<MetadataDirectory> ReadBytes(const std::vector<uint8_t>& bytes);
};

}  // namespace platform::media
