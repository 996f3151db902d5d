#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace tessel {

// The saved rabbit, as "player.json" holds it (members in this order). A member missing from the
// file keeps the value a new record starts with here; only the hat id has a rule of its own.
struct RabbitState {
    enum class StateType : int32_t { Food = 0, Water = 1, Happiness = 2 };

    double food = 1.0;
    double water = 1.0;
    double happiness = 1.0;
    double lastUpdated = 0.0;
    std::string name;
    std::string guid;
    int32_t randomSeed = 0;
    bool hasCustomName = false;
    std::string hatId;

    RabbitState() = default;
    RabbitState(int32_t seed, std::string rabbitName, std::string rabbitGuid, std::string hat,
                bool customName);

    // The worn hat; an empty one is stored and given as "0", no hat.
    const std::string& HatId();
    // Adds to a need level, kept within 0 to 1.
    void ChangeStat(StateType type, float amount);

    static RabbitState FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The root record of "player.json".
struct PlayerState {
    RabbitState rabbitState;

    PlayerState() = default;
    explicit PlayerState(RabbitState rabbit) : rabbitState(std::move(rabbit)) {}

    static PlayerState FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel
