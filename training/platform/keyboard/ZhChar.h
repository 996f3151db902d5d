#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Mindloft::UI {

// A Chinese character offered for a typed pinyin syllable.
struct ZhChar {
    // The syllable as typed, without its tone ("ni").
    std::string Pinyin;
    // One character of the basic plane, in UTF-8.
    std::string Char;
    int32_t Stroke = 0;
    std::string Radical;  // not filled

    ZhChar() = default;
    ZhChar(std::string pinyin, std::string character, int32_t stroke = 0)
        : Pinyin(std::move(pinyin)), Char(std::move(character)), Stroke(stroke) {}
};

}  // namespace Mindloft::UI
