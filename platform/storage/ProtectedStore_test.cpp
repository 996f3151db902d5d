#include "platform/storage/ProtectedStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

using testing::LogCapture;
using testing::TempDir;

const std::string kSecret = "eyJhbGciOiJIUzI1NiJ9.secret-token-value";

std::filesystem::path StoreFile(const TempDir& dir) {
    return dir / ProtectedStore::kDefaultFileName;
}
std::filesystem::path KeyFile(const TempDir& dir) {
    return dir / ProtectedStore::kDefaultKeyFileName;
}

unsigned PermissionBits(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

void ExpectSecretNeverLogged(const LogCapture& capture) {
    for (const auto& text : capture.Texts()) {
        EXPECT_EQ(text.find(kSecret), std::string::npos) << text;
    }
}

TEST(ProtectedStore, EntriesPersistAcrossReopening) {
    TempDir dir;
    {
        ProtectedStore store(dir.Path());
        EXPECT_TRUE(store.IsAvailable());
        EXPECT_EQ(store.Get("accessToken"), std::nullopt);
        ASSERT_TRUE(store.Set("accessToken", kSecret));
        ASSERT_TRUE(store.Set("refreshToken", "r1"));
        ASSERT_TRUE(store.Set("refreshToken", "r2"));
        ASSERT_TRUE(store.Set("clientToken", ""));
        ASSERT_TRUE(store.Set("binary", std::string("a\0b", 3)));
    }
    {
        ProtectedStore store(dir.Path());
        EXPECT_EQ(store.Get("accessToken"), kSecret);
        EXPECT_EQ(store.Get("refreshToken"), "r2");
        EXPECT_EQ(store.Get("clientToken"), "");  // present but empty, unlike a missing key
        EXPECT_EQ(store.Get("binary"), std::string("a\0b", 3));
        ASSERT_TRUE(store.Delete("refreshToken"));
        ASSERT_TRUE(store.Delete("never-set"));
    }
    {
        ProtectedStore store(dir.Path());
        EXPECT_EQ(store.Get("refreshToken"), std::nullopt);
        EXPECT_EQ(store.Get("accessToken"), kSecret);
        ASSERT_TRUE(store.DeleteAll());
        EXPECT_EQ(store.Get("accessToken"), std::nullopt);
    }
    EXPECT_EQ(ProtectedStore(dir.Path()).Get("accessToken"), std::nullopt);
}

TEST(ProtectedStore, NothingIsReadableAtRestAndTheKeyIsPrivate) {
    TempDir dir;
    ProtectedStore store(dir.Path());
    ASSERT_TRUE(store.Set("accessToken", kSecret));

    auto onDisk = ReadFile(StoreFile(dir));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->find(kSecret), std::string::npos);
    EXPECT_EQ(onDisk->find("accessToken"), std::string::npos);

    auto key = ReadFile(KeyFile(dir));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 32u);
    EXPECT_EQ(PermissionBits(KeyFile(dir)), 0600u);
    EXPECT_EQ(PermissionBits(StoreFile(dir)), 0600u);
}

TEST(ProtectedStore, EveryWriteUsesAFreshNonce) {
    TempDir dir;
    ProtectedStore store(dir.Path());
    ASSERT_TRUE(store.Set("token", kSecret));
    auto first = ReadFile(StoreFile(dir));
    ASSERT_TRUE(store.Set("token", kSecret));
    auto second = ReadFile(StoreFile(dir));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), second->size());
    EXPECT_NE(*first, *second);
}

TEST(ProtectedStore, DamagedOrForeignDataIsReportedAndReadAsEmpty) {
    struct Case {
        const char* name;
        std::function<void(std::string& sealed, const TempDir& dir)> damage;
    };
    const Case cases[] = {
        {"flipped ciphertext byte", [](std::string& s, const TempDir&) { s[s.size() / 2] ^= 0x01; }},
        {"flipped tag byte", [](std::string& s, const TempDir&) { s.back() ^= 0x80; }},
        {"flipped nonce byte", [](std::string& s, const TempDir&) { s[5] ^= 0x01; }},
        {"altered format marker", [](std::string& s, const TempDir&) { s[0] = 'X'; }},
        {"truncated", [](std::string& s, const TempDir&) { s.resize(s.size() - 1); }},
        {"shorter than a header", [](std::string& s, const TempDir&) { s.resize(10); }},
        {"empty file", [](std::string& s, const TempDir&) { s.clear(); }},
        {"sealed under another key",
         [](std::string&, const TempDir& dir) {
             ASSERT_TRUE(WriteFileAtomically(KeyFile(dir), std::string(32, 'k'), 0600));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(ProtectedStore(dir.Path()).Set("accessToken", kSecret));
        auto sealed = ReadFile(StoreFile(dir));
        ASSERT_TRUE(sealed);
        c.damage(*sealed, dir);
        ASSERT_TRUE(WriteFileAtomically(StoreFile(dir), *sealed, 0600));

        LogCapture capture;
        ProtectedStore store(dir.Path());
        EXPECT_TRUE(store.IsAvailable());
        EXPECT_EQ(store.Get("accessToken"), std::nullopt);
        EXPECT_TRUE(capture.Contains("Protected storage: the stored entries in \"" + StoreFile(dir).string() +
                                     "\" failed verification and are treated as empty"));
        // The store recovers: the next write replaces the damaged file.
        ASSERT_TRUE(store.Set("refreshToken", kSecret));
        EXPECT_EQ(ProtectedStore(dir.Path()).Get("refreshToken"), kSecret);
        ExpectSecretNeverLogged(capture);
    }
}

TEST(ProtectedStore, DamagedKeyFileMakesTheStoreUnavailableAndIsKept) {
    TempDir dir;
    ASSERT_TRUE(ProtectedStore(dir.Path()).Set("accessToken", kSecret));
    auto sealedBefore = ReadFile(StoreFile(dir));
    ASSERT_TRUE(WriteFileAtomically(KeyFile(dir), "short", 0600));

    LogCapture capture;
    ProtectedStore store(dir.Path());
    EXPECT_FALSE(store.IsAvailable());
    EXPECT_TRUE(capture.Contains("Protected storage: the device key file \"" + KeyFile(dir).string() +
                                 "\" is unreadable or damaged; protected storage is unavailable"));
    EXPECT_EQ(store.Get("accessToken"), std::nullopt);
    EXPECT_FALSE(store.Set("accessToken", "new"));
    EXPECT_FALSE(store.DeleteAll());
    EXPECT_EQ(ReadFile(KeyFile(dir)), "short");
    EXPECT_EQ(ReadFile(StoreFile(dir)), sealedBefore);
    ExpectSecretNeverLogged(capture);
}

TEST(ProtectedStore, MissingKeyFileIsReportedAndReplaced) {
    TempDir dir;
    ASSERT_TRUE(ProtectedStore(dir.Path()).Set("accessToken", kSecret));
    std::filesystem::remove(KeyFile(dir));

    LogCapture capture;
    ProtectedStore store(dir.Path());
    EXPECT_TRUE(capture.ContainsPrefix("Protected storage: the device key file \"" + KeyFile(dir).string() +
                                       "\" is missing"));
    EXPECT_EQ(store.Get("accessToken"), std::nullopt);
    EXPECT_EQ(PermissionBits(KeyFile(dir)), 0600u);
    ASSERT_TRUE(store.Set("accessToken", "fresh"));
    EXPECT_EQ(ProtectedStore(dir.Path()).Get("accessToken"), "fresh");
}

TEST(ProtectedStore, KeyFileReadableByOthersIsRestricted) {
    TempDir dir;
    ASSERT_TRUE(ProtectedStore(dir.Path()).Set("token", kSecret));
    ASSERT_EQ(::chmod(KeyFile(dir).c_str(), 0644), 0);

    LogCapture capture;
    ProtectedStore store(dir.Path());
    EXPECT_EQ(store.Get("token"), kSecret);
    EXPECT_EQ(PermissionBits(KeyFile(dir)), 0600u);
    EXPECT_TRUE(capture.ContainsPrefix("Protected storage: the device key file \""));
}

TEST(ProtectedStore, FailedWriteIsReportedAndKeepsThePreviousEntries) {
    TempDir dir;
    ProtectedStore store(dir / "store.dat", dir / "keys" / "device.key");
    ASSERT_TRUE(store.Set("token", "old"));
    // A folder in the store file's place makes the rename fail.
    std::filesystem::remove(dir / "store.dat");
    std::filesystem::create_directory(dir / "store.dat");

    LogCapture capture;
    EXPECT_FALSE(store.Set("token", kSecret));
    EXPECT_EQ(store.Get("token"), "old");
    EXPECT_FALSE(capture.Texts().empty());
    ExpectSecretNeverLogged(capture);
}

}  // namespace
}  // namespace platform
