/*
 * Checks the cached front against the store beneath it by going through LocalData and then reading
 * or changing the store directly. Each fixture test has its own device. The last two tests replace
 * the scene or the device to show that stored values survive while cached ones do not.
 */
#include "toolkit/data/LocalData.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/TempDir.h"

namespace Kettleforge {
namespace {

class LocalDataTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order and the two below need the device to
    // exist.
    platform::Device device;
    LocalData& data = *LocalData::Instance();
    platform::SettingsStore& store = platform::SettingsStore::Of(device);
};

TEST_F(LocalDataTest, AReadIsCachedWithItsFirstDefaultAndNothingIsWrittenToTheStore) {
    EXPECT_EQ(data.GetInt("X", 5), 5);
    // The first read cached its default of 5, so the 7 is not used.
    EXPECT_EQ(data.GetInt("X", 7), 5);
    EXPECT_FALSE(store.HasKey("X"));

    // Once cached, a change made behind the store's back is not seen.
    store.SetString("S", "stored");
    EXPECT_EQ(data.GetString("S", "default"), "stored");
    store.SetString("S", "changed");
    EXPECT_EQ(data.GetString("S"), "stored");
}

TEST_F(LocalDataTest, CachesAreSeparatePerType) {
    // This read caches false for the boolean K, which is why the integer 1 set next does not show
    // through GetBool.
    EXPECT_FALSE(data.GetBool("K"));
    data.SetInt("K", 1);
    EXPECT_FALSE(data.GetBool("K"));
    EXPECT_EQ(data.GetInt("K"), 1);

    data.SetFloat("F", 2.5f);
    EXPECT_FLOAT_EQ(data.GetFloat("F", 9.0f), 2.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("F"), 2.5f);
}

TEST_F(LocalDataTest, StartCounterCountsOncePerInstanceAndClears) {
    store.SetInt("TimesStarted", 4);
    data.IncrementAppStartCount();
    // The second call on the same instance adds nothing, so 4 becomes 5 and not 6.
    data.IncrementAppStartCount();
    EXPECT_EQ(store.GetInt("TimesStarted"), 5);
    EXPECT_EQ(data.GetAppStartCount(), 5);

    data.ClearAppStartCount();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("TimesStarted", -1), 0);
    EXPECT_EQ(data.GetAppStartCount(), 0);

    data.SetAudioMute(true);
    EXPECT_EQ(store.GetInt("AudioMuted"), 1);
    EXPECT_TRUE(data.GetAudioMute());
}

TEST_F(LocalDataTest, ASceneChangeStartsANewInstanceWithEmptyCaches) {
    platform::SceneRegistry::Register("LocalDataNextScene", 90, [] {});
    data.IncrementAppStartCount();
    EXPECT_EQ(data.GetInt("Level", 1), 1);
    // The old instance has cached 1 for this key, so only a new one can see the 3.
    store.SetInt("Level", 3);

    ASSERT_TRUE(platform::SceneManager::Current().LoadScene("LocalDataNextScene"));
    // The fixture's reference belongs to the scene just left, so the instance is asked for again.
    LocalData* fresh = LocalData::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetInt("Level", 1), 3);
    fresh->IncrementAppStartCount();  // a new instance counts again
    // One count from each instance: 0 to 1 before the scene change, then 1 to 2.
    EXPECT_EQ(store.GetInt("TimesStarted"), 2);
    platform::SceneRegistry::Unregister("LocalDataNextScene");
}

TEST(LocalDataAcrossRunsTest, ABooleanIsStoredAsOneAndReadBackInTheNextRun) {
    platform::testing::TempDir folder;
    platform::Device::Options options;
    options.dataDir = folder.Path();
    {
        // The enclosing block ends this device before the next one opens the same folder, so the
        // value read later must come from storage.
        platform::Device firstRun(options);
        LocalData::Instance()->SetBool("B", true);
        EXPECT_EQ(platform::SettingsStore::Of(firstRun).GetInt("B"), 1);
    }
    platform::Device secondRun(options);
    EXPECT_TRUE(LocalData::Instance()->GetBool("B"));
    EXPECT_EQ(LocalData::Instance()->GetInt("B"), 1);
}

}  // namespace
}  // namespace Kettleforge
