/*
 * Records the seat in two places, the controller's static fields and the local player's relay
 * properties, which have to agree.
 */
#include "tools/tessel/TableSeat.h"

#include "app/position/UserPosition.h"
#include "home/TesselPositionController.h"
#include "platform/relay/RelayClient.h"

namespace tessel::runner {

using Position::TesselPositionController;
using Position::UserPosition;

void SitAtGameTable(int32_t seat) {
    TesselPositionController::CurrentUserPosition = UserPosition::ThirdPartyTable;
    TesselPositionController::CurrentUserPositionIndex = seat;
    // Location and seat go out in one call, both as int32_t.
    platform::relay::RelayClient::Current().SetLocalPlayerProperties(
        {{TesselPositionController::kLocationProperty, static_cast<int32_t>(UserPosition::ThirdPartyTable)},
         {TesselPositionController::kSeatProperty, seat}});
}

}  // namespace tessel::runner
