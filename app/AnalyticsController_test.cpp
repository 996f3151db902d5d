/*
 * Exercises the analytics writer against a loopback HTTP server and a fake backend session. The
 * fixture points "analytics.host" at the server and puts both components on one entity, with the
 * session closed. Tests write events, open the session through the fake, then step the device
 * until the expected requests have arrived. Where a test claims that nothing more is sent or
 * logged, it steps some extra frames first, so that a late request or line would show.
 */
#include "app/AnalyticsController.h"

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/BackendSession.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"

namespace tessel {
namespace {

using E = AnalyticsController::EventType;
using platform::testing::CannedAnswer;
using platform::testing::LogCapture;
using platform::testing::LoopbackServer;
using platform::testing::StepUntil;

// The backend session as the analytics writer sees it.
class FakeBackend : public platform::Behaviour, public IBackendSession {
public:
    bool open = false;
    platform::Event<> opened;
    bool IsSessionInitialized() const override { return open; }
    platform::Event<>& SessionInitializedEvent() override { return opened; }
    // The flag has to be set before the event fires: the flush goes through WriteEvent, which asks
    // IsSessionInitialized and would put the events back in the queue if it still read false.
    void Open() {
        open = true;
        opened.Invoke();
    }
};

struct AnalyticsTest : ::testing::Test {
    LoopbackServer server;
    platform::Device device;
    // Makes the device current for the whole test, which AppConfig::Current and the file roots
    // depend on. Members are destroyed in reverse order, so the scope ends before the device, and
    // the device before the server.
    platform::DeviceScope scope{&device};
    FakeBackend* backend = nullptr;
    AnalyticsController* analytics = nullptr;

    void SetUp() override {
        // The added slash makes the tests depend on the endpoint trimming it; otherwise the path
        // would be "//events" and miss the route below.
        AppConfig::Current().Set("analytics.host", server.BaseUrl() + "/");
        server.Route("POST", "/events", CannedAnswer{200, "", "text/plain"});
        auto* root = platform::Entity::Create("Controllers");
        // The backend comes first because the controller looks for a session in its Awake; in the
        // other order it could find none and would not subscribe.
        backend = root->AddComponent<FakeBackend>();
        analytics = root->AddComponent<AnalyticsController>();
    }

    // Parses into ordered JSON so that a test can check the order of the members as well as their
    // values. The result is dereferenced unchecked, so a body that is not JSON breaks the test
    // itself.
    std::vector<platform::json::OrderedJson> PostedBodies() {
        std::vector<platform::json::OrderedJson> bodies;
        for (const auto& request : server.RequestsTo("/events")) {
            bodies.push_back(*platform::json::ParseOrdered(request.body));
        }
        return bodies;
    }
};

// Tries a disallowed type both with the session closed, where it must not be queued, and with it
// open, where it must not be posted.
TEST_F(AnalyticsTest, EventsOutsideTheAllowListAreDroppedWithoutATrace) {
    LogCapture log;
    analytics->WriteEvent(E::ClickedObject, "Globe");
    EXPECT_TRUE(analytics->eventLog().empty());
    backend->Open();
    analytics->WriteEvent(E::ClickedObject, "Globe");
    device.StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
    int kept = 0;
    // Runs over the numeric range of the enum, 0 to 40. A value added above 40 needs a higher
    // bound here, and a change to the allow-list needs a new expected count.
    for (int value = 0; value <= 40; ++value) {
        kept += AnalyticsController::IsAllowed(static_cast<E>(value)) ? 1 : 0;
    }
    EXPECT_EQ(kept, 12);
}

// Mixes a full event, one with absent arguments and one with empty details, to show that absent
// and empty both arrive as "".
TEST_F(AnalyticsTest, QueuedEventsArePostedInOrderWhenTheSessionOpens) {
    analytics->WriteEvent(E::PlayVrVideo, "Swiss Alps", "97b6");
    analytics->WriteEvent(E::ChangedEnvironment, std::nullopt, std::nullopt);
    analytics->WriteEvent(E::StopVrVideo, "", std::nullopt);
    ASSERT_EQ(analytics->eventLog().size(), 3u);
    device.StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing is posted before the session opens";

    backend->Open();
    EXPECT_TRUE(analytics->eventLog().empty());
    ASSERT_TRUE(StepUntil(device, [&] { return server.RequestCount() == 3; }));
    // Requests run in parallel, so compare the set; each is one event.
    auto bodies = PostedBodies();
    std::vector<std::string> types;
    for (const auto& body : bodies) {
        types.push_back(body.at("event_type"));
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string>{"ChangedEnvironment", "PlayVrVideo", "StopVrVideo"}));
    for (const auto& body : bodies) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : body.items()) {
            keys.push_back(key);
        }
        // Comparing the whole key list also proves that nothing else, such as the session id, is
        // sent.
        EXPECT_EQ(keys, (std::vector<std::string>{"event_type", "details", "content_token"}));
        if (body.at("event_type") == "PlayVrVideo") {
            EXPECT_EQ(body.at("details"), "Swiss Alps");
            EXPECT_EQ(body.at("content_token"), "97b6");
        } else {
            EXPECT_EQ(body.at("details"), "");
            EXPECT_EQ(body.at("content_token"), "");
        }
    }
    EXPECT_EQ(server.RequestsTo("/events").at(0).Header("Content-Type").value_or(""), "application/json");
}

// The order is checked on the queue itself, because the arrival order at the server is not fixed;
// the posted details are sorted before they are compared.
TEST_F(AnalyticsTest, QueueKeepsTheOrderWrittenAndTheFlushPostsEachOnce) {
    for (const char* name : {"first", "second", "third"}) {
        analytics->WriteEvent(E::Show360Photo, name);
    }
    std::vector<std::string> queued;
    for (const auto& event : analytics->eventLog()) {
        queued.push_back(*event.EventDetails);
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"first", "second", "third"}));
    backend->Open();
    backend->Open();  // a second session start finds the queue empty
    ASSERT_TRUE(StepUntil(device, [&] { return server.RequestCount() == 3; }));
    // Three requests have already arrived here. The extra frames give a duplicate from the second
    // opening time to appear in the comparison below.
    device.StepFrames(10);
    std::vector<std::string> posted;
    for (const auto& body : PostedBodies()) {
        posted.push_back(body.at("details"));
    }
    std::sort(posted.begin(), posted.end());
    EXPECT_EQ(posted, (std::vector<std::string>{"first", "second", "third"}));
}

// With the session already open, the event must skip the queue, so the log is checked right after
// the write and before a frame is stepped.
TEST_F(AnalyticsTest, EventsAfterTheSessionOpensArePostedAtOnce) {
    backend->Open();
    analytics->WriteEvent(E::PlayFlatVideo, "News", "f1");
    EXPECT_TRUE(analytics->eventLog().empty());
    ASSERT_TRUE(StepUntil(device, [&] { return server.RequestCount() == 1; }));
}

TEST_F(AnalyticsTest, FailedPostsAreLoggedOnlyWhenTheyCarryABody) {
    backend->Open();
    // Answers both posts with status 500 and varies only the text: a message for one, two spaces
    // for the other. The blank one must not be logged.
    server.Route("POST", "/events", [](const platform::testing::RecordedRequest& request) {
        bool withBody = platform::json::Parse(request.body)->at("details") == "with body";
        return CannedAnswer{500, withBody ? "server says no" : "  ", "text/plain"};
    });
    LogCapture log;
    analytics->WriteEvent(E::InvitedUser, "with body");
    analytics->WriteEvent(E::InvitedUser, "empty");
    ASSERT_TRUE(StepUntil(
        device, [&] { return log.Count("Failed to write event: 500\nserver says no\nInvitedUser") == 1; }));
    // The awaited line may come before the second answer, so more frames are stepped before the
    // total is checked.
    device.StepFrames(10);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The session stays closed, so both events are still in the queue when the file is written. The
// first has details and a token, the second neither, which shows that unset members are left out
// rather than written as empty.
TEST_F(AnalyticsTest, SessionLogFileLeavesOutAbsentMembers) {
    analytics->WriteEvent(E::PlayVrVideo, "Swiss Alps", "97b6");
    analytics->WriteEvent(E::Exit360Photo);
    ASSERT_TRUE(analytics->WriteSessionLogToFile());
    auto text = platform::ReadFile(platform::FileRoots::Of(device).PersistentDataPath() / "eventLog.json");
    ASSERT_TRUE(text);
    auto events = platform::json::Parse(*text);
    ASSERT_TRUE(events && events->is_array() && events->size() == 2);
    const auto& first = (*events)[0];
    EXPECT_EQ(first.at("SessionId"), "id");
    EXPECT_EQ(first.at("event_type"), "PlayVrVideo");
    EXPECT_EQ(first.at("details"), "Swiss Alps");
    EXPECT_EQ(first.at("content_token"), "97b6");
    EXPECT_FALSE(first.contains("content_id"));
    EXPECT_FALSE(first.contains("EventTime"));
    EXPECT_FALSE((*events)[1].contains("details"));
    EXPECT_FALSE((*events)[1].contains("content_token"));
}

TEST_F(AnalyticsTest, TheSeamWritesThroughTheControllerWithAbsentDetails) {
    Seam<AnalyticsView>::Get().WriteEvent("PlayVrVideo", std::nullopt, "97b6");
    // A valid event name that is not on the allow-list, so only the first of the two calls leaves
    // an entry.
    Seam<AnalyticsView>::Get().WriteEvent("StopViewingPhoto", std::nullopt, std::nullopt);
    ASSERT_EQ(analytics->eventLog().size(), 1u) << "the seam reaches the controller and its allow-list";
    ASSERT_TRUE(analytics->WriteSessionLogToFile());
    auto events = platform::json::Parse(
        *platform::ReadFile(platform::FileRoots::Of(device).PersistentDataPath() / "eventLog.json"));
    ASSERT_TRUE(events && events->size() == 1);
    EXPECT_FALSE((*events)[0].contains("details")) << "no details is absent, not empty text";
    EXPECT_EQ((*events)[0].at("content_token"), "97b6");
}

TEST_F(AnalyticsTest, QueueIsBoundedDroppingTheOldestWithOneLogLine) {
    LogCapture log;
    // Writes 10005 events numbered from 0. The last five push out 0 to 4, which leaves "5" at the
    // front and 10000 in the queue, with a single warning for all five drops.
    for (size_t i = 0; i < AnalyticsController::kMaxQueuedEvents + 5; ++i) {
        analytics->WriteEvent(E::StopFlatVideo, std::to_string(i));
    }
    ASSERT_EQ(analytics->eventLog().size(), AnalyticsController::kMaxQueuedEvents);
    EXPECT_EQ(analytics->eventLog().front().EventDetails, "5");
    EXPECT_EQ(log.Lines().size(), 1u);
    // A 204 counts as success, so the flood of answers adds no failure lines.
    server.Route("POST", "/events", CannedAnswer{204, "", "text/plain"});
    backend->Open();
    EXPECT_TRUE(analytics->eventLog().empty());
    // The flush sends every kept event; the first answers show the queue went out.
    ASSERT_TRUE(StepUntil(
        device, [&] { return server.RequestCount() >= 20; }, 60));
}

// The duplicate is created after the fixture's controller, so it finds an instance in place and
// must withdraw without replacing it.
TEST_F(AnalyticsTest, ASecondControllerDestroysItselfAndTheFirstStaysTheInstance) {
    auto* second = platform::Entity::Create("Other")->AddComponent<AnalyticsController>();
    device.StepFrames(1);
    EXPECT_EQ(AnalyticsController::Instance(), analytics);
    EXPECT_TRUE(platform::FindAll<AnalyticsController>().size() == 1u);
    (void)second;
    analytics->WriteEvent(E::PlayVrVideo);
    backend->Open();
    ASSERT_TRUE(StepUntil(device, [&] { return server.RequestCount() == 1; }));
    device.StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 1u) << "only the remaining controller flushes";
}

// The event also sets a content id, and the last check shows that this member does not reach the
// posted body.
TEST_F(AnalyticsTest, TestEventIsPostedEvenWithoutASession) {
    analytics->WriteTestEvent();
    ASSERT_TRUE(StepUntil(device, [&] { return server.RequestCount() == 1; }));
    auto body = PostedBodies().at(0);
    EXPECT_EQ(body.at("event_type"), "PlayFlatVideo");
    EXPECT_EQ(body.at("details"), "la di da di");
    EXPECT_FALSE(body.contains("content_id"));
}

}  // namespace
}  // namespace tessel
