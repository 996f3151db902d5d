#pragma once

#include <string>

#include "platform/testing/LoopbackServer.h"
#include "scenes/TrainingHomeScreens.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel::testing {

// The home screen of the scene builder on the sign-in interface, its data service talking to a
// loopback server of canned answers with a signed-in user's tokens, and a user session that counts its
// endings.
class CannedHomeFixture : public SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        Do([&] {
            AppConfig::Current().Set(ServerConfig::kDevelopmentHostKey, server.BaseUrl());
            ServerConfig::Setup(true);
            auto* session = client.data->AddComponent<UserSessionManager>();
            session->SessionEnded = [this](UserSessionManager*) { ++sessionsEnded; };
            home = scenes::BuildHomeScreens(screens);
        });
        client.SetToken(ITokenStore::kAccessToken, "access");
        client.SetToken(ITokenStore::kRefreshToken, "refresh");
        device.StepFrames(1);
    }

    void Answer(const std::string& path, int status, const std::string& body) {
        server.Route("GET", path, platform::testing::CannedAnswer{status, body, "application/json"});
    }
    // Opens a tab and waits until its loading screen is gone or a dialog asks.
    void Open(TabBar::TabType tab) {
        Do([&] { home.home->Enable(tab); });
        StepUntil([&] { return !screens.loading->IsShown() || screens.dialog->IsEnabled(); });
    }

    platform::testing::LoopbackServer server;
    scenes::HomeScreens home;
    int sessionsEnded = 0;
};

// The same home screen against the project's training backend, with its sample user signed in.
class BackendHomeFixture : public SignInFixture {
protected:
    static inline const trainingbackend::Account kAnn{"ann@example.org", "correct horse 7", "Ann",
                                                      "Example",         "1950-06-15",      1};

    void SetUp() override {
        SignInFixture::SetUp();
        backend.AddUser(kAnn);
        ASSERT_TRUE(client.GetClientToken());
        ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        Do([&] {
            auto* session = client.data->AddComponent<UserSessionManager>();
            session->SessionEnded = [this](UserSessionManager*) { ++sessionsEnded; };
            home = scenes::BuildHomeScreens(screens);
        });
        device.StepFrames(1);
        backend.ClearRequests();
    }

    void Open(TabBar::TabType tab) {
        Do([&] { home.home->Enable(tab); });
        StepUntil([&] { return !screens.loading->IsShown() || screens.dialog->IsEnabled(); });
    }
    size_t RequestsTo(const std::string& path) const { return backend.RequestsTo(path).size(); }

    scenes::HomeScreens home;
    int sessionsEnded = 0;
};

}  // namespace tessel::testing
