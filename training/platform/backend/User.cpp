#include "training/platform/backend/User.h"

#include <cctype>

#include "platform/calendar/DeviceCalendar.h"
#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/backend/RecordJson.h"

namespace Mindloft::REST::Data {
namespace {

bool DigitsAt(const std::string& text, size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

int NumberAt(const std::string& text, size_t first, size_t count) {
    int value = 0;
    for (size_t i = first; i < first + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

Status Status::FromJson(const platform::json::Json& json) {
    Status record;
    RecordReader r(json);
    r.Read("email_verified_at", record.email_verified_at);
    r.Read("days_passed_registration", record.days_passed_registration);
    r.Read("finished_tutorial", record.finished_tutorial);
    r.Read("allow_newsletter", record.allow_newsletter);
    r.Read("index", record.index);
    r.Read("total_played", record.total_played);
    r.Read("total_workouts", record.total_workouts);
    r.Read("total_completed_wods", record.total_completed_wods);
    return record;
}

platform::json::OrderedJson Status::ToJson() const {
    RecordWriter w;
    w.Write("email_verified_at", email_verified_at)
        .Write("days_passed_registration", days_passed_registration);
    w.Write("finished_tutorial", finished_tutorial).Write("allow_newsletter", allow_newsletter);
    w.Write("index", index).Write("total_played", total_played).Write("total_workouts", total_workouts);
    w.Write("total_completed_wods", total_completed_wods);
    return w.Take();
}

Token Token::FromJson(const platform::json::Json& json) {
    Token record;
    RecordReader r(json);
    r.Read("token_type", record.token_type);
    r.Read("expires_in", record.expires_in);
    r.Read("access_token", record.access_token);
    r.Read("refresh_token", record.refresh_token);
    return record;
}

platform::json::OrderedJson Token::ToJson() const {
    RecordWriter w;
    w.Write("token_type", token_type).Write("expires_in", expires_in);
    w.Write("access_token", access_token).Write("refresh_token", refresh_token);
    return w.Take();
}

std::optional<platform::DateTime> User::ParseBirthday(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !DigitsAt(text, 0, 4) ||
        !DigitsAt(text, 5, 2) || !DigitsAt(text, 8, 2)) {
        return std::nullopt;
    }
    return platform::DateTime::FromParts(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2));
}

std::optional<platform::DateTime> User::Birthday() const {
    return ParseBirthday(dob);
}

int32_t User::AgeOn(const platform::DateTime& birthday, const platform::DateTime& today) {
    int32_t age = today.Year() - birthday.Year();
    if (birthday.Date() > today.Date().AddYears(-age)) {
        --age;
    }
    return age;
}

int32_t User::Age() const {
    auto birthday = Birthday();
    if (!birthday) {
        return -1;
    }
    return AgeOn(*birthday, platform::DeviceCalendar::Current().LocalNow());
}

User User::FromJson(const platform::json::Json& json) {
    User record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("first_name", record.first_name);
    r.Read("last_name", record.last_name);
    r.Read("email", record.email);
    r.Read("username", record.username);
    r.Read("dob", record.dob);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    r.Read("organization", record.organization);
    r.Read("status", record.status);
    r.Read("account_type", record.account_type);
    r.Read("gender", record.gender);
    r.Read("profession", record.profession);
    r.Read("education", record.education);
    r.Read("language", record.language);
    r.Read("roles", record.roles);
    return record;
}

platform::json::OrderedJson User::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("first_name", first_name).Write("last_name", last_name).Write("email", email);
    w.Write("username", username)
        .Write("dob", dob)
        .Write("created_at", created_at)
        .Write("updated_at", updated_at);
    w.Write("organization", organization, Omit::IfNull).Write("status", status, Omit::IfNull);
    w.Write("account_type", account_type, Omit::IfNull).Write("gender", gender, Omit::IfNull);
    w.Write("profession", profession, Omit::IfNull).Write("education", education, Omit::IfNull);
    w.Write("language", language, Omit::IfNull).Write("roles", roles, Omit::IfNull);
    return w.Take();
}

MoodType MoodType::FromJson(const platform::json::Json& json) {
    MoodType record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("name", record.name);
    r.Read("emoji", record.emoji);
    return record;
}

platform::json::OrderedJson MoodType::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("name", name).Write("emoji", emoji);
    return w.Take();
}

platform::DateTime Mood::Timestamp() const {
    return tessel::DateTimeUtils::UnixTimeStampToDateTime(created_at);
}

Mood Mood::FromJson(const platform::json::Json& json) {
    Mood record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("slept_hour", record.slept_hour);
    r.Read("mood_type", record.mood_type);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson Mood::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("slept_hour", slept_hour).Write("mood_type", mood_type, Omit::IfNull);
    w.Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

}  // namespace Mindloft::REST::Data
