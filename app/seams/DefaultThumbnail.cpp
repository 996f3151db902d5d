/*
 * Draws a small placeholder picture in code and keeps one copy per device. The accessor builds it
 * on first request, hands the same shared texture to later callers, and builds a new one if the
 * stored one has been destroyed.
 */
#include "app/seams/DefaultThumbnail.h"

#include <cmath>

#include "platform/core/PerDevice.h"
#include "platform/render/Texture.h"

namespace tessel {
namespace {

constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 36;

std::shared_ptr<platform::Texture> MakeDefaultThumbnail() {
    auto texture = std::make_shared<platform::Texture>(kWidth, kHeight);
    texture->name = "DefaultThumbnail";
    texture->Fill(platform::Color(0.16f, 0.18f, 0.22f));
    // A play triangle pointing right, centred, a third of the height tall.
    const float centreX = kWidth / 2.0f;
    const float centreY = kHeight / 2.0f;
    const float half = kHeight / 6.0f;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            float dx = static_cast<float>(x) + 0.5f - (centreX - half);
            float dy = std::abs(static_cast<float>(y) + 0.5f - centreY);
            // Height shrinks by half a pixel per column. With half = 6, column 26 has dx 0.5 and
            // fills rows 12 to 23; column 36 has dx 10.5 and fills only rows 17 and 18.
            if (dx >= 0 && dx <= 2 * half && dy <= half - dx / 2) {
                texture->SetPixel(x, y, platform::Color(0.85f, 0.87f, 0.9f));
            }
        }
    }
    return texture;
}

}  // namespace

std::shared_ptr<platform::Texture> DefaultThumbnailTexture() {
    static platform::PerDevice<std::shared_ptr<platform::Texture>> thumbnail;
    // A reference, so the assignment below refills the device's slot.
    auto& texture = thumbnail.Get();
    if (!texture || texture->IsDestroyed()) {
        texture = MakeDefaultThumbnail();
    }
    return texture;
}

}  // namespace tessel
