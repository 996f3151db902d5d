/*
 * Converts a family photo to and from its JSON form and hashes it. FromJson and ToJson must use
 * the same keys, or a field is lost on the way through.
 */
#include "content/portal/FamilyPhotoData.h"

#include <functional>

#include "content/catalogue/CatalogueJson.h"

namespace tessel {

using namespace catalogue_json;

// Uses the same field as operator==, so equal photos have equal hashes; a change to one needs the
// same change in the other.
size_t FamilyPhotoData::Hash() const {
    return PhotoUrl.empty() ? 0 : std::hash<std::string>{}(PhotoUrl);
}

FamilyPhotoData FamilyPhotoData::FromJson(const platform::json::Json& json) {
    FamilyPhotoData photo;
    platform::json::JsonReader r(json);
    ReadText(r, "PhotoUrl", photo.PhotoUrl);
    ReadText(r, "ThumbnailUrl", photo.ThumbnailUrl);
    ReadText(r, "Title", photo.Title);
    ReadText(r, "PublicToken", photo.PublicToken);
    // Flat and None are passed as the fallback values of the two enumerations.
    r.Read("UserPhotoType", photo.UserPhotoType, PhotoType::flat);
    r.Read("StereoMode", photo.StereoMode, StereoPacking::None);
    return photo;
}

platform::json::OrderedJson FamilyPhotoData::ToJson() const {
    platform::json::OrderedJsonWriter w;
    WriteText(w, "PhotoUrl", PhotoUrl);
    WriteText(w, "ThumbnailUrl", ThumbnailUrl);
    WriteText(w, "Title", Title);
    WriteText(w, "PublicToken", PublicToken);
    w.Write("UserPhotoType", UserPhotoType);
    w.Write("StereoMode", StereoMode);
    return w.Take();
}

}  // namespace tessel
