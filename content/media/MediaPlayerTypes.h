#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// Playback state of a media player. The numbers travel in room player properties, so they are fixed.
enum class MEDIAPLAYER_STATE : int32_t {
    NOT_READY = 0,
    READY = 1,
    END = 2,
    PLAYING = 3,
    PAUSED = 4,
    STOPPED = 5,
    ERROR = 6,
};

// How the two eyes' images are packed into one video frame.
enum class StereoPacking : int32_t {
    None = 0,
    TopBottom = 1,
    LeftRight = 2,
    CustomUV = 3,
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::MEDIAPLAYER_STATE> {
    using E = tessel::MEDIAPLAYER_STATE;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::NOT_READY, "NOT_READY"}, {E::READY, "READY"},     {E::END, "END"},     {E::PLAYING, "PLAYING"},
        {E::PAUSED, "PAUSED"},       {E::STOPPED, "STOPPED"}, {E::ERROR, "ERROR"},
    };
};

template <>
struct platform::EnumNames<tessel::StereoPacking> {
    using E = tessel::StereoPacking;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::TopBottom, "TopBottom"},
        {E::LeftRight, "LeftRight"},
        {E::CustomUV, "CustomUV"},
    };
};
