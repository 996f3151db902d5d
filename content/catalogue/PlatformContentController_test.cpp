/*
 * Checks the controller's readers directly and its requests against a test server with canned
 * answers. SetUp starts a device for each test, and as the tables are per device, a test can
 * expect them to be null at its start. Network tests register answers first, then send, then step
 * the device until a table or a log line shows that the answer was handled. Checks that something
 * did not change come after such a wait, because they would pass trivially before it.
 */
#include "content/catalogue/PlatformContentController.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/AppConfig.h"
#include "content/catalogue/ContentHelper.h"
#include "content/testing/CatalogueServerTest.h"
#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using Catalogue = PlatformContentController;
using platform::testing::CannedAnswer;
using platform::testing::LogCapture;
using platform::testing::StepUntil;

// Reduces a list to its names, so that an order can be compared with plain strings and a failure
// prints them.
std::vector<std::string> Names(const std::vector<ApiVideoPtr>& videos) {
    std::vector<std::string> names;
    for (const auto& v : videos) {
        names.push_back(v->Name());
    }
    return names;
}

// The second category has a token with fixed moves, and its videos arrive already in name order,
// so only the moves can produce the order the tests expect.
const char* kVrList = R"([
  {"public_token": "c1", "name": "Travel", "contents": [{"name": "b", "public_token": "1"},
     {"name": "A", "public_token": "2"}, {"name": "c", "public_token": "3"}]},
  {"public_token": "97b6c111", "name": "Mountains", "contents": [{"name": "Albuquerque Balloon Festival"},
     {"name": "Swiss Alps"}, {"name": "Zermatt"}]}
])";

// Token f1 appears in both categories under different names: three listings, two distinct videos.
const char* kFlatList = R"([
  {"name": "News", "contents": [{"name": "One", "public_token": "f1"}, {"name": "Two", "public_token": "f2"}]},
  {"name": "Music", "contents": [{"name": "One again", "public_token": "f1"}]}
])";

const char* kAppsList = R"([{"name": "Games", "contents": [{"name": "Chess", "app_id": "77"}]}])";

struct CatalogueTest : testing::CatalogueServerTest {
    CatalogueTest() : CatalogueServerTest("catalogue-shared") {}

    void StartDevice(bool localFiles = false) { StartCatalogueDevice(localFiles, false, ""); }
    void SetUp() override { StartDevice(); }

    // A request counted by the server may not have been answered and handled yet, so three more
    // frames run once the count is reached. The comma expression then yields true; if the count is
    // not reached, no extra frames run and the result is false.
    bool WaitForRequests(size_t count) {
        return StepUntil(*device, [&] { return server.RequestCount() >= count; }) &&
               (device->StepFrames(3), true);
    }
    // Encrypts with the same setting that HandleAnswer reads when it opens a backup answer, so the
    // two match whatever secret the fixture configures.
    std::string Seal(const std::string& text) {
        return ContentHelper::EncryptStringAES(text,
                                               AppConfig::Current().GetString("catalogue.backupSharedSecret"))
            .text;
    }
};

TEST_F(CatalogueTest, VrListIsSortedUnderEachCategoryAndFoundIgnoringCase) {
    ASSERT_TRUE(Catalogue::SetupVrVideosFromApiServerJson(kVrList));
    // The first star reads this device's value and the second follows the shared pointer. The
    // reference does not keep the table alive, so it must not be used after a later read replaces
    // the table.
    const auto& table = **Catalogue::VrVideos;
    // The lookup uses lower case on purpose, while the Category written into the videos below
    // keeps the spelling of the list.
    const auto* travel = table.Find("travel");
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(Names(*travel), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ((*travel)[0]->Category(), "Travel");
    EXPECT_EQ(Names(*table.Find("Mountains")),
              (std::vector<std::string>{"Swiss Alps", "Zermatt", "Albuquerque Balloon Festival"}));
}

TEST_F(CatalogueTest, VrSortIsStableWithMissingNamesFirstAndTheCuratedMoves) {
    struct Case {
        std::string token;
        std::vector<std::string> names;
        std::vector<std::string> sorted;
    };
    const std::string overview = "VR Road Trip: USA Coast to Coast Series: Overview";
    // The first row covers the collation: the empty name leads, "a" comes before "B", and "é"
    // falls between "e" and "f", where byte order would put it last. The next two show the move to
    // the front and a curated name that is absent. The last has the token in upper case, so no
    // move applies and plain name order remains.
    const Case cases[] = {
        {"x", {"b", "", "B", "a", "é", "e", "f"}, {"", "a", "b", "B", "e", "é", "f"}},
        {"3144f328", {"Alaska", overview, "Utah"}, {overview, "Alaska", "Utah"}},
        {"3144f328", {"Utah", "Alaska"}, {"Alaska", "Utah"}},
        {"97b6c111", {"Zermatt", "Swiss Alps"}, {"Swiss Alps", "Zermatt"}},
        {"97B6C111",
         {"Swiss Alps", "Albuquerque Balloon Festival"},
         {"Albuquerque Balloon Festival", "Swiss Alps"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        std::vector<ApiVideoPtr> videos;
        for (const auto& name : c.names) {
            videos.push_back(std::make_shared<ApiVideo>());
            videos.back()->SetName(name);
        }
        // Called directly, without a table, so only the order is under test.
        Catalogue::SortVrVideos(videos, c.token);
        EXPECT_EQ(Names(videos), c.sorted);
    }
    // Equal names keep their order.
    std::vector<ApiVideoPtr> twins{std::make_shared<ApiVideo>(), std::make_shared<ApiVideo>()};
    // With equal names, only the ids can show which twin came first.
    twins[0]->SetName("Same");
    twins[0]->setId(1);
    twins[1]->SetName("Same");
    twins[1]->setId(2);
    Catalogue::SortVrVideos(twins, "x");
    EXPECT_EQ(twins[0]->id(), 1);
}

TEST_F(CatalogueTest, FlatVideosKeepEveryListingButAllVideosHoldsEachOnce) {
    ASSERT_TRUE(Catalogue::SetupFlatVideosFromApiServerJson(kFlatList));
    const auto& table = **Catalogue::CategorizedVideos;
    ASSERT_EQ(table.size(), 2u);
    // The two f1 listings are separate objects, so each keeps the category it was listed under.
    EXPECT_EQ(table.Find("music")->at(0)->Category(), "Music");
    EXPECT_EQ(table.Find("NEWS")->at(0)->Category(), "News");
    ASSERT_EQ((*Catalogue::AllVideos)->size(), 2u);
    // Compares pointers, not contents: the entry kept for f1 is the very object listed under News,
    // its first listing.
    EXPECT_EQ((*Catalogue::AllVideos)->at(0), table.Find("News")->at(0)) << "shared by reference";

    // Portal-style videos without tokens are distinct unless their id and path agree.
    ASSERT_TRUE(Catalogue::SetupFlatVideosFromApiServerJson(R"([{"name": "Mine", "contents": [
        {"name": "a", "video_path": "https://x/a.mp4"}, {"name": "b", "video_path": "https://x/b.mp4"},
        {"name": "a copy", "video_path": "https://x/a.mp4"}]}])"));
    // "a copy" has the path of "a", so the three listings make two distinct videos although all
    // the names differ. The category itself still lists three.
    EXPECT_EQ((*Catalogue::AllVideos)->size(), 2u);
    EXPECT_EQ((*Catalogue::CategorizedVideos)->Find("Mine")->size(), 3u);
}

TEST_F(CatalogueTest, BadCategoriesAreSkippedAndTheRestLoads) {
    LogCapture log;
    ASSERT_TRUE(Catalogue::SetupVrVideosFromApiServerJson(R"([
        {"name": "Travel", "contents": [{"name": "a"}]},
        {"name": "TRAVEL", "contents": [{"name": "b"}]},
        {"name": "Empty"},
        {"name": "Nature", "contents": [{"name": "c"}]}, 5, null])"));
    // "TRAVEL" repeats "Travel", "Empty" has no contents, and 5 and null are no categories at all,
    // which leaves Travel and Nature.
    const auto& table = **Catalogue::VrVideos;
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(Names(*table.Find("travel")), std::vector<std::string>{"a"});
    EXPECT_TRUE(table.Contains("Nature"));
    EXPECT_TRUE(log.ContainsPrefix("The VR videos category \"TRAVEL\" repeats"));
    EXPECT_TRUE(log.ContainsPrefix("The VR videos category \"Empty\" has no contents"));
    // Items count from zero: four categories take 0 to 3, so the number 5 is item 4 and the null
    // is item 5.
    EXPECT_TRUE(log.Contains("Item 4 of the catalogue answer is not a category (number); skipped"));
    EXPECT_TRUE(log.Contains("Item 5 of the catalogue answer is not a category (null); skipped"));
    // Had the parser passed the last two items on as nameless categories, CheckCategory would have
    // logged an empty name.
    EXPECT_FALSE(log.ContainsPrefix("The VR videos category \"\""));

    ASSERT_TRUE(Catalogue::SetupAppsFromApiServerJson(
        R"([{"name": "G", "contents": []}, {"name": "g", "contents": []},
        {"name": "H", "contents": [{"name": "x"}]}])"));
    // "G" counts although its list is empty, "g" is refused as a repeat of it, and "H" makes two.
    EXPECT_EQ((*Catalogue::Apps)->size(), 2u);
}

TEST_F(CatalogueTest, AnswersWithoutAListKeepThePreviousTables) {
    ASSERT_TRUE(Catalogue::SetupVrVideosFromApiServerJson(kVrList));
    ASSERT_TRUE(Catalogue::SetupAppsFromApiServerJson(kAppsList));
    ASSERT_TRUE(Catalogue::SetupCategories(R"({"Globe": {"label": "World", "subcategories": ["Travel"]}})"));
    // Holds the pointer itself, so the comparison at the end proves that the same table is still
    // in place and not an equal one read again.
    auto vr = *Catalogue::VrVideos;
    // Blank text and null carry no list, the object is valid JSON of the wrong kind, and the last
    // is broken JSON. All must give false.
    for (const char* text : {"", "  \n", "null", "{\"a\": 1}", "[broken"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Catalogue::SetupVrVideosFromApiServerJson(text));
        EXPECT_FALSE(Catalogue::SetupAppsFromApiServerJson(text));
    }
    // For the mappings an object is the right kind, so here an array plays the wrong one.
    for (const char* text : {"", "null", "[1]", "[broken"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Catalogue::SetupCategories(text));
    }
    EXPECT_EQ(*Catalogue::VrVideos, vr);
    EXPECT_EQ((*Catalogue::Apps)->size(), 1u);
    EXPECT_EQ((*Catalogue::CategoryMappings)->size(), 1u);
}

TEST_F(CatalogueTest, CategoryMappingsAreCaseSensitiveAndStartEmpty) {
    // The mappings start as an empty map, unlike the lists, which start as null; callers may
    // dereference them before any answer.
    ASSERT_NE(*Catalogue::CategoryMappings, nullptr);
    EXPECT_TRUE((*Catalogue::CategoryMappings)->empty());
    EXPECT_EQ(*Catalogue::VrVideos, nullptr);
    ASSERT_TRUE(Catalogue::SetupCategories(
        R"({"Globe": {"label": "World", "subcategories": ["Travel", "Nature"]}})"));
    const auto& mappings = **Catalogue::CategoryMappings;
    // The mappings are a std::map with exact keys, so "globe" does not find "Globe", whereas
    // category names ignore letter case.
    EXPECT_EQ(mappings.count("globe"), 0u);
    ASSERT_EQ(mappings.count("Globe"), 1u);
    EXPECT_EQ(mappings.at("Globe").Subcategories.size(), 2u);
}

TEST_F(CatalogueTest, PrimaryRoutesPostTheVersionCodeAndFillTheirTables) {
    server.Route("POST", "/versioned_vrvideos", CannedAnswer{200, kVrList, "application/json"});
    server.Route("POST", "/versioned_videos", CannedAnswer{200, kFlatList, "application/json"});
    server.Route("POST", "/versioned_apps", CannedAnswer{200, kAppsList, "application/json"});
    server.Route("GET", "/static/categories_mappings.json",
                 CannedAnswer{200, R"({"Globe": {"label": "W", "subcategories": []}})", "application/json"});
    Catalogue::LoadVrVideosFromApiServer();
    Catalogue::LoadFlatVideosFromApiServer();
    Catalogue::LoadAppsFromApiServer();
    Catalogue::LoadCityContinentMappings();
    // The four answers may arrive in any order, so the wait covers them all. The mappings are
    // tested for being empty because their pointer is not null even before the answer.
    ASSERT_TRUE(StepUntil(*device, [] {
        return *Catalogue::VrVideos && *Catalogue::CategorizedVideos && *Catalogue::Apps &&
               !(*Catalogue::CategoryMappings)->empty();
    }));
    auto posts = server.RequestsTo("/versioned_apps");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    // The form carries only the second part of the app version, not the whole version.
    EXPECT_EQ(posts[0].formFields, (platform::HttpFields{{"version_code", "27"}}));
    EXPECT_EQ((*Catalogue::Apps)->Find("games")->at(0)->AppId(), "77");
}

TEST_F(CatalogueTest, VersionWithoutADotCannotBuildAPrimaryRequest) {
    // The exception comes out of the Load call itself, before a request exists.
    device->Application().version = "127";
    EXPECT_THROW(Catalogue::LoadVrVideosFromApiServer(), std::runtime_error);
    // With a single dot, everything after it is the code.
    device->Application().version = "1.5";
    EXPECT_EQ(Catalogue::VersionCode(), "5");
}

TEST_F(CatalogueTest, FailedAnswersAreLoggedWithTheRouteLinesAndKeepTheTable) {
    ASSERT_TRUE(Catalogue::SetupVrVideosFromApiServerJson(kVrList));
    auto before = *Catalogue::VrVideos;
    // HTTP counts 204 as a success, but the controller accepts only 200 and 304, so this one must
    // be logged as a failure.
    server.Route("POST", "/versioned_vrvideos", CannedAnswer{204, "", "text/plain"});
    server.Route("POST", "/versioned_videos", CannedAnswer{500, "boom", "text/plain"});
    LogCapture log;
    Catalogue::LoadVrVideosFromApiServer();
    Catalogue::LoadFlatVideosFromApiServer();
    ASSERT_TRUE(WaitForRequests(2));
    // The body line is the last of the three that HandleAnswer logs, so once it appears the
    // failure and status lines are there too.
    ASSERT_TRUE(StepUntil(*device, [&] { return log.Contains("flat videos api response: boom"); }));
    ASSERT_TRUE(StepUntil(*device, [&] { return log.Contains("Vr videos api status code: 204"); }));
    EXPECT_TRUE(log.Contains("Failed to retrieve vr videos from endpoint"));
    EXPECT_TRUE(log.Contains("Failed to retrieve flat videos from endpoint"));
    EXPECT_TRUE(log.Contains("flat videos api status code: 500"));
    // The VR table had a list and keeps it; the flat table below had none and stays null.
    EXPECT_EQ(*Catalogue::VrVideos, before);
    EXPECT_EQ(*Catalogue::CategorizedVideos, nullptr);
}

TEST_F(CatalogueTest, NotModifiedAnswerKeepsTheTable) {
    ASSERT_TRUE(Catalogue::SetupVrVideosFromApiServerJson(kVrList));
    auto before = *Catalogue::VrVideos;
    server.Route("POST", "/versioned_vrvideos", CannedAnswer{304, "", "text/plain"});
    Catalogue::LoadVrVideosFromApiServer();
    ASSERT_TRUE(WaitForRequests(1));
    // There is no table change to wait for, so extra frames give the answer time to be handled
    // before the comparison.
    device->StepFrames(10);
    EXPECT_EQ(*Catalogue::VrVideos, before);
}

TEST_F(CatalogueTest, NoResponseLogsTheNullResponseLine) {
    // Nothing is expected to listen on port 1, so both requests end without a response. One
    // primary and one backup route are used because each logs its own line.
    AppConfig::Current().Set("catalogue.host", "http://127.0.0.1:1");
    AppConfig::Current().Set("catalogue.backupHost", "http://127.0.0.1:1");
    LogCapture log;
    Catalogue::LoadAppsFromApiServer();
    Catalogue::LoadFlatVideosFromBackupServer();
    ASSERT_TRUE(StepUntil(*device, [&] {
        return log.Contains("Null response received from API server") &&
               log.Contains("Null response received from backup server");
    }));
}

TEST_F(CatalogueTest, BackupRoutesOpenSealedListsByGet) {
    // The backup server is asked for the same path as the primary one, but by GET and with a
    // sealed body.
    server.Route("GET", "/versioned_vrvideos", CannedAnswer{200, Seal(kVrList), "text/plain"});
    // Text that cannot be unsealed stops in HandleAnswer, so the flat reader is not called and its
    // table stays null.
    server.Route("GET", "/versioned_videos", CannedAnswer{200, "not a sealed list", "text/plain"});
    LogCapture log;
    Catalogue::LoadVrVideosFromBackupServer();
    Catalogue::LoadFlatVideosFromBackupServer();
    ASSERT_TRUE(StepUntil(*device, [] { return *Catalogue::VrVideos != nullptr; }));
    ASSERT_TRUE(StepUntil(*device, [&] { return log.ContainsPrefix("Cannot open the sealed list"); }));
    EXPECT_EQ(Names(*(*Catalogue::VrVideos)->Find("Travel")), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(*Catalogue::CategorizedVideos, nullptr);
    EXPECT_EQ(server.RequestsTo("/versioned_vrvideos").at(0).method, "GET");
}

TEST_F(CatalogueTest, AnswersArrivingOutOfOrderEachFillTheirOwnTable) {
    // The last value delays the answer. The requests go out as VR, flat, apps, but the delays of
    // 0.4, 0.2 and none make them come back in reverse.
    server.Route("POST", "/versioned_vrvideos", CannedAnswer{200, kVrList, "application/json", {}, 0.4});
    server.Route("POST", "/versioned_videos", CannedAnswer{200, kFlatList, "application/json", {}, 0.2});
    server.Route("POST", "/versioned_apps", CannedAnswer{200, kAppsList, "application/json"});
    std::vector<std::string> order;
    Catalogue::LoadVrVideosFromApiServer();
    Catalogue::LoadFlatVideosFromApiServer();
    Catalogue::LoadAppsFromApiServer();
    ASSERT_TRUE(StepUntil(*device, [&] {
        // Notes each table the first time it is seen filled. Tables that fill within one step are
        // noted in the order of these checks.
        if (*Catalogue::Apps && std::find(order.begin(), order.end(), "apps") == order.end())
            order.push_back("apps");
        if (*Catalogue::CategorizedVideos && std::find(order.begin(), order.end(), "flat") == order.end())
            order.push_back("flat");
        if (*Catalogue::VrVideos && std::find(order.begin(), order.end(), "vr") == order.end())
            order.push_back("vr");
        return order.size() == 3;
    }));
    EXPECT_EQ(order, (std::vector<std::string>{"apps", "flat", "vr"}));
    EXPECT_EQ((*Catalogue::VrVideos)->size(), 2u);
    EXPECT_EQ((*Catalogue::CategorizedVideos)->size(), 2u);
}

TEST_F(CatalogueTest, EditorCopiesAreWrittenOnlyWhenTheirFolderExists) {
    platform::testing::TempDir copies{"editor-copies"};
    device->Application().isEditor = true;
    // Names a folder that does not exist yet, so the first request must fill the table without
    // writing a copy.
    AppConfig::Current().Set("catalogue.editorLoggingFolder", copies.File("MIRT"));
    server.Route("POST", "/versioned_apps", CannedAnswer{200, kAppsList, "application/json"});
    Catalogue::LoadAppsFromApiServer();
    ASSERT_TRUE(StepUntil(*device, [] { return *Catalogue::Apps != nullptr; }));
    EXPECT_FALSE(copies.Exists("MIRT/Apps.json"));

    // Writing a placeholder file creates the folder, which is all that turns the copies on.
    copies.Write("MIRT/.keep", "");
    // Without this the wait below would be met at once by the table from the first request.
    Catalogue::Apps = nullptr;
    Catalogue::LoadAppsFromApiServer();
    ASSERT_TRUE(StepUntil(*device, [] { return *Catalogue::Apps != nullptr; }));
    // HandleAnswer writes the copy before it calls the reader, so a filled table means the file is
    // complete. The copy holds the answer's text unchanged.
    EXPECT_EQ(copies.Read("MIRT/Apps.json"), kAppsList);
}

TEST_F(CatalogueTest, LocalFilesFillTheirTablesAndABadFileDoesNotStopTheOthers) {
    // Starts the device again, this time with local files, in place of the one from SetUp.
    StartDevice(true);
    // This file exists but is broken, so its reader refuses it, while the apps file is missing
    // altogether. Both loads return false, and neither keeps the flat list from loading.
    shared.Write("MIRT/vrvideos.json", "[not json");
    shared.Write("MIRT/videos.json", kFlatList);
    LogCapture log;
    EXPECT_FALSE(Catalogue::LoadVrVideosFromFile());
    EXPECT_FALSE(Catalogue::LoadAppsFromFile()) << "missing file";
    EXPECT_TRUE(Catalogue::LoadFlatVideosFromFile());
    EXPECT_EQ(*Catalogue::VrVideos, nullptr);
    EXPECT_EQ(*Catalogue::Apps, nullptr);
    EXPECT_EQ((*Catalogue::CategorizedVideos)->size(), 2u);
    EXPECT_TRUE(log.ContainsPrefix("Cannot read the VR videos list"));
    // Loading from files must not send any request.
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace tessel
