/*
 * Draws eight shapes, filled and hollow, from small tests that say whether a point is inked. The
 * first call of ShapePicture draws the whole set through DrawIcon and keeps it; ShapeName needs no
 * drawing. Both use the same index, 0 to 7 for filled and 8 to 15 for hollow, so kShapes and
 * kNames must keep the same order.
 */
#include "scenes/ShapePictures.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "scenes/SpeakerIcons.h"

namespace tessel::scenes {
namespace {

// The test receives a point relative to the picture's centre, which lets Outline resize a shape
// simply by scaling the point.
struct ShapeKind {
    const char* name;
    bool (*ink)(glm::vec2 fromCentre);
};

bool InkCircle(glm::vec2 p) {
    return glm::length(p) < 27;
}
bool InkSquare(glm::vec2 p) {
    return std::abs(p.x) < 23 && std::abs(p.y) < 23;
}
// The tip is at y = 26 and each unit downwards adds 0.56 to the half width, which comes to 28 at
// the base, y = -24.
bool InkTriangle(glm::vec2 p) {
    return p.y > -24 && p.y < 26 && std::abs(p.x) < (26 - p.y) * 0.56f;
}
// The sum of both distances gives a square standing on its corner: (14, 14) is inked with 28, (15,
// 15) is not with 30.
bool InkDiamond(glm::vec2 p) {
    return std::abs(p.x) + std::abs(p.y) < 29;
}
// Each bar is a band along a diagonal, and the circle of radius 29 trims the four ends.
bool InkCross(glm::vec2 p) {
    return glm::length(p) < 29 && (std::abs(p.x - p.y) < 9 || std::abs(p.x + p.y) < 9);
}
bool InkPlus(glm::vec2 p) {
    return std::abs(p.x) < 27 && std::abs(p.y) < 27 && (std::abs(p.x) < 9 || std::abs(p.y) < 9);
}
bool InkRing(glm::vec2 p) {
    return glm::length(p) < 28 && glm::length(p) > 16;
}
// A circle of radius 20 centred at (12, 6) is cut out of the disc, which leaves the crescent
// thickest at the lower left.
bool InkMoon(glm::vec2 p) {
    return glm::length(p) < 27 && glm::length(p - glm::vec2(12, 6)) > 20;
}

const std::array<ShapeKind, kShapePictures> kShapes = {{{"Circle", InkCircle},
                                                        {"Square", InkSquare},
                                                        {"Triangle", InkTriangle},
                                                        {"Diamond", InkDiamond},
                                                        {"Cross", InkCross},
                                                        {"Plus", InkPlus},
                                                        {"Ring", InkRing},
                                                        {"Moon", InkMoon}}};

// A hollow shape: the shape without the same shape drawn a third smaller inside it.
bool Outline(const ShapeKind& shape, glm::vec2 p) {
    // Scaling the point by 1.5 shrinks the inner shape to two thirds. For the circle, a point 20
    // from the centre is tested at 30 and stays inked, while one at 17 is tested at 25.5 and is
    // cut out; the hole has radius 18.
    return shape.ink(p) && !shape.ink(p * 1.5f);
}

constexpr std::array<const char*, kShapeAndOutlinePictures> kNames = {"Circle",
                                                                      "Square",
                                                                      "Triangle",
                                                                      "Diamond",
                                                                      "Cross",
                                                                      "Plus",
                                                                      "Ring",
                                                                      "Moon",
                                                                      "Circle outline",
                                                                      "Square outline",
                                                                      "Triangle outline",
                                                                      "Diamond outline",
                                                                      "Cross outline",
                                                                      "Plus outline",
                                                                      "Ring outline",
                                                                      "Moon outline"};

}  // namespace

platform::SpritePtr ShapePicture(size_t index) {
    static const std::array<platform::SpritePtr, kShapeAndOutlinePictures> pictures = [] {
        std::array<platform::SpritePtr, kShapeAndOutlinePictures> drawn;
        for (size_t i = 0; i < kShapeAndOutlinePictures; ++i) {
            // Picture 11, for example, is kShapes[3], the diamond, and hollow because 11 is not
            // below 8.
            const ShapeKind& shape = kShapes[i % kShapePictures];
            const bool hollow = i >= kShapePictures;
            drawn[i] = DrawIcon(
                [&shape, hollow](glm::vec2 p) {
                    // The drawing's points have their centre at (32, 32), while the ink tests
                    // expect it at the origin.
                    const glm::vec2 fromCentre = p - glm::vec2(32, 32);
                    return hollow ? Outline(shape, fromCentre) : shape.ink(fromCentre);
                },
                kNames[i]);
        }
        return drawn;
    }();
    // An index past the end wraps round, so 16 gives the filled circle again. ShapeName wraps the
    // same way, which keeps name and picture matched.
    return pictures[index % kShapeAndOutlinePictures];
}

const char* ShapeName(size_t index) {
    return kNames[index % kShapeAndOutlinePictures];
}

}  // namespace tessel::scenes
