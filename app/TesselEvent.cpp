/*
 * Converts usage events and sessions to and from JSON, one key per member. Reading and writing use
 * the same key names, so an object written here can be read back into the same members. The
 * spelling of the keys is mixed and some differ from the member names, so the strings are the
 * format itself and cannot be derived from the members.
 */
#include "app/TesselEvent.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace TesselAnalytics {

using platform::json::Omit;

TesselEvent TesselEvent::FromJson(const platform::json::Json& json) {
    TesselEvent event;
    platform::json::JsonReader r(json);
    r.Read("SessionId", event.SessionId);
    r.Read("event_type", event.EventType);
    r.Read("details", event.EventDetails);
    r.Read("content_id", event.ContentId);
    r.Read("EventTime", event.EventTime);
    // PublicToken travels as content_token; ToJson must keep the same pair.
    r.Read("content_token", event.PublicToken);
    return event;
}

platform::json::OrderedJson TesselEvent::ToJson() const {
    platform::json::OrderedJsonWriter w;
    // An event holding only the type "open" comes out as {"event_type":"open"}.
    w.Write("SessionId", SessionId, Omit::IfNull);
    w.Write("event_type", EventType, Omit::IfNull);
    w.Write("details", EventDetails, Omit::IfNull);
    w.Write("content_id", ContentId, Omit::IfNull);
    w.Write("EventTime", EventTime, Omit::IfNull);
    w.Write("content_token", PublicToken, Omit::IfNull);
    return w.Take();
}

TesselSession TesselSession::FromJson(const platform::json::Json& json) {
    TesselSession session;
    platform::json::JsonReader r(json);
    r.Read("SessionId", session.SessionId);
    r.Read("UserName", session.UserName);
    r.Read("StartTime", session.StartTime);
    return session;
}

platform::json::OrderedJson TesselSession::ToJson() const {
    platform::json::OrderedJsonWriter w;
    w.Write("SessionId", SessionId, Omit::IfNull);
    w.Write("UserName", UserName, Omit::IfNull);
    w.Write("StartTime", StartTime, Omit::IfNull);
    return w.Take();
}

}  // namespace TesselAnalytics
