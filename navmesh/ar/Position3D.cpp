/*
 * Writes a position as text or JSON by handing its named fields to the shared record functions.
 */
#include "navmesh/ar/Position3D.h"

#include "navmesh/ar/RecordText.h"

namespace Brightwarp {

std::string Position3D::ToString() const {
    return RecordText("class Position3D", {{"X", X}, {"Y", Y}, {"Z", Z}});
}

std::string Position3D::ToJson() const {
    return RecordJson({{"X", X}, {"Y", Y}, {"Z", Z}});
}

}  // namespace Brightwarp
