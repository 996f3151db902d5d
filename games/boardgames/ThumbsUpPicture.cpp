#include "games/boardgames/ThumbsUpPicture.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace tessel::boardgames {
namespace {

constexpr int kSize = 64;
constexpr float kOutline = 2.0f;
constexpr platform::Color kSkin{1.0f, 0.8f, 0.25f, 1};
constexpr platform::Color kCuff{0.3f, 0.6f, 1.0f, 1};
constexpr platform::Color kInk{0.3f, 0.18f, 0.05f, 1};

// A rounded rectangle from `low` to `high` (pixels, y up) with corners of `radius`.
struct RoundedBox {
    glm::vec2 low;
    glm::vec2 high;
    float radius;

    // Negative inside, the distance to the edge outside.
    float Distance(glm::vec2 point) const {
        const glm::vec2 centre = (low + high) * 0.5f;
        const glm::vec2 inner = (high - low) * 0.5f - glm::vec2(radius);
        const glm::vec2 away = glm::abs(point - centre) - inner;
        return glm::length(glm::max(away, glm::vec2(0))) + std::min(std::max(away.x, away.y), 0.0f) - radius;
    }
};

// The hand seen from the side: the cuff on the left, the fist, and the thumb standing up from it.
constexpr RoundedBox kCuffBox{{4, 4}, {17, 34}, 2};
constexpr RoundedBox kFistBox{{16, 4}, {55, 37}, 7};
constexpr RoundedBox kThumbBox{{18, 30}, {33, 60}, 7};
// The creases between the folded fingers, on the fist's front half.
constexpr float kCreaseRows[] = {12.5f, 20.5f, 28.5f};
constexpr float kCreaseFrom = 38.0f;

platform::Color PixelAt(glm::vec2 point) {
    const float skin = std::min(kFistBox.Distance(point), kThumbBox.Distance(point));
    const float cuff = kCuffBox.Distance(point);
    if (skin <= 0) {
        for (float row : kCreaseRows) {
            if (point.x >= kCreaseFrom && std::abs(point.y - row) < 1.0f) {
                return kInk;
            }
        }
        return kSkin;
    }
    if (cuff <= 0) {
        return kCuff;
    }
    return std::min(skin, cuff) <= kOutline ? kInk : platform::Color::Clear();
}

}  // namespace

platform::SpritePtr ThumbsUpSprite() {
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    texture->name = "ThumbsUp";
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            texture->SetPixel(x, y, PixelAt({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    texture->Apply();
    return platform::Sprite::FromTexture(std::move(texture), "ThumbsUp");
}

}  // namespace tessel::boardgames
