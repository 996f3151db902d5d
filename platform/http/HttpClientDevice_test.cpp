/*
 * Runs HTTP requests from inside simulated devices, where an answer becomes visible only when the
 * owning device steps. A loopback server or a temporary folder supplies the data, a request is
 * started through the device's current client, and StepUntil steps that device until a handler or
 * routine has stored its result. The tests cover waiting in a routine, two devices side by side,
 * and file URLs mapped to a device's shared storage.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/http/HttpClient.h"
#include "platform/routines/Routine.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

using testing::LoopbackServer;

using testing::StepUntil;

class Fetcher : public Behaviour {
public:
    std::string text;
    int framesWaited = 0;

    // The URL is taken by value because the coroutine's frame keeps its own copy across the wait,
    // while the caller's temporary string is gone by then.
    Routine Fetch(std::string url) {
        auto operation = HttpClient::Current().Send(HttpRequest::Get(url));
        co_await WaitForOperation(operation);
        text = operation->Response().Text();
    }
};

TEST(HttpClientDeviceTest, RoutineWaitsForTheRequestAndResumesOnTheDevicesFrame) {
    LoopbackServer server;
    server.Serve("/categories_mappings.json", R"({"Globe":{}})", "application/json");
    Device device;
    auto* fetcher = Entity::Create("Fetcher")->AddComponent<Fetcher>();
    device.Step(1.0 / 72.0);
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/categories_mappings.json")));

    ASSERT_TRUE(StepUntil(device, [&] { return !fetcher->text.empty(); }));
    EXPECT_EQ(fetcher->text, R"({"Globe":{}})");
}

TEST(HttpClientDeviceTest, EachDeviceGetsItsOwnAnswersOnItsOwnFrame) {
    LoopbackServer server;
    server.Serve("/a", "for a");
    server.Serve("/b", "for b");
    Device::Options options;
    options.name = "first";
    Device first(options);
    options.name = "second";
    Device second(options);
    std::string firstGot;
    std::string secondGot;
    // The handler fills a local by reference, so firstGot must outlive the stepping below. Run
    // makes this device's client the current one for the call.
    first.Run([&] { HttpClient::Current().Get(server.Url("/a"), [&](auto& r) { firstGot = r.Text(); }); });
    second.Run([&] { HttpClient::Current().Get(server.Url("/b"), [&](auto& r) { secondGot = r.Text(); }); });

    ASSERT_TRUE(StepUntil(first, [&] { return !firstGot.empty(); }));
    EXPECT_TRUE(secondGot.empty());  // only delivered when the second device steps
    ASSERT_TRUE(StepUntil(second, [&] { return !secondGot.empty(); }));
    EXPECT_EQ(firstGot, "for a");
    EXPECT_EQ(secondGot, "for b");
}

TEST(HttpClientDeviceTest, FileUrlOfSharedStorageReadsTheDevicesFolder) {
    testing::TempDir shared;
    shared.Write("MIRT/vrvideos.json", "[]");
    Device::Options options;
    options.sharedStorageDir = shared.Path();
    Device device(options);
    std::optional<HttpResponse> response;
    device.Run([&] {
        HttpClient::Current().Get("file:///storage/emulated/0/MIRT/vrvideos.json",
                                  [&](const HttpResponse& r) { response = r; });
    });
    ASSERT_TRUE(StepUntil(device, [&] { return response.has_value(); }));
    EXPECT_EQ(response->Text(), "[]");

    // Without the reset, the old answer would satisfy the next StepUntil at once.
    response.reset();
    device.Run([&] {
        // The two .. segments climb out of the shared folder, and such a path must end without a
        // response.
        HttpClient::Current().Get("file:///storage/emulated/0/../../etc/hostname",
                                  [&](const HttpResponse& r) { response = r; });
    });
    ASSERT_TRUE(StepUntil(device, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->hasResponse);
}

}  // namespace
}  // namespace platform
