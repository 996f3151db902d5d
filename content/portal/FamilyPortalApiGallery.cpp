/*
 * Converts one gallery of the portal's answer between JSON and its struct. FromJson hands each
 * optional member to a reader under its key, the two lists going through ReadList, and ToJson
 * writes the same ten keys in the same order. The key texts of both methods must stay equal, or
 * written JSON no longer reads back.
 */
#include "content/portal/FamilyPortalApiGallery.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

using platform::json::Omit;

namespace {

// A list keeps the items that read, whatever becomes of the others; null or a non-list is no list.
template <class T>
void ReadList(platform::json::JsonReader& reader, std::string_view key,
              std::optional<std::vector<T>>& field) {
    // The local list is moved over only when the reader accepts the member; otherwise the field
    // keeps no value and ToJson leaves its key out.
    std::vector<T> items;
    if (reader.Read(key, items)) {
        field = std::move(items);
    }
}

}  // namespace

// The reader's errors are not asked for, so the caller gets a gallery with whatever members could
// be read.
FamilyPortalApiGallery FamilyPortalApiGallery::FromJson(const platform::json::Json& json) {
    FamilyPortalApiGallery gallery;
    platform::json::JsonReader r(json);
    r.Read("id", gallery.Id);
    r.Read("title", gallery.Title);
    r.Read("status", gallery.Status);
    r.Read("view_count", gallery.ViewCount);
    r.Read("public_token", gallery.PublicToken);
    ReadList(r, "collaborators", gallery.Collaborators);
    r.Read("square_count", gallery.SquareCount);
    r.Read("landscape_count", gallery.LandscapeCount);
    r.Read("portrait_count", gallery.PortraitCount);
    ReadList(r, "photos", gallery.Photos);
    return gallery;
}

platform::json::OrderedJson FamilyPortalApiGallery::ToJson() const {
    platform::json::OrderedJsonWriter w;
    w.Write("id", Id, Omit::IfNull);
    w.Write("title", Title, Omit::IfNull);
    w.Write("status", Status, Omit::IfNull);
    w.Write("view_count", ViewCount, Omit::IfNull);
    w.Write("public_token", PublicToken, Omit::IfNull);
    w.Write("collaborators", Collaborators, Omit::IfNull);
    w.Write("square_count", SquareCount, Omit::IfNull);
    w.Write("landscape_count", LandscapeCount, Omit::IfNull);
    w.Write("portrait_count", PortraitCount, Omit::IfNull);
    w.Write("photos", Photos, Omit::IfNull);
    return w.Take();
}

}  // namespace tessel
