/*
 * Checks how the stored download list is read and how a running manager restores, shows and saves
 * it on a simulated device. The fixture joins a temporary data folder, a loopback server and a
 * manager whose text is wired before it becomes active. The scenario depends on its order: the
 * settings are filled before the manager exists, because it restores at start; frames and time
 * then advance so the transfer and the text refresh can run; a pause at the end triggers the save
 * that is read back.
 */
#include "content/downloads/BackgroundDownloadManager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;
using ManagerStatus = BackgroundDownloadManager::Status;

TEST(BackgroundDownloadList, BlankOrNullInAnyCaseIsEmptyAndJsonGivesItsVideos) {
    for (const char* stored : {"", "  ", "null", "NULL", " Null "}) {
        SCOPED_TRACE(stored);
        EXPECT_TRUE(BackgroundDownloadManager::ReadDownloads(stored).empty());
    }
    auto entries = BackgroundDownloadManager::ReadDownloads(
        R"([{"video":{"name":"Coral Reef","public_token":"reef","video_path":"https://h/reef.mp4"},"status":8}])");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].video->Name(), "Coral Reef");
    // The status is stored as the number of the enum value, so renumbering the enum would change
    // the meaning of lists already stored.
    EXPECT_EQ(entries[0].status, ManagerStatus::Successful);
}

class BackgroundManagerTest : public ::testing::Test {
protected:
    BackgroundManagerTest() : scope(&device) {}

    // The entity stays inactive while the component is added and wired, so the manager does not
    // start before m_DownloadText is set.
    BackgroundDownloadManager* Make() {
        platform::Entity* object = platform::Entity::Create("BackgroundDownloads");
        object->SetActive(false);
        auto* manager = object->AddComponent<BackgroundDownloadManager>();
        text = platform::Entity::Create("Text", object)->AddComponent<platform::ui::Text>();
        manager->m_DownloadText = platform::Ref<platform::ui::Text>(text);
        object->SetActive(true);
        return manager;
    }

    platform::testing::TempDir data{"background-downloads"};
    // Members are initialised in declaration order: the folder above exists when this lambda reads
    // its path, and on teardown the device goes before the folder.
    platform::Device device{[this] {
        platform::Device::Options options;
        options.dataDir = data.Path();
        return options;
    }()};
    platform::DeviceScope scope;
    platform::testing::LoopbackServer server;
    platform::testing::LogCapture log;
    platform::ui::Text* text = nullptr;
};

TEST_F(BackgroundManagerTest, RestoresTheStoredDownloadsAtStartWritesTheirProgressAndSavesThemOnPause) {
    // The body trickles over 4 seconds, so the download is still under way at the look after 1.5
    // seconds and at the Running check near the end.
    server.Route("GET", "/reef.mp4", CannedAnswer{.body = std::string(30000, 'r'), .trickleSeconds = 4.0});
    const std::string url = server.Url("/reef.mp4");
    platform::SettingsStore::Current().SetString(
        BackgroundDownloadManager::kSettingsKey,
        R"([{"video":{"name":"Coral Reef","public_token":"reef","video_path":")" + url +
            R"("},"status":2}])");
    BackgroundDownloadManager* manager = Make();
    device.StepFrames(2);
    EXPECT_TRUE(log.ContainsPrefix("DownloadsAtStartup\nCoral Reef: "));
    device.Advance(1.5);
    // rfind from position 0 can match only at the beginning, so this is a prefix check that leaves
    // the rest of the progress figure open.
    EXPECT_EQ(text->GetText().rfind("Current Downloads\nCoral Reef: 0", 0), 0u) << text->GetText();

    const platform::Ref<BackgroundDownloadManager> second(
        platform::Entity::Create("Another")->AddComponent<BackgroundDownloadManager>());
    device.StepFrames(1);
    EXPECT_FALSE(second) << "a second manager removes itself";
    EXPECT_EQ(BackgroundDownloadManager::Instance(), manager);

    // Blanking the stored list first means the text found below must have been written by the
    // pause.
    platform::SettingsStore::Current().SetString(BackgroundDownloadManager::kSettingsKey, "");
    device.SendPause(true);
    const std::string saved =
        platform::SettingsStore::Current().GetString(BackgroundDownloadManager::kSettingsKey);
    EXPECT_NE(saved.find("\"Coral Reef\""), std::string::npos) << saved;
    // With just a token set, the Running answer shows that the lookup needs neither name nor
    // address.
    ApiVideo reef;
    reef.SetPublicToken("reef");
    EXPECT_EQ(manager->GetVideoStatus(reef), ManagerStatus::Running);
    ApiVideo other;
    other.SetPublicToken("other");
    EXPECT_EQ(manager->GetVideoStatus(other), ManagerStatus::DoesNotExist);
}

}  // namespace
}  // namespace tessel
