/*
 * Checks the archive code from outside through CompressDirectory and DecompressToDirectory. The
 * helpers Int32, Entry and WriteGzip build archives byte by byte, independently of the production
 * writer, so that malformed ones can be made and the layout itself is pinned down. Each test works
 * in its own temporary folder and inspects the files left there, since a refused archive must
 * leave earlier files in place and no trace of the refused entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/testing/TempDir.h"
#include "training/platform/CompressionUtils.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Little-endian bytes as in the archive: Int32(6) is 06 00 00 00. Negative values are allowed, for
// broken lengths.
std::string Int32(int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

// One entry as the archive holds it; `path` is ASCII.
std::string Entry(const std::string& path, const std::string& data) {
    std::string out = Int32(static_cast<int32_t>(path.size()));
    for (char c : path) {
        out += c;
        out += '\0';
    }
    return out + Int32(static_cast<int32_t>(data.size())) + data;
}

// Returns void because the ASSERT macros need it; a failure leaves this helper, not the calling
// test. With empty content gzclose still writes a valid gzip stream of zero bytes, which the
// empty-archive test relies on.
void WriteGzip(const fs::path& path, const std::string& content) {
    gzFile file = gzopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    if (!content.empty()) {
        ASSERT_EQ(gzwrite(file, content.data(), static_cast<unsigned>(content.size())),
                  static_cast<int>(content.size()));
    }
    ASSERT_EQ(gzclose(file), Z_OK);
}

// Links to folders are not entered. The order is that of the directory listing and is unspecified,
// so callers compare without order.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    return files;
}

TEST(CompressionUtils, FolderRoundTripsByteForByteAndIsPlainGzip) {
    platform::testing::TempDir dir;
    std::string binary;
    // 200000 bytes are three chunks of 65536 and 3392 more, so the copy loops run over full chunks
    // and a partial one. The odd factor makes each run of 256 bytes hold every byte value, NUL
    // included.
    for (int i = 0; i < 200000; ++i) {
        binary += static_cast<char>((i * 7919) % 256);
    }
    dir.WriteFile("in/a.txt", "hello");
    dir.WriteFile("in/sub/deeper/b.bin", binary);
    dir.WriteFile("in/empty", "");
    dir.WriteFile("in/\xE4\xB8\xAD\xE6\x96\x87.txt", "zh");  // a name outside ASCII

    std::vector<std::string> compressed;
    auto written = CompressionUtils::CompressDirectory(
        dir / "in", dir / "out.gz", [&](const std::string& path) { compressed.push_back(path); });
    ASSERT_TRUE(written) << written.error;
    EXPECT_THAT(compressed,
                UnorderedElementsAre("a.txt", "sub/deeper/b.bin", "empty", "\xE4\xB8\xAD\xE6\x96\x87.txt"));

    std::vector<std::string> extracted;
    auto read = CompressionUtils::DecompressToDirectory(
        dir / "out.gz", dir / "back", [&](const std::string& path) { extracted.push_back(path); });
    ASSERT_TRUE(read) << read.error;
    // Extraction follows the order of entries in the archive, so here even the order has to match.
    EXPECT_EQ(extracted, compressed);
    EXPECT_EQ(ReadAll(dir / "back/a.txt"), "hello");
    EXPECT_EQ(ReadAll(dir / "back/sub/deeper/b.bin"), binary);
    EXPECT_EQ(ReadAll(dir / "back/empty"), "");
    EXPECT_EQ(ReadAll(dir / "back/\xE4\xB8\xAD\xE6\x96\x87.txt"), "zh");

    // The system's gzip reads it, and the content is the documented entry layout.
    std::string command = "gzip -dc '" + (dir / "out.gz").string() + "' > '" + (dir / "plain").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string plain = ReadAll(dir / "plain");
    EXPECT_NE(plain.find(Entry("a.txt", "hello")), std::string::npos);
    // The two characters are the code units 4E2D and 6587, low byte first. With four units for
    // .txt the count is 6, although the name has 10 bytes in UTF-8. The explicit lengths keep the
    // embedded NULs.
    std::string nameUnits = std::string("\x2D\x4E\x87\x65", 4) + std::string(".\0t\0x\0t\0", 8);
    EXPECT_NE(plain.find(Int32(6) + nameUnits + Int32(2) + "zh"), std::string::npos);
}

TEST(CompressionUtils, RefusesEntriesLeavingTheFolderAndWritesNothingForThem) {
    // The third path normalises to ../x, the last two name no file. Each stands between two
    // ordinary entries, to show that the one before stays and the one after is not reached.
    const char* unsafe[] = {"../x", "/tmp/tessel-archive-absolute", "a/../../x", "", "."};
    for (const char* path : unsafe) {
        SCOPED_TRACE(path);
        platform::testing::TempDir dir;
        fs::create_directories(dir / "target");
        WriteGzip(dir / "bad.gz",
                  Entry("ok.txt", "fine") + Entry(path, "evil") + Entry("later.txt", "never"));
        auto result = CompressionUtils::DecompressToDirectory(dir / "bad.gz", dir / "target");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        // The listing starts at the parent of the target, so a file written through ../x would
        // appear in it.
        EXPECT_THAT(FilesUnder(dir.Path()), UnorderedElementsAre("bad.gz", "target/ok.txt"));
        EXPECT_FALSE(fs::exists("/tmp/tessel-archive-absolute"));
    }
}

TEST(CompressionUtils, LinksInsideTheTargetAreResolvedAndNeverLeadOutside) {
    platform::testing::TempDir dir;
    fs::create_directories(dir / "target/sub");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", dir / "target/escape");
    fs::create_directory_symlink(dir / "target/sub", dir / "target/inner");
    // This is the name the temporary file for the entry "file" gets. The link points outside to a
    // file that does not exist, so writing through it would create the victim.
    fs::create_symlink(dir / "outside/victim", dir / "target/.file.part");
    WriteGzip(dir / "links.gz", Entry("inner/kept.txt", "in") + Entry("file", "data") +
                                    Entry("escape/evil.txt", "out") + Entry("later.txt", "never"));
    auto result = CompressionUtils::DecompressToDirectory(dir / "links.gz", dir / "target");
    EXPECT_FALSE(result);
    EXPECT_THAT(result.error, ::testing::HasSubstr("escape/evil.txt"));
    EXPECT_TRUE(FilesUnder(dir / "outside").empty());
    EXPECT_FALSE(fs::exists(dir / "outside/victim")) << "a temporary file is never written through a link";
    EXPECT_EQ(ReadAll(dir / "target/sub/kept.txt"), "in") << "a link that stays inside is followed";
    EXPECT_EQ(ReadAll(dir / "target/file"), "data");
    EXPECT_FALSE(fs::exists(dir / "target/later.txt"));
}

TEST(CompressionUtils, BrokenArchivesAreErrors) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Most cases break one field of an otherwise correct entry. The entry for "a" is 4 + 2 + 4 + 5
    // = 15 bytes, so cutting it at 12 leaves 2 of 5 data bytes. 30000 passes the limit on path
    // units and is refused because the archive has 2 bytes left, not 60000.
    const Case cases[] = {
        {"negative path length", Int32(-1)},
        {"negative data length", Int32(1) + std::string("a\0", 2) + Int32(-5)},
        {"data ends early", Entry("a", "12345").substr(0, 12)},
        {"path ends early", Int32(10) + std::string("a\0", 2)},
        {"length ends early", std::string("\x01\x00", 2)},
        {"path longer than any path", Int32(std::numeric_limits<int32_t>::max()) + std::string("a\0", 2)},
        {"path longer than the archive", Int32(30000) + std::string("a\0", 2)},
        {"data longer than the archive", Int32(1) + std::string("a\0", 2) + Int32(2000000000) + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TempDir dir;
        WriteGzip(dir / "broken.gz", c.content);
        auto result = CompressionUtils::DecompressToDirectory(dir / "broken.gz", dir / "target");
        EXPECT_FALSE(result);
        EXPECT_FALSE(fs::exists(dir / "target/a"));
        // These lengths are refused before a folder is created, so the target need not exist, and
        // listing a folder that does not exist would throw.
        if (fs::exists(dir / "target")) {
            EXPECT_TRUE(FilesUnder(dir / "target").empty());  // no partial or temporary file left
        }
    }
}

TEST(CompressionUtils, EmptyArchiveIsFineButMissingOrPlainFilesAreNot) {
    platform::testing::TempDir dir;
    WriteGzip(dir / "empty.gz", "");
    EXPECT_TRUE(CompressionUtils::DecompressToDirectory(dir / "empty.gz", dir / "target"));
    EXPECT_FALSE(CompressionUtils::DecompressToDirectory(dir / "missing.gz", dir / "target"));
    // The content is a well-formed entry, so it is the lack of gzip compression that gets this
    // file refused.
    dir.WriteFile("plain.bin", Entry("a", "not compressed"));
    EXPECT_FALSE(CompressionUtils::DecompressToDirectory(dir / "plain.bin", dir / "target"));
    EXPECT_FALSE(CompressionUtils::CompressDirectory(dir / "no-such-folder", dir / "x.gz"));
}

}  // namespace
}  // namespace tessel
