/*
 * Reads and writes a backend language and links it to the programme's own locale table.
 */
#include "training/platform/backend/Language.h"

#include "training/platform/backend/RecordJson.h"
#include "training/platform/localization/LocaleSettings.h"

namespace Mindloft::REST::Data {

Localization::LocaleConfig* Language::Locale() const {
    // The lookup gets the whole record and runs on each call, as nothing is cached here. The
    // result may be null and is not owned by the caller.
    return Localization::LocaleSettings::GetLocale(*this);
}

Language Language::FromJson(const platform::json::Json& json) {
    Language record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("name", record.name);
    r.Read("direction", record.direction);
    r.Read("language_code", record.language_code);
    r.Read("locale", record.locale);
    r.Read("country", record.country);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson Language::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("name", name).Write("direction", direction).Write("language_code", language_code);
    // Country is optional and its key is left out when there is none.
    w.Write("locale", locale).Write("country", country, Omit::IfNull);
    w.Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

}  // namespace Mindloft::REST::Data
