/*
 * Checks how the configuration layers combine, using temporary folders in place of the resources
 * and the data folder. Each device loads its own configuration when Current is first called inside
 * Run, so files and overrides have to be in place before that call.
 */
#include "app/AppConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

TEST(AppConfig, DefaultsThenDataFolderFileThenRunnerOverrides) {
    platform::testing::TempDir assets("config-assets");
    assets.WriteFile("config/app.json", R"({"catalogue": {"host": "https://a", "port": 8080},
        "backup": {"secret": "s3cr3t"}, "secretKeys": ["backup.secret"]})");
    platform::testing::TempDir data("config-data");
    data.WriteFile("config.json", R"({"catalogue": {"host": "https://b"}})");
    AppConfig::SetProcessOverrides({{"platform.appId", "42"}});

    platform::Device::Options options;
    options.resourcesDir = assets.Path();
    options.dataDir = data.Path();
    options.writeLogFile = false;
    platform::Device device(options);
    device.Run([] {
        AppConfig& config = AppConfig::Current();
        EXPECT_EQ(config.GetString("catalogue.host"), "https://b");
        EXPECT_EQ(config.GetInt("catalogue.port"), 8080);
        EXPECT_EQ(config.GetUInt64("platform.appId"), 42u);
        EXPECT_EQ(config.GetString("missing", "fallback"), "fallback");
        EXPECT_TRUE(config.IsSecret("backup.secret"));
        std::string described = config.Describe();
        EXPECT_EQ(described.find("s3cr3t"), std::string::npos) << "secrets never reach the log";
        EXPECT_NE(described.find("backup.secret = (set)"), std::string::npos);
    });
    // The overrides belong to the process, so they are cleared to keep them out of the tests that
    // follow.
    AppConfig::SetProcessOverrides({});
}

TEST(AppConfig, ADeeplyNestedDataFolderFileIsRefusedAndTheDefaultsStay) {
    platform::testing::TempDir data("config-deep");
    std::string deep;
    // Builds valid JSON 20000 objects deep, far beyond the limit of 32, so only the depth check
    // can be the reason for the refusal.
    for (int i = 0; i < 20000; ++i) {
        deep += R"({"a":)";
    }
    deep += "1" + std::string(20000, '}');
    data.WriteFile("config.json", deep);
    platform::Device::Options options;
    options.dataDir = data.Path();
    options.writeLogFile = false;
    platform::Device device(options);
    platform::testing::LogCapture log;
    device.Run([] { EXPECT_FALSE(AppConfig::Current().GetString("catalogue.host").empty()); });
    auto texts = log.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        return line.starts_with("AppConfig: ") &&
               line.ends_with("/config.json nests deeper than 32 levels; ignored");
    })) << ::testing::PrintToString(texts);

    AppConfig config;
    // Brackets inside a string are text and must not count as nesting.
    EXPECT_TRUE(config.MergeJsonText(R"({"a": {"b": "[[[{{{"}})", "inline"));
    EXPECT_EQ(config.GetString("a.b"), "[[[{{{");
}

// A default device has no custom resource folder here, so the host has to come from the bundled
// file.
TEST(AppConfig, BundledDefaultsLoad) {
    platform::Device device;
    device.Run([] { EXPECT_FALSE(AppConfig::Current().GetString("catalogue.host").empty()); });
}

}  // namespace
}  // namespace tessel
