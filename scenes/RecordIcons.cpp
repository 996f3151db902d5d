/*
 * Describes each picture as a yes/no test on a point and passes that test to DrawIcon on the first
 * request for the picture. The resulting sprite sits in a function-local static, so later requests
 * share it. The tests centre on x = 32, with y growing upwards.
 */
#include "scenes/RecordIcons.h"

#include <cmath>

#include <glm/glm.hpp>

#include "scenes/SpeakerIcons.h"

namespace tessel::scenes {
namespace {

// The microphone: a rounded capsule, the cradle around its lower half and the stand below.
bool Microphone(glm::vec2 p) {
    // Clamping y picks the nearest point on the capsule's axis, so radius 8 rounds both ends and
    // the capsule spans y 26 to 54.
    const glm::vec2 capsuleAxis(32, glm::clamp(p.y, 34.0f, 46.0f));
    const bool capsule = glm::length(p - capsuleAxis) <= 8;
    const float fromCentre = glm::length(p - glm::vec2(32, 36));
    // The half ring's lowest point is y = 36 - 15 = 21, so the stem, which reaches up to 22,
    // overlaps it and leaves no gap.
    const bool cradle = p.y <= 36 && fromCentre >= 12 && fromCentre <= 15;
    const bool stem = std::abs(p.x - 32) <= 2 && p.y >= 14 && p.y <= 22;
    const bool foot = std::abs(p.x - 32) <= 9 && p.y >= 11 && p.y <= 14;
    return capsule || cradle || stem || foot;
}

bool Square(glm::vec2 p) {
    return p.x >= 16 && p.x <= 48 && p.y >= 16 && p.y <= 48;
}

bool ThreeDots(glm::vec2 p) {
    for (float x : {16.0f, 32.0f, 48.0f}) {
        if (glm::length(p - glm::vec2(x, 32)) <= 5) {
            return true;
        }
    }
    return false;
}

}  // namespace

platform::SpritePtr MicrophoneIcon() {
    static const platform::SpritePtr icon = DrawIcon(Microphone, "micIcon");
    return icon;
}

platform::SpritePtr StopRecordingIcon() {
    static const platform::SpritePtr icon = DrawIcon(Square, "stopIcon");
    return icon;
}

platform::SpritePtr ThinkingIcon() {
    static const platform::SpritePtr icon = DrawIcon(ThreeDots, "computingIcon");
    return icon;
}

}  // namespace tessel::scenes
