#pragma once

namespace platform {

class TextMesh;

// Makes a 3D text's generated letters solid: each letter box gets a collider filling it and a body
// of TextMesh::kLetterMass, and can lose its collider again. Letters that already have one keep it.
struct SolidText {
    static void AddBoxColliders(TextMesh& text);
    static void AddRigidBodies(TextMesh& text);
    static void RemoveBoxColliders(TextMesh& text);
};

}  // namespace platform
