/*
 * Writes a mesh's vertices and triangles as text, leaving out an incomplete group of indices at
 * the end.
 */
#include "platform/render/WavefrontObj.h"

#include <cstdio>

#include "platform/render/Mesh.h"

namespace platform {

std::string ToWavefrontObj(const Mesh& mesh) {
    std::string text;
    char line[128];
    for (const glm::vec3& v : mesh.Vertices()) {
        // Nine significant digits are enough to read a float back exactly, and three such numbers
        // fit easily in the 128 characters.
        std::snprintf(line, sizeof line, "v %.9g %.9g %.9g\n", v.x, v.y, v.z);
        text += line;
    }
    const std::vector<int32_t>& triangles = mesh.Triangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::snprintf(line, sizeof line, "f %d %d %d\n", triangles[i] + 1, triangles[i + 1] + 1,
                      triangles[i + 2] + 1);
        text += line;
    }
    return text;
}

}  // namespace platform
