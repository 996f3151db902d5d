#pragma once

#include <string>

namespace platform {

class Mesh;

// The mesh as Wavefront OBJ text: one "v x y z" line per vertex, then one "f a b c" line per
// triangle with 1-based vertex numbers.
std::string ToWavefrontObj(const Mesh& mesh);

}  // namespace platform
