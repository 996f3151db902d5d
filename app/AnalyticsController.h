/*
 * Declares the usage event writer together with the table that ties its event types to their
 * names. The two belong together: an event is stored and posted by name, and the queue is turned
 * back into enum values by name when it is flushed. Callers pass a type to WriteEvent, and the
 * private methods then decide between the queue and the server. The queue, the backend references
 * and the overflow flag are the state they share.
 */
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "app/TesselEvent.h"
#include "app/seams/AppSeams.h"
#include "platform/http/HttpResponse.h"
#include "platform/text/EnumNames.h"

namespace tessel {

class IBackendSession;

// The app-wide writer of usage events. Keeps the event types of a fixed allow-list, holds them back
// until the backend session is open, then posts each as its own JSON request to the analytics
// server's "/events" (host: setting "analytics.host").
class AnalyticsController : public SceneSingleton<AnalyticsController> {
public:
    // The name, not the number, goes into the request. A new value needs a row in the EnumNames
    // table below, since a queued event whose name is not found there is skipped by the flush.
    enum class EventType : int32_t {
        Teleported = 0,
        ClickedTeleportHotspot = 1,
        ViewedDetails = 2,
        ClickedObject = 3,
        PlayFlatVideo = 4,
        StopFlatVideo = 5,
        PauseFlatVideo = 6,
        PlayVrVideo = 7,
        PauseVrVideo = 8,
        StopVrVideo = 9,
        Show360Photo = 10,
        Exit360Photo = 11,
        LaunchedThirdPartyApp = 12,
        ChangedEnvironment = 13,
        InvitedUser = 14,
        JoinedMultiplayerSession = 15,
        OtherUserJoinedMultiplayerSession = 16,
        OtherUserLeftMultiplayerSession = 17,
        LeftMultiplayerSession = 18,
        OpenedInterface = 19,
        ClosedInterface = 20,
        StartGuidedBreathing = 21,
        StopGuidedBreathing = 22,
        ShowContentCarousel = 23,
        HideContentCarousel = 24,
        CustomGalleryLoaded = 25,
        StartViewingPhoto = 26,
        StopViewingPhoto = 27,
        ChangedFlatVideoCategory = 28,
        ShowVrVideoPlayerUi = 29,
        HideVrVideoPlayerUi = 30,
        ClickedDockButton = 31,
        ClickedDockTeleportButton = 32,
        ClosedIntroduction = 33,
        ClickedDontShowIntro = 34,
        ClickedNextIntro = 35,
        ShowIntroduction = 36,
        UserVideosLoaded = 37,
        LaunchThirdPartyExperience = 38,
        EndThirdPartyExperience = 39,
        ThirdPartyExperienceEvent = 40,
    };

    static inline const std::string EVENTS_PATH = "/events";
    static inline const std::string eventLogFileName = "eventLog.json";
    // Events kept while the session is closed; beyond this the oldest are dropped.
    static constexpr size_t kMaxQueuedEvents = 10000;

    // The size must match the initializer in the source file. If it were raised to 13 without a
    // new entry, the last slot would be zero, which is Teleported, and that type would pass the
    // filter.
    static const std::array<EventType, 12> allowedEventTypes;
    static const std::array<EventType, 3> ContentEventTypes;

    // The full address of the events endpoint.
    static std::string POST_EVENT_ENDPOINT();

    // Absent and empty arguments differ only while queued: the log file leaves out an absent
    // member but keeps an empty one, whereas a post sends "" for both. Types off the allow-list
    // are ignored without a return value or a log line.
    void WriteEvent(EventType type, const std::optional<std::string>& details = std::nullopt,
                    const std::optional<std::string>& contentToken = std::nullopt);
    // Writes the queue to "eventLog.json" in the persistent data folder. Returns whether it was written.
    bool WriteSessionLogToFile() const;
    // WriteEvent and WriteTestEvent store this in the event. It reaches the log file but is not
    // among the members of a post.
    std::string GetSessionId() const { return "id"; }
    // Developer action: posts a test event at once, session or not.
    void WriteTestEvent();

    // A reference to the live queue, not a snapshot: writes and flushes change what the caller
    // sees.
    const std::deque<TesselAnalytics::TesselEvent>& eventLog() const { return m_EventLog; }
    static bool IsAllowed(EventType type);

protected:
    void Awake() override;

private:
    // Runs on the session's opening event and does nothing when the queue is empty, so a repeated
    // opening posts nothing twice.
    void FlushQueue();
    void Enqueue(TesselAnalytics::TesselEvent event);
    void WriteEventToServer(const TesselAnalytics::TesselEvent& event);
    bool SessionIsOpen() const;

    // Oldest event at the front, newest at the back; overflow removes from the front and the flush
    // reads in the same direction.
    std::deque<TesselAnalytics::TesselEvent> m_EventLog;
    // Use only after checking m_BackendComponent, which refers to the same object. Null when Awake
    // found no backend session.
    IBackendSession* m_Backend = nullptr;
    platform::Ref<platform::Component> m_BackendComponent;
    // Limits the overflow warning to one line per filling of the queue. FlushQueue clears it, so a
    // later overflow is reported again.
    bool m_OverflowReported = false;
    // Handed to the seam when Awake installs the view. A duplicate controller returns before that
    // point and installs nothing.
    SeamInstall<AnalyticsView> m_Install{*this};
};

}  // namespace tessel

// The specialization has to be visible before code converts this enum to or from a name, which is
// why it sits in the header right after the class.
template <>
struct platform::EnumNames<tessel::AnalyticsController::EventType> {
    using E = tessel::AnalyticsController::EventType;
    // Read in both directions: to name an event when it is written, and to find its type again
    // from a view call or a queued event. The spelling is therefore what the server receives and
    // what callers of the view must pass.
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::Teleported, "Teleported"},
        {E::ClickedTeleportHotspot, "ClickedTeleportHotspot"},
        {E::ViewedDetails, "ViewedDetails"},
        {E::ClickedObject, "ClickedObject"},
        {E::PlayFlatVideo, "PlayFlatVideo"},
        {E::StopFlatVideo, "StopFlatVideo"},
        {E::PauseFlatVideo, "PauseFlatVideo"},
        {E::PlayVrVideo, "PlayVrVideo"},
        {E::PauseVrVideo, "PauseVrVideo"},
        {E::StopVrVideo, "StopVrVideo"},
        {E::Show360Photo, "Show360Photo"},
        {E::Exit360Photo, "Exit360Photo"},
        {E::LaunchedThirdPartyApp, "LaunchedThirdPartyApp"},
        {E::ChangedEnvironment, "ChangedEnvironment"},
        {E::InvitedUser, "InvitedUser"},
        {E::JoinedMultiplayerSession, "JoinedMultiplayerSession"},
        {E::OtherUserJoinedMultiplayerSession, "OtherUserJoinedMultiplayerSession"},
        {E::OtherUserLeftMultiplayerSession, "OtherUserLeftMultiplayerSession"},
        {E::LeftMultiplayerSession, "LeftMultiplayerSession"},
        {E::OpenedInterface, "OpenedInterface"},
        {E::ClosedInterface, "ClosedInterface"},
        {E::StartGuidedBreathing, "StartGuidedBreathing"},
        {E::StopGuidedBreathing, "StopGuidedBreathing"},
        {E::ShowContentCarousel, "ShowContentCarousel"},
        {E::HideContentCarousel, "HideContentCarousel"},
        {E::CustomGalleryLoaded, "CustomGalleryLoaded"},
        {E::StartViewingPhoto, "StartViewingPhoto"},
        {E::StopViewingPhoto, "StopViewingPhoto"},
        {E::ChangedFlatVideoCategory, "ChangedFlatVideoCategory"},
        {E::ShowVrVideoPlayerUi, "ShowVrVideoPlayerUi"},
        {E::HideVrVideoPlayerUi, "HideVrVideoPlayerUi"},
        {E::ClickedDockButton, "ClickedDockButton"},
        {E::ClickedDockTeleportButton, "ClickedDockTeleportButton"},
        {E::ClosedIntroduction, "ClosedIntroduction"},
        {E::ClickedDontShowIntro, "ClickedDontShowIntro"},
        {E::ClickedNextIntro, "ClickedNextIntro"},
        {E::ShowIntroduction, "ShowIntroduction"},
        {E::UserVideosLoaded, "UserVideosLoaded"},
        {E::LaunchThirdPartyExperience, "LaunchThirdPartyExperience"},
        {E::EndThirdPartyExperience, "EndThirdPartyExperience"},
        {E::ThirdPartyExperienceEvent, "ThirdPartyExperienceEvent"},
    };
};
