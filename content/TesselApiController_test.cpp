/*
 * Runs the session controller against a loopback server and a simulated device, and reads the
 * outcome from three places: the requests the server recorded, the catalogue tables and the log.
 * Each test starts a device, adds routes and handlers before the first frame is stepped, and then
 * steps until the expected state appears. Tests that loop over cases share one server but build a
 * new device per case, so the recorded requests are cleared at the top of the loop and the device
 * is dropped at its end. Which catalogue was loaded shows in the request paths, because the normal
 * and the backup routes serve the same lists.
 */
#include "content/TesselApiController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/AppConfig.h"
#include "content/catalogue/ContentHelper.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/testing/CatalogueServerTest.h"
#include "content/testing/SignedInUser.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/json/Json.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using Catalogue = PlatformContentController;
using platform::testing::CannedAnswer;
using platform::testing::LogCapture;
using platform::testing::StepUntil;

// "b" stands before "a" on purpose: the local-files test expects "a" first in the table, so a
// loader that kept the file's order would fail there.
const char* kVrList = R"([{"name": "Travel", "contents": [{"name": "b"}, {"name": "a"}]}])";
const char* kFlatList = R"([{"name": "News", "contents": [{"name": "One", "public_token": "f1"}]}])";
const char* kAppsList = R"([{"name": "Games", "contents": [{"name": "Chess"}]}])";
const char* kMappings = R"({"Globe": {"label": "World", "subcategories": ["Travel"]}})";

// The fixture's state is the controller under test and the headset type it is told; the rest comes
// from the base class.
struct SessionTest : testing::CatalogueServerTest {
    SessionTest() : CatalogueServerTest("session-shared") {}

    // Above the 32-bit range (4,294,967,295), so an id cut to 32 bits on its way into the session
    // body would not match the expected "1234567890123".
    static constexpr uint64_t kUserId = 1234567890123ULL;
    TesselApiController* controller = nullptr;
    // Read through a lambda at the moment the controller asks, so a test may change it at any time
    // before that. 8 is the type that sends "quest_".
    int32_t headsetType = 8;

    // Builds the device, then the platform user, then the controller, which needs both. No frame
    // is stepped after the controller is added, which leaves the caller room to add routes,
    // handlers and planned failures before the session start is sent. With platformReady false
    // nobody is signed in.
    void StartDevice(bool localFiles = false, bool editor = false, bool platformReady = true) {
        StartCatalogueDevice(localFiles, editor, "/backup");
        if (platformReady) {
            testing::SignInPlatformUser(kUserId, "tessel.tester");
        }
        controller = platform::Entity::Create("Backend")->AddComponent<TesselApiController>();
        controller->m_HeadsetType = [this] { return headsetType; };
    }
    // Call it after StartDevice, because the backup secret is read from the current configuration.
    // It adds no session route and no backup route for apps, so each test decides how the session
    // start is answered.
    void ServeCatalogue() {
        server.Route("POST", "/versioned_vrvideos", CannedAnswer{200, kVrList, "application/json"});
        server.Route("POST", "/versioned_videos", CannedAnswer{200, kFlatList, "application/json"});
        server.Route("POST", "/versioned_apps", CannedAnswer{200, kAppsList, "application/json"});
        server.Route("GET", "/static/categories_mappings.json",
                     CannedAnswer{200, kMappings, "application/json"});
        // The backup lists are served as encrypted text, so they have to be encrypted with the
        // same configured secret the app uses to read them.
        auto secret = AppConfig::Current().GetString("catalogue.backupSharedSecret");
        server.Route("GET", "/backup/versioned_vrvideos",
                     CannedAnswer{200, ContentHelper::EncryptStringAES(kVrList, secret).text, "text/plain"});
        server.Route(
            "GET", "/backup/versioned_videos",
            CannedAnswer{200, ContentHelper::EncryptStringAES(kFlatList, secret).text, "text/plain"});
    }
    // True once both video lists and the category mappings are there, on the normal and the backup
    // path alike. Apps are left out because the backup path never fills them; tests of the normal
    // path wait for them separately.
    bool CatalogueFilled() {
        return *Catalogue::VrVideos && *Catalogue::CategorizedVideos &&
               !(*Catalogue::CategoryMappings)->empty();
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& r : server.Requests()) {
            paths.push_back(r.method + " " + r.path);
        }
        // The list requests may reach the server in any order. Sorting gives a fixed sequence to
        // compare with, in which "GET ..." comes before "POST ...".
        std::sort(paths.begin(), paths.end());
        return paths;
    }
};

TEST_F(SessionTest, AcceptedStartRaisesTheHandlersBeforeTheCatalogueLoads) {
    // 304 counts as accepted although it lies outside 200 to 299, so a plain 2xx check in the
    // controller would fail the third round.
    for (int status : {200, 204, 304}) {
        SCOPED_TRACE(status);
        server.ClearRequests();
        StartDevice();
        ServeCatalogue();
        server.Route("POST", "/start_session", CannedAnswer{status, "", "text/plain"});
        size_t requestsSeenByHandler = 0;
        bool initializedInHandler = false;
        // The handler records what it sees at the moment it runs: a count of 1 means that no
        // catalogue request had gone out yet, which a check after the wait could no longer tell.
        controller->m_SessionInitialized.Add([&] {
            requestsSeenByHandler = server.RequestCount();
            initializedInHandler = *TesselApiController::Initialized;
        });
        ASSERT_TRUE(StepUntil(*device, [&] { return CatalogueFilled() && *Catalogue::Apps; }));
        EXPECT_EQ(requestsSeenByHandler, 1u) << "only the session start was sent when the handlers ran";
        EXPECT_TRUE(initializedInHandler);
        EXPECT_TRUE(controller->IsSessionInitialized());
        EXPECT_EQ(Paths(), (std::vector<std::string>{"GET /static/categories_mappings.json",
                                                     "POST /start_session", "POST /versioned_apps",
                                                     "POST /versioned_videos", "POST /versioned_vrvideos"}));
        // The scope goes before the device it was opened on. The next round's device then starts
        // with its own Initialized, which is false again.
        scope.reset();
        device.reset();
    }
}

TEST_F(SessionTest, SessionBodyCarriesTheUserAndProofAndTheAppNameByHeadset) {
    struct Case {
        int32_t headset;
        bool editor;
        const char* appName;  // nullptr: no member
    };
    // Both standalone types send "quest_"; type 7 sends "editor_" in the editor and otherwise
    // leaves the member out altogether, rather than sending it empty.
    const Case cases[] = {
        {8, false, "quest_"}, {4101, false, "quest_"}, {7, false, nullptr}, {7, true, "editor_"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headset);
        headsetType = c.headset;
        // Without this, at(0) below would return the request of the previous case, and the wait
        // would end before the new device had sent anything.
        server.ClearRequests();
        StartDevice(false, c.editor);
        server.Route("POST", "/start_session", CannedAnswer{200, "", "text/plain"});
        ASSERT_TRUE(StepUntil(*device, [&] { return !server.RequestsTo("/start_session").empty(); }));
        auto request = server.RequestsTo("/start_session").at(0);
        EXPECT_EQ(request.Header("Content-Type").value_or(""), "application/json");
        // The ordered parse keeps the members as they were sent, so the comparison of keys below
        // checks their order too, with app_name last.
        auto body = platform::json::ParseOrdered(request.body);
        ASSERT_TRUE(body);
        std::vector<std::string> keys;
        for (const auto& [key, value] : body->items()) {
            keys.push_back(key);
            EXPECT_TRUE(value.is_string()) << key;
        }
        std::vector<std::string> expected{"oculus_id", "username", "nonce", "app_version"};
        if (c.appName) {
            expected.push_back("app_name");
            EXPECT_EQ(body->at("app_name"), c.appName);
        }
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(body->at("oculus_id"), "1234567890123");
        EXPECT_EQ(body->at("username"), "tessel.tester");
        // Redeeming the nonce with the platform service for this user shows that it is a proof the
        // service issued, which a check for a non-empty string would not.
        EXPECT_TRUE(
            platform::headsetplatform::PlatformService::Shared().ConsumeUserProof(kUserId, body->at("nonce")))
            << "the nonce is a proof the platform issued";
        EXPECT_EQ(body->at("app_version"), "1.27.3");
        scope.reset();
        device.reset();
    }
}

TEST_F(SessionTest, RefusedOrUnansweredStartLoadsTheBackupListsWithoutApps) {
    // A 500 and a dropped connection must end alike. Only the log differs: the first line ends in
    // the status, while for the second just the prefix is fixed.
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        server.ClearRequests();
        StartDevice();
        ServeCatalogue();
        if (answered) {
            server.Route("POST", "/start_session", CannedAnswer{500, "down", "text/plain"});
        } else {
            server.Route("POST", "/start_session", CannedAnswer{.dropConnection = true});
        }
        LogCapture log;
        bool raised = false;
        controller->m_SessionInitialized.Add([&] { raised = true; });
        ASSERT_TRUE(StepUntil(*device, [&] { return CatalogueFilled(); }));
        EXPECT_FALSE(raised);
        EXPECT_FALSE(*TesselApiController::Initialized);
        EXPECT_TRUE(answered ? log.Contains("Failed to write session: 500")
                             : log.ContainsPrefix("Failed to write session: "));
        EXPECT_EQ(*Catalogue::Apps, nullptr) << "no backup route for apps";
        // The mappings come from the static path even here, and none of the normal list routes is
        // asked, although ServeCatalogue offers them.
        EXPECT_EQ(Paths(),
                  (std::vector<std::string>{"GET /backup/versioned_videos", "GET /backup/versioned_vrvideos",
                                            "GET /static/categories_mappings.json", "POST /start_session"}));
        scope.reset();
        device.reset();
    }
}

TEST_F(SessionTest, PlatformErrorsStopTheRoadWithoutBackupLoad) {
    struct Case {
        bool userFails;
        const char* line;
    };
    // The proof is part of the session body, so a failure in either platform call comes before the
    // session start, and no request at all may reach the server.
    for (const Case& c : {Case{false, "Error in GetUserProof: proof refused"},
                          Case{true, "Error in GetLoggedInUser: not signed in"}}) {
        SCOPED_TRACE(c.line);
        server.ClearRequests();
        StartDevice();
        platform::headsetplatform::PlatformService::Shared().FailNext(
            c.userFails ? "GetLoggedInUser" : "GetUserProof",
            c.userFails ? "not signed in" : "proof refused");
        LogCapture log;
        ASSERT_TRUE(StepUntil(*device, [&] { return log.Contains(c.line); }));
        // The log line alone does not prove that the work has stopped; twenty more frames give a
        // stray request time to show up in the count.
        device->StepFrames(20);
        EXPECT_EQ(server.RequestCount(), 0u);
        scope.reset();
        device.reset();
    }
}

TEST_F(SessionTest, AThrowingHandlerSwitchesToTheBackupListsButTheSessionStaysOpen) {
    StartDevice();
    ServeCatalogue();
    server.Route("POST", "/start_session", CannedAnswer{200, "", "text/plain"});
    // Initialized is set before the event is raised, so the exception leaves it true while the
    // catalogue comes from the backup lists.
    controller->m_SessionInitialized.Add([] { throw std::runtime_error("listener broke"); });
    LogCapture log;
    ASSERT_TRUE(StepUntil(*device, [&] { return CatalogueFilled(); }));
    EXPECT_TRUE(log.Contains("Opening the session failed: listener broke"));
    EXPECT_TRUE(*TesselApiController::Initialized);
    // No apps request means the normal load never began, rather than being replaced halfway
    // through.
    EXPECT_EQ(server.RequestsTo("/versioned_apps").size(), 0u);
    EXPECT_EQ(server.RequestsTo("/backup/versioned_vrvideos").size(), 1u);
}

TEST_F(SessionTest, VersionWithoutADotFallsBackToTheBackupLists) {
    StartDevice();
    // Changed before the first frame, so the controller meets "127" when it works. The session
    // start is still answered with 200; the fallback comes from the version alone.
    device->Application().version = "127";
    ServeCatalogue();
    server.Route("POST", "/start_session", CannedAnswer{200, "", "text/plain"});
    ASSERT_TRUE(StepUntil(*device, [&] { return CatalogueFilled(); }));
    EXPECT_EQ(server.RequestsTo("/backup/versioned_videos").size(), 1u);
}

TEST_F(SessionTest, ASecondRoadRaisesTheEventAgainAndRebuildsTheTables) {
    StartDevice();
    ServeCatalogue();
    server.Route("POST", "/start_session", CannedAnswer{200, "", "text/plain"});
    int raised = 0;
    controller->m_SessionInitialized.Add([&] { ++raised; });
    ASSERT_TRUE(StepUntil(*device, [&] { return CatalogueFilled() && *Catalogue::Apps; }));
    auto firstTable = *Catalogue::VrVideos;
    controller->GetLoggedInUser();
    // Compares which table it is, not what it holds: both rounds are served the same list, so
    // equal contents would say nothing about a rebuild.
    ASSERT_TRUE(StepUntil(*device, [&] { return *Catalogue::VrVideos != firstTable && raised == 2; }));
    auto starts = server.RequestsTo("/start_session");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(platform::json::Parse(starts[0].body)->at("nonce"),
              platform::json::Parse(starts[1].body)->at("nonce"))
        << "a new proof for each road";
}

TEST_F(SessionTest, LocalFilesModeLoadsTheDeviceFilesWithNoPlatformOrNetworkTraffic) {
    // The files must be in place before the device starts, because this mode reads them at once,
    // within the two frames stepped below.
    shared.Write("MIRT/vrvideos.json", kVrList);
    shared.Write("MIRT/apps.json", kAppsList);
    shared.Write("MIRT/videos.json", kFlatList);
    StartDevice(true, false, false);
    LogCapture log;
    bool raised = false;
    controller->m_SessionInitialized.Add([&] { raised = true; });
    device->StepFrames(2);
    ASSERT_NE(*Catalogue::VrVideos, nullptr);
    // The category is found as "travel" although the file spells it "Travel".
    EXPECT_EQ((*Catalogue::VrVideos)->Find("travel")->at(0)->Name(), "a");
    EXPECT_EQ((*Catalogue::Apps)->size(), 1u);
    EXPECT_EQ((*Catalogue::CategorizedVideos)->size(), 1u);
    EXPECT_TRUE((*Catalogue::CategoryMappings)->empty()) << "no category mappings in local-files mode";
    // Half a simulated second more, so that a late request or platform error would be seen by the
    // checks that follow.
    device->Advance(0.5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(log.ContainsPrefix("Error in GetLoggedInUser")) << "the platform was never asked";
    EXPECT_FALSE(raised);
    EXPECT_FALSE(*TesselApiController::Initialized);
}

}  // namespace
}  // namespace tessel
