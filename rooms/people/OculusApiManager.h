#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

// Asks the platform for the logged-in user and listens for accepted invitations, handing both to
// whoever set the callbacks, and runs the platform's pending callbacks on its first frame and after
// every scene load.
class OculusApiManager : public platform::Behaviour {
public:
    std::function<void(const platform::headsetplatform::PlatformUser&)> m_GetLoggedInUserCallback;
    std::function<void(const std::string&)> m_RoomInviteAcceptedCallback;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);
    void GetLoggedInUserCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformUser>& message);
    void RoomInviteAcceptedCallback(const platform::headsetplatform::Message<std::string>& message);
};

}  // namespace tessel
