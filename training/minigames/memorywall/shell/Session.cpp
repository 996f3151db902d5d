/*
 * Converts a wall game to and from JSON, either bare or wrapped under a "data" key. Reading and
 * writing use the same ten keys for a session, so a field added to one side must be added to the
 * other or it is lost on a round trip.
 */
#include "training/minigames/memorywall/shell/Session.h"

#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/backend/RecordJson.h"

namespace Mindloft::MemoryWall {

using REST::Data::RecordReader;
using REST::Data::RecordWriter;

std::optional<platform::DateTime> Session::Timestamp() const {
    // Only -1 counts as no time: a started_at of 0 still converts, to the first second of 1970.
    // The cast to double keeps whole seconds exact up to 2^53.
    if (started_at == -1) {
        return std::nullopt;
    }
    return tessel::DateTimeUtils::UnixTimeStampToDateTime(static_cast<double>(started_at));
}

Session Session::FromJson(const platform::json::Json& json) {
    Session record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("score", record.score);
    r.Read("start_level", record.start_level);
    r.Read("end_level", record.end_level);
    r.Read("version", record.version);
    r.Read("status", record.status);
    r.Read("sessionable", record.sessionable);
    r.Read("started_at", record.started_at);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson Session::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("score", score).Write("start_level", start_level).Write("end_level", end_level);
    w.Write("version", version).Write("status", status).Write("sessionable", sessionable);
    w.Write("started_at", started_at).Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

SessionData SessionData::FromJson(const platform::json::Json& json) {
    SessionData record;
    // The session's own fields sit one level down, under "data".
    RecordReader(json).Read("data", record.data);
    return record;
}

platform::json::OrderedJson SessionData::ToJson() const {
    return RecordWriter().Write("data", data).Take();
}

}  // namespace Mindloft::MemoryWall
