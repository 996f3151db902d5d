#pragma once

#include <string>
#include <vector>

#include "pet/entry/PlayerFacade.h"
#include "pet/speech/ReminderSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "toolkit/events/KFEventData.h"

namespace tessel {

struct RabbitState;

// Shows the experience's one-off reminders (name the rabbit, record a video) in the banner once the
// player has played for a while and then stayed idle, each no more often than its lifetime count
// allows, and stops reminding of what the player has since done. The idle check runs from each
// birth of the player's rabbit until the play mode changes; once nothing is left to remind of, the
// manager switches itself off.
class EphemeralReminderManager : public platform::Behaviour {
public:
    static constexpr const char* kNothingToShowLog = "Disabling because there are no reminders to show";
    static constexpr const char* kStillToShowLog = "Still have reminders who need to show";
    static constexpr const char* kUnnamedRabbit = "your rabbit";
    static constexpr float kCheckSeconds = 1.0f;

    // In priority order: the first that is due shows.
    std::vector<ReminderSettings> Reminders;
    double playmodeStartTime = -1.0;
    double lastMessageTime = -1.0;

    bool HaveActiveReminders() const;
    // The message with {0} as the rabbit's name, or "your rabbit" while it has none of its own.
    std::string DisplayString(const std::string& messageString);
    bool IdleCheckRunning() const { return activeCoroutine.IsRunning(); }

    // The phone's record button calls this when a recording starts.
    void HandleRecordVideoStarted();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    PlayerFacade* MyPlayerFacade();
    const RabbitState* LocalRabbitState();
    void HandleRabbitIsBorn();
    void HandlePlayModeChanged(PlayerFacade::PlayMode mode);
    void HandleSpeechProcessingStateChanged(const KFEventData& payload);
    ReminderSettings* FirstOfKind(ReminderType kind);
    void CompleteReminder(ReminderSettings& reminder);
    void DisableWhenNothingLeft();
    void StopIdleCheck();
    platform::Routine IdleCheck();
    bool BannerStillShows(const std::string& message) const;

    platform::RoutineHandle activeCoroutine;
    platform::Ref<PlayerFacade> myPlayerFacade;
    platform::EventToken m_BornToken{};
    platform::EventToken m_PlayModeToken{};
    platform::EventToken m_RecordToken{};
};

}  // namespace tessel
