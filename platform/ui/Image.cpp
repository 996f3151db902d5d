/*
 * Turns sprites and raw textures into quads and triangle fans for the canvas painter. Painting
 * starts from the element's rectangle and drawn colour, stops early if nothing would show, and
 * then hands the area to the method for the image's type. Wherever a picture is cut, the rectangle
 * and its texture region are cut in the same proportion, so the visible part stays in place.
 * Texture regions are x, y, width and height. Angles are in degrees, counter-clockwise from the
 * positive x axis.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasPainter.h"

namespace platform::ui {
namespace {

// The most quads one tiled image may take. With 10-unit tiles, 640 x 640 needs 64 * 64 = 4096 and
// is still tiled; anything needing more is drawn as one stretched quad.
constexpr int kMaxTiles = 4096;

// The largest rectangle of the sprite's shape centred in the area.
UiRect FitAspect(const UiRect& area, glm::vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0 || area.width <= 0 || area.height <= 0) {
        return area;
    }
    // The tighter side decides: a 50 x 50 sprite in a 200 x 100 area gets min(4, 2) = 2, so 100 x
    // 100 with 50 free on the left and right.
    float scale = std::min(area.width / shape.x, area.height / shape.y);
    glm::vec2 size = shape * scale;
    glm::vec2 min = area.Center() - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
}

// The texture coordinate of a point of the area, for a region of the texture laid over it.
glm::vec2 UvAt(const UiRect& area, const glm::vec4& uvRect, glm::vec2 point) {
    // `t` runs from 0 to 1 across the area. The last two parts of `uvRect` are a size, not a far
    // corner, so they scale `t` before the origin is added.
    glm::vec2 t = (point - area.Min()) / area.Size();
    return glm::vec2(uvRect.x, uvRect.y) + t * glm::vec2(uvRect.z, uvRect.w);
}

// Where a ray from a point inside (or on the edge of) the area leaves it.
glm::vec2 EdgeHit(const UiRect& area, glm::vec2 from, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    glm::vec2 direction(std::cos(radians), std::sin(radians));
    float reach = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the ray hardly moves along would mean dividing by almost zero. The direction has
        // length 1, so at least one axis passes and `reach` becomes finite.
        if (std::abs(direction[axis]) > 1e-6f) {
            float bound = direction[axis] > 0 ? area.Max()[axis] : area.Min()[axis];
            // The nearer of the two sides ahead is where the ray leaves. From (50, 25) in a 100 x
            // 50 area at 45 degrees, the top is reached before the right side, at (75, 50).
            reach = std::min(reach, (bound - from[axis]) / direction[axis]);
        }
    }
    // A ray pointing outwards from an edge, or a start that rounding put just outside, stays where
    // it is instead of going backwards.
    return from + direction * std::max(reach, 0.0f);
}

// The part of the area swept by a hand turning about `centre` from `start` through `sweep` degrees
// (negative: clockwise), as a triangle fan; corners of the area the hand passes are kept exact.
std::vector<glm::vec2> RadialFan(const UiRect& area, glm::vec2 centre, float start, float sweep) {
    // Angles in this list are measured from `start` in the direction of the sweep, so they are
    // positive for both directions.
    std::vector<float> angles = {0.0f};
    const std::array<glm::vec2, 4> corners = {area.Min(), glm::vec2(area.x, area.y + area.height), area.Max(),
                                              glm::vec2(area.x + area.width, area.y)};
    for (glm::vec2 corner : corners) {
        glm::vec2 offset = corner - centre;
        // When the fan turns about a corner, that corner has no direction from the centre.
        if (glm::length(offset) < 1e-6f) {
            continue;
        }
        float angle = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
        // fmod keeps the sign of its argument, so 720 is added to make it positive first. For a
        // square with start 270 and sweep -180, the bottom-left corner at -135 gives 405 + 720 =
        // 1125, which is 45 along the sweep.
        float along = std::fmod((angle - start) * (sweep < 0 ? -1.0f : 1.0f) + 720.0f, 360.0f);
        // Corners exactly at either end are covered by the ends themselves; adding them would give
        // triangles without area.
        if (along > 0 && along < std::abs(sweep)) {
            angles.push_back(along);
        }
    }
    angles.push_back(std::abs(sweep));
    // Corners were added in the rectangle's order, not in the order the hand passes them.
    std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2> triangles;
    float direction = sweep < 0 ? -1.0f : 1.0f;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // Neighbouring angles share a straight stretch of the edge, because any corner between
        // them is in the list. Points are written out in full for each triangle, and their winding
        // follows the sign of the sweep.
        triangles.insert(triangles.end(), {centre, EdgeHit(area, centre, start + direction * angles[i]),
                                           EdgeHit(area, centre, start + direction * angles[i + 1])});
    }
    return triangles;
}

void PaintFan(CanvasPainter& painter, const Entity& entity, const UiRect& area, const glm::vec4& uvRect,
              const std::vector<glm::vec2>& triangles, const Color& color, const platform::Texture* texture) {
    std::vector<glm::vec2> uv;
    uv.reserve(triangles.size());
    // Coordinates come from the whole area and not from the fan, so a partial fill uncovers the
    // picture without squeezing it. One is made per point, in the same order.
    for (glm::vec2 point : triangles) {
        uv.push_back(UvAt(area, uvRect, point));
    }
    painter.Triangles(entity, triangles, uv, color, texture);
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    m_Sprite = std::move(sprite);
    SetVerticesDirty();
    if (Entity* owner = entity()) {
        owner->MarkContentChanged();  // a layout reads the picture's native size
    }
}

void Image::SetType(Type type) {
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    m_FillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // The clamp is what keeps a filled part inside the area and a radial sweep within its span.
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

glm::vec2 Image::NativeSize() const {
    if (!m_Sprite || m_Sprite->pixelsPerUnit <= 0) {
        return glm::vec2(0);
    }
    // A 64 x 32 pixel sprite at 200 pixels per unit measures 32 x 16. The zero returned above also
    // tells tiling that there is no usable tile size.
    return m_Sprite->pixelSize * (100.0f / m_Sprite->pixelsPerUnit);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_Sprite) {
        return;
    }
    glm::vec2 size = NativeSize();
    // With both anchors at the same point the size delta is the size itself; with anchors apart it
    // would be added to the stretch between them.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(size);
}

void RawImage::SetTexture(std::shared_ptr<platform::Texture> texture) {
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_Texture) {
        return;
    }
    // Counts the pixels the UV rectangle shows: a 256 x 128 texture with a UV width of 0.5 gives
    // 128 x 128.
    glm::vec2 size(static_cast<float>(m_Texture->Width()) * m_UvRect.z,
                   static_cast<float>(m_Texture->Height()) * m_UvRect.w);
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(size);
}

}  // namespace platform::ui

namespace platform::ui {

const platform::Texture* Image::SpriteTexture() const {
    // A sprite can still hold a texture that has been destroyed, so holding one is not enough. The
    // pointer returned is not owned and lasts no longer than the sprite's hold on the texture.
    if (!m_Sprite || !m_Sprite->texture || m_Sprite->texture->IsDestroyed()) {
        return nullptr;
    }
    return m_Sprite->texture.get();
}

void Image::Paint(CanvasPainter& painter) const {
    const RectTransform* rect = GetRectTransform();
    Color color = DrawnColor();
    if (!rect || color.a <= 0) {
        return;
    }
    UiRect area = rect->Rect();
    // Sliced and tiled images use the full rectangle whatever this setting says.
    if (m_PreserveAspect && m_Sprite && (m_Type == Type::Simple || m_Type == Type::Filled)) {
        area = FitAspect(area, m_Sprite->pixelSize);
    }
    switch (m_Type) {
        case Type::Sliced:
            PaintSliced(painter, area, color);
            break;
        case Type::Tiled:
            PaintTiled(painter, area, color);
            break;
        case Type::Filled:
            PaintFilled(painter, area, color);
            break;
        case Type::Simple:
            painter.Quad(*entity(), area, m_Sprite ? m_Sprite->UvRect() : glm::vec4(0, 0, 1, 1), color,
                         SpriteTexture());
            break;
    }
}

// Nine parts: the corners keep the sprite's border size, the edges stretch along and the middle
// both ways. Borders wider than the area shrink to fit.
void Image::PaintSliced(CanvasPainter& painter, const UiRect& area, const Color& color) const {
    const platform::Texture* texture = SpriteTexture();
    // Without a texture there is no size to turn border pixels into texture coordinates, and
    // without a border there is nothing to keep, so one stretched quad does.
    if (!m_Sprite || !texture || m_Sprite->border == glm::vec4(0) || m_Sprite->pixelsPerUnit <= 0) {
        painter.Quad(*entity(), area, m_Sprite ? m_Sprite->UvRect() : glm::vec4(0, 0, 1, 1), color, texture);
        return;
    }
    // Borders are left, bottom, right, top in sprite pixels; this brings them to interface units
    // as for the native size.
    glm::vec4 border = m_Sprite->border * (100.0f / m_Sprite->pixelsPerUnit);
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so both shrink to 20 and the middle gets
    // no width. The axes are fitted apart, and a border sum of zero must not be divided by.
    glm::vec2 fit(std::min(1.0f, border.x + border.z > 0 ? area.width / (border.x + border.z) : 1.0f),
                  std::min(1.0f, border.y + border.w > 0 ? area.height / (border.y + border.w) : 1.0f));
    glm::vec4 uv = m_Sprite->UvRect();
    glm::vec2 texels(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    const std::array<float, 4> xs = {area.x, area.x + border.x * fit.x,
                                     area.x + area.width - border.z * fit.x, area.x + area.width};
    const std::array<float, 4> ys = {area.y, area.y + border.y * fit.y,
                                     area.y + area.height - border.w * fit.y, area.y + area.height};
    // The texture is cut at the unshrunk border, so a corner squeezed on screen still shows its
    // whole picture. A border of 16 in a texture 128 wide is 0.125.
    const std::array<float, 4> us = {uv.x, uv.x + m_Sprite->border.x / texels.x,
                                     uv.x + uv.z - m_Sprite->border.z / texels.x, uv.x + uv.z};
    const std::array<float, 4> vs = {uv.y, uv.y + m_Sprite->border.y / texels.y,
                                     uv.y + uv.w - m_Sprite->border.w / texels.y, uv.y + uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            UiRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            painter.Quad(*entity(), part,
                         {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color,
                         texture);
        }
    }
}

// The sprite repeated at its native size from the bottom-left corner; the last row and column are cut.
void Image::PaintTiled(CanvasPainter& painter, const UiRect& area, const Color& color) const {
    glm::vec2 tile = NativeSize();
    const platform::Texture* texture = SpriteTexture();
    glm::vec4 uv = m_Sprite ? m_Sprite->UvRect() : glm::vec4(0, 0, 1, 1);
    // The tile size is tested before it is used as a divisor, and a positive size is also what
    // moves the loops below forward.
    if (!texture || tile.x <= 0 || tile.y <= 0 ||
        std::ceil(area.width / tile.x) * std::ceil(area.height / tile.y) > kMaxTiles) {
        painter.Quad(*entity(), area, uv, color, texture);
        return;
    }
    for (float y = area.y; y < area.y + area.height; y += tile.y) {
        for (float x = area.x; x < area.x + area.width; x += tile.x) {
            glm::vec2 size(std::min(tile.x, area.x + area.width - x),
                           std::min(tile.y, area.y + area.height - y));
            // An area 250 wide with tiles of 100 ends in a piece 50 wide, which takes half of the
            // sprite's region rather than the whole sprite squeezed.
            glm::vec2 part = size / tile;
            painter.Quad(*entity(), {x, y, size.x, size.y}, {uv.x, uv.y, uv.z * part.x, uv.w * part.y}, color,
                         texture);
        }
    }
}

// Horizontal and vertical fills grow from the origin side (0: left or bottom, 1: right or top).
// Radial fills turn about a corner (90: 0 bottom left, 1 top left, 2 top right, 3 bottom right), the
// middle of an edge (180: 0 bottom, 1 left, 2 top, 3 right) or the centre (360: starting at 0
// bottom, 1 right, 2 top, 3 left), clockwise unless asked otherwise.
void Image::PaintFilled(CanvasPainter& painter, const UiRect& area, const Color& color) const {
    if (m_FillAmount <= 0) {
        return;
    }
    glm::vec4 uv = m_Sprite ? m_Sprite->UvRect() : glm::vec4(0, 0, 1, 1);
    const platform::Texture* texture = SpriteTexture();
    // The remainder keeps the sign of the origin, so 4 is added before the second one: -1 becomes
    // 3 and 5 becomes 1. The tables below are indexed with this.
    int origin = ((m_FillOrigin % 4) + 4) % 4;
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        UiRect part = area;
        glm::vec4 partUv = uv;
        float kept = m_FillAmount;
        if (axis == 0) {
            part.width *= kept;
            partUv.z *= kept;
            // Filling from the far side moves the rectangle and its region together: 200 wide at
            // 0.25 keeps 50 and starts 150 further along, showing the last quarter of the picture.
            if (origin % 2 == 1) {
                part.x += area.width - part.width;
                partUv.x += uv.z - partUv.z;
            }
        } else {
            part.height *= kept;
            partUv.w *= kept;
            if (origin % 2 == 1) {
                part.y += area.height - part.height;
                partUv.y += uv.w - partUv.w;
            }
        }
        painter.Quad(*entity(), part, partUv, color, texture);
        return;
    }
    // For each method and origin: the centre of turning and the angle a clockwise fill starts at.
    const std::array<glm::vec2, 4> corners = {area.Min(), glm::vec2(area.x, area.y + area.height), area.Max(),
                                              glm::vec2(area.x + area.width, area.y)};
    const std::array<glm::vec2, 4> edges = {
        glm::vec2(area.Center().x, area.y), glm::vec2(area.x, area.Center().y),
        glm::vec2(area.Center().x, area.y + area.height), glm::vec2(area.x + area.width, area.Center().y)};
    // These are the values for a full turn; the other two radial methods replace them.
    glm::vec2 centre = area.Center();
    float span = 360, clockwiseStart = 0;
    if (m_FillMethod == FillMethod::Radial90) {
        // From the bottom-left corner the area lies between 90 (up) and 0 (right), so a clockwise
        // hand starts at 90.
        static constexpr std::array<float, 4> kStarts = {90, 0, 270, 180};
        centre = corners[origin];
        span = 90;
        clockwiseStart = kStarts[origin];
    } else if (m_FillMethod == FillMethod::Radial180) {
        // From the middle of the bottom edge the hand starts at 180 (left) and passes over the top
        // to 0.
        static constexpr std::array<float, 4> kStarts = {180, 90, 360, 270};
        centre = edges[origin];
        span = 180;
        clockwiseStart = kStarts[origin];
    } else {
        // Here the origins run bottom, right, top, left, unlike the edge order used for half
        // turns.
        static constexpr std::array<float, 4> kStarts = {270, 0, 90, 180};
        clockwiseStart = kStarts[origin];
    }
    float sweep = span * m_FillAmount;
    float start = clockwiseStart;
    if (!m_FillClockwise) {
        // Counter-clockwise, a partial span begins at its other end: for the bottom-left corner at
        // 0 instead of 90, so a half fill covers 0 to 45. A full turn starts at the same angle
        // either way.
        start = span < 360 ? clockwiseStart - span : clockwiseStart;
    }
    PaintFan(painter, *entity(), area, uv, RadialFan(area, centre, start, m_FillClockwise ? -sweep : sweep),
             color, texture);
}

void RawImage::Paint(CanvasPainter& painter) const {
    const RectTransform* rect = GetRectTransform();
    Color color = DrawnColor();
    if (!rect || color.a <= 0) {
        return;
    }
    // A missing or destroyed texture is passed on as null, and the quad is still drawn.
    const platform::Texture* texture = m_Texture && !m_Texture->IsDestroyed() ? m_Texture.get() : nullptr;
    glm::vec4 uv = m_UvRect;
    if (const auto& material = MaterialForRendering()) {
        glm::vec2 scale = material->GetTextureScale();
        glm::vec2 offset = material->GetTextureOffset();
        // The offset moves the region but does not change its size: the full texture with scale 2
        // and offset 0.5 becomes (0.5, 0.5, 2, 2).
        uv = {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y, uv.z * scale.x, uv.w * scale.y};
    }
    painter.Quad(*entity(), rect->Rect(), uv, color, texture);
}

}  // namespace platform::ui
