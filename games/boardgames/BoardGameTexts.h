#pragma once

namespace tessel::boardgames {

// What the board games' result panels say to the winner of a game the opponent gave up.
inline constexpr const char* kOpponentConceded = "Your opponent conceded!";

}  // namespace tessel::boardgames
