/*
 * Writes a quaternion as text or JSON through the shared record functions, with W ahead of the
 * vector part.
 */
#include "navmesh/ar/Rotation3D.h"

#include "navmesh/ar/RecordText.h"

namespace Brightwarp {

std::string Rotation3D::ToString() const {
    return RecordText("partial class Rotation", {{"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}});
}

std::string Rotation3D::ToJson() const {
    return RecordJson({{"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}});
}

}  // namespace Brightwarp
