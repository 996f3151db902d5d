#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform::ui {

// A flat shape drawn from its own mesh: a fill and an optional outline. Changes to the properties
// take effect when the mesh is rebuilt (RebuildMesh), as the shapes are drawn from a cached mesh.
class Shape : public Graphic {
public:
    const Color& FillColor() const { return m_FillColor; }
    void SetFillColor(const Color& color) { m_FillColor = color; }
    bool DrawFill() const { return m_DrawFill; }
    void SetDrawFill(bool on) { m_DrawFill = on; }
    bool DrawOutline() const { return m_DrawOutline; }
    void SetDrawOutline(bool on) { m_DrawOutline = on; }
    const Color& OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const Color& color) { m_OutlineColor = color; }
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float width) { m_OutlineWidth = width; }

    // Builds the mesh from the current properties and the rectangle.
    void RebuildMesh();
    // The mesh as last built: fill triangles, then outline triangles (local x/y), and the colours
    // they were built with.
    const std::vector<glm::vec2>& FillVertices() const { return m_FillVertices; }
    const std::vector<glm::vec2>& OutlineVertices() const { return m_OutlineVertices; }
    const Color& BuiltFillColor() const { return m_BuiltFill; }
    bool BuiltWithOutline() const { return m_BuiltOutline; }

    // Draws the mesh as last built, tinted by the graphic's colour.
    void Paint(CanvasPainter& painter) const override;

protected:
    void Awake() override { RebuildMesh(); }
    // The outline of the shape as a closed polygon, inset by `inset`.
    virtual std::vector<glm::vec2> Contour(const UiRect& rect, float inset) const = 0;
    // The part of the contour that is filled (rings fill only a band, arcs only a fraction).
    virtual std::vector<glm::vec2> FillTriangles(const UiRect& rect) const;

private:
    // Where each fill vertex lands on the rendering material's main texture.
    std::vector<glm::vec2> FillTextureCoordinates(const UiRect& rect, glm::vec2 scale,
                                                  glm::vec2 offset) const;

    Color m_FillColor = Color::White();
    bool m_DrawFill = true;
    bool m_DrawOutline = false;
    Color m_OutlineColor = Color::Black();
    float m_OutlineWidth = 2;
    std::vector<glm::vec2> m_FillVertices;
    std::vector<glm::vec2> m_OutlineVertices;
    Color m_BuiltFill = Color::White();
    bool m_BuiltOutline = false;
};

// A rectangle with optionally rounded corners.
class RectangleShape : public Shape {
public:
    float cornerRadius = 0;
    int cornerSegments = 6;

protected:
    std::vector<glm::vec2> Contour(const UiRect& rect, float inset) const override;
};

// An ellipse filling the rectangle; as a ring it fills only a band of ringWidth, and only
// fillAmount (0..1) of the way round, clockwise from the top.
class EllipseShape : public Shape {
public:
    int segments = 48;
    bool ring = false;
    float ringWidth = 10;
    float fillAmount = 1;

protected:
    std::vector<glm::vec2> Contour(const UiRect& rect, float inset) const override;
    std::vector<glm::vec2> FillTriangles(const UiRect& rect) const override;
};

}  // namespace platform::ui
