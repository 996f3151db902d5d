/*
 * Opens a backend session for the headset's user and then fills the content catalogue. The steps
 * form a chain of callbacks: logged-in user, user proof, session request, session answer, content
 * loading, each started by the one before. With local files the chain is skipped and the catalogue
 * is read straight from disk. A session request that fails, or an exception while opening the
 * session, leads to the backup server instead.
 */
#include "content/TesselApiController.h"

#include <exception>

#include "app/AppConfig.h"
#include "app/BuildManager.h"
#include "app/rig/PlatformController.h"
#include "content/catalogue/PlatformContentController.h"
#include "platform/core/Device.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace tessel {

using platform::Log;
using Catalogue = PlatformContentController;

void TesselApiController::Start() {
    GetLoggedInUser();
}

void TesselApiController::GetLoggedInUser() {
    if (BuildManager::IsUsingLocalFiles()) {
        LoadContent();
        return;
    }
    // The answer may arrive after this controller is gone, so the callback holds a Ref and tests
    // it before use; capturing a plain this could dangle.
    platform::Ref<TesselApiController> self(this);
    platform::headsetplatform::PlatformClient::Current().GetLoggedInUser(
        [self](const platform::headsetplatform::Message<platform::headsetplatform::PlatformUser>& message) {
            if (!self) {
                return;
            }
            if (message.IsError()) {
                Log::Error("Error in GetLoggedInUser: " + message.GetError().message);
                return;
            }
            self->GetLoggedInUserCallback(message.Data().id, message.Data().userName);
        });
}

void TesselApiController::GetLoggedInUserCallback(uint64_t userId, const std::string& userName) {
    // The id travels as text, so a JSON reader that keeps numbers as doubles can't round an id
    // above 2^53.
    std::string id = std::to_string(userId);
    platform::Ref<TesselApiController> self(this);
    platform::headsetplatform::PlatformClient::Current().GetUserProof(
        [self, id,
         userName](const platform::headsetplatform::Message<platform::headsetplatform::UserProof>& message) {
            if (!self) {
                return;
            }
            if (message.IsError()) {
                Log::Error("Error in GetUserProof: " + message.GetError().message);
                return;
            }
            self->WriteSessionToServer(userName, id, message.Data().value);
        });
}

// m_HeadsetType, when set, takes the place of the headset type PlatformController reports.
int32_t TesselApiController::HeadsetType() const {
    return m_HeadsetType ? m_HeadsetType() : PlatformController::HeadsetType();
}

std::string TesselApiController::SessionBody(const std::string& userName, const std::string& userId,
                                             const std::string& proof) const {
    platform::json::OrderedJson body = platform::json::OrderedJson::object();
    body["oculus_id"] = userId;
    body["username"] = userName;
    body["nonce"] = proof;
    auto& application = GetDevice()->Application();
    body["app_version"] = application.version;
    // The editor wins over any headset type. Outside it, a headset other than the two standalone
    // kinds gets no app_name key at all, rather than an empty one.
    if (application.isEditor) {
        body["app_name"] = "editor_";
    } else if (int32_t headset = HeadsetType();
               headset == kStandaloneHeadset || headset == kStandaloneHeadsetLinked) {
        body["app_name"] = "quest_";
    }
    return platform::json::Dump(body);
}

void TesselApiController::WriteSessionToServer(const std::string& userName, const std::string& userId,
                                               const std::string& proof) {
    std::string host = AppConfig::Current().GetString("catalogue.host");
    auto request = platform::HttpRequest::PostRaw(host + POST_SESSION_ENDPOINT,
                                                  SessionBody(userName, userId, proof), "application/json");
    platform::Ref<TesselApiController> self(this);
    platform::HttpClient::Current().Send(std::move(request),
                                         {.onComplete = [self](const platform::HttpResponse& response) {
                                             if (self) {
                                                 self->OnSessionAnswer(response);
                                             }
                                         }});
}

void TesselApiController::OnSessionAnswer(const platform::HttpResponse& response) {
    // Checked before the status, which means nothing when no response came; failureText carries
    // the reason instead.
    if (!response.hasResponse) {
        Log::Error("Failed to write session: no response (" + response.failureText + ")");
        LoadBackupContent();
        return;
    }
    // Only 200, 204 and 304 open the session. Any other status, even another success code such as
    // 201, loads the backup content.
    if (response.status != 200 && response.status != 204 && response.status != 304) {
        Log::Error("Failed to write session: " + std::to_string(response.status));
        LoadBackupContent();
        return;
    }
    OpenSession();
}

void TesselApiController::OpenSession() {
    // Set before the event fires, so listeners already see the session as initialized. It stays
    // true even if the code below throws.
    Initialized = true;
    try {
        // Listeners run before any content is requested. If one throws, LoadContent is skipped and
        // the handler below turns to the backup server.
        m_SessionInitialized.Invoke();
        LoadContent();
    } catch (const std::exception& error) {
        Log::Error(std::string("Opening the session failed: ") + error.what());
        LoadBackupContent();
    }
}

void TesselApiController::LoadContent() {
    // Checked here again because both GetLoggedInUser and OpenSession end up in this method.
    if (BuildManager::IsUsingLocalFiles()) {
        Catalogue::LoadVrVideosFromFile();
        Catalogue::LoadAppsFromFile();
        Catalogue::LoadFlatVideosFromFile();
        // Logged after all three loads so that the description covers every table they filled.
        Log::Info("Local catalogue loaded:\n" + Catalogue::DescribeTables());
        return;
    }
    Catalogue::LoadVrVideosFromApiServer();
    Catalogue::LoadFlatVideosFromApiServer();
    Catalogue::LoadAppsFromApiServer();
    Catalogue::LoadCityContinentMappings();
}

// After an exception in OpenSession, some of LoadContent's server loads may already have been
// started when this runs.
void TesselApiController::LoadBackupContent() {
    Catalogue::LoadFlatVideosFromBackupServer();
    Catalogue::LoadVrVideosFromBackupServer();
    Catalogue::LoadCityContinentMappings();
}

}  // namespace tessel
