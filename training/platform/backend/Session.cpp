#include "training/platform/backend/Session.h"

#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/backend/RecordJson.h"

namespace Mindloft::REST::Data {

GameStatusType GameStatusTypeHelper::ToType(std::string_view name) {
    for (GameStatusType type :
         {GameStatusType::Playing, GameStatusType::Finished, GameStatusType::Abandoned}) {
        if (platform::EnumName(type) == name) {
            return type;
        }
    }
    return GameStatusType::NotDefined;
}

SessionStatus SessionStatus::FromJson(const platform::json::Json& json) {
    SessionStatus record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("name", record.name);
    r.Read("calculate_index", record.calculate_index);
    r.Read("valid_workout", record.valid_workout);
    return record;
}

platform::json::OrderedJson SessionStatus::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("name", name).Write("calculate_index", calculate_index);
    w.Write("valid_workout", valid_workout);
    return w.Take();
}

Sessionable Sessionable::FromJson(const platform::json::Json& json) {
    Sessionable record;
    RecordReader(json).Read("id", record.id);
    return record;
}

platform::json::OrderedJson Sessionable::ToJson() const {
    return RecordWriter().Write("id", id).Take();
}

std::optional<platform::DateTime> Session::Timestamp() const {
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
    w.Write("id", id).Write("score", score).Write("start_level", start_level).Write("version", version);
    w.Write("status", status, Omit::IfNull).Write("sessionable", sessionable, Omit::IfNull);
    w.Write("started_at", started_at).Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

Tutorial Tutorial::FromJson(const platform::json::Json& json) {
    Tutorial record;
    RecordReader(json).Read("id", record.id);
    return record;
}

platform::json::OrderedJson Tutorial::ToJson() const {
    return RecordWriter().Write("id", id).Take();
}

Moment Moment::FromJson(const platform::json::Json& json) {
    Moment record;
    RecordReader(json).Read("id", record.id);
    return record;
}

platform::json::OrderedJson Moment::ToJson() const {
    return RecordWriter().Write("id", id).Take();
}

}  // namespace Mindloft::REST::Data
