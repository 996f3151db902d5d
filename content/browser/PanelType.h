#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// The layout and buttons of one content panel of the carousel.
enum class PanelType : int32_t {
    None = 0,
    MediaContent = 1,
    ExperienceContent = 2,
    MediaContentNoDownload = 3,
    Gallery = 4,
    App = 5,
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PanelType> {
    using E = tessel::PanelType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::MediaContent, "MediaContent"},
        {E::ExperienceContent, "ExperienceContent"},
        {E::MediaContentNoDownload, "MediaContentNoDownload"},
        {E::Gallery, "Gallery"},
        {E::App, "App"},
    };
};
