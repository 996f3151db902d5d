#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/testing/TempDir.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel::testing {

// A headset whose owner (the viewer) and two other people are known to the headset platform, with
// its own data folder and a calendar in Berlin's zone.
class ScoreLayerFixture : public ::testing::Test {
protected:
    static constexpr uint64_t kViewer = 3000000000000001ull;
    static constexpr uint64_t kSecond = 3000000000000002ull;
    static constexpr uint64_t kThird = 3000000000000003ull;
    static constexpr double kFrame = 1.0 / 72;

    void SetUp() override {
        auto& service = Service();
        service.Reset();
        for (auto [id, name] :
             {std::pair{kViewer, "viewer"}, std::pair{kSecond, "second"}, std::pair{kThird, "third"}}) {
            platform::headsetplatform::PlatformUser user;
            user.id = id;
            user.userName = name;
            user.displayName = std::string("The ") + name;
            service.AddUser(user);
        }
        StartDevice();
    }
    void TearDown() override {
        scope.reset();
        device.reset();
    }

    // A fresh device on the same data folder (what a restart of the app sees); the platform keeps its
    // leaderboards.
    void StartDevice(bool knowsMyId = true, bool platformReady = true) {
        scope.reset();
        device.reset();
        platform::Device::Options options;
        options.dataDir = data.Path();
        options.writeLogFile = false;
        device = std::make_unique<platform::Device>(options);
        scope = std::make_unique<platform::DeviceScope>(device.get());
        auto& client = platform::headsetplatform::PlatformClient::Current();
        if (platformReady) {
            client.Initialize("brain-games-test");
        }
        client.SignIn(kViewer);
        MultiplayerPhotonOculusController::MyId = knowsMyId ? kViewer : 0;
        platform::DeviceCalendar::Current().SetTimeZone("Europe/Berlin");
        SetNow();
    }

    // 2026-07-01 10:00:00.25 UTC, summer time in Berlin (the calendar then runs on with the frames).
    static constexpr double kNow = 1782900000.25;
    static void SetNow() { platform::DeviceCalendar::Current().SetUtcNow(kNow); }

    static platform::headsetplatform::PlatformService& Service() {
        return platform::headsetplatform::PlatformService::Shared();
    }
    // A score another headset wrote.
    static void Write(uint64_t user, const std::string& board, int64_t score) {
        Service().WriteLeaderboard(user, board, score, "", false);
    }
    // The stored score of a user, or -1 when the board has no entry of the user.
    static int64_t StoredScore(uint64_t viewer, const std::string& board) {
        auto page =
            Service().ReadLeaderboard(viewer, board, 100, platform::headsetplatform::LeaderboardFilter::None,
                                      platform::headsetplatform::LeaderboardStart::Top);
        for (const auto& entry : page.Data().entries) {
            if (entry.user.id == viewer) {
                return entry.score;
            }
        }
        return -1;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            device->Step(kFrame);
        }
    }

    platform::testing::TempDir data;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
};

}  // namespace tessel::testing
