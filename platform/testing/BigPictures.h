#pragma once

#include <cstdint>
#include <vector>

namespace platform::testing {

// A grey PNG of zeros of the given size, compressed row by row: 12,000 x 12,000 pixels come to about
// 140 KB of file, so tests can hand a decoder a picture whose header claims gigabytes.
std::vector<uint8_t> ZeroGreyPng(uint32_t width, uint32_t height);

// Just the markers a JPEG reader needs for its size: start of image and a baseline frame header.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height);

}  // namespace platform::testing
