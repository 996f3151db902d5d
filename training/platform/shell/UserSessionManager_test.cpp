/*
 * Runs UserSessionManager against a TrainingBackend and checks its answers, the grants it asks for
 * and what stays stored. The fixture puts the manager and a fake dialog on one object and records
 * answers and ended sessions. Work on the device goes through device.Run, and since answers may
 * arrive later, the Auth helper steps the device until an answer or a dialog appears. Tests that
 * log in first clear the backend's request log before they check grants.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"
#include "tools/trainingbackend/TrainingBackend.h"
#include "training/platform/backend/ServerRequestsHandler.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/testing/BackendClient.h"
#include "training/platform/testing/FakeSeams.h"

namespace tessel {
namespace {

using testing::BackendClient;
using testing::FakeRetryDialog;
using trainingbackend::Account;
using trainingbackend::TrainingBackend;

const Account kAnn{"ann@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};

// The grant types the backend was asked for, in order.
std::vector<std::string> Grants(const TrainingBackend& backend) {
    std::vector<std::string> grants;
    // The list shows which grants were used and also that nothing more was asked:
    // {"refresh_token"} means a refresh with no client token request after it.
    for (const auto& request : backend.RequestsTo("/oauth/token")) {
        for (const auto& [name, value] : request.formFields) {
            if (name == "grant_type") {
                grants.push_back(value);
            }
        }
    }
    return grants;
}

class UserSessionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.AddUser(kAnn);
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Session");
            dialog = object->AddComponent<FakeRetryDialog>();
            manager = object->AddComponent<UserSessionManager>();
            // Handed over as a plain Component, the type of the manager's field; the manager casts
            // it to IRetryDialog when it needs it.
            manager->dialog = platform::Ref<platform::Component>(dialog);
            manager->AuthSuccess = [this](UserSessionManager* sender, bool signedIn) {
                EXPECT_EQ(sender, manager);
                answers.push_back(signedIn);
            };
            manager->SessionEnded = [this](UserSessionManager*) { ++ended; };
        });
    }

    // Runs Auth and steps until it answered (or the time is up).
    std::optional<bool> Auth() {
        // The list keeps growing during a test, so only answers added after this point count.
        size_t before = answers.size();
        device.Run([&] { manager->Auth(); });
        // A new answer or a newly shown dialog ends the wait. The dialog has to count because a
        // failed client token request raises no answer, and the wait would otherwise run to its
        // limit of 10.
        platform::testing::StepUntil(
            device, [&] { return answers.size() > before || dialog->shown > shownBefore; }, 10.0);
        // Remembered so that a dialog shown by this call does not end the next wait at once.
        shownBefore = dialog->shown;
        device.StepFrames(1);
        // nullopt means that the manager has not answered, which is not the same as answering
        // false.
        return answers.size() > before ? std::optional<bool>(answers.back()) : std::nullopt;
    }

    void StoreUserData() {
        // The login stores tokens issued by the backend; the names are written by hand, so that
        // every user key is present before a sign-out.
        ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        device.Run([] {
            platform::SettingsStore::Current().SetString("firstName", "Ann");
            platform::SettingsStore::Current().SetString("lastName", "Example");
            platform::SettingsStore::Current().SetString("username", kAnn.email);
        });
    }

    // Which of the five keys are still there.
    std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        device.Run([&] {
            for (const char* token : {"accessToken", "refreshToken", "clientToken"}) {
                // An empty token counts as absent, just as it does for the manager.
                if (!TrainingSeams::Tokens().GetToken(token).value_or("").empty()) {
                    keys.push_back(token);
                }
            }
            for (const char* setting : {"firstName", "lastName", "username"}) {
                if (platform::SettingsStore::Current().HasKey(setting)) {
                    keys.push_back(setting);
                }
            }
        });
        return keys;
    }

    // Member order matters: client is built from device and the backend's address, and destruction
    // runs in reverse, so the backend outlives both.
    TrainingBackend backend;
    platform::Device device;
    BackendClient client{device, backend.BaseUrl()};
    UserSessionManager* manager = nullptr;
    FakeRetryDialog* dialog = nullptr;
    std::vector<bool> answers;
    int ended = 0;
    int shownBefore = 0;
};

TEST_F(UserSessionManagerTest, AuthDecidesByTheStoredTokens) {
    struct Row {
        std::string name;
        std::string access;
        std::string refresh;
        std::vector<std::string> grants;
        bool answer;
    };
    // "live" stands for tokens the backend issued.
    const Row rows[] = {
        {"no access token", "", "live", {"client_credentials"}, false},
        {"both tokens", "live", "live", {"refresh_token"}, true},
        {"access without refresh", "stale-access", "", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with newly issued tokens and then overwrites them. In the first row the
        // refresh token is live but must stay unused, because the access token is empty.
        ASSERT_TRUE(client.GetClientToken());
        ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        std::string access = row.access == "live" ? client.Token("accessToken") : row.access;
        std::string refresh = row.refresh == "live" ? client.Token("refreshToken") : row.refresh;
        client.SetToken("accessToken", access);
        client.SetToken("refreshToken", refresh);
        backend.ClearRequests();

        EXPECT_EQ(Auth(), row.answer);
        EXPECT_EQ(Grants(backend), row.grants);
        EXPECT_EQ(dialog->shown, 0);
        // Without a grant the answer comes from the store alone: no request goes out, and even the
        // stale access token is left as it was.
        if (row.grants.empty()) {
            EXPECT_EQ(backend.Requests().size(), 0u);
            EXPECT_EQ(client.Token("accessToken"), access);  // kept
        }
        if (row.answer) {
            // The refresh replaced both tokens with live new ones.
            EXPECT_NE(client.Token("accessToken"), access);
            EXPECT_NE(client.Token("refreshToken"), refresh);
            EXPECT_TRUE(backend.UserOfAccessToken(client.Token("accessToken")));
            // The access token from before the refresh must no longer be accepted by the backend.
            EXPECT_FALSE(backend.UserOfAccessToken(access));
        }
    }
    EXPECT_EQ(ended, 0);
}

TEST_F(UserSessionManagerTest, AFailedRefreshSignsTheUserOutSilently) {
    // Fetched once for both cases, so it must survive two sign-outs.
    ASSERT_TRUE(client.GetClientToken());
    StoreUserData();
    struct Case {
        std::string name;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"revoked refresh token", [&] { client.SetToken("refreshToken", "revoked"); }},
        {"backend down", [&] { backend.FailNext("/oauth/token", 1, 503); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        StoreUserData();
        // Has to follow the logins, which store new tokens and would overwrite the revoked one.
        c.breakIt();
        backend.ClearRequests();
        EXPECT_EQ(Auth(), false);
        EXPECT_EQ(StoredKeys(), std::vector<std::string>{"clientToken"});
        EXPECT_EQ(Grants(backend), std::vector<std::string>{"refresh_token"});  // no client token request
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(dialog->shown, 0);
    }
}

TEST_F(UserSessionManagerTest, AFailingClientTokenRequestIsRetriedFromTheDialog) {
    // Three failures use up Auth's own request and the first two retries, and the third retry
    // succeeds. That makes three dialogs, four requests and a single answer, which is false
    // because a client token signs no user in.
    backend.FailNext("/oauth/token", 3, 500);
    EXPECT_EQ(Auth(), std::nullopt);
    for (int retry = 1; retry <= 3; ++retry) {
        SCOPED_TRACE(retry);
        ASSERT_EQ(dialog->shown, retry);
        EXPECT_EQ(dialog->calls, (std::vector<std::string>{"default error", "retry button", "show"}));
        // Cleared so that each round is compared on its own: error text, button and show must be
        // repeated in this order for every failure.
        dialog->calls.clear();
        size_t before = answers.size();
        device.Run([&] { dialog->Retry(); });
        platform::testing::StepUntil(device,
                                     [&] { return answers.size() > before || dialog->shown > retry; });
        device.StepFrames(1);
    }
    EXPECT_EQ(dialog->shown, 3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Grants(backend).size(), 4u);
    EXPECT_FALSE(client.Token("clientToken").empty());
}

TEST_F(UserSessionManagerTest, EndSessionKeepsTheClientTokenAndTheNextAuthAsksForANewOne) {
    ASSERT_TRUE(client.GetClientToken());
    StoreUserData();
    std::string clientToken = client.Token("clientToken");
    device.Run([&] { manager->EndSession(); });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"clientToken"});
    EXPECT_EQ(client.Token("clientToken"), clientToken);

    backend.ClearRequests();
    EXPECT_EQ(Auth(), false);
    EXPECT_EQ(Grants(backend), std::vector<std::string>{"client_credentials"});
    // Auth requests a client token even though one is still stored, and the new one replaces it.
    EXPECT_NE(client.Token("clientToken"), clientToken);

    // Without handlers both events are skipped; the request error panel ends the session through it.
    StoreUserData();
    device.Run([&] {
        manager->SessionEnded = nullptr;
        auto* panel =
            platform::Entity::Create("ErrorPanel")->AddComponent<Mindloft::REST::ServerRequestsHandler>();
        panel->CloseErrorDialog();
    });
    // The count stays at 1 because the handler was removed, yet the user's data must be deleted
    // all the same.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"clientToken"});
}

TEST_F(UserSessionManagerTest, TheFirstManagerStaysTheInstanceAndALaterOneRemovesItsObject) {
    platform::Entity* later = nullptr;
    device.Run([&] {
        EXPECT_EQ(UserSessionManager::instance(), manager);
        EXPECT_EQ(TrainingSeams::UserSession.Get(), manager);
        later = platform::Entity::Create("Second");
        later->AddComponent<UserSessionManager>();
    });
    // The later manager's object is destroyed with a delay, so the test looks for it only after
    // stepping frames.
    device.StepFrames(2);
    device.Run([&] {
        EXPECT_EQ(UserSessionManager::instance(), manager);
        EXPECT_EQ(platform::FindEntity("Second"), nullptr);
        EXPECT_NE(TrainingSeams::TokenStore.Get(), nullptr);
        platform::Destroy(manager->entity());
    });
    device.StepFrames(1);
    // Once the instance is gone both seams must be empty, or other code would reach a destroyed
    // manager.
    device.Run([&] {
        EXPECT_EQ(UserSessionManager::instance(), nullptr);
        EXPECT_EQ(TrainingSeams::TokenStore.Get(), nullptr);
        EXPECT_EQ(TrainingSeams::UserSession.Get(), nullptr);
    });
}

// The tokens live only in the protected store, never in the settings store.
TEST_F(UserSessionManagerTest, TokensAreKeptOutOfTheSettingsStore) {
    ASSERT_TRUE(client.GetClientToken());
    ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
    device.Run([&] {
        for (const char* key : {"accessToken", "refreshToken", "clientToken"}) {
            EXPECT_FALSE(platform::SettingsStore::Current().HasKey(key));
            // Needed beside the check above, which would also pass if the tokens had not been
            // stored at all.
            EXPECT_TRUE(platform::ProtectedStore::Current().Get(key));
        }
    });
}

}  // namespace
}  // namespace tessel
