/*
 * Converts between PNG or JPEG bytes and RGBA pixels with the stb libraries. Decoding reads the
 * size from the header, holds it against the pixel budget, and only then lets stb unpack the
 * picture, whose pixels are copied into an Image. File decoding loads the whole file and takes the
 * same path. The encoders gather stb's output in a vector through a callback.
 */
#include "platform/media/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace platform::media {

namespace {

// stb may deliver the output in several pieces, so each one is added at the end.
void AppendToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb takes the length as an int, so a larger size must be refused before the casts below.
bool FitsDecoder(std::span<const uint8_t> bytes) {
    return !bytes.empty() && bytes.size() <= INT_MAX;
}

}  // namespace

std::optional<Image> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    if (!FitsDecoder(bytes)) {
        return fail(bytes.empty() ? "no image data" : "image data too large");
    }
    // A few hundred compressed bytes can claim gigabytes of pixels: the header's size is checked
    // before anything is allocated for them.
    int32_t claimedWidth = 0;
    int32_t claimedHeight = 0;
    if (!ReadSize(bytes, claimedWidth, claimedHeight)) {
        const char* reason = stbi_failure_reason();
        return fail(reason ? reason : "cannot decode image");
    }
    if (!FitsPixelBudget(claimedWidth, claimedHeight)) {
        return fail("image of " + std::to_string(claimedWidth) + " x " + std::to_string(claimedHeight) +
                    " pixels is over the budget of " + std::to_string(kMaxPixels) + " pixels and " +
                    std::to_string(kMaxSide) + " per side");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; pictures without alpha come out opaque.
    // The channels variable receives the file's own count.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        return fail(reason ? reason : "cannot decode image");
    }
    // The budget was checked for the claimed size, so a different decoded size is not accepted.
    if (width != claimedWidth || height != claimedHeight) {
        stbi_image_free(pixels);
        return fail("image size changed while decoding");
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

// The side limits are tested before multiplying, so the product is at most 16384 * 16384 =
// 268435456 and cannot overflow.
bool ImageCodec::FitsPixelBudget(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

std::optional<Image> ImageCodec::DecodeFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) {
            *error = "cannot open " + path;
        }
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

bool ImageCodec::ReadSize(std::span<const uint8_t> bytes, int32_t& width, int32_t& height) {
    if (!FitsDecoder(bytes)) {
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // On failure the caller's width and height keep their values.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (image.Empty()) {
        return out;
    }
    // The last argument is the length of a row in bytes, as Image has no padding between rows.
    stbi_write_png_to_func(AppendToVector, &out, image.width, image.height, 4, image.rgba.data(),
                           image.width * 4);
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    std::vector<uint8_t> out;
    if (image.Empty()) {
        return out;
    }
    // The JPEG writer ignores the alpha byte of each pixel.
    stbi_write_jpg_to_func(AppendToVector, &out, image.width, image.height, 4, image.rgba.data(), quality);
    return out;
}

// Looks only at the leading bytes, so a recognised format does not mean the picture can be
// decoded. PNG needs 8 bytes and JPEG 3; shorter input is Unknown.
ImageFormat ImageCodec::Sniff(std::span<const uint8_t> bytes) {
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= sizeof(png) && std::memcmp(bytes.data(), png, sizeof(png)) == 0) {
        return ImageFormat::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::Unknown;
}

}  // namespace platform::media
