#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"

namespace platform::ar {

// The room mesh an AR scan has produced so far, as pieces with their world bounds. Nothing scans in
// the headset; only tests create one.
class ScannedMesh : public Component {
public:
    std::vector<Bounds> pieces;

    // The bounds of all pieces together; an empty box at the origin when there are none.
    Bounds PiecesBounds() const {
        if (pieces.empty()) {
            return Bounds();
        }
        Bounds all = pieces.front();
        for (const Bounds& piece : pieces) {
            all.Encapsulate(piece);
        }
        return all;
    }
};

}  // namespace platform::ar
