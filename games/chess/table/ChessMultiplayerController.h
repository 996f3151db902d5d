#pragma once

#include "platform/core/Behaviour.h"

namespace chess {

// A marker component of the chess table's scene object; it has no behaviour.
class ChessMultiplayerController : public platform::Behaviour {};

}  // namespace chess
