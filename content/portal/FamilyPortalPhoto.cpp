/*
 * Converts one photo between JSON and its struct, with the two enums travelling as names. What
 * ToJson leaves out or writes as null has to come back from FromJson as the member's default, so
 * the two methods must be changed together.
 */
#include "content/portal/FamilyPortalPhoto.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

using platform::json::EnumAs;
using platform::json::Omit;

FamilyPortalPhoto FamilyPortalPhoto::FromJson(const platform::json::Json& json) {
    FamilyPortalPhoto photo;
    platform::json::JsonReader r(json);
    r.Read("url", photo.Url);
    r.Read("photo_url", photo.PhotoUrl);
    r.Read("thumbnail_url", photo.ThumbnailUrl);
    r.Read("title", photo.Title);
    r.Read("message", photo.Message);
    r.Read("width", photo.Width);
    r.Read("height", photo.Height);
    r.Read("aspect", photo.Aspect);
    r.Read("public_token", photo.PublicToken);
    // The last argument of this read and the next is the value for an unknown name.
    r.Read("stereo_mode", photo.StereoPacking, tessel::StereoPacking::None);
    r.Read("screen_type", photo.ScreenType, PhotoType::spherical);
    return photo;
}

platform::json::OrderedJson FamilyPortalPhoto::ToJson() const {
    platform::json::OrderedJsonWriter w(EnumAs::Name);
    w.Write("url", Url, Omit::IfNull);
    w.Write("photo_url", PhotoUrl, Omit::IfNull);
    w.Write("thumbnail_url", ThumbnailUrl, Omit::IfNull);
    w.Write("title", Title, Omit::IfNull);
    w.Write("message", Message);
    w.Write("width", Width);
    w.Write("height", Height);
    w.Write("aspect", Aspect);
    w.Write("public_token", PublicToken, Omit::IfNull);
    // A new photo starts at None, so the missing key reads back as None.
    if (StereoPacking != tessel::StereoPacking::None) {
        w.Write("stereo_mode", StereoPacking);
    }
    w.Write("screen_type", ScreenType);
    return w.Take();
}

}  // namespace tessel
