#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace tessel::scenes {

// Where a brain game's template stands: 1.8 m ahead of the seat, at eye height.
inline constexpr glm::vec3 kBrainGamePosition{0.0f, 1.45f, 1.8f};

// One brain game the hub offers: its template's name, its programme game id and its title.
struct BrainGameEntry {
    std::string templateName;
    int32_t gameId;
    std::string title;
};

// The brain games whose score systems exist, each as an object template: the menu with its title,
// mode and end panels, the 60-second timer (timed games), the game holder, the manager (switched
// off until the menu starts it), the score system with its mode locks, and the results panel with
// the result curve. The game play itself belongs to each game.
const std::vector<BrainGameEntry>& BrainGames();
void RegisterBrainGameTemplates();

}  // namespace tessel::scenes
