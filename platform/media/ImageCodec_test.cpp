#include "platform/media/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::media {
namespace {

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
    png.resize(png.size() / 2);
    EXPECT_FALSE(ImageCodec::Decode(png).has_value());
    EXPECT_FALSE(ImageCodec::Decode({}, &error).has_value());
    EXPECT_TRUE(ImageCodec::EncodePng(Image{}).empty());
}

}  // namespace
}  // namespace platform::media
