/*
 * Writes marker files into a temporary directory that serves as the device's shared storage, then
 * checks the switch, the record and the warnings. The calls go through Device::Run because the
 * answer is kept per device, so a test that needs a fresh check makes another device.
 */
#include "app/BuildManager.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

struct BuildManagerTest : ::testing::Test {
    // Owned by the fixture, so devices made one after another in a test see the same storage.
    platform::testing::TempDir shared{"shared-storage"};

    std::unique_ptr<platform::Device> MakeDevice() {
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        return std::make_unique<platform::Device>(options);
    }
    void WriteMarker(const std::string& text) { shared.WriteFile("MIRT/uselocal.txt", text); }
};

// The second call takes the stored answer, which must be "off" just like the first.
TEST_F(BuildManagerTest, NoMarkerMeansOffHoweverOftenAsked) {
    auto device = MakeDevice();
    device->Run([] {
        EXPECT_FALSE(BuildManager::IsUsingLocalFiles());
        EXPECT_FALSE(BuildManager::IsUsingLocalFiles());
        EXPECT_FALSE(BuildManager::DeviceSettings());
    });
}

// The AvatarId is the largest unsigned 64-bit number, 2^64 - 1, and has to come through as text
// with every digit kept. The key "Unknown" matches no member and is simply passed over.
TEST_F(BuildManagerTest, MarkerIsReadOnceAndTheSwitchStaysForTheRun) {
    WriteMarker(
        R"({"AvatarId": "18446744073709551615", "Username": "demo", "Murmelhop": null, "Zindle": false,
                    "Unknown": 3})");
    auto device = MakeDevice();
    device->Run([this] {
        ASSERT_TRUE(BuildManager::IsUsingLocalFiles());
        const auto& settings = BuildManager::DeviceSettings();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->AvatarId, "18446744073709551615");
        EXPECT_EQ(settings->Username, "demo");
        EXPECT_FALSE(settings->Murmelhop.has_value()) << "null means no value, not false";
        EXPECT_EQ(settings->Zindle, false);
        EXPECT_FALSE(settings->Multiplayer.has_value());

        // Removed during the run, so only the stored answer can still be true; the device made
        // afterwards looks again and finds nothing.
        std::filesystem::remove(shared.Path() / "MIRT/uselocal.txt");
        EXPECT_TRUE(BuildManager::IsUsingLocalFiles());
    });
    auto other = MakeDevice();
    other->Run([] { EXPECT_FALSE(BuildManager::IsUsingLocalFiles()) << "a new run checks again"; });
}

// Each of these texts gives a record without values. "{}" is a valid object and logs nothing,
// while the empty text, the broken text and the array each log a reason.
TEST_F(BuildManagerTest, EmptyObjectEmptyTextAndBrokenTextAllSwitchOn) {
    struct Case {
        const char* text;
        bool logsWhy;
    };
    for (const Case& c : {Case{"{}", false}, Case{"", true}, Case{"not json", true}, Case{"[1,2]", true}}) {
        SCOPED_TRACE(c.text);
        WriteMarker(c.text);
        platform::testing::LogCapture capture;
        // A new device for each text, since the previous one would answer from its stored result
        // and never read the new marker.
        auto device = MakeDevice();
        device->Run([&] {
            EXPECT_TRUE(BuildManager::IsUsingLocalFiles());
            ASSERT_TRUE(BuildManager::DeviceSettings());
            EXPECT_FALSE(BuildManager::DeviceSettings()->Username.has_value());
            EXPECT_FALSE(BuildManager::DeviceSettings()->MemoryWall.has_value());
        });
        EXPECT_EQ(capture.ContainsPrefix("Local device settings in /storage/emulated/0/MIRT/uselocal.txt"),
                  c.logsWhy);
    }
}

// Two members fail and two are read: the array for Username and the string for Multiplayer leave
// no value, while the number 12345 and the plain true are accepted.
TEST_F(BuildManagerTest, WrongTypedMembersAreNamedInOneLine) {
    WriteMarker(R"({"AvatarId": 12345, "Username": ["x"], "Multiplayer": "yes", "Zindle": true})");
    platform::testing::LogCapture capture;
    auto device = MakeDevice();
    device->Run([] {
        ASSERT_TRUE(BuildManager::IsUsingLocalFiles());
        const auto& settings = BuildManager::DeviceSettings();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->AvatarId, "12345") << "a number is read as its text";
        EXPECT_FALSE(settings->Username.has_value());
        EXPECT_FALSE(settings->Multiplayer.has_value());
        EXPECT_EQ(settings->Zindle, true);
    });
    // Collecting the matching lines, rather than searching for one, lets the size of 1 prove that
    // both failures share a single warning.
    std::vector<std::string> lines;
    for (const auto& text : capture.Texts()) {
        if (text.find("could not be read") != std::string::npos) {
            lines.push_back(text);
        }
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Username: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Multiplayer: "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("AvatarId"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("Zindle"), std::string::npos) << lines[0];
}

// The exact text depends on two rules: keys come out in the order ToJson writes them, and the six
// unset members are left out instead of being written as null.
TEST(LocalDeviceSettings, WritesOnlyTheMembersThatHaveValues) {
    LocalDeviceSettings settings;
    settings.Username = "demo";
    settings.Multiplayer = true;
    EXPECT_EQ(platform::json::ToJsonText(settings), R"({"Username":"demo","Multiplayer":true})");
}

}  // namespace
}  // namespace tessel
