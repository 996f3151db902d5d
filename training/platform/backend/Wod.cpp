/*
 * Converts a workout of the day, its items and its played slots to and from JSON, and answers
 * questions about progress. Progress is judged from two separate sources: IsCompleted compares the
 * client's own index with the number of games, while IsGameFinished looks through the sessions
 * stored in the workouts. Neither updates the other, so the caller has to move the index itself.
 */
#include "training/platform/backend/Wod.h"

#include "training/platform/backend/RecordJson.h"

namespace Mindloft::REST::Data {

Relation Relation::FromJson(const platform::json::Json& json) {
    Relation record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("relationable_type", record.relationable_type);
    r.Read("relationable", record.relationable);
    return record;
}

platform::json::OrderedJson Relation::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("relationable_type", relationable_type);
    w.Write("relationable", relationable, Omit::IfNull);
    return w.Take();
}

bool Workout::IsGameFinished(int32_t gameId) const {
    // The optionals are tested first, so a slot without a session, status or game gives false and
    // nothing empty is dereferenced.
    return session && session->status && session->sessionable &&
           session->status->id == static_cast<int32_t>(GameStatusType::Finished) &&
           session->sessionable->id == gameId;
}

Workout Workout::FromJson(const platform::json::Json& json) {
    Workout record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("session", record.session);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson Workout::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("session", session, Omit::IfNull);
    w.Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

std::optional<std::vector<std::shared_ptr<Game>>> Wod::Games() const {
    // An empty list counts like a missing one. A list that holds relations but no games still
    // returns an engaged, empty vector.
    if (!relations || relations->empty()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Game>> games;
    for (const Relation& relation : *relations) {
        if (relation.IsGame()) {
            // The pointer is shared, not the game copied, and a null one would be added and
            // counted too.
            games.push_back(relation.relationable);
        }
    }
    return games;
}

bool Wod::IsCompleted() const {
    auto games = Games();
    // The index starts at 0, so without the empty check a list with no games would be complete at
    // once. With three games, index 3 is complete and 2 is not.
    return games && !games->empty() && m_CurrentWorkoutIndex == static_cast<int32_t>(games->size());
}

bool Wod::IsGameFinished(int32_t gameId) const {
    if (!workouts) {
        return false;
    }
    for (const Workout& workout : *workouts) {
        if (workout.IsGameFinished(gameId)) {
            return true;
        }
    }
    return false;
}

Wod Wod::FromJson(const platform::json::Json& json) {
    // The current index is not read here, so a parsed record starts at 0 until
    // SetCurrentWorkoutIndex is called.
    Wod record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("relations", record.relations);
    r.Read("workouts", record.workouts);
    r.Read("started_at", record.started_at);
    r.Read("ended_at", record.ended_at);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson Wod::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("relations", relations, Omit::IfNull).Write("workouts", workouts, Omit::IfNull);
    w.Write("started_at", started_at).Write("ended_at", ended_at);
    w.Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

}  // namespace Mindloft::REST::Data
