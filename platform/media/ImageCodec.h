#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/media/Image.h"

namespace platform::media {

enum class ImageFormat { Unknown, Png, Jpeg };

// PNG and JPEG in and out of RGBA images. Decoding is safe to call from any thread; failures return no
// image and, when asked, the decoder's reason.
class ImageCodec {
public:
    // The largest picture decoded: room for a 72-megapixel 360-degree photo, refusing headers that
    // would take a headset's memory. Larger pictures fail with their size and this budget.
    static constexpr int64_t kMaxPixels = 100'000'000;
    static constexpr int64_t kMaxSide = 16'384;
    static bool FitsPixelBudget(int64_t width, int64_t height);

    static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> DecodeFile(const std::string& path, std::string* error = nullptr);

    // Size without decoding the pixels.
    static bool ReadSize(std::span<const uint8_t> bytes, int32_t& width, int32_t& height);

    static std::vector<uint8_t> EncodePng(const Image& image);
    // quality 1..100
    static std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 90);

    static ImageFormat Sniff(std::span<const uint8_t> bytes);
};

}  // namespace platform::media
