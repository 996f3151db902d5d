/*
 * Turns a polyline into a flat mesh strip. The constructor makes the line object with its renderer
 * and an empty mesh filter; AddPoints then creates a child object per point, turns each one along
 * the line and reads the mesh vertices from the turned anchors. Those three steps depend on each
 * other in that order. The points are in the line object's local coordinates, and the line stays
 * in the world until Destroy is called.
 */
#include "training/platform/charts/LineCreator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Mindloft::Charts::UI {
namespace {

constexpr float kRadToDeg = 57.29578f;

// The direction of travel in the xy plane as a turn about z, in degrees.
float HeadingDegrees(glm::vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.y};
}

// Coinciding points give a vector of almost no length, and dividing by that would yield unusable
// directions, so the caller names a substitute.
glm::vec2 NormalizedOr(glm::vec2 v, glm::vec2 fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

}  // namespace

LineCreator::LineCreator(float width, glm::vec3 origin, std::shared_ptr<platform::Material> material)
    : _width(width) {
    platform::Entity* line = platform::Entity::Create("Line");
    line->SetPosition(origin);
    line->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(std::move(material));
    _meshFilter = line->AddComponent<platform::MeshFilter>();
    _instance = line;
}

void LineCreator::AddPoints(const std::vector<glm::vec3>& points) {
    // Two points are the least that make a segment; TurnPoint and BuildMesh rely on this when they
    // read _points[1] and compute n - 1.
    if (points.size() < 2 || !_instance) {
        return;
    }
    _points.clear();
    for (const glm::vec3& p : points) {
        _points.emplace_back(CreatePoint(p));
    }
    // Turning needs both neighbours in place, so it starts only after all points exist. It changes
    // rotations and not positions, so the order of the turns does not matter.
    for (size_t j = 0; j < _points.size(); ++j) {
        TurnPoint(j);
    }
    BuildMesh(points);
}

// The class has no destructor of its own, so removing the line takes this explicit call.
void LineCreator::Destroy() {
    if (_instance) {
        platform::Destroy(_instance.Get());
    }
}

LineCreatorPoint* LineCreator::CreatePoint(glm::vec3 localPosition) {
    platform::Entity* object = platform::Entity::Create("Point");
    auto* point = object->AddComponent<LineCreatorPoint>();
    object->SetParent(_instance.Get(), true);
    object->SetLocalPosition(localPosition);
    // Half the width on either side makes the anchors one full width apart.
    point->SetOffset(_width * 0.5f);
    return point;
}

// End points turn to their own segment (the last one from its predecessor towards itself), inner
// points to the bisector of their two segments, so both vertices of every point stay on the same
// sides of the line and no quad crosses itself.
void LineCreator::TurnPoint(size_t j) {
    const size_t n = _points.size();
    LineCreatorPoint* point = _points[j].Get();
    const glm::vec3 here = point->Position();
    glm::vec2 direction;
    if (j == 0) {
        direction = Flat(_points[1]->Position() - here);
    } else if (j == n - 1) {
        direction = Flat(here - _points[j - 1]->Position());
    } else {
        const glm::vec3 last = _points[j - 1]->Position();
        const glm::vec3 next = _points[j + 1]->Position();
        point->LastPoint = last;
        point->NextPoint = next;
        const glm::vec2 middle = (Flat(last - here) + Flat(next - here)) * 0.5f;
        point->SetMiddlePoint({middle.x, middle.y, 0});
        const glm::vec2 incoming = NormalizedOr(Flat(here - last), {1, 0});
        // A next point equal to this one continues the incoming direction.
        const glm::vec2 outgoing = NormalizedOr(Flat(next - here), incoming);
        // Unit vectors give both segments equal weight whatever their lengths: (1, 0) followed by
        // (0, 1) adds up to (1, 1), a heading of 45 degrees. When the line doubles back on itself
        // the sum is zero and the incoming direction is used.
        direction = NormalizedOr(incoming + outgoing, incoming);
    }
    point->entity()->SetLocalRotation(
        glm::angleAxis(glm::radians(HeadingDegrees(direction)), glm::vec3(0, 0, 1)));
}

void LineCreator::BuildMesh(const std::vector<glm::vec3>& points) {
    const size_t n = points.size();
    std::vector<glm::vec3> vertices;
    vertices.reserve(2 * n);
    for (size_t j = 0; j < n; ++j) {
        // The offsets run from anchor to point, so the vertex called top lands opposite AnchorTop:
        // with width 4 and heading +x it lies 2 below the point. They are world-space offsets
        // added to local points, which agree while the line object is neither rotated nor scaled.
        const glm::vec3 top = _points[j]->AnchorTopPos();
        const glm::vec3 bottom = _points[j]->AnchorBottomPos();
        vertices.emplace_back(points[j].x + top.x, points[j].y + top.y, points[j].z);
        vertices.emplace_back(points[j].x + bottom.x, points[j].y + bottom.y, points[j].z);
    }
    std::vector<int32_t> triangles;
    triangles.reserve(6 * (n - 1));
    for (int32_t s = 0; s + 1 < static_cast<int32_t>(n); ++s) {
        const int32_t v = 2 * s;
        // Two triangles per segment, both with the same winding so that they face the same way.
        // The first segment gives 0, 1, 2 and 1, 3, 2, sharing the edge between vertices 1 and 2.
        triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = "Mesh";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::vector<glm::vec3>(2 * n, glm::vec3(0, 0, -1)));
    mesh->SetUv(std::vector<glm::vec2>(2 * n, glm::vec2(0)));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    _meshFilter->SetSharedMesh(std::move(mesh));
}

}  // namespace Mindloft::Charts::UI
