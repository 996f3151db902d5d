#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/QueuePump.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/ServerConfig.h"

namespace tessel::testing {

// One device talking to a backend at `origin`: the host set as the development host, a data manager
// with its backend service on an object "Data", and helpers that run an operation to its callback.
class BackendClient {
public:
    BackendClient(platform::Device& device, const std::string& origin) : m_Device(device) {
        device.Run([&] {
            AppConfig::Current().Set(ServerConfig::kDevelopmentHostKey, origin);
            ServerConfig::Setup(true);
            ServerConfig::SetTimeouts(5.0, 5.0);
            data = platform::Entity::Create("Data");
            manager = data->AddComponent<Mindloft::DataManager>();
            service = manager->Service();
        });
    }

    // Runs `start` on the device with a `done` to call from the operation's callback, then steps the
    // device until it was called. False when it was not called in time.
    bool Await(const std::function<void(std::function<void()> done)>& start, double limitSeconds = 10.0) {
        bool finished = false;
        m_Device.Run([&] { start([&finished] { finished = true; }); });
        bool called = platform::testing::StepUntil(
            m_Device, [&] { return finished; }, limitSeconds);
        m_Device.StepFrames(1);
        return called;
    }

    std::string Token(const char* key) {
        std::string value;
        m_Device.Run([&] { value = TrainingSeams::Tokens().GetToken(key).value_or(""); });
        return value;
    }
    void SetToken(const char* key, const std::string& value) {
        m_Device.Run([&] { TrainingSeams::Tokens().SetToken(key, value); });
    }

    // Logs in and waits for the answer; true when a token came back.
    bool Login(const std::string& email, const std::string& password) {
        bool signedIn = false;
        bool awaited = Await([&](std::function<void()> done) {
            service->Login(email, password,
                           [&signedIn, done](const Mindloft::REST::RestService::RequestPtr&,
                                             const std::optional<Mindloft::REST::Data::Token>& token) {
                               signedIn = token.has_value();
                               done();
                           });
        });
        return awaited && signedIn;
    }

    bool GetClientToken() {
        bool received = false;
        bool awaited = Await([&](std::function<void()> done) {
            service->GetClientAccessToken(
                [&received, done](const Mindloft::REST::RestService::RequestPtr&,
                                  const std::optional<Mindloft::REST::Data::Token>& token) {
                    received = token.has_value();
                    done();
                });
        });
        return awaited && received;
    }

    platform::Entity* data = nullptr;
    Mindloft::DataManager* manager = nullptr;
    Mindloft::REST::RestService* service = nullptr;

private:
    platform::Device& m_Device;
};

}  // namespace tessel::testing
