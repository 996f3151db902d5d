#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/BackendSession.h"
#include "app/SceneSingleton.h"
#include "content/TesselApiEndpoints.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/http/HttpResponse.h"

namespace tessel {

// The backend session of the home scene: the logged-in user and a user proof go to the catalogue
// server's session start; an accepted start opens the session and loads the catalogue, a refused one
// loads the backup lists. In local-files mode the catalogue comes from the device at once.
class TesselApiController : public SceneSingleton<TesselApiController>,
                            public TesselApiEndpoints,
                            public IBackendSession {
public:
    // Headset types that send "quest_" as the app name.
    static constexpr int32_t kStandaloneHeadset = 8;
    static constexpr int32_t kStandaloneHeadsetLinked = 4101;

    // True from the first accepted session start until the app ends.
    static inline platform::PerDevice<bool> Initialized{false};
    // Raised once per accepted session start, after Initialized is set and before the catalogue loads.
    platform::Event<> m_SessionInitialized;

    // The headset type as the app classifies it (PlatformController's, unless a test sets another).
    std::function<int32_t()> m_HeadsetType;

    void GetLoggedInUser();
    void LoadContent();
    void LoadBackupContent();
    void WriteSessionToServer(const std::string& userName, const std::string& userId,
                              const std::string& proof);

    // The session-start body: a JSON object of strings.
    std::string SessionBody(const std::string& userName, const std::string& userId,
                            const std::string& proof) const;

    bool IsSessionInitialized() const override { return *Initialized; }
    platform::Event<>& SessionInitializedEvent() override { return m_SessionInitialized; }

protected:
    void Start() override;

private:
    void GetLoggedInUserCallback(uint64_t userId, const std::string& userName);
    int32_t HeadsetType() const;
    void OnSessionAnswer(const platform::HttpResponse& response);
    void OpenSession();
};

}  // namespace tessel
