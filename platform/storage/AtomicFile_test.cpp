/*
 * Runs atomic writes and whole-file reads on real temporary folders and checks contents, folder
 * listings, permission bits and captured log lines. Each test has a folder of its own, so a
 * listing shows whether a write left a temporary file behind. Log lines are matched by their
 * start, since the rest is the system's error text.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

using testing::LogCapture;
using testing::TempDir;

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // Drops the file type bits, so the result compares directly with an octal mode such as 0644.
    return info.st_mode & 0777;
}

TEST(AtomicFile, WritesAndReplacesWholeContentsLeavingNoTemporaryFiles) {
    TempDir dir;
    const auto path = dir / "scores.json";
    // 200 KiB is more than three of ReadFile's 64 KiB buffers, so reading it back takes several
    // rounds. The pattern includes NUL bytes, which must not end the content.
    std::string large(200 * 1024, '\0');
    for (size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>(i * 31);
    }
    // Going from large to empty to short shows that nothing of a longer predecessor remains.
    for (const std::string& content :
         {std::string("{\"a\":1}"), large, std::string(), std::string("short")}) {
        ASSERT_TRUE(WriteFileAtomically(path, content));
        EXPECT_EQ(ReadFile(path), content);
    }
    EXPECT_EQ(FileNamesIn(dir.Path()), std::vector<std::string>{"scores.json"});
}

TEST(AtomicFile, TemporariesLeftByKilledWritesOfTheSameTargetAreRemovedOnTheNextWrite) {
    TempDir dir;
    // Only the first two names are the target's prefix plus six characters. The others belong to
    // another target, end in five characters, or lack the leading dot, and must survive.
    for (const char* name :
         {".protected.dat.tmp-a1B2c3", ".protected.dat.tmp-Zz9yY8", ".other.dat.tmp-a1B2c3",
          ".protected.dat.tmp-short", "protected.dat.tmp-a1B2c3"}) {
        dir.WriteFile(name, "left over");
    }
    ASSERT_TRUE(WriteFileAtomically(dir / "protected.dat", "new"));
    EXPECT_EQ(FileNamesIn(dir.Path()),
              (std::vector<std::string>{".other.dat.tmp-a1B2c3", ".protected.dat.tmp-short", "protected.dat",
                                        "protected.dat.tmp-a1B2c3"}));
}

TEST(AtomicFile, AppliesTheRequestedMode) {
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "public.txt", "x"));
    ASSERT_TRUE(WriteFileAtomically(dir / "secret.key", "x", 0600));
    EXPECT_EQ(Mode(dir / "public.txt"), 0644u);
    EXPECT_EQ(Mode(dir / "secret.key"), 0600u);
    ASSERT_TRUE(WriteFileAtomically(dir / "public.txt", "y", 0600));  // a replacement takes the new mode
    EXPECT_EQ(Mode(dir / "public.txt"), 0600u);
}

TEST(AtomicFile, FailedWriteIsReportedAndLeavesNothingBehind) {
    TempDir dir;
    std::filesystem::create_directory(dir / "occupied");
    ASSERT_TRUE(WriteFileAtomically(dir / "occupied" / "inner.txt", "kept"));

    LogCapture capture;
    EXPECT_FALSE(WriteFileAtomically(dir / "missing-folder" / "file.txt", "x"));
    EXPECT_TRUE(capture.ContainsPrefix("Could not create a temporary file for \"" +
                                       (dir / "missing-folder" / "file.txt").string() + "\": "));
    // The temporary is created and written beside the folder, and only the rename fails, so this
    // covers the unlink after a late error.
    EXPECT_FALSE(WriteFileAtomically(dir / "occupied", "x"));  // a folder is never replaced
    EXPECT_TRUE(capture.ContainsPrefix("Could not write \"" + (dir / "occupied").string() + "\": "));

    EXPECT_EQ(FileNamesIn(dir.Path()), std::vector<std::string>{"occupied"});
    EXPECT_EQ(ReadFile(dir / "occupied" / "inner.txt"), "kept");
}

TEST(AtomicFile, ReadingAMissingFileIsQuietAndOtherFailuresAreLogged) {
    TempDir dir;
    LogCapture capture;
    EXPECT_EQ(ReadFile(dir / "absent.json"), std::nullopt);
    EXPECT_TRUE(capture.Texts().empty());

    // A folder can be opened for reading; it is the read that fails, hence the "read" message.
    EXPECT_EQ(ReadFile(dir.Path()), std::nullopt);
    EXPECT_TRUE(capture.ContainsPrefix("Could not read \"" + dir.Path().string() + "\": "));
}

}  // namespace
}  // namespace platform
