/*
 * Tests the codec by encoding generated pictures and decoding them again, and by feeding it junk,
 * cut-off data and headers that claim huge sizes. PNG is compared exactly and JPEG within a
 * tolerance.
 */
#include "platform/media/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/testing/BigPictures.h"

namespace platform::media {
namespace {

// Red grows with x and green with y, so swapped axes or rows would show. The first column is fully
// transparent, which makes lost alpha visible. The max calls keep a picture one pixel wide or high
// from dividing by zero.
Image Gradient(int32_t width, int32_t height) {
    Image image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = 128;
            p[3] = static_cast<uint8_t>(x == 0 ? 0 : 255);
        }
    }
    return image;
}

TEST(ImageCodecTest, PngRoundTripsEveryPixelIncludingAlpha) {
    // Unequal odd sides expose a mix-up of width and height.
    Image original = Gradient(17, 9);
    auto png = ImageCodec::EncodePng(original);
    EXPECT_EQ(ImageCodec::Sniff(png), ImageFormat::Png);

    auto decoded = ImageCodec::Decode(png);

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 17);
    EXPECT_EQ(decoded->height, 9);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(ImageCodecTest, JpegKeepsSizeAndRoughColours) {
    Image original = Gradient(32, 16);
    auto jpeg = ImageCodec::EncodeJpeg(original, 95);
    EXPECT_EQ(ImageCodec::Sniff(jpeg), ImageFormat::Jpeg);
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(ImageCodec::ReadSize(jpeg, width, height));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 16);

    auto decoded = ImageCodec::Decode(jpeg);

    ASSERT_TRUE(decoded.has_value());
    // The bottom right corner, where red and green were both 255. The tolerance of 12 allows for
    // lossy compression.
    const uint8_t* p = decoded->Pixel(31, 15);
    EXPECT_NEAR(p[0], 255, 12);
    EXPECT_NEAR(p[1], 255, 12);
    EXPECT_EQ(p[3], 255);  // no alpha in JPEG
}

TEST(ImageCodecTest, DataThatIsNoImageGivesNothingWithAReason) {
    std::string error;
    std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(ImageCodec::Decode(junk, &error).has_value());
    EXPECT_FALSE(error.empty());
    auto png = ImageCodec::EncodePng(Gradient(8, 8));
    // Cut in half and decoded without an error pointer, so the failure path also has to cope with
    // null.
    png.resize(png.size() / 2);
    EXPECT_FALSE(ImageCodec::Decode(png).has_value());
    EXPECT_FALSE(ImageCodec::Decode({}, &error).has_value());
    EXPECT_TRUE(ImageCodec::EncodePng(Image{}).empty());
}

TEST(ImageCodecTest, PicturesOverThePixelBudgetAreRefusedFromTheirHeaderWithTheirSize) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* size;  // in the error, or nullptr when the picture decodes
    };
    // Each limit is met on its own: 12000 x 12000 keeps within the side limit but has 144 million
    // pixels, while 16385 x 1 has few pixels but too long a side.
    const Case cases[] = {
        {"a 140 KB PNG of 12,000 x 12,000 zeros", testing::ZeroGreyPng(12000, 12000), "12000 x 12000"},
        {"a row one pixel wider than a side may be", ImageCodec::EncodePng(Image(16385, 1)), "16385 x 1"},
        {"a JPEG header claiming 65,535 x 65,535", testing::JpegHeader(65535, 65535), "65535 x 65535"},
        {"an ordinary 64 x 64 picture", testing::ZeroGreyPng(64, 64), nullptr},
        {"the longest allowed side", testing::ZeroGreyPng(16384, 2), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto image = ImageCodec::Decode(c.bytes, &error);
        if (!c.size) {
            ASSERT_TRUE(image.has_value()) << error;
            EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4);
            continue;
        }
        EXPECT_FALSE(image.has_value());
        EXPECT_NE(error.find(c.size), std::string::npos) << error;
        // The message must state both limits, so changing either constant means changing this text
        // too.
        EXPECT_NE(error.find("100000000 pixels and 16384 per side"), std::string::npos) << error;
    }
    // Shows the point of the early check: under 150,000 bytes of input would unpack to 576,000,000
    // bytes of RGBA.
    EXPECT_LT(testing::ZeroGreyPng(12000, 12000).size(), 150'000u);
}

TEST(ImageCodecTest, TheBudgetTakesA72MegapixelPanoramaAndCountsIn64Bits) {
    EXPECT_TRUE(ImageCodec::FitsPixelBudget(11904, 5952));
    // 16384 x 6103 is 99,991,552 pixels, just within the budget; one more row makes 100,007,936.
    EXPECT_TRUE(ImageCodec::FitsPixelBudget(16384, 6103));
    EXPECT_FALSE(ImageCodec::FitsPixelBudget(16384, 6104)) << "over 100 M pixels";
    EXPECT_FALSE(ImageCodec::FitsPixelBudget(16385, 1));
    EXPECT_FALSE(ImageCodec::FitsPixelBudget(0, 10));
    // The product, 4,294,836,225, does not fit a signed 32-bit integer.
    EXPECT_FALSE(ImageCodec::FitsPixelBudget(65535, 65535));
}

}  // namespace
}  // namespace platform::media
