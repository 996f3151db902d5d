#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar/DateTime.h"
#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"

namespace Mindloft::REST::Data {

// A game session's state: the backend's status ids.
enum class GameStatusType : int32_t { NotDefined = 0, Playing = 1, Finished = 2, Abandoned = 3 };

class GameStatusTypeHelper {
public:
    // "Playing", "Finished" and "Abandoned"; anything else is NotDefined.
    static GameStatusType ToType(std::string_view name);
    static GameStatusType ToType(int32_t id) { return static_cast<GameStatusType>(id); }
};

struct SessionStatus {
    int32_t id = -1;
    std::string name;
    bool calculate_index = false;
    bool valid_workout = false;

    GameStatusType StatusType() const { return GameStatusTypeHelper::ToType(id); }

    static SessionStatus FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The game a session belongs to.
struct Sessionable {
    int32_t id = 0;

    static Sessionable FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// One played game session.
struct Session {
    int32_t id = 0;
    int32_t score = 0;
    int32_t start_level = 0;  // counted from 1
    std::string version;
    std::optional<SessionStatus> status;
    std::optional<Data::Sessionable> sessionable;
    int64_t started_at = -1;
    int64_t created_at = -1;
    int64_t updated_at = -1;

    int32_t Score() const { return score; }
    const std::optional<SessionStatus>& Status() const { return status; }
    const std::optional<Data::Sessionable>& Sessionable() const { return sessionable; }
    int32_t EndLevel() const { return m_EndLevel; }
    void SetEndLevel(int32_t level) { m_EndLevel = level; }
    // `started_at` as the device's local date and time; none while it is -1.
    std::optional<platform::DateTime> Timestamp() const;

    static Session FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;

private:
    int32_t m_EndLevel = 0;  // the client's own, never in JSON
};

// Present in an answer when the user has finished the game's tutorial.
struct Tutorial {
    int32_t id = 0;

    static Tutorial FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct Moment {
    int32_t id = 0;

    static Moment FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::REST::Data

template <>
struct platform::EnumNames<Mindloft::REST::Data::GameStatusType> {
    using E = Mindloft::REST::Data::GameStatusType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::NotDefined, "NotDefined"},
                                                         {E::Playing, "Playing"},
                                                         {E::Finished, "Finished"},
                                                         {E::Abandoned, "Abandoned"}};
};
