#pragma once

#include <cstdint>
#include <string>

#include "content/media/MediaPlayerTypes.h"
#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"

namespace tessel {

// How a family-portal photo is projected.
enum class PhotoType : int32_t {
    flat = 0,
    hemispherical = 1,
    spherical = 2,
};

// One photo of the family photo wall. Its identity is PhotoUrl. The JSON form (enumerations as
// numbers) travels between the devices of a shared room.
struct FamilyPhotoData {
    std::string PhotoUrl;
    std::string ThumbnailUrl;
    std::string Title;
    std::string PublicToken;
    PhotoType UserPhotoType = PhotoType::flat;
    StereoPacking StereoMode = StereoPacking::None;

    bool operator==(const FamilyPhotoData& other) const { return PhotoUrl == other.PhotoUrl; }
    size_t Hash() const;

    static FamilyPhotoData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PhotoType> {
    using E = tessel::PhotoType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::flat, "flat"},
        {E::hemispherical, "hemispherical"},
        {E::spherical, "spherical"},
    };
};

template <>
struct std::hash<tessel::FamilyPhotoData> {
    size_t operator()(const tessel::FamilyPhotoData& photo) const { return photo.Hash(); }
};
