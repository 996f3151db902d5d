/*
 * Loads reminders from JSON text and decides when one may be shown, from the times the caller
 * passes in and a showing count kept in local data. A bad entry costs one error line while the
 * rest of the list still loads. A loaded reminder starts with CanShow false, so Initialize has to
 * run before IsTimeToShow can answer true. Recording a showing raises the stored count and closes
 * that object; the next object with the same PrefsKey sees the new count.
 */
#include "pet/speech/ReminderSettings.h"

#include <optional>

#include "platform/json/JsonReader.h"
#include "platform/resources/Resources.h"
#include "platform/text/Format.h"
#include "toolkit/data/LocalData.h"

namespace tessel {
namespace {

using platform::json::Json;
using platform::json::JsonReader;

// An absent member is no error and keeps its default. When several members fail, just the first
// failure is passed on.
std::optional<ReminderSettings> ReminderFrom(const Json& entry, std::string& error) {
    JsonReader reader(entry);
    ReminderSettings reminder;
    reader.Read("Id", reminder.Id, ReminderType::Unknown);
    reader.Read("ReminderMessage", reminder.ReminderMessage);
    reader.Read("UsesMicrophoneArrow", reminder.UsesMicrophoneArrow);
    reader.Read("UsesVideoArrow", reminder.UsesVideoArrow);
    reader.Read("PrefsKey", reminder.PrefsKey);
    reader.Read("PlaytimeRequired", reminder.PlaytimeRequired);
    reader.Read("IdleTimeRequired", reminder.IdleTimeRequired);
    reader.Read("NumberOfRemindersLifetime", reminder.NumberOfRemindersLifetime);
    if (!reader.Ok()) {
        error = reader.Errors().front();
        return std::nullopt;
    }
    // A trial run with one argument rejects a message such as "Hello {1}" at load.
    if (!platform::text::TryFormat(reminder.ReminderMessage, std::string("your rabbit"))) {
        error = "the message is not a format text with at most {0}: \"" + reminder.ReminderMessage + "\"";
        return std::nullopt;
    }
    return reminder;
}

}  // namespace

// Without local data the count reads as 0, so the limit looks unspent.
int32_t ReminderSettings::StoredCount() const {
    Kettleforge::LocalData* data = Kettleforge::LocalData::Instance();
    return data ? data->GetInt(PrefsKey, 0) : 0;
}

void ReminderSettings::SetHasShown(bool shown) {
    // A repeated true stops here and adds nothing to the count.
    if (shown == hasShown) {
        return;
    }
    hasShown = shown;
    if (!shown) {
        return;
    }
    if (Kettleforge::LocalData* data = Kettleforge::LocalData::Instance()) {
        data->SetInt(PrefsKey, StoredCount() + 1);
    }
    CanShow = false;
}

void ReminderSettings::Initialize() {
    CanShow = StoredCount() < NumberOfRemindersLifetime;
    // With 2 stored of 2 allowed, 2 < 2 fails; marking it shown makes a later SetHasShown(true) a
    // no-op.
    if (!CanShow) {
        hasShown = true;
    }
}

void ReminderSettings::MarkCantShowWithoutRecording() {
    CanShow = false;
    hasShown = true;
}

bool ReminderSettings::IsTimeToShow(float playmodeTimeDelta, float userInteractiontimeDelta) const {
    return CanShow && playmodeTimeDelta > PlaytimeRequired && userInteractiontimeDelta > IdleTimeRequired;
}

std::string ReminderSettings::ToString() const {
    return platform::text::Format("Setting:{0}; HasShown: {1}; CanShow:{2}; Min-Play: {3}; Min-Idle:{4}", Id,
                                  hasShown, CanShow, PlaytimeRequired, IdleTimeRequired);
}

std::vector<ReminderSettings> ReminderSettings::ListFromJsonText(std::string_view text,
                                                                 std::vector<std::string>& errors) {
    std::vector<ReminderSettings> reminders;
    std::string parseError;
    std::optional<Json> parsed = platform::json::Parse(text, &parseError);
    // The order matters: the list is looked up only once the text has parsed to an object.
    if (!parsed || !parsed->is_object() || !parsed->contains("reminders") ||
        !(*parsed)["reminders"].is_array()) {
        errors.push_back(parsed ? std::string("no \"reminders\" list") : "not JSON: " + parseError);
        return reminders;
    }
    size_t index = 0;
    for (const Json& entry : (*parsed)["reminders"]) {
        std::string error;
        if (std::optional<ReminderSettings> reminder = ReminderFrom(entry, error)) {
            reminders.push_back(std::move(*reminder));
        } else {
            errors.push_back("reminder " + std::to_string(index) + ": " + error);
        }
        // Counts failed entries too, so an error names the position in the JSON list, not in the
        // result.
        ++index;
    }
    return reminders;
}

std::vector<ReminderSettings> ReminderSettings::Shipped(std::vector<std::string>& errors) {
    std::optional<std::string> text = platform::Resources::LoadText(kResourcePath);
    if (!text) {
        errors.push_back(std::string(kResourcePath) + " is missing");
        return {};
    }
    return ListFromJsonText(*text, errors);
}

}  // namespace tessel
