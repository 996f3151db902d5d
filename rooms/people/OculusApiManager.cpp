/*
 * Asks the headset platform who is logged in, listens for accepted room invitations, and passes
 * both results to callbacks set from outside. Start registers the handlers and runs the platform's
 * callbacks once; after that, each scene load runs them again. An error message is logged and goes
 * no further.
 */
#include "rooms/people/OculusApiManager.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformClient.h"

namespace tessel {

namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformUser;

void LogMultiplayer(const std::string& text,
                    TesselLoggingView::LogLevel level = TesselLoggingView::LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

// An error answer logs its message object and then the error's message.
void LogErrorTwice(const std::string& prefix, const std::string& message) {
    LogMultiplayer(prefix + message, TesselLoggingView::LogLevel::Error);
    LogMultiplayer(prefix + message, TesselLoggingView::LogLevel::Error);
}

}  // namespace

void OculusApiManager::Start() {
    auto& platformClient = PlatformClient::Current();
    // The handlers may be called after this component is destroyed, so they test this reference
    // before using it.
    platform::Ref<OculusApiManager> self(this);
    platformClient.GetLoggedInUser([self](const Message<PlatformUser>& message) {
        if (self) {
            self->GetLoggedInUserCallback(message);
        }
    });
    // Takes the place of a handler set earlier by another object, so the order in which such
    // objects start decides who gets the invitation.
    platformClient.SetRoomInviteAcceptedHandler([self](const Message<std::string>& message) {
        if (self) {
            self->RoomInviteAcceptedCallback(message);
        }
    });
    platform::SceneManager::Current().OnSceneLoaded.Add(this, &OculusApiManager::OnSceneLoaded);
    // Comes last, so that the request and both handlers are in place before the callbacks run.
    platformClient.RunCallbacks();
}

void OculusApiManager::OnDestroy() {
    // Only the scene event has to be released here, because it was given the bare object; the
    // platform handlers check their reference instead.
    platform::SceneManager::Current().OnSceneLoaded.Remove(this, &OculusApiManager::OnSceneLoaded);
}

// The arguments are unnamed because every scene load is treated the same way.
void OculusApiManager::OnSceneLoaded(platform::Scene, platform::LoadSceneMode) {
    PlatformClient::Current().RunCallbacks();
}

void OculusApiManager::GetLoggedInUserCallback(const Message<PlatformUser>& message) {
    LogMultiplayer("Got logged in user");
    if (message.IsError()) {
        LogErrorTwice("Error in GetLoggedInUserCallback: ", message.GetError().message);
        return;
    }
    // The callback is optional: without one the answer is logged and dropped.
    if (m_GetLoggedInUserCallback) {
        m_GetLoggedInUserCallback(message.Data());
    }
}

void OculusApiManager::RoomInviteAcceptedCallback(const Message<std::string>& message) {
    if (message.IsError()) {
        LogErrorTwice("Error in RoomInviteAcceptedCallback: ", message.GetError().message);
        return;
    }
    if (m_RoomInviteAcceptedCallback) {
        // The data is the room's id as text and is passed on unconverted.
        m_RoomInviteAcceptedCallback(message.Data());
    }
}

}  // namespace tessel
