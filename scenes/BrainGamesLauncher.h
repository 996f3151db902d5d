#pragma once

namespace tessel::scenes {

// The floating category balls beside the hub: each opens its category's canvas of game logos in
// front of the user, and a logo creates its game where the hub would.
void AddCategoryBalls();

}  // namespace tessel::scenes
