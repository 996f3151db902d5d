/*
 * Checks that a temporary folder is deleted with its contents when its owner goes out of scope,
 * also after ownership has moved.
 */
#include "platform/testing/TempDir.h"

#include <gtest/gtest.h>

#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

using testing::TempDir;

TEST(TempDir, RemovesItsFolderAndEverythingInItAndMovesOwnership) {
    std::filesystem::path first;
    std::filesystem::path moved;
    {
        TempDir a;
        TempDir b;
        first = a.Path();
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_TRUE(std::filesystem::is_directory(first));
        a.WriteFile("nested/deeper/file.txt", "content");
        EXPECT_EQ(ReadFile(first / "nested" / "deeper" / "file.txt"), "content");

        // c takes over b's folder, so b's path becomes empty and deleting the folder falls to c's
        // destructor.
        TempDir c(std::move(b));
        moved = c.Path();
        EXPECT_TRUE(b.Path().empty());
        b = TempDir();  // a moved-from object can be reused
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(moved));
}

}  // namespace
}  // namespace platform
