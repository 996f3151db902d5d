/*
 * Builds picture files in memory whose headers announce a chosen size while the bytes stay few.
 * The PNG is complete: a header, one compressed data chunk and an end chunk, each framed with
 * length and checksum by the same helper. The JPEG stops after its frame header, so it serves for
 * reading a size, not for decoding.
 */
#include "platform/testing/BigPictures.h"

#include <zlib.h>

#include <string_view>

namespace platform::testing {

namespace {

// Most significant byte first, as PNG wants it: 12,000 (0x2EE0) becomes 00 00 2E E0.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// The length counts the data alone, while the checksum also covers the type letters; that is why
// type and data are joined before crc32 runs.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// Each row is a filter byte and `width` zero samples, all of them zero.
std::vector<uint8_t> CompressedZeroRows(uint32_t width, uint32_t height) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::vector<uint8_t> row(static_cast<size_t>(width) + 1, 0);
    std::vector<uint8_t> out;
    std::vector<uint8_t> buffer(1 << 16);
    // One turn more than there are rows: the last gives no input and asks zlib to finish the
    // stream.
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = row.data();
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A full output buffer may mean that zlib holds more, so deflate runs again until it
        // leaves room.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

std::vector<uint8_t> ZeroGreyPng(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", CompressedZeroRows(width, height));
    PutChunk(png, "IEND", {});
    return png;
}

// Height comes before width in the frame header: a height of 300 gives 0x01, 0x2C.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height) {
    return {0xFF,
            0xD8,  // start of image
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,  // baseline frame, 17 bytes, 8-bit samples
            static_cast<uint8_t>(height >> 8),
            static_cast<uint8_t>(height),
            static_cast<uint8_t>(width >> 8),
            static_cast<uint8_t>(width),
            0x03,  // three components
            0x01,
            0x22,
            0x00,
            0x02,
            0x11,
            0x01,
            0x03,
            0x11,
            0x01};
}

}  // namespace platform::testing
