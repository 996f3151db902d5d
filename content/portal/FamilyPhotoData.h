#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "content/media/MediaPlayerTypes.h"
#include "content/portal/PhotoType.h"
#include "platform/json/Json.h"

namespace tessel {

// One family photo as the app shows it. Its identity is PhotoUrl (compared exactly). The JSON form,
// with the property names as keys and the enumerations as numbers, is the "VrPhoto" player property
// of a shared room.
struct FamilyPhotoData {
    std::string PhotoUrl;
    std::string ThumbnailUrl;
    std::string Title;
    std::string PublicToken;
    PhotoType UserPhotoType = PhotoType::flat;
    StereoPacking StereoMode = StereoPacking::None;

    bool operator==(const FamilyPhotoData& other) const { return PhotoUrl == other.PhotoUrl; }
    // The hash of PhotoUrl; 0 without one.
    size_t Hash() const;

    static FamilyPhotoData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel

template <>
struct std::hash<tessel::FamilyPhotoData> {
    size_t operator()(const tessel::FamilyPhotoData& photo) const { return photo.Hash(); }
};
