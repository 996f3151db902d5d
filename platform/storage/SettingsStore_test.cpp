/*
 * Tests a settings store that keeps typed values under text keys and writes them to a database
 * file in a given folder. Each test has a temporary folder of its own, so no state passes between
 * tests. Persistence is checked by ending one store's block and opening a second store on the same
 * folder, so the values read back come from disk and not from the first object's memory. Later
 * tests cover a missing Save, a killed process, a missing folder and a file that is no database.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

using testing::LogCapture;
using testing::TempDir;

TEST(SettingsStore, GettersReturnDefaultsForMissingKeys) {
    TempDir dir;
    SettingsStore store(dir.Path());
    EXPECT_FALSE(store.HasKey("musicVolume"));
    EXPECT_EQ(store.GetInt("musicVolume"), 0);
    // A non-zero default shows that the caller's value is returned, not merely the 0 that GetInt
    // falls back to.
    EXPECT_EQ(store.GetInt("musicVolume", -7), -7);
    EXPECT_FLOAT_EQ(store.GetFloat("musicVolume", 0.8f), 0.8f);
    EXPECT_EQ(store.GetString("locale", "en"), "en");
    EXPECT_EQ(store.GetString("locale"), "");
}

TEST(SettingsStore, ValuesOfEveryTypeRoundTripThroughTheDatabase) {
    TempDir dir;
    // The explicit length of 10 counts the two-byte letter and the zero byte: 3 + 2 + 1 + 4.
    // Without it the string would stop at the zero, and the test would miss text being cut there.
    const std::string binaryText("caf\xC3\xA9\0tail", 10);
    {
        SettingsStore store(dir.Path());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("text", binaryText);
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reopened(dir.Path());
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);  // exact: single precision survives the double column
    EXPECT_EQ(reopened.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, so isnan is needed; the default of 1 makes a lost value fail
    // the check.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
    EXPECT_EQ(reopened.GetString("text"), binaryText);
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
}

TEST(SettingsStore, ReadingWithAnotherTypeGivesTheDefault) {
    TempDir dir;
    SettingsStore store(dir.Path());
    store.SetInt("count", 3);
    store.SetFloat("ratio", 2.5f);
    // Text that looks like a number: GetInt and GetFloat below must still give -1, so it may not
    // be parsed.
    store.SetString("name", "42");

    EXPECT_EQ(store.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("ratio", -1), -1);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetFloat("name", -1.0f), -1.0f);

    // Setting another type replaces the value and its type.
    store.SetString("count", "three");
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "three");
}

TEST(SettingsStore, KeysAreExactTextsAndNeverPartOfTheQuery) {
    TempDir dir;
    // Each key gets its position as its value, from 1 for "name" to 7 for the last, so two keys
    // merged by case folding, quoting or pattern matching would show up as a wrong number.
    const char* keys[] = {"name", "Name", "quenda_1_data", "x'); DROP TABLE settings; --", "%", "", "a\"b"};
    {
        SettingsStore store(dir.Path());
        int i = 0;
        for (const char* key : keys) {
            store.SetInt(key, ++i);
        }
        // This first save gives the delete below a stored row to remove, not just a pending value.
        ASSERT_TRUE(store.Save());
        store.DeleteKey("%");  // no pattern matching: deletes only the key "%"
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("name"), 1);
    EXPECT_EQ(reopened.GetInt("Name"), 2);
    EXPECT_EQ(reopened.GetInt("quenda_1_data"), 3);
    EXPECT_EQ(reopened.GetInt("x'); DROP TABLE settings; --"), 4);
    EXPECT_FALSE(reopened.HasKey("%"));
    EXPECT_EQ(reopened.GetInt(""), 6);
    EXPECT_EQ(reopened.GetInt("a\"b"), 7);
}

TEST(SettingsStore, DeletesReachTheDatabaseOnlyOnSave) {
    TempDir dir;
    {
        SettingsStore store(dir.Path());
        store.SetString("username", "ada");
        store.SetInt("prefsReset", 1);
        store.SetInt("keep", 5);
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store(dir.Path());
        store.DeleteKey("username");
        EXPECT_FALSE(store.HasKey("username"));
        EXPECT_TRUE(store.HasKey("keep"));
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store(dir.Path());
        EXPECT_FALSE(store.HasKey("username"));
        EXPECT_EQ(store.GetInt("prefsReset"), 1);
        store.DeleteAll();
        store.SetInt("afterReset", 9);  // a value set after DeleteAll survives the same save
        EXPECT_FALSE(store.HasKey("keep"));
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(dir.Path());
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_FALSE(store.HasKey("prefsReset"));
    EXPECT_EQ(store.GetInt("afterReset"), 9);
}

TEST(SettingsStore, DestructionSavesPendingChanges) {
    TempDir dir;
    {
        // No Save here: the destructor at the end of the block has to write the value.
        SettingsStore store(dir.Path());
        store.SetString("firstName", "Grace");
    }
    EXPECT_EQ(SettingsStore(dir.Path()).GetString("firstName"), "Grace");
}

// Kills a child process after a successful Save to show that saved values need no orderly
// shutdown. The pipe carries one byte once the child has saved and then set a further value.
// SIGKILL runs no destructors, so that further value cannot reach the database through the save on
// destruction.
TEST(SettingsStore, ValueSavedBeforeTheProcessIsKilledIsReadBack) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test framework: it is killed while the store is still open.
        close(ready[0]);
        auto* store = new SettingsStore(dir.Path());
        store->SetString("username", "saved");
        store->SetInt("sfxVolume", 7);
        bool saved = store->Save();
        store->SetString("unsaved", "lost");
        char status = saved ? 'y' : 'n';
        if (write(ready[1], &status, 1) != 1) {
            _exit(2);
        }
        for (;;) {
            pause();
        }
    }
    // With the parent's own write end closed, read returns 0 if the child dies before writing,
    // instead of blocking for good.
    close(ready[1]);
    char status = 0;
    ASSERT_EQ(read(ready[0], &status, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int waitStatus = 0;
    // Reaping the child makes sure it is gone before the folder is opened again.
    ASSERT_EQ(waitpid(child, &waitStatus, 0), child);
    ASSERT_TRUE(WIFSIGNALED(waitStatus));
    ASSERT_EQ(status, 'y');

    SettingsStore store(dir.Path());
    EXPECT_EQ(store.GetString("username"), "saved");
    EXPECT_EQ(store.GetInt("sfxVolume"), 7);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST(SettingsStore, StoresInDifferentFoldersAreIndependent) {
    TempDir first;
    TempDir second;
    SettingsStore a(first.Path());
    SettingsStore b(second.Path());
    a.SetString("username", "first");
    ASSERT_TRUE(a.Save());
    // b was opened before the save, the store on the next line after it; neither may see the
    // value.
    EXPECT_FALSE(b.HasKey("username"));
    EXPECT_FALSE(SettingsStore(second.Path()).HasKey("username"));
}

TEST(SettingsStore, CreatesAMissingFolder) {
    TempDir dir;
    {
        SettingsStore store(dir / "device" / "data");
        store.SetInt("volume", 3);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "device" / "data" / SettingsStore::kDefaultFileName));
    EXPECT_EQ(SettingsStore(dir / "device" / "data").GetInt("volume"), 3);
}

TEST(SettingsStore, UnreadableDatabaseIsReportedKeptAndTheStoreWorksInMemory) {
    TempDir dir;
    const std::string garbage(4096, 'x');
    auto path = dir.WriteFile(SettingsStore::kDefaultFileName, garbage);
    // Starts before the store is built, because the message is expected from the constructor.
    LogCapture capture;
    {
        SettingsStore store(dir.Path());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(capture.ContainsPrefix("Settings store: could not read \"" + path.string() + "\""));
        store.SetInt("volume", 4);
        EXPECT_EQ(store.GetInt("volume"), 4);
        EXPECT_FALSE(store.Save());
    }
    // Read after the store's block has ended, so a write by the destructor would be noticed too.
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, garbage);  // never overwritten: the user may still recover it
}

}  // namespace
}  // namespace platform
