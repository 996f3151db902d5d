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
