#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"

namespace tessel {

// Which of the player's deeds completes a reminder.
enum class ReminderType : int32_t { Unknown = 0, VideoReminder = 1, RabbitNameReminder = 2 };

// One reminder the experience may show in its banner, and how often it was shown on this device.
// The count lives in the device's local data under PrefsKey, so a reminder whose lifetime count is
// spent stays quiet for good.
class ReminderSettings {
public:
    static constexpr const char* kResourcePath = "Pet/Reminders.json";

    ReminderType Id = ReminderType::Unknown;
    // A format text: {0} stands for the rabbit's name.
    std::string ReminderMessage = "Reminder:xxx";
    bool UsesMicrophoneArrow = false;
    bool UsesVideoArrow = false;
    std::string PrefsKey = "Default";
    float PlaytimeRequired = 30.0f;
    float IdleTimeRequired = 10.0f;
    int32_t NumberOfRemindersLifetime = 2;
    bool IsShowing = false;
    bool CanShow = false;

    bool HasShown() const { return hasShown; }
    // A change to true counts one showing under PrefsKey and ends the reminder for this visit.
    void SetHasShown(bool shown);
    // Whether the stored count still leaves room for a showing.
    void Initialize();
    // Done without being shown: no showing is counted.
    void MarkCantShowWithoutRecording();
    // Both times must be strictly beyond what the reminder asks.
    bool IsTimeToShow(float playmodeTimeDelta, float userInteractiontimeDelta) const;
    std::string ToString() const;

    // The reminders of a JSON object's "reminders" list, in their order; an entry that cannot be
    // read is left out with a line in `errors`.
    static std::vector<ReminderSettings> ListFromJsonText(std::string_view text,
                                                          std::vector<std::string>& errors);
    static std::vector<ReminderSettings> Shipped(std::vector<std::string>& errors);

private:
    int32_t StoredCount() const;

    bool hasShown = false;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ReminderType> {
    static constexpr platform::EnumEntry<tessel::ReminderType> entries[] = {
        {tessel::ReminderType::Unknown, "Unknown"},
        {tessel::ReminderType::VideoReminder, "VideoReminder"},
        {tessel::ReminderType::RabbitNameReminder, "RabbitNameReminder"},
    };
};
