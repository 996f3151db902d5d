/*
 * Replaces both launch routes with recorders and sends one request through each, flipping the
 * route flag in between. The recorded lines show which route was taken and with what arguments,
 * and the list of answers shows whether the callbacks came through. The second half builds on the
 * first, so its counts include the earlier call.
 */
#include "rooms/experiences/TesselDeepLinkController.h"

#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "rooms/testing/CallRecorder.h"

namespace tessel {
namespace {

// Answers at once with both an error and a success, which a single launch would not do, so one
// call proves that each callback reaches its own place. Both must be set, since calling an empty
// std::function throws.
struct RecordingOculusRoute : OculusDeepLinkView, testing::CallRecorder {
    void DeepLinkToApplication(uint64_t appId, const std::string& packageName,
                               const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId, Callback onError,
                               Callback onSuccess) override {
        Record(std::to_string(appId) + " " + packageName + " " + extraData.value_or("-") + " " +
               roomId.value_or("-"));
        onError("no such app");
        onSuccess("launched");
    }
};

// Takes no callbacks, so it has no means of answering the caller.
struct RecordingNativeRoute : NativeDeepLinkView, testing::CallRecorder {
    void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                               const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId) override {
        Record(appId + " " + packageName + " " + extraData.value_or("-") + " " + roomId.value_or("-"));
    }
};

TEST(TesselDeepLinkControllerTest, LaunchesThroughThePlatformWithEveryArgumentOrThroughTheDevice) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto oculus = std::make_shared<RecordingOculusRoute>();
    auto native = std::make_shared<RecordingNativeRoute>();
    Seam<OculusDeepLinkView>::Set(oculus);
    Seam<NativeDeepLinkView>::Set(native);
    platform::testing::LogCapture log;
    std::vector<std::string> answers;

    // The largest 64-bit unsigned value: a signed or narrower conversion on the way would change
    // the recorded text.
    constexpr uint64_t kApp = 18446744073709551615ull;
    TesselDeepLinkController::DeepLinkToApplication(
        kApp, "com.example.partner", "level=2", "1234",
        [&](const std::string& e) { answers.push_back("error " + e); },
        [&](const std::string& m) { answers.push_back("ok " + m); });
    EXPECT_EQ(oculus->calls,
              std::vector<std::string>{"18446744073709551615 com.example.partner level=2 1234"});
    // The order is that of the recorder's two calls, and the prefixes would reveal swapped
    // callbacks.
    EXPECT_EQ(answers, (std::vector<std::string>{"error no such app", "ok launched"}));
    EXPECT_TRUE(log.Contains("[Multiplayer] Deep linking to 18446744073709551615"));

    TesselDeepLinkController::UseOculus = false;
    TesselDeepLinkController::DeepLinkToApplication(
        42, "com.example.partner", "", "", [&](const std::string&) { answers.push_back("unexpected"); },
        [&](const std::string&) { answers.push_back("unexpected"); });
    // The two trailing spaces are meant: an empty string is a present value and is passed on as
    // such, whereas an absent one would be recorded as "-".
    EXPECT_EQ(native->calls, std::vector<std::string>{"42 com.example.partner  "});
    EXPECT_EQ(answers.size(), 2u) << "the device's launcher reports nothing back";
    // Still the one call from the first half, so the second launch did not go down both routes.
    EXPECT_EQ(oculus->calls.size(), 1u);
}

}  // namespace
}  // namespace tessel
