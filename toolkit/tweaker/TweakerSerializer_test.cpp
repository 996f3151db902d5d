/*
 * Runs the profile cache against real files in a temporary folder. The cache belongs to a device
 * and is filled by the first call that needs it, so the order of writing files, starting the
 * device and calling the serializer matters in these tests. Starting a second device on the same
 * folder gives an empty cache and a new source object, which shows what really reached the disk.
 */
#include "toolkit/tweaker/TweakerSerializer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "toolkit/tweaker/example/TweakValueSourceObject.h"

namespace Kettleforge::Tweaker {
namespace {

using platform::reflection::ObjectRef;

// A device whose persistent data folder is a test folder, and the example object on it.
class TweakerSerializerTest : public ::testing::Test {
protected:
    void StartDevice() {
        // The old scope points at the old device, so it has to go before that device is replaced.
        scope.reset();
        device = std::make_unique<platform::Device>(platform::Device::Options{.dataDir = data.Path()});
        scope = std::make_unique<platform::DeviceScope>(device.get());
        source = platform::Entity::Create("Source")->AddComponent<TweakValueSourceObject>();
    }
    void WriteProfile(const std::string& name, const std::string& json) {
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(platform::WriteFileAtomically(data / name, json));
    }
    // Built on each call, so after another StartDevice it refers to the new object.
    ObjectRef Source() { return ObjectRef::Of(*source); }

    // Members are destroyed in reverse order: the scope, then the device, and the folder last.
    platform::testing::TempDir data{"tweaker-profiles"};
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
    TweakValueSourceObject* source = nullptr;
};

TEST_F(TweakerSerializerTest, FileNamesGiveKeysOnlyForProfiles) {
    struct Case {
        const char* name;
        std::optional<std::string> key;
    };
    // An empty key and no key are different results: a name with nothing between prefix and
    // extension expects "", not nullopt.
    const Case cases[] = {
        {"KFTweaker_Default_speed.json", "speed"},
        {"KFTweaker_Latest_speed.json", "speed"},
        {"KFTweaker_Other_speed.json", std::nullopt},
        {"KFTweaker_Default_ab.bak", std::nullopt},
        {"KFTweaker_Latest_.json", ""},
        {"Default_speed.json", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TweakerSerializer::TweakerKeyFromFilename(c.name), c.key) << c.name;
    }
}

TEST_F(TweakerSerializerTest, TheFolderIsReadOnceWithBadFilesSkipped) {
    WriteProfile("KFTweaker_Default_demo.json", R"({"IntVal": 1, "Val2": "from default"})");
    WriteProfile("KFTweaker_Latest_demo.json", R"({"IntVal": 2})");
    WriteProfile("KFTweaker_Other_demo.json", R"({"IntVal": 3})");
    WriteProfile("KFTweaker_Default_de.bak", R"({"IntVal": 4})");
    StartDevice();
    // The capture must be open before HasLatest, because that first call runs the scan that logs
    // the warnings.
    platform::testing::LogCapture log;
    EXPECT_TRUE(TweakerSerializer::HasLatest("demo"));
    EXPECT_TRUE(log.ContainsPrefix("Could not get key from filename " +
                                   (data / "KFTweaker_Other_demo.json").string() +
                                   " From file: KFTweaker_Other_demo.json"));
    EXPECT_TRUE(log.ContainsPrefix("Could not get key from filename " +
                                   (data / "KFTweaker_Default_de.bak").string()));
    EXPECT_FALSE(TweakerSerializer::HasLatest("de"));

    ASSERT_TRUE(TweakerSerializer::LoadIntoObject("demo", Source(), true));
    EXPECT_EQ(source->IntVal, 1);
    EXPECT_EQ(source->Val2, "from default");
    EXPECT_FLOAT_EQ(source->Val1, 7);  // not in the profile
    // The latest profile names only IntVal, so Val2 keeps the text that the default profile gave
    // it.
    ASSERT_TRUE(TweakerSerializer::LoadIntoObject("demo", Source(), false));
    EXPECT_EQ(source->IntVal, 2);

    // Files added later are not seen in this run.
    WriteProfile("KFTweaker_Latest_late.json", R"({"IntVal": 9})");
    EXPECT_FALSE(TweakerSerializer::HasLatest("late"));
}

TEST_F(TweakerSerializerTest, WhichProfileLoads) {
    WriteProfile("KFTweaker_Latest_onlyLatest.json", R"({"IntVal": 6})");
    WriteProfile("KFTweaker_Default_onlyDefault.json", R"({"IntVal": 7})");
    StartDevice();
    EXPECT_TRUE(TweakerSerializer::LoadIntoObject("onlyLatest", Source(), true));
    EXPECT_EQ(source->IntVal, 6);
    // IntVal must stay at 6: the default file holds 7, and it is not used when the latest was
    // asked for.
    EXPECT_FALSE(TweakerSerializer::LoadIntoObject("onlyDefault", Source(), false));
    EXPECT_EQ(source->IntVal, 6);
    EXPECT_FALSE(TweakerSerializer::LoadIntoObject("none", Source(), true));
}

TEST_F(TweakerSerializerTest, SavedProfilesComeBackOnANewDevice) {
    StartDevice();
    // These values differ from those of a new object, whose IntVal is 5, so a load that changed
    // nothing would be noticed after the restart.
    source->IntVal = 9;
    source->Val3 = "Bold";
    source->testFloat = {1, 2};
    source->ExampleStructure.ActorType = Tests::ActorType::AnotherGuy;
    ASSERT_TRUE(TweakerSerializer::SaveObject("demo", Source(), false));
    ASSERT_TRUE(TweakerSerializer::SaveObject("demo", Source(), true));
    EXPECT_TRUE(std::filesystem::exists(data / "KFTweaker_Latest_demo.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "KFTweaker_Default_demo.json"));

    StartDevice();
    // Confirms the starting point: the 9 expected after the load can then only come from the saved
    // file.
    EXPECT_EQ(source->IntVal, 5);
    ASSERT_TRUE(TweakerSerializer::LoadIntoObject("demo", Source(), false));
    EXPECT_EQ(source->IntVal, 9);
    EXPECT_EQ(source->Val3, "Bold");
    EXPECT_FLOAT_EQ(source->testFloat.max, 2);
    EXPECT_EQ(source->ExampleStructure.ActorType, Tests::ActorType::AnotherGuy);

    // Has a second JSON parser read both files. It needs python3 on the machine; json.load raises
    // on malformed text, which makes the exit status nonzero.
    const std::string command = "python3 -c 'import json,sys; [json.load(open(f)) for f in sys.argv[1:]]' " +
                                (data / "KFTweaker_Latest_demo.json").string() + " " +
                                (data / "KFTweaker_Default_demo.json").string();
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(TweakerSerializerTest, AKeyThatCannotBeAFileStaysInTheCache) {
    StartDevice();
    source->IntVal = 3;
    // The explicit length 7 keeps the whole third key; built from the literal alone, the string
    // would end at the NUL, as "nul".
    for (const std::string& key :
         std::vector<std::string>{"../escape", "sub/name", std::string("nul\0key", 7)}) {
        // A new capture for each key, so a message from an earlier round cannot satisfy the check.
        platform::testing::LogCapture log;
        // Saving still succeeds, since the profile is in the cache although no file was written.
        EXPECT_TRUE(TweakerSerializer::SaveObject(key, Source(), false));
        EXPECT_TRUE(
            log.ContainsPrefix("The profile's file would not lie in the data folder. Failed to save " + key))
            << key;
        // Cleared so that the 3 can only come from the cache; the load also restores it for the
        // next key's save.
        source->IntVal = 0;
        EXPECT_TRUE(TweakerSerializer::LoadIntoObject(key, Source(), false));
        EXPECT_EQ(source->IntVal, 3);
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "escape.json"));
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        // Searches the whole name, not just its start, so an entry with the prefix further in
        // would be caught too.
        EXPECT_EQ(entry.path().filename().string().find("KFTweaker_"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace Kettleforge::Tweaker
