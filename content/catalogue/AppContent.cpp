#include "content/catalogue/AppContent.h"

#include <functional>
#include <typeinfo>

#include "content/catalogue/CatalogueJson.h"

namespace tessel {

using namespace catalogue_json;

bool AppContent::Equals(const IPlatformContent* other) const {
    return other != nullptr && typeid(*other) == typeid(*this) && other->Name() == m_Name;
}

size_t AppContent::Hash() const {
    return std::hash<std::string>{}(m_Name);
}

void AppContent::ReadMembers(const platform::json::Json& json) {
    platform::json::JsonReader r(json);
    ReadText(r, "name", m_Name);
    ReadText(r, "description", m_Description);
    ReadText(r, "thumbnail_path", m_ThumbnailPath);
    ReadText(r, "public_token", m_PublicToken);
    ReadText(r, "app_id", m_AppId);
    ReadText(r, "package_name", m_PackageName);
    ReadText(r, "extra_data", m_ExtraData);
}

void AppContent::WriteMembers(platform::json::OrderedJson& out) const {
    platform::json::OrderedJsonWriter w;
    WriteText(w, "name", m_Name);
    WriteText(w, "description", m_Description);
    WriteText(w, "thumbnail_path", m_ThumbnailPath);
    WriteText(w, "public_token", m_PublicToken);
    WriteText(w, "app_id", m_AppId);
    WriteText(w, "package_name", m_PackageName);
    WriteText(w, "extra_data", m_ExtraData);
    out = w.Take();
}

AppContent AppContent::FromJson(const platform::json::Json& json) {
    AppContent app;
    app.ReadMembers(json);
    return app;
}

platform::json::OrderedJson AppContent::ToJson() const {
    platform::json::OrderedJson out;
    WriteMembers(out);
    return out;
}

}  // namespace tessel
