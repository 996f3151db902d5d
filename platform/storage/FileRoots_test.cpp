/*
 * Checks the path mapping with tables of accepted and refused paths, comparing the results with
 * paths built below a temporary folder. Most mapped files do not exist, as resolving looks only at
 * the text. Refusals are checked by the missing result and, in the table tests, by the captured
 * log line as well. The last tests touch the disk, by reading real resources and by creating the
 * data folder.
 */
#include "platform/storage/FileRoots.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

using testing::LogCapture;
using testing::TempDir;

// Each root gets a subfolder of its own, so a result below the wrong root cannot compare equal.
// Only "data" is created, by the constructor.
FileRoots RootsIn(const TempDir& dir) {
    return FileRoots({.dataFolder = dir / "data",
                      .sharedStorageRoot = dir / "shared",
                      .streamingAssetsFolder = dir / "streaming",
                      .resourcesRoot = dir / "assets"});
}

TEST(FileRoots, DevicePathsInSharedStorageMapBelowTheConfiguredFolder) {
    TempDir dir;
    FileRoots roots = RootsIn(dir);
    // These cover a plain path, a trailing slash, a doubled slash with ".", a folded ".." and
    // unusual names. "..x" and "..." stay as they are, because only the exact segment ".." climbs.
    const std::pair<const char*, const char*> cases[] = {
        {"/storage/emulated/0/MIRT/uselocal.txt", "MIRT/uselocal.txt"},
        {"/storage/emulated/0/MIRT/", "MIRT"},
        {"/storage/emulated/0//MIRT/./videos.json", "MIRT/videos.json"},
        {"/storage/emulated/0/MIRT/sub/../apps.json", "MIRT/apps.json"},
        {"/storage/emulated/0/MIRT/a b/..x/...", "MIRT/a b/..x/..."},
    };
    for (const auto& [device, relative] : cases) {
        EXPECT_EQ(roots.MapDevicePath(device), dir / "shared" / relative) << device;
    }
    // Naming the root itself is allowed, with or without its closing slash.
    EXPECT_EQ(roots.MapDevicePath("/storage/emulated/0/"), dir / "shared");
    EXPECT_EQ(roots.MapDevicePath("/storage/emulated/0"), dir / "shared");
}

TEST(FileRoots, DevicePathsOutsideOrLeavingSharedStorageAreRefused) {
    TempDir dir;
    FileRoots roots = RootsIn(dir);
    // Held as std::string, because the last case has a NUL inside and needs an explicit length;
    // made from a plain literal, it would stop at the NUL and lose the part behind it.
    const std::string refused[] = {
        "/storage/emulated/0/../../etc/passwd",
        "/storage/emulated/0/..",
        "/storage/emulated/0/MIRT/../../secret",
        "/storage/emulated/0/../0/MIRT/x",  // leaves the root on the way, even if it comes back
        "/storage/emulated/0MIRT/x",
        "/storage/emulated/1/MIRT/x",
        "/etc/passwd",
        "MIRT/uselocal.txt",
        "",
        std::string("/storage/emulated/0/MIRT/a\0/../../x", 36),
    };
    for (const auto& device : refused) {
        // A new capture for each path, so a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture capture;
        EXPECT_EQ(roots.MapDevicePath(device), std::nullopt) << device;
        EXPECT_TRUE(capture.ContainsPrefix("Refused device path \"")) << device;
    }
}

TEST(FileRoots, RelativePathsResolveBelowTheirOwnRootOnly) {
    TempDir dir;
    FileRoots roots = RootsIn(dir);
    EXPECT_EQ(roots.ResolveResource("text/./credits.txt"), dir / "assets" / "text" / "credits.txt");
    EXPECT_EQ(roots.ResolveStreamingAsset("video/intro.mp4"), dir / "streaming" / "video" / "intro.mp4");
    EXPECT_EQ(roots.ResolveDataPath("records/x/../scores.json"), dir / "data" / "records" / "scores.json");

    // "." and "text/.." stay inside the root but name no file below it, so relative paths refuse
    // them too.
    const std::string refused[] = {
        "../settings.db", "text/../../outside", "/etc/passwd", "", ".", "text/..", std::string("a\0b", 3),
    };
    for (const auto& relative : refused) {
        LogCapture capture;
        EXPECT_EQ(roots.ResolveResource(relative), std::nullopt) << relative;
        EXPECT_EQ(roots.ResolveStreamingAsset(relative), std::nullopt) << relative;
        EXPECT_EQ(roots.ResolveDataPath(relative), std::nullopt) << relative;
        EXPECT_EQ(roots.ReadResource(relative), std::nullopt) << relative;
        const auto lines = capture.Texts();
        // Four calls give four lines: ReadResource refuses through ResolveResource and adds no
        // message of its own.
        ASSERT_EQ(lines.size(), 4u) << relative;
        EXPECT_TRUE(lines[0].starts_with("Refused resource path \""));
        EXPECT_TRUE(lines[1].starts_with("Refused streaming asset path \""));
        EXPECT_TRUE(lines[2].starts_with("Refused data path \""));
    }
}

TEST(FileRoots, ReadsResourcesFromTheRepositoryAssets) {
    const char* source = TESSEL_SOURCE_DIR;
    TempDir data;
    FileRootsConfig config;
    // The shared storage and streaming roots stay empty, as this test uses neither.
    config.dataFolder = data.Path();
    config.resourcesRoot = std::filesystem::path(source) / "assets";
    FileRoots roots(config);
    EXPECT_EQ(roots.ReadResource("testing/plain.txt"), "Plain text resource used by the file-root tests.\n");
    // A missing file and a refused path look the same to the caller. The next path is refused
    // before the file system is asked, whether or not such a file exists.
    EXPECT_EQ(roots.ReadResource("testing/missing.txt"), std::nullopt);
    EXPECT_EQ(roots.ReadResource("../CMakeLists.txt"), std::nullopt);
}

TEST(FileRoots, CreatesTheDataFolder) {
    TempDir dir;
    FileRootsConfig config;
    // Neither level exists yet, so this also shows that missing parents are created.
    config.dataFolder = dir / "device-1" / "data";
    FileRoots roots(config);
    EXPECT_TRUE(std::filesystem::is_directory(roots.PersistentDataPath()));
}

}  // namespace
}  // namespace platform
