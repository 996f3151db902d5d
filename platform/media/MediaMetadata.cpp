/*
 * Lists the metadata of a photo, video or audio file as named directories of text tags. The
 * leading bytes decide the route: PNG and JPEG go to ReadPhoto, which adds EXIF data for JPEG, and
 * everything else is opened through AvInput and described by container and stream. Failures are
 * returned in the same form, as a directory holding an error, so the result is never an empty
 * list.
 */
#include "platform/media/MediaMetadata.h"

#include <libexif/exif-data.h>

#include <fstream>
#include <iterator>

#include "platform/media/AvInput.h"
#include "platform/media/ImageCodec.h"

namespace platform::media {

namespace {

// Context for CollectEntry. It carries the IFD because a tag number gets its name only together
// with the IFD it appears in.
struct ExifCollector {
    std::vector<MetadataDirectory>* directories;
    ExifIfd ifd;
};

void CollectEntry(ExifEntry* entry, void* context) {
    auto* collector = static_cast<ExifCollector*>(context);
    // Longer values are cut to fit this buffer.
    char value[1024] = {};
    exif_entry_get_value(entry, value, sizeof(value));
    const char* name = exif_tag_get_name_in_ifd(entry->tag, collector->ifd);
    // Adds to the newest directory, so CollectContent must have pushed one first. A tag without a
    // known name is listed by its decimal number, such as "Tag 40000".
    collector->directories->back().tags.push_back({name ? name : "Tag " + std::to_string(entry->tag), value});
}

std::string IfdName(ExifIfd ifd) {
    switch (ifd) {
        case EXIF_IFD_0:
            return "Exif IFD0";
        case EXIF_IFD_1:
            return "Exif Thumbnail";
        case EXIF_IFD_EXIF:
            return "Exif SubIFD";
        case EXIF_IFD_GPS:
            return "GPS";
        case EXIF_IFD_INTEROPERABILITY:
            return "Interoperability";
        default:
            return "Exif";
    }
}

void CollectContent(ExifContent* content, void* context) {
    auto* directories = static_cast<std::vector<MetadataDirectory>*>(context);
    // libexif also visits IFDs that the photo does not use; skipping them avoids empty
    // directories.
    if (content->count == 0) {
        return;
    }
    ExifIfd ifd = exif_content_get_ifd(content);
    directories->push_back({IfdName(ifd), {}, {}});
    ExifCollector collector{directories, ifd};
    exif_content_foreach_entry(content, CollectEntry, &collector);
}

std::vector<MetadataDirectory> ReadPhoto(const std::vector<uint8_t>& bytes) {
    std::vector<MetadataDirectory> directories;
    int32_t width = 0;
    int32_t height = 0;
    // Whatever is not PNG is labelled JPEG, which holds because both callers come here only after
    // Sniff has recognised one of the two.
    MetadataDirectory image{ImageCodec::Sniff(bytes) == ImageFormat::Png ? "PNG" : "JPEG", {}, {}};
    if (ImageCodec::ReadSize(bytes, width, height)) {
        image.tags.push_back({"Image Width", std::to_string(width) + " pixels"});
        image.tags.push_back({"Image Height", std::to_string(height) + " pixels"});
    } else {
        // An unreadable header is recorded but does not end the work: a JPEG's EXIF data is still
        // tried.
        image.errors.push_back("Cannot read the image header");
    }
    directories.push_back(std::move(image));
    if (ImageCodec::Sniff(bytes) != ImageFormat::Jpeg || bytes.size() > 0x7fffffff) {
        return directories;
    }
    ExifData* exif = exif_data_new_from_data(bytes.data(), static_cast<unsigned int>(bytes.size()));
    if (!exif) {
        return directories;
    }
    exif_data_foreach_content(exif, CollectContent, &directories);
    // The tags hold their own copies of the text, so the EXIF data can be released before
    // returning.
    exif_data_unref(exif);
    return directories;
}

// Adding 1000 and dropping the first digit keeps leading zeros: 12045 gives "12", then 1045 cut to
// "045", so "12.045 s". This needs a value that is not negative, which the durations from
// AvInput::Describe fulfil.
std::string Milliseconds(int64_t ms) {
    return std::to_string(ms / 1000) + "." + std::to_string(1000 + ms % 1000).substr(1) + " s";
}

std::vector<MetadataDirectory> Describe(const AvInput& input) {
    std::vector<MetadataDirectory> directories;
    MediaInfo info = input.Describe();
    MetadataDirectory container{"Container", {}, {}};
    container.tags.push_back({"Format", info.format});
    // Written even when unknown, as "0.000 s", whereas a stream without a duration gets no such
    // tag.
    container.tags.push_back({"Duration", Milliseconds(info.durationMs)});
    if (info.bitRate > 0) {
        container.tags.push_back({"Bit Rate", std::to_string(info.bitRate) + " bit/s"});
    }
    for (const auto& [key, value] : info.tags) {
        container.tags.push_back({key, value});
    }
    directories.push_back(std::move(container));
    for (const auto& stream : info.streams) {
        MetadataDirectory directory{
            "Stream " + std::to_string(stream.index) + " (" + stream.kind + ")", {}, {}};
        directory.tags.push_back({"Codec", stream.codec});
        // Subtitle and data streams get neither group, only the codec, any duration and their own
        // tags.
        if (stream.kind == "video") {
            directory.tags.push_back({"Width", std::to_string(stream.width) + " pixels"});
            directory.tags.push_back({"Height", std::to_string(stream.height) + " pixels"});
            directory.tags.push_back({"Frame Rate", std::to_string(stream.framesPerSecond)});
        } else if (stream.kind == "audio") {
            directory.tags.push_back({"Sample Rate", std::to_string(stream.sampleRate) + " Hz"});
            directory.tags.push_back({"Channels", std::to_string(stream.channels)});
        }
        if (stream.durationMs > 0) {
            directory.tags.push_back({"Duration", Milliseconds(stream.durationMs)});
        }
        for (const auto& [key, value] : stream.tags) {
            directory.tags.push_back({key, value});
        }
        directories.push_back(std::move(directory));
    }
    return directories;
}

std::vector<MetadataDirectory> Failure(const std::string& error) {
    return {MetadataDirectory{"File", {}, {error}}};
}

}  // namespace

std::vector<MetadataDirectory> MediaMetadata::ReadBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        return Failure("No data");
    }
    // Photos are picked out first, so AvInput sees only what Sniff does not recognise.
    if (ImageCodec::Sniff(bytes) != ImageFormat::Unknown) {
        return ReadPhoto(bytes);
    }
    std::string error;
    // Works on a copy of the bytes and accepts a partial file, unlike ReadFile, where
    // AvInput::Open rejects a container whose index points past its end.
    auto input = AvInput::OpenBytes(bytes, error);
    if (!input) {
        return Failure(error);
    }
    return Describe(*input);
}

std::vector<MetadataDirectory> MediaMetadata::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Failure("Cannot open " + path);
    }
    // Photos are read whole; containers are opened in place so large videos are not loaded.
    char head[8] = {};
    in.read(head, sizeof(head));
    // A file shorter than 8 bytes fills only part of the array, so gcount limits what Sniff sees.
    // Eight bytes are enough for the longest signature it compares.
    std::vector<uint8_t> start(head, head + in.gcount());
    if (ImageCodec::Sniff(start) != ImageFormat::Unknown) {
        in.seekg(0);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return ReadPhoto(bytes);
    }
    std::string error;
    auto input = AvInput::Open(path, {}, error);
    if (!input) {
        return Failure(error);
    }
    return Describe(*input);
}

}  // namespace platform::media
