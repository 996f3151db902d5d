#pragma once

#include <cstdint>
#include <string>

#include "platform/text/EnumNames.h"

namespace tessel {

// Kind of an entry in the content carousel and of a room object's content.
enum class ContentType : int32_t {
    VrVideo = 0,
    App = 1,
    Photosphere = 2,
    FlatVideo = 3,
    Interactive = 4,
    Undefined = 5,
    Gallery = 6,
    GalleryPhoto = 7,
    ContentCategory = 8,
};

// A photo of the catalogue; nothing creates one yet.
struct ApiPhoto {
    std::string Name;
    std::string Description;
    std::string Path;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ContentType> {
    using E = tessel::ContentType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::VrVideo, "VrVideo"},
        {E::App, "App"},
        {E::Photosphere, "Photosphere"},
        {E::FlatVideo, "FlatVideo"},
        {E::Interactive, "Interactive"},
        {E::Undefined, "Undefined"},
        {E::Gallery, "Gallery"},
        {E::GalleryPhoto, "GalleryPhoto"},
        {E::ContentCategory, "ContentCategory"},
    };
};
