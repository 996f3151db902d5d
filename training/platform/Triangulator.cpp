/*
 * Splits a polygon outline into triangles by ear clipping and returns three point indices for
 * each. Triangulate uses the sign of Area to walk the points counter-clockwise, then cuts off
 * corners that Snip accepts, dropping one point from V each time. Snip relies on that direction to
 * recognise convex corners.
 */
#include "training/platform/Triangulator.h"

#include <algorithm>
#include <limits>

namespace tessel {

std::vector<int32_t> Triangulator::Triangulate() const {
    std::vector<int32_t> indices;
    const auto n = static_cast<int32_t>(m_points.size());
    if (n < 3) {
        return indices;
    }
    std::vector<int32_t> V(static_cast<size_t>(n));
    if (Area() > 0) {
        for (int32_t i = 0; i < n; ++i) {
            V[static_cast<size_t>(i)] = i;
        }
    } else {
        for (int32_t i = 0; i < n; ++i) {
            V[static_cast<size_t>(i)] = n - 1 - i;
        }
    }
    int32_t nv = n;
    // Allows two rounds of tries since the last cut, 8 for a square and 6 after its first cut.
    // Without this limit an outline with no corner left to cut would loop forever.
    int32_t count = 2 * nv;
    for (int32_t v = nv - 1; nv > 2;) {
        if (count-- <= 0) {
            return indices;  // not simple or degenerate: what was found, unreversed
        }
        int32_t u = v;
        if (nv <= u) {
            u = 0;
        }
        v = u + 1;
        if (nv <= v) {
            v = 0;
        }
        int32_t w = v + 1;
        if (nv <= w) {
            w = 0;
        }
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[static_cast<size_t>(u)]);
            indices.push_back(V[static_cast<size_t>(v)]);
            indices.push_back(V[static_cast<size_t>(w)]);
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    std::reverse(indices.begin(), indices.end());
    return indices;
}

float Triangulator::Area() const {
    const auto n = static_cast<int32_t>(m_points.size());
    float area = 0;
    // Starting p at the last point includes the closing edge. The unit square taken
    // counter-clockwise gives 1, clockwise -1.
    for (int32_t p = n - 1, q = 0; q < n; p = q++) {
        glm::vec2 pv = m_points[static_cast<size_t>(p)];
        glm::vec2 qv = m_points[static_cast<size_t>(q)];
        area += pv.x * qv.y - qv.x * pv.y;
    }
    return area * 0.5f;
}

bool Triangulator::Snip(int32_t u, int32_t v, int32_t w, int32_t n, const std::vector<int32_t>& V) const {
    glm::vec2 A = m_points[static_cast<size_t>(V[static_cast<size_t>(u)])];
    glm::vec2 B = m_points[static_cast<size_t>(V[static_cast<size_t>(v)])];
    glm::vec2 C = m_points[static_cast<size_t>(V[static_cast<size_t>(w)])];
    // Refuses reflex corners (negative) and points in one line (zero).
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < std::numeric_limits<float>::denorm_min()) {
        return false;
    }
    for (int32_t p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) {
            continue;
        }
        if (InsideTriangle(A, B, C, m_points[static_cast<size_t>(V[static_cast<size_t>(p)])])) {
            return false;
        }
    }
    return true;
}

bool Triangulator::InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P) {
    auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    // Points on an edge count as inside, so they block the cut as well.
    return cross(C - B, P - B) >= 0 && cross(A - C, P - C) >= 0 && cross(B - A, P - A) >= 0;
}

}  // namespace tessel
