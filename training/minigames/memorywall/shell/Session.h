#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/calendar/DateTime.h"
#include "platform/json/Json.h"
#include "training/platform/backend/Session.h"

namespace Mindloft::MemoryWall {

// The stand-alone wall stores its sessions' status and game in the training programme's own forms.
using SessionStatus = REST::Data::SessionStatus;
using Sessionable = REST::Data::Sessionable;

// One finished game as the stand-alone wall stores it.
struct Session {
    int32_t id = 0;
    int32_t score = 0;
    int32_t start_level = 0;
    // The game's end level, counted from 0.
    int32_t end_level = 0;
    std::string version;
    SessionStatus status;
    Sessionable sessionable;
    // Unix seconds; -1 means no time.
    int64_t started_at = -1;
    int64_t created_at = -1;
    int64_t updated_at = -1;

    int32_t Score() const { return score; }
    const SessionStatus& Status() const { return status; }
    const Sessionable& GetSessionable() const { return sessionable; }
    // `started_at` as the device's local date and time; none while it is -1.
    std::optional<platform::DateTime> Timestamp() const;

    static Session FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// A session in the programme's wrapper form.
struct SessionData {
    std::optional<Session> data;

    static SessionData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::MemoryWall
