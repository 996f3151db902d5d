#include "training/platform/backend/ReferenceRecords.h"

#include "training/platform/backend/RecordJson.h"

namespace Mindloft::REST::Data {
namespace {

// The id and name pair that several choice lists share.
template <class T>
T ReadIdAndName(const platform::json::Json& json) {
    T record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("name", record.name);
    return record;
}

template <class T>
platform::json::OrderedJson WriteIdAndName(const T& record) {
    RecordWriter w;
    w.Write("id", record.id).Write("name", record.name);
    return w.Take();
}

}  // namespace

Gender Gender::FromJson(const platform::json::Json& json) {
    return ReadIdAndName<Gender>(json);
}
platform::json::OrderedJson Gender::ToJson() const {
    return WriteIdAndName(*this);
}

Education Education::FromJson(const platform::json::Json& json) {
    return ReadIdAndName<Education>(json);
}
platform::json::OrderedJson Education::ToJson() const {
    return WriteIdAndName(*this);
}

Profession Profession::FromJson(const platform::json::Json& json) {
    return ReadIdAndName<Profession>(json);
}
platform::json::OrderedJson Profession::ToJson() const {
    return WriteIdAndName(*this);
}

AccountType AccountType::FromJson(const platform::json::Json& json) {
    return ReadIdAndName<AccountType>(json);
}
platform::json::OrderedJson AccountType::ToJson() const {
    return WriteIdAndName(*this);
}

Country Country::FromJson(const platform::json::Json& json) {
    Country record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("name", record.name);
    r.Read("iso_code", record.iso_code);
    r.Read("numeric_code", record.numeric_code);
    return record;
}

platform::json::OrderedJson Country::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("name", name).Write("iso_code", iso_code).Write("numeric_code", numeric_code);
    return w.Take();
}

Role Role::FromJson(const platform::json::Json& json) {
    Role record;
    RecordReader r(json);
    r.Read("name", record.name);
    r.Read("teaser", record.teaser);
    return record;
}

platform::json::OrderedJson Role::ToJson() const {
    RecordWriter w;
    w.Write("name", name).Write("teaser", teaser);
    return w.Take();
}

Organization Organization::FromJson(const platform::json::Json& json) {
    Organization record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("title", record.title);
    r.Read("email", record.email);
    r.Read("telephone", record.telephone);
    r.Read("address", record.address);
    r.Read("postal_code", record.postal_code);
    r.Read("city", record.city);
    r.Read("state", record.state);
    r.Read("logo", record.logo);
    r.Read("country", record.country);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson Organization::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("title", title).Write("email", email).Write("telephone", telephone);
    w.Write("address", address).Write("postal_code", postal_code).Write("city", city).Write("state", state);
    w.Write("logo", logo).Write("country", country, Omit::IfNull);
    w.Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

}  // namespace Mindloft::REST::Data
