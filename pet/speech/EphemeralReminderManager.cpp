/*
 * Polls once a second for a reminder that is due, hands it to the banner and waits until the
 * banner is free again. A birth starts the polling and resets its clocks; a play mode change stops
 * it. Recording and naming events come in beside that loop and complete a reminder directly, so
 * those handlers and the coroutine share each reminder's IsShowing flag and lastMessageTime. Once
 * no reminder can show, the component is disabled, which drops its subscriptions and ends the
 * loop.
 */
#include "pet/speech/EphemeralReminderManager.h"

#include <algorithm>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IPlayerController.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerData.h"
#include "pet/phone/RecordVideoButton.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/EphemeralMessageDisplay.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

}  // namespace

// Searches the world only while the cached reference is empty, so a null result is not final: the
// next call searches again.
PlayerFacade* EphemeralReminderManager::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

// Null when any link from the facade to the saved data is missing; callers then treat the rabbit
// as unnamed.
const RabbitState* EphemeralReminderManager::LocalRabbitState() {
    PlayerFacade* facade = MyPlayerFacade();
    IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
    PlayerData* data = player ? player->PlayerData() : nullptr;
    return data ? &data->Rabbit() : nullptr;
}

bool EphemeralReminderManager::HaveActiveReminders() const {
    return std::any_of(Reminders.begin(), Reminders.end(),
                       [](const ReminderSettings& reminder) { return reminder.CanShow; });
}

std::string EphemeralReminderManager::DisplayString(const std::string& messageString) {
    const RabbitState* rabbit = LocalRabbitState();
    const std::string name = rabbit && rabbit->hasCustomName ? rabbit->name : std::string(kUnnamedRabbit);
    return platform::text::Format(messageString, name);
}

// Initialize runs on the whole list before CanShow is read. An empty list counts as nothing to
// show and disables the manager too.
void EphemeralReminderManager::Start() {
    for (ReminderSettings& reminder : Reminders) {
        reminder.Initialize();
    }
    if (!HaveActiveReminders()) {
        SetEnabled(false);
    }
}

void EphemeralReminderManager::OnEnable() {
    m_BornToken = QuibblyRabbit::OnRabbitIsBorn.Get().Add([this] { HandleRabbitIsBorn(); }, this);
    m_PlayModeToken = PlayerFacade::OnPlayModeChanged.Get().Add(
        [this](PlayerFacade::PlayMode mode) { HandlePlayModeChanged(mode); }, this);
    m_RecordToken =
        RecordVideoButton::OnRecordVideoStarted.Get().Add([this] { HandleRecordVideoStarted(); }, this);
    KFEventManager::StartListening(
        EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
        KFEventListener(this, &EphemeralReminderManager::HandleSpeechProcessingStateChanged));
}

void EphemeralReminderManager::OnDisable() {
    QuibblyRabbit::OnRabbitIsBorn.Get().Remove(m_BornToken);
    PlayerFacade::OnPlayModeChanged.Get().Remove(m_PlayModeToken);
    RecordVideoButton::OnRecordVideoStarted.Get().Remove(m_RecordToken);
    // The listener is built anew from the same object and method, so this pair has to match the
    // one given to StartListening in OnEnable.
    KFEventManager::StopListening(
        EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
        KFEventListener(this, &EphemeralReminderManager::HandleSpeechProcessingStateChanged));
    StopIdleCheck();
}

// Clearing the handle makes a repeated call do nothing, which the birth, play mode and disable
// paths rely on.
void EphemeralReminderManager::StopIdleCheck() {
    if (activeCoroutine) {
        StopRoutine(activeCoroutine);
        activeCoroutine = platform::RoutineHandle();
    }
}

void EphemeralReminderManager::HandleRabbitIsBorn() {
    if (!HaveActiveReminders()) {
        platform::Log::Info(kNothingToShowLog);
        StopIdleCheck();
        SetEnabled(false);
        return;
    }
    // A second birth without a play mode change between them must replace the running check, or
    // two loops would share the same reminders.
    StopIdleCheck();
    playmodeStartTime = platform::Time::Now();
    // Idle time is measured from the last message as well, so the birth stands in for one until a
    // reminder has shown.
    lastMessageTime = playmodeStartTime;
    const RabbitState* rabbit = LocalRabbitState();
    // A rabbit that already has its own name needs no naming reminder, so it is marked as shown
    // before the check starts.
    if (rabbit && rabbit->hasCustomName) {
        if (ReminderSettings* naming = FirstOfKind(ReminderType::RabbitNameReminder)) {
            naming->SetHasShown(true);
        }
    }
    activeCoroutine = StartRoutine(IdleCheck());
    platform::Log::Info(kStillToShowLog);
}

void EphemeralReminderManager::HandlePlayModeChanged(PlayerFacade::PlayMode) {
    StopIdleCheck();
}

void EphemeralReminderManager::HandleRecordVideoStarted() {
    if (ReminderSettings* video = FirstOfKind(ReminderType::VideoReminder)) {
        CompleteReminder(*video);
    }
}

void EphemeralReminderManager::HandleSpeechProcessingStateChanged(const KFEventData& payload) {
    const IntEventData* state = AsIntEventData(payload);
    if (!state || state->Value != static_cast<int32_t>(SpeechProcessorState::Naming)) {
        return;
    }
    if (ReminderSettings* naming = FirstOfKind(ReminderType::RabbitNameReminder)) {
        CompleteReminder(*naming);
    }
}

// With several reminders of one kind only the first in the list is found. The pointer leads into
// Reminders and holds only while that list keeps its elements in place.
ReminderSettings* EphemeralReminderManager::FirstOfKind(ReminderType kind) {
    auto found = std::find_if(Reminders.begin(), Reminders.end(),
                              [kind](const ReminderSettings& reminder) { return reminder.Id == kind; });
    return found == Reminders.end() ? nullptr : &*found;
}

// A reminder on screen is dismissed and marked as shown; one that is not is only barred from
// showing, without a count. Clearing IsShowing here also tells the waiting idle check that this
// reminder has been dealt with.
void EphemeralReminderManager::CompleteReminder(ReminderSettings& reminder) {
    if (reminder.IsShowing) {
        if (EphemeralMessageDisplay* banner = EphemeralMessageDisplay::Instance()) {
            banner->Dismiss();
        }
        reminder.SetHasShown(true);
        reminder.IsShowing = false;
        lastMessageTime = platform::Time::Now();
    } else {
        reminder.MarkCantShowWithoutRecording();
    }
    DisableWhenNothingLeft();
}

void EphemeralReminderManager::DisableWhenNothingLeft() {
    if (!HaveActiveReminders()) {
        SetEnabled(false);
    }
}

// The banner shows a given text while it is busy with it: once another message took its place, or
// it went, completing the reminder must no longer dismiss what the banner shows.
bool EphemeralReminderManager::BannerStillShows(const std::string& message) const {
    EphemeralMessageDisplay* banner = EphemeralMessageDisplay::Instance();
    // A banner that is sliding off is not busy, so its message counts as gone although its text is
    // still set.
    if (!banner || !banner->IsBusy()) {
        return false;
    }
    const platform::ui::Text* text = banner->Display.Get();
    return text && text->GetText() == message;
}

platform::Routine EphemeralReminderManager::IdleCheck() {
    double lastActivity = platform::Time::Now();
    while (true) {
        PlayerFacade* facade = MyPlayerFacade();
        if (facade && facade->PlayerEngagedInActivity()) {
            co_await platform::WaitForSeconds(kCheckSeconds);
            // Stamped after the wait, so the second just waited counts as activity and idle time
            // starts from zero.
            lastActivity = platform::Time::Now();
            continue;
        }
        co_await platform::WaitForSeconds(kCheckSeconds);
        const double now = platform::Time::Now();
        const auto playTime = static_cast<float>(now - playmodeStartTime);
        // The later of the two moments decides: with activity 12 s ago and a message 4 s ago, the
        // idle time is 4 s.
        const auto idleTime = static_cast<float>(std::min(now - lastActivity, now - lastMessageTime));
        EphemeralMessageDisplay* banner = EphemeralMessageDisplay::Instance();
        // Reminders wait for a free banner and do not push out a message that is already there.
        if (!banner || banner->IsBusy()) {
            continue;
        }
        auto due = std::find_if(Reminders.begin(), Reminders.end(), [&](const ReminderSettings& reminder) {
            return reminder.IsTimeToShow(playTime, idleTime);
        });
        if (due == Reminders.end()) {
            continue;
        }
        // The waits below let other code run, so the reminder is reached by index from here on,
        // not through an iterator held across a suspension.
        const size_t index = static_cast<size_t>(due - Reminders.begin());
        const std::string message = DisplayString(due->ReminderMessage);
        banner->SetDisplayText(message, true, true, true, due->UsesMicrophoneArrow, due->UsesVideoArrow);
        Reminders[index].IsShowing = true;
        // The banner is looked up afresh on each pass because it may disappear during a wait.
        while (EphemeralMessageDisplay::Instance() && EphemeralMessageDisplay::Instance()->IsBusy()) {
            if (Reminders[index].IsShowing && !BannerStillShows(message)) {
                // Another message took its place: it was shown, and is no longer on screen.
                Reminders[index].IsShowing = false;
                Reminders[index].SetHasShown(true);
            }
            co_await platform::WaitForSeconds(kCheckSeconds);
        }
        Reminders[index].IsShowing = false;
        // The next reminder's idle time counts from when the banner became free, not from when
        // this message appeared.
        lastMessageTime = platform::Time::Now();
        Reminders[index].SetHasShown(true);
    }
}

}  // namespace tessel
