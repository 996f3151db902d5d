/*
 * Draws the phone's icons from yes-or-no tests on a point, laid out around the centre (32, 32)
 * with y growing upwards. The small shapes are combined with "or", and DrawIcon turns each
 * finished test into a sprite that a function-local static keeps after the first call.
 */
#include "scenes/PhoneIcons.h"

#include <glm/glm.hpp>

#include "scenes/SpeakerIcons.h"

namespace tessel::scenes {
namespace {

// A person seen from the front: a round head over rounded shoulders, centred on `x`.
bool IconPerson(glm::vec2 p, float x, float size) {
    const bool head = glm::length(p - glm::vec2(x, 32 + 7 * size)) <= 6 * size;
    // Dividing by the half-axes turns the shoulder ellipse into a unit circle. At size 1 it is
    // centred at y 23 and would reach 32, but the cut at 31 leaves a gap of 2 below the head,
    // which starts at 33.
    const glm::vec2 fromShoulders = (p - glm::vec2(x, 32 - 9 * size)) / glm::vec2(11, 9) / size;
    const bool body = p.y <= 32 - 1 * size && glm::length(fromShoulders) <= 1.0f;
    return head || body;
}

bool IconRing(glm::vec2 p) {
    const float r = glm::length(p - glm::vec2(32, 32));
    return r >= 28 && r <= 31;
}

bool IconOnePerson(glm::vec2 p) {
    return IconPerson(p, 32, 1.3f);
}

bool IconTwoPeople(glm::vec2 p) {
    // At their widest the two figures span x 11 to 33 and 31 to 53, so their shoulders just
    // overlap. Both stay well inside the ring's inner radius of 28.
    return IconPerson(p, 22, 1.0f) || IconPerson(p, 42, 1.0f);
}

bool IconDot(glm::vec2 p) {
    return glm::length(p - glm::vec2(32, 32)) <= 20;
}

}  // namespace

platform::SpritePtr PlayModeNeutralIcon() {
    static const platform::SpritePtr icon = DrawIcon(IconTwoPeople, "playModeNeutral");
    return icon;
}

platform::SpritePtr PlayModeNeutralSelectedIcon() {
    static const platform::SpritePtr icon =
        DrawIcon([](glm::vec2 p) { return IconTwoPeople(p) || IconRing(p); }, "playModeNeutralSelected");
    return icon;
}

platform::SpritePtr PlayModeSinglePlayerIcon() {
    static const platform::SpritePtr icon = DrawIcon(IconOnePerson, "playModeSinglePlayer");
    return icon;
}

platform::SpritePtr PlayModeSinglePlayerSelectedIcon() {
    static const platform::SpritePtr icon =
        DrawIcon([](glm::vec2 p) { return IconOnePerson(p) || IconRing(p); }, "playModeSinglePlayerSelected");
    return icon;
}

platform::SpritePtr RecordDotIcon() {
    static const platform::SpritePtr icon = DrawIcon(IconDot, "recordDot");
    return icon;
}

}  // namespace tessel::scenes
