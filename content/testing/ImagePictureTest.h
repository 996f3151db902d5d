/*
 * Builds real encoded pictures in memory, serves them from a loopback server and writes two of
 * them to a temporary shared folder, so that picture loading runs against true PNG and JPEG bytes.
 * The constructor fills the folder and registers the routes before it starts the device, and a
 * test then loads from either source and checks with ShownColour which picture arrived.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/media/Image.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TempDir.h"

namespace tessel::testing {

// Which colour a picture shows at its bottom-left pixel: 'r', 'g', 'b' or '-'.
inline char ShownColour(const platform::Texture& texture) {
    return platform::testing::DominantChannel(texture.GetPixel32(0, 0));
}

// A device whose shared storage holds two thumbnails, and a loopback server of thumbnails with the
// answers a picture load meets: PNG and JPEG, not modified, missing, slow, and an error page
// answered with 200.
class ImagePictureTest : public ::testing::Test {
protected:
    static constexpr int32_t kPictureWidth = 4;
    static constexpr int32_t kPictureHeight = 2;
    static constexpr double kSlowSeconds = 1.0;

    // A picture of one colour ('r', 'g' or 'b'), made now.
    static std::vector<uint8_t> Picture(char colour, bool jpeg, int32_t width = kPictureWidth,
                                        int32_t height = kPictureHeight) {
        platform::media::Image image(width, height);
        const uint8_t r = colour == 'r' ? 255 : 0;
        const uint8_t g = colour == 'g' ? 200 : 0;
        const uint8_t b = colour == 'b' ? 255 : 0;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* p = image.Pixel(x, y);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                // Opaque, so the colour read back is not changed by blending.
                p[3] = 255;
            }
        }
        return jpeg ? platform::media::ImageCodec::EncodeJpeg(image)
                    : platform::media::ImageCodec::EncodePng(image);
    }
    // Builds the string from the byte range, not from a C string, so zero bytes inside the encoded
    // picture survive in the answer's body.
    static std::string PictureText(char colour, bool jpeg, int32_t width = kPictureWidth,
                                   int32_t height = kPictureHeight) {
        auto bytes = Picture(colour, jpeg, width, height);
        return std::string(bytes.begin(), bytes.end());
    }

    ImagePictureTest() {
        using platform::testing::CannedAnswer;
        shared.Write("MIRT/thumbs/green.png", Picture('g', false));
        shared.Write("MIRT/thumbs/http-blue.png", Picture('b', false));
        server.Route("GET", "/red.png", CannedAnswer{200, PictureText('r', false), "image/png"});
        server.Route("GET", "/blue.jpg", CannedAnswer{200, PictureText('b', true), "image/jpeg"});
        // 8 by 4 is twice the default 4 by 2 on each side, so the size alone tells this picture
        // from the others.
        server.Route("GET", "/wide.png", CannedAnswer{200, PictureText('g', false, 8, 4), "image/png"});
        // The 304 answer carries a whole red picture, so a load that shows red has used the body
        // in spite of the status.
        server.Route("GET", "/not-modified.png", CannedAnswer{304, PictureText('r', false), "image/png"});
        server.Route("GET", "/missing.png", CannedAnswer{404, "not here", "text/plain"});
        server.Route("GET", "/slow.png",
                     CannedAnswer{.status = 200,
                                  .body = PictureText('g', false),
                                  .contentType = "image/png",
                                  .delaySeconds = kSlowSeconds});
        server.Route("GET", "/error-page.png",
                     CannedAnswer{200, "<html>Service unavailable</html>", "text/html"});
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        device = std::make_unique<platform::Device>(options);
        // The scope takes a raw pointer to the device, so the device must exist first.
        scope = std::make_unique<platform::DeviceScope>(device.get());
    }
    ~ImagePictureTest() override {
        // Ends the scope while its device still exists. The server and the folder are declared
        // earlier, so they outlive both.
        scope.reset();
        device.reset();
    }

    platform::testing::TempDir shared{"image-shared"};
    platform::testing::LoopbackServer server;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
};

}  // namespace tessel::testing
