#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar/DateTime.h"
#include "platform/json/Json.h"
#include "training/platform/backend/Language.h"
#include "training/platform/backend/ReferenceRecords.h"

namespace Mindloft::REST::Data {

// The user's progress counters.
struct Status {
    int32_t email_verified_at = 0;
    int32_t days_passed_registration = 0;
    bool finished_tutorial = false;
    bool allow_newsletter = false;
    int32_t index = 0;
    int32_t total_played = 0;
    int32_t total_workouts = 0;
    int32_t total_completed_wods = 0;

    int32_t Index() const { return index; }
    int32_t TotalGamesPlayed() const { return total_played; }
    int32_t TotalWorkoutsCompleted() const { return total_workouts; }
    int32_t TotalWodsCompleted() const { return total_completed_wods; }

    static Status FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The answer of the token endpoint (read without envelope).
struct Token {
    std::string token_type;
    int32_t expires_in = 0;
    std::string access_token;
    std::string refresh_token;

    const std::string& AccessToken() const { return access_token; }
    const std::string& RefreshToken() const { return refresh_token; }

    static Token FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct User {
    static constexpr const char* BIRTHDAY_FORMAT = "yyyy-MM-dd";

    int32_t id = 0;
    std::string first_name;
    std::string last_name;
    std::string email;
    std::string username;  // the e-mail address given at registration
    std::string dob;       // "yyyy-MM-dd"
    int32_t created_at = 0;
    int32_t updated_at = 0;
    std::optional<Data::Organization> organization;
    std::optional<Data::Status> status;
    std::optional<Data::AccountType> account_type;
    std::optional<Data::Gender> gender;
    std::optional<Data::Profession> profession;
    std::optional<Data::Education> education;
    std::optional<Data::Language> language;
    std::optional<std::vector<Data::Role>> roles;

    const std::string& FirstName() const { return first_name; }
    const std::string& LastName() const { return last_name; }
    std::string CompleteName() const { return first_name + " " + last_name; }
    // `dob` read exactly as "yyyy-MM-dd"; none when absent or in any other form.
    std::optional<platform::DateTime> Birthday() const;
    // Whole years up to today's local date on the device's calendar; -1 without a birthday.
    int32_t Age() const;
    int32_t Index() const { return status ? status->index : 0; }
    int32_t TotalGamesPlayed() const { return status ? status->total_played : 0; }
    int32_t TotalWorkoutsCompleted() const { return status ? status->total_workouts : 0; }
    int32_t TotalWodsCompleted() const { return status ? status->total_completed_wods : 0; }
    const std::optional<Data::Language>& Language() const { return language; }

    // The age on a given date.
    static int32_t AgeOn(const platform::DateTime& birthday, const platform::DateTime& today);
    static std::optional<platform::DateTime> ParseBirthday(const std::string& text);

    static User FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct MoodType {
    int32_t id = 0;
    std::string name;
    std::string emoji;

    static MoodType FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// One logged answer of the daily mood question.
struct Mood {
    int32_t id = 0;
    int32_t slept_hour = 0;
    std::optional<Data::MoodType> mood_type;
    int32_t created_at = 0;
    int32_t updated_at = 0;

    // `created_at` as the device's local date and time.
    platform::DateTime Timestamp() const;

    static Mood FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::REST::Data
