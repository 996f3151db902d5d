/*
 * Exercises the download helper on a temporary data folder: file names taken from addresses,
 * status lookups, the editor mode, the stored list and the refusal of clashing files.
 * ActiveDownloadOperations pairs a video with a download id and CurrentDownloadStatuses holds
 * report entries by id, so a status lookup goes from video to id to entry. Most tests write these
 * two directly instead of running a download; only the refusal test uses a real loopback server.
 */
#include "content/downloads/DownloadHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Device.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using HelperStatus = DownloadHelper::DownloadStatus;
using platform::testing::CannedAnswer;

// The members are built in order: folder, device on that folder, scope on that device. The log
// capture lets tests check the reason given for a refusal or a failed read.
class DownloadHelperTest : public ::testing::Test {
protected:
    DownloadHelperTest() : scope(&device) {}

    // The editor flag is off unless asked for; the editor test passes true for a second device of
    // its own.
    static platform::Device::Options Options(const std::filesystem::path& folder, bool editor = false) {
        platform::Device::Options options;
        options.dataDir = folder;
        options.application.isEditor = editor;
        return options;
    }
    static ApiVideo Video(const std::string& token, const std::string& path,
                          const std::string& name = "Video") {
        ApiVideo video;
        video.SetPublicToken(token);
        video.SetVideoPath(path);
        video.SetName(name);
        return video;
    }
    // Replaces the whole report, so no entry of an earlier case survives into the next.
    static void Report(const std::string& json) {
        *DownloadHelper::CurrentDownloadStatuses = QuickTypeSchedule::DownloadManagerData::FromJson(json);
    }

    platform::testing::TempDir data{"download-helper"};
    platform::Device device{Options(data.Path())};
    platform::DeviceScope scope;
    platform::testing::LogCapture log;
};

TEST_F(DownloadHelperTest, AFilesNameIsTheLastSegmentOfTheAddressesPathStillEscaped) {
    struct Case {
        const char* url;
        const char* name;
    };
    // The query is dropped and a raw space becomes %20, while an existing %20 is not escaped again
    // into %2520. Paths without a scheme work too. An address that ends in a slash or has no path
    // gives an empty name, which Download refuses further down.
    const Case cases[] = {
        {"https://cdn.example.com/vr/coral-reef.mp4?token=abc&x=1", "coral-reef.mp4"},
        {"https://cdn.example.com/vr/my video.mp4", "my%20video.mp4"},
        {"vr/my video.mp4", "my%20video.mp4"},
        {"/storage/emulated/0/MIRT/alps.mp4", "alps.mp4"},
        {"https://cdn.example.com/vr/a%20b.mp4", "a%20b.mp4"},
        {"https://cdn.example.com/vr/", ""},
        {"https://cdn.example.com", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(DownloadHelper::GetFileNameFromUrl(c.url), c.name);
    }
    DownloadHelper::StartIfNeeded();
    // The base path ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(*DownloadHelper::BasePath, "file://" + data.Path().string() + "/");
    EXPECT_EQ(DownloadHelper::DownloadPathForVideo(Video("t", "https://h/v/Swiss Alps.mp4?q")),
              "file://" + data.Path().string() + "/Swiss%20Alps.mp4");
    // The file on disk has a plain space while the address asked for below has %20, so the
    // existence check has to unescape the name.
    std::ofstream(data.Path() / "Swiss Alps.mp4") << "film";
    EXPECT_TRUE(DownloadHelper::DoesFileExist("https://h/v/Swiss%20Alps.mp4"));
    EXPECT_FALSE(DownloadHelper::DoesFileExist("https://h/v/Other.mp4"));
}

// The report's entry for the video's stored download id gives its status; anything missing reads
// DoesNotExist.
TEST_F(DownloadHelperTest, AVideosStatusComesFromTheReportEntryOfItsStoredId) {
    const ApiVideo listed = Video("reef", "https://h/reef.mp4");
    // Never put in the list, so it has no stored id and must read DoesNotExist whatever the report
    // says.
    const ApiVideo unlisted = Video("alps", "https://h/alps.mp4");
    EXPECT_EQ(DownloadHelper::GetDownloadStatus(listed), HelperStatus::DoesNotExist) << "no report";
    DownloadHelper::ActiveDownloadOperations->emplace_back(std::make_shared<ApiVideo>(listed), 7);
    struct Case {
        const char* what;
        const char* report;
        HelperStatus status;
        int64_t progress;
    };
    // Status and progress are read independently: an entry without a status still gives its
    // progress of 10, and one without progress still gives Paused, with -1 standing for no
    // progress. The first case puts another id in front, so taking the first entry would fail.
    // Status 9 lies outside the known values and reads as DoesNotExist.
    const Case cases[] = {
        {"stored id matched",
         R"({"downloadOperations":[{"id":3,"status":3},{"id":7,"status":1,"progress":40}]})",
         HelperStatus::Running, 40},
        {"missing status", R"({"downloadOperations":[{"id":7,"progress":10}]})", HelperStatus::DoesNotExist,
         10},
        {"no progress", R"({"downloadOperations":[{"id":7,"status":2}]})", HelperStatus::Paused, -1},
        {"other ids only", R"({"downloadOperations":[{"id":8,"status":3,"progress":100}]})",
         HelperStatus::DoesNotExist, -1},
        {"empty list", R"({"numDownloads":0,"downloadOperations":[]})", HelperStatus::DoesNotExist, -1},
        {"status past the last", R"({"downloadOperations":[{"id":7,"status":9}]})",
         HelperStatus::DoesNotExist, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report(c.report);
        EXPECT_EQ(DownloadHelper::GetDownloadStatus(listed), c.status);
        EXPECT_EQ(DownloadHelper::GetDownloadProgress(7), c.progress);
        EXPECT_EQ(DownloadHelper::GetDownloadStatus(unlisted), HelperStatus::DoesNotExist);
    }
}

TEST_F(DownloadHelperTest, InTheEditorEveryCallDoesNothing) {
    platform::testing::TempDir folder("download-helper-editor");
    platform::Device editor(Options(folder.Path(), true));
    // Makes the editor device the current one for the rest of the test, in place of the fixture's.
    platform::DeviceScope editorScope(&editor);
    ApiVideo video = Video("reef", "https://h/reef.mp4");
    DownloadHelper::Download(video);
    EXPECT_TRUE(DownloadHelper::ActiveDownloadOperations->empty());
    // This overload reports through its return value, where -1 means that no download was started.
    EXPECT_EQ(DownloadHelper::Download("https://h/reef.mp4", "reef.mp4", "Reef"), -1);
    // A listed video and a matching report entry are planted by hand, so the empty answers below
    // come from the editor mode and not from missing data.
    DownloadHelper::ActiveDownloadOperations->emplace_back(std::make_shared<ApiVideo>(video), 1);
    Report(R"({"downloadOperations":[{"id":1,"status":3,"progress":100}]})");
    EXPECT_EQ(DownloadHelper::GetDownloadStatus(video), HelperStatus::DoesNotExist);
    EXPECT_EQ(DownloadHelper::GetDownloadProgress(1), -1);
    EXPECT_TRUE(DownloadHelper::BasePath->empty());
}

TEST_F(DownloadHelperTest, AnUnreadableStoredListIsReadAsEmptyAndKeptUntilTheListChanges) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(DownloadHelper::PLAYER_PREFS_KEY, "{not json");
    DownloadHelper::GetDownloads();
    EXPECT_TRUE(DownloadHelper::ActiveDownloadOperations->empty());
    EXPECT_TRUE(log.Contains("The stored download list could not be read: starting with none"));
    // The list has not changed since the failed read, so this save must not replace the stored
    // text with an empty list.
    DownloadHelper::SaveDownloads();
    EXPECT_EQ(store.GetString(DownloadHelper::PLAYER_PREFS_KEY), "{not json");

    DownloadHelper::ActiveDownloadOperations->emplace_back(
        std::make_shared<ApiVideo>(Video("reef", "https://h/reef.mp4", "Coral Reef")), 4);
    DownloadHelper::SaveDownloads();
    // Emptying the list in memory first proves that the entry found below was read from the store.
    DownloadHelper::ActiveDownloadOperations->clear();
    DownloadHelper::GetDownloads();
    ASSERT_EQ(DownloadHelper::ActiveDownloadOperations->size(), 1u);
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->front().first->PublicToken(), "reef");
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->front().first->Name(), "Coral Reef");
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->front().second, 4);
}

// Two videos whose addresses end in the same file name would share one file.
TEST_F(DownloadHelperTest, ADownloadOfAFileAnotherListedVideoHoldsIsRefused) {
    platform::testing::LoopbackServer server;
    // The slow answer keeps the first download running while the second video asks for the same
    // film.mp4.
    server.Route("GET", "/a/film.mp4", CannedAnswer{.body = std::string(20000, 'a'), .trickleSeconds = 5.0});
    server.Route("GET", "/b/film.mp4", CannedAnswer{.body = std::string(20000, 'b')});
    ApiVideo first = Video("first", server.Url("/a/film.mp4"), "First Film");
    ApiVideo second = Video("second", server.Url("/b/film.mp4"), "Second Film");
    // An address ending in a slash yields no file name, so there is nothing to store the download
    // under.
    ApiVideo nameless = Video("third", server.Url("/c/"), "Folder");
    DownloadHelper::Download(first);
    ASSERT_EQ(DownloadHelper::ActiveDownloadOperations->size(), 1u);
    // Download writes the target address back into the video passed to it.
    EXPECT_EQ(first.LocalPath(), "file://" + data.Path().string() + "/film.mp4");

    DownloadHelper::Download(second);
    DownloadHelper::Download(nameless);
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->size(), 1u);
    EXPECT_TRUE(
        log.Contains("Download of Second Film refused: its file film.mp4 is the download of First Film"));
    EXPECT_TRUE(log.Contains("Download of Folder refused: its address names no file"));

    const int64_t firstId = DownloadHelper::ActiveDownloadOperations->front().second;
    DownloadHelper::CancelDownload(firstId);
    // A few frames give the cancellation time to take effect before the file name is claimed
    // again.
    device.StepFrames(3);
    DownloadHelper::Download(second);
    // The cancelled entry stays in the list, so the second video's entry makes two.
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->size(), 2u) << "a cancelled download holds no file";
    // The roles are now reversed: the first video asks for film.mp4 while the second holds it. Its
    // entry keeping the old id shows that no new download replaced it.
    DownloadHelper::Download(first);
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->front().second, firstId)
        << "the first video's file is the second's now";
}

}  // namespace
}  // namespace tessel
