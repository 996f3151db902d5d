#include "scenes/SpeakerIcons.h"

#include <cmath>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace tessel::scenes {
namespace {

constexpr int kSize = 64;

using Ink = std::function<bool(glm::vec2)>;

// The loudspeaker: a box and its cone opening to the right.
bool Speaker(glm::vec2 p) {
    const bool box = p.x >= 8 && p.x <= 20 && p.y >= 24 && p.y <= 40;
    const float flare = (p.x - 20) / 14 * 10;  // the cone widens by 10 px on each side
    const bool cone = p.x >= 20 && p.x <= 34 && p.y >= 24 - flare && p.y <= 40 + flare;
    return box || cone;
}

// Two arcs right of the cone, within 45 degrees of the horizontal.
bool Waves(glm::vec2 p) {
    const glm::vec2 from = p - glm::vec2(30, 32);
    if (from.x <= 0 || std::abs(from.y) > from.x) {
        return false;
    }
    const float r = glm::length(from);
    return (r >= 11 && r <= 15) || (r >= 20 && r <= 24);
}

// A cross right of the cone.
bool Cross(glm::vec2 p) {
    if (p.x < 40 || p.x > 58 || p.y < 23 || p.y > 41) {
        return false;
    }
    const glm::vec2 from = p - glm::vec2(49, 32);
    return std::abs(from.x - from.y) <= 3 || std::abs(from.x + from.y) <= 3;
}

}  // namespace

platform::SpritePtr DrawIcon(const Ink& ink, const char* name) {
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            texture->SetPixel(x, y, ink(centre) ? platform::Color::White() : platform::Color(1, 1, 1, 0));
        }
    }
    return platform::Sprite::FromTexture(texture, name);
}

platform::SpritePtr SpeakerWithSoundIcon() {
    static const platform::SpritePtr icon =
        DrawIcon([](glm::vec2 p) { return Speaker(p) || Waves(p); }, "volUp");
    return icon;
}

platform::SpritePtr SpeakerMutedIcon() {
    static const platform::SpritePtr icon =
        DrawIcon([](glm::vec2 p) { return Speaker(p) || Cross(p); }, "mute");
    return icon;
}

}  // namespace tessel::scenes
