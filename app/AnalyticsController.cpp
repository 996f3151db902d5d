/*
 * Filters, queues and posts usage events. WriteEvent is the common entry: typed callers use it
 * directly, while callers that know only an event name reach it through the view installed in
 * Awake. It drops types off the allow-list, then posts the event if the session is open or appends
 * it to m_EventLog if not. When the session opens, FlushQueue sends the queued events back through
 * WriteEvent. The answer to a post is at most logged and changes no state.
 */
#include "app/AnalyticsController.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/BackendSession.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"

namespace tessel {

using TesselAnalytics::TesselEvent;
using E = AnalyticsController::EventType;

const std::array<E, 12> AnalyticsController::allowedEventTypes = {
    E::Show360Photo,
    E::Exit360Photo,
    E::ChangedEnvironment,
    E::JoinedMultiplayerSession,
    E::PlayVrVideo,
    E::PlayFlatVideo,
    E::InvitedUser,
    E::LaunchThirdPartyExperience,
    E::EndThirdPartyExperience,
    E::StopFlatVideo,
    E::StopVrVideo,
    E::LaunchedThirdPartyApp,
};

const std::array<E, 3> AnalyticsController::ContentEventTypes = {E::PlayFlatVideo, E::PlayVrVideo,
                                                                 E::LaunchedThirdPartyApp};

std::string AnalyticsController::POST_EVENT_ENDPOINT() {
    std::string host = AppConfig::Current().GetString("analytics.host");
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host + EVENTS_PATH;
}

bool AnalyticsController::IsAllowed(EventType type) {
    return std::find(allowedEventTypes.begin(), allowedEventTypes.end(), type) != allowedEventTypes.end();
}

namespace {

// What panels elsewhere in the app write through: events named as the event types.
class ControllerAnalyticsView : public AnalyticsView {
public:
    explicit ControllerAnalyticsView(AnalyticsController* controller) : m_Controller(controller) {}

    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>& contentToken) override {
        // A known name still has to pass the allow-list in WriteEvent: "StopViewingPhoto" converts
        // here but is dropped there without a log line, while an unknown name is logged here.
        auto type = platform::EnumFromName<E>(eventName);
        if (!type) {
            platform::Log::Warning("Analytics: no event type \"" + eventName + "\"; not written");
            return;
        }
        if (m_Controller) {
            m_Controller->WriteEvent(*type, details, contentToken);
        }
    }

private:
    // The view is shared through the seam, so it holds a checked reference and tests it before
    // each call instead of relying on the controller being alive.
    platform::Ref<AnalyticsController> m_Controller;
};

}  // namespace

void AnalyticsController::Awake() {
    AnalyticsController* existing = Instance();
    // A duplicate must leave before the lines below, or it would take over the instance and the
    // seam and subscribe to the session as well.
    if (existing != nullptr && existing != this) {
        platform::Destroy(this);
        return;
    }
    gInstance = platform::Ref<AnalyticsController>(this);
    // Installed before the backend lookup, so events written by name are still queued when the
    // scene has no backend session.
    Seam<AnalyticsView>::Set(m_Install, std::make_shared<ControllerAnalyticsView>(this));
    m_Backend = platform::FindFirst<IBackendSession>();
    if (m_Backend == nullptr) {
        platform::Log::Warning("AnalyticsController: no backend session in the scene; events stay queued");
        return;
    }
    // The interface pointer alone cannot tell whether its object still exists, so the same object
    // is also held as a component reference.
    m_BackendComponent = dynamic_cast<platform::Component*>(m_Backend);
    m_Backend->SessionInitializedEvent().Add([this] { FlushQueue(); }, this);
}

bool AnalyticsController::SessionIsOpen() const {
    // The order matters: m_Backend is dereferenced only once the reference has shown that the
    // component is there.
    return m_BackendComponent && m_Backend->IsSessionInitialized();
}

void AnalyticsController::WriteEvent(EventType type, const std::optional<std::string>& details,
                                     const std::optional<std::string>& contentToken) {
    if (!IsAllowed(type)) {
        return;
    }
    TesselEvent event;
    event.SessionId = GetSessionId();
    event.EventType = platform::EnumToString(type);
    event.EventDetails = details;
    event.PublicToken = contentToken;
    if (SessionIsOpen()) {
        WriteEventToServer(event);
    } else {
        Enqueue(std::move(event));
    }
}

void AnalyticsController::Enqueue(TesselEvent event) {
    // Removing before adding keeps the size at or below the limit: with 10000 events queued, the
    // next write drops the oldest and leaves 10000.
    if (m_EventLog.size() >= kMaxQueuedEvents) {
        m_EventLog.pop_front();
        if (!m_OverflowReported) {
            m_OverflowReported = true;
            platform::Log::Warning("Analytics queue is full (" + std::to_string(kMaxQueuedEvents) +
                                   " events); dropping the oldest events until the session opens");
        }
    }
    m_EventLog.push_back(std::move(event));
}

void AnalyticsController::FlushQueue() {
    if (m_EventLog.empty()) {
        return;
    }
    std::deque<TesselEvent> queued;
    // The queue is emptied before the loop because WriteEvent can enqueue again if the session is
    // not open; appending to the deque being iterated would invalidate its iterators.
    queued.swap(m_EventLog);
    m_OverflowReported = false;
    for (const auto& event : queued) {
        auto type = platform::EnumFromName<EventType>(event.EventType.value_or(""));
        if (type) {
            WriteEvent(*type, event.EventDetails, event.PublicToken);
        }
    }
}

void AnalyticsController::WriteEventToServer(const TesselEvent& event) {
    platform::json::OrderedJson body = platform::json::OrderedJson::object();
    std::string typeName = event.EventType.value_or("");
    body["event_type"] = typeName;
    body["details"] = event.EventDetails.value_or("");
    body["content_token"] = event.PublicToken.value_or("");
    auto request = platform::HttpRequest::PostRaw(POST_EVENT_ENDPOINT(), platform::json::Dump(body), "");
    request.SetHeader("Content-Type", "application/json");
    platform::HttpClient::Current().Send(
        std::move(request), {.onComplete = [typeName](const platform::HttpResponse& response) {
            if (!response.hasResponse) {
                return;
            }
            if (response.status == 200 || response.status == 204 || response.status == 304) {
                return;
            }
            std::string text = response.Text();
            // An empty text also counts as blank, since all_of is true for an empty range. The
            // unsigned char parameter matters because isspace is undefined for negative values.
            bool blank =
                std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
            if (blank) {
                return;
            }
            platform::Log::Debug("Failed to write event: " + std::to_string(response.status) + "\n" + text +
                                 "\n" + typeName);
        }});
}

// Covers only what is still queued, so after a flush the file holds an empty array.
bool AnalyticsController::WriteSessionLogToFile() const {
    auto array = platform::json::OrderedJson::array();
    for (const auto& event : m_EventLog) {
        array.push_back(event.ToJson());
    }
    auto path = platform::FileRoots::Of(*GetDevice()).PersistentDataPath() / eventLogFileName;
    return platform::WriteFileAtomically(path, platform::json::Dump(array));
}

// Calls the posting step directly, which bypasses both the allow-list and the session check in
// WriteEvent.
void AnalyticsController::WriteTestEvent() {
    TesselEvent event;
    event.SessionId = GetSessionId();
    event.EventType = platform::EnumToString(EventType::PlayFlatVideo);
    event.EventDetails = "la di da di";
    event.ContentId = 1;
    WriteEventToServer(event);
}

}  // namespace tessel
