/*
 * Checks the directories and tags MediaMetadata gives for a photo file, for the first part of a
 * video held in memory and for input that cannot be read. The tests look results up by name
 * through Find and TagValue, so the order of directories and tags does not matter. JpegWithMaker
 * builds the photo by putting an EXIF block written by libexif into a freshly encoded JPEG.
 */
#include "platform/media/MediaMetadata.h"

#include <gtest/gtest.h>
#include <libexif/exif-data.h>

#include <cstdlib>
#include <cstring>

#include "platform/media/ImageCodec.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"

namespace platform::media {
namespace {

// A JPEG whose EXIF names the camera maker, built with libexif.
std::vector<uint8_t> JpegWithMaker(const std::string& maker) {
    std::vector<uint8_t> jpeg = ImageCodec::EncodeJpeg(Image(8, 4));
    ExifData* exif = exif_data_new();
    exif_data_set_byte_order(exif, EXIF_BYTE_ORDER_INTEL);
    exif_data_fix(exif);
    ExifMem* memory = exif_mem_new_default();
    ExifEntry* entry = exif_entry_new_mem(memory);
    entry->tag = EXIF_TAG_MAKE;
    entry->format = EXIF_FORMAT_ASCII;
    // An EXIF ASCII value counts its closing zero: "Tessel Test Camera" has 18 characters, so it
    // takes 19 components of one byte each.
    entry->components = maker.size() + 1;
    entry->size = static_cast<unsigned int>(maker.size() + 1);
    // The bytes come from the entry's own allocator because libexif frees them through it together
    // with the entry.
    entry->data = static_cast<unsigned char*>(exif_mem_alloc(memory, entry->size));
    std::memcpy(entry->data, maker.c_str(), maker.size() + 1);
    exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
    // The IFD holds its own reference by now, so dropping ours leaves the entry alive until
    // exif_data_unref.
    exif_entry_unref(entry);
    exif_mem_unref(memory);
    unsigned char* data = nullptr;
    unsigned int size = 0;
    exif_data_save_data(exif, &data, &size);
    exif_data_unref(exif);

    // An APP1 segment starts with FF E1 and a big-endian length that counts its own two bytes but
    // not the marker: 300 bytes of data give 302, written as 01 2E.
    std::vector<uint8_t> segment = {0xFF, 0xE1, static_cast<uint8_t>((size + 2) >> 8),
                                    static_cast<uint8_t>((size + 2) & 0xFF)};
    segment.insert(segment.end(), data, data + size);
    std::free(data);
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());  // right after the start marker
    return jpeg;
}

// The result points into `directories`, so the vector has to outlive it.
const MetadataDirectory* Find(const std::vector<MetadataDirectory>& directories, const std::string& name) {
    for (const auto& directory : directories) {
        if (directory.name == name) {
            return &directory;
        }
    }
    return nullptr;
}

std::string TagValue(const MetadataDirectory& directory, const std::string& name) {
    for (const auto& tag : directory.tags) {
        if (tag.name == name) {
            return tag.description;
        }
    }
    return "<none>";
}

TEST(MediaMetadataTest, PhotoGivesItsSizeAndExifTags) {
    testing::TempDir dir;
    dir.Write("photo.jpg", JpegWithMaker("Tessel Test Camera"));

    auto directories = MediaMetadata::ReadFile(dir.File("photo.jpg"));

    const MetadataDirectory* jpeg = Find(directories, "JPEG");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(TagValue(*jpeg, "Image Width"), "8 pixels");
    const MetadataDirectory* ifd0 = Find(directories, "Exif IFD0");
    ASSERT_NE(ifd0, nullptr);
    EXPECT_EQ(TagValue(*ifd0, "Make"), "Tessel Test Camera");
    EXPECT_TRUE(ifd0->errors.empty());
}

TEST(MediaMetadataTest, VideoFromTheFirstBytesListsContainerAndStreams) {
    testing::TempDir dir;
    testing::TestVideoOptions options;
    // The last quarter of the file is cut off below, so the index must come before the media data
    // for the streams to be described.
    options.indexFirst = true;
    ASSERT_TRUE(testing::WriteTestVideo(dir.File("clip.mp4"), options));
    std::string bytes = dir.Read("clip.mp4");
    std::vector<uint8_t> head(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() * 3 / 4));

    auto directories = MediaMetadata::ReadBytes(head);

    const MetadataDirectory* container = Find(directories, "Container");
    ASSERT_NE(container, nullptr);
    EXPECT_NE(TagValue(*container, "Format").find("mp4"), std::string::npos);
    const MetadataDirectory* video = Find(directories, "Stream 0 (video)");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(TagValue(*video, "Width"), "64 pixels");
    EXPECT_EQ(TagValue(*video, "Codec"), "mpeg4");
}

TEST(MediaMetadataTest, UnreadableInputGivesADirectoryWithAnError) {
    for (const auto& directories : {MediaMetadata::ReadFile("/nonexistent/file.mp4"),
                                    MediaMetadata::ReadBytes({1, 2, 3, 4, 5, 6, 7, 8})}) {
        // Asserted rather than expected, since the next lines index the first directory.
        ASSERT_EQ(directories.size(), 1u);
        EXPECT_TRUE(directories[0].tags.empty());
        EXPECT_EQ(directories[0].errors.size(), 1u);
    }
}

}  // namespace
}  // namespace platform::media
