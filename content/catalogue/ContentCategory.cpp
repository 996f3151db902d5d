/*
 * Gives the tile its path rule, its identity and its JSON form. Identity rests on the concrete
 * type and the name alone, and Hash follows that same name, so equal tiles hash alike. A thumbnail
 * path passes through ContentPaths both when a caller sets it and when it is read from JSON, while
 * LocalPath does not.
 */
#include "content/catalogue/ContentCategory.h"

#include <functional>
#include <typeinfo>

#include "content/catalogue/CatalogueJson.h"
#include "content/catalogue/ContentPaths.h"

namespace tessel {

using namespace catalogue_json;

void ContentCategory::SetThumbnailPath(std::string value) {
    m_ThumbnailPath = ContentPaths::ApplyPathRule(value);
}

bool ContentCategory::Equals(const IPlatformContent* other) const {
    return other != nullptr && typeid(*other) == typeid(*this) && other->Name() == m_Name;
}

size_t ContentCategory::Hash() const {
    return std::hash<std::string>{}(m_Name);
}

ContentCategory ContentCategory::FromJson(const platform::json::Json& json) {
    ContentCategory category;
    platform::json::JsonReader r(json);
    ReadText(r, "name", category.m_Name);
    ReadText(r, "description", category.m_Description);
    ReadText(r, "Category", category.m_Category);
    r.Read("Id", category.m_id);
    ReadText(r, "public_token", category.m_PublicToken);
    std::string path;
    // Going through the setter puts a record read from JSON under the same path rule; when Read
    // gives false, the path stays empty.
    if (r.Read("thumbnail_path", path)) {
        category.SetThumbnailPath(path);
    }
    ReadText(r, "LocalPath", category.m_LocalPath);
    return category;
}

platform::json::OrderedJson ContentCategory::ToJson() const {
    platform::json::OrderedJsonWriter w;
    WriteText(w, "name", m_Name);
    WriteText(w, "description", m_Description);
    WriteText(w, "Category", m_Category);
    w.Write("Id", m_id);
    WriteText(w, "public_token", m_PublicToken);
    WriteText(w, "thumbnail_path", m_ThumbnailPath);
    WriteText(w, "LocalPath", m_LocalPath);
    return w.Take();
}

}  // namespace tessel
