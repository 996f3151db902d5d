/*
 * Draws each picture as a test on a point, true where the point lies in the shape, and hands that
 * test with a name to DrawIcon. The shapes are unions of rings and straight strokes, and the
 * finished sprites stay in function-local statics.
 */
#include "scenes/GenderIcons.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "scenes/SpeakerIcons.h"

namespace tessel::scenes {
namespace {

// Measured to either side of the line, so a stroke is 6 wide.
constexpr float kGenderStroke = 3.0f;

bool GenderRing(glm::vec2 p, glm::vec2 centre, float radius) {
    return std::abs(glm::distance(p, centre) - radius) < kGenderStroke;
}

// Within the stroke of the segment from a to b.
bool GenderStroke(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    // Clamping t measures a point past an end to that end: from {22, 15} to {42, 15}, a p of {44,
    // 15} gives 1.1, cut to 1, and lies 2 away, inside. The ends must differ, or this divides by
    // zero.
    const glm::vec2 along = b - a;
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(p, a + along * t) < kGenderStroke;
}

}  // namespace

platform::SpritePtr GenderMaleIcon() {
    static const platform::SpritePtr icon = DrawIcon(
        [](glm::vec2 p) {
            return GenderRing(p, {26, 26}, 15) || GenderStroke(p, {37, 37}, {54, 54}) ||
                   GenderStroke(p, {40, 54}, {54, 54}) || GenderStroke(p, {54, 40}, {54, 54});
        },
        "genderMale");
    return icon;
}

platform::SpritePtr GenderFemaleIcon() {
    static const platform::SpritePtr icon = DrawIcon(
        [](glm::vec2 p) {
            return GenderRing(p, {32, 42}, 15) || GenderStroke(p, {32, 27}, {32, 6}) ||
                   GenderStroke(p, {22, 15}, {42, 15});
        },
        "genderFemale");
    return icon;
}

platform::SpritePtr GenderOtherIcon() {
    static const platform::SpritePtr icon = DrawIcon(
        [](glm::vec2 p) {
            return GenderRing(p, {32, 32}, 20) || glm::distance(p, glm::vec2(32, 32)) < 7.0f;
        },
        "genderOther");
    return icon;
}

}  // namespace tessel::scenes
