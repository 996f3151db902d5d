#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Session.h"

namespace Mindloft::REST::Data {

// An item of a workout of the day.
struct Relation {
    int32_t id = 0;
    std::string relationable_type;
    std::shared_ptr<Game> relationable;

    int32_t Id() const { return id; }
    const std::shared_ptr<Game>& Relationable() const { return relationable; }
    // The type is exactly "Game".
    bool IsGame() const { return relationable_type == "Game"; }

    static Relation FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// One game slot of a workout of the day, with its session once played.
struct Workout {
    int32_t id = 0;
    std::optional<Data::Session> session;
    int32_t created_at = 0;
    int32_t updated_at = 0;

    int32_t Id() const { return id; }
    const std::optional<Data::Session>& Session() const { return session; }
    // The session is present, finished (status id 2) and of that game.
    bool IsGameFinished(int32_t gameId) const;

    static Workout FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// A workout of the day.
struct Wod {
    int32_t id = 0;
    std::optional<std::vector<Relation>> relations;  // in playing order
    std::optional<std::vector<Workout>> workouts;
    int32_t started_at = 0;
    int32_t ended_at = 0;
    int32_t created_at = 0;
    int32_t updated_at = 0;

    int32_t Id() const { return id; }
    const std::optional<std::vector<Workout>>& Workouts() const { return workouts; }
    int32_t CurrentWorkoutIndex() const { return m_CurrentWorkoutIndex; }
    void SetCurrentWorkoutIndex(int32_t index) { m_CurrentWorkoutIndex = index; }
    // The games of the relations that are games, in order; none without relations.
    std::optional<std::vector<std::shared_ptr<Game>>> Games() const;
    // Every game has been played: CurrentWorkoutIndex equals the number of games (false without any).
    bool IsCompleted() const;
    // Some workout holds a finished session of that game.
    bool IsGameFinished(int32_t gameId) const;

    static Wod FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;

private:
    int32_t m_CurrentWorkoutIndex = 0;  // the client's own, never in JSON
};

}  // namespace Mindloft::REST::Data
