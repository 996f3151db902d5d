#pragma once

#include <cstdint>
#include <vector>

#include "pet/rabbit/animal/Action.h"
#include "toolkit/brightwarp/Singleton.h"

namespace tessel {

// How much a user's action counts towards one of the rabbit's needs.
struct QuibblyActionScore {
    int32_t Action = 0;
    float Score = 0.0f;
    int32_t TargetStat = 0;
};

// How much one of the rabbit's own animations counts towards one of its needs.
struct FerroweActionScore {
    FerroweAnimations::Action Action;
    float Score = 0.0f;
    int32_t TargetStat = 0;
};

// The designers' tuning of the rabbit's needs: how fast food, water and attention run out and what
// each action is worth. Kept in the scene for the needs the rabbit will have; nothing reads it yet.
class DesignerSettings : public Brightwarp::Singleton<DesignerSettings> {
public:
    uint32_t FoodDecaySeconds = 300;
    uint32_t WaterDecaySeconds = 300;
    uint32_t AttentionDecaySeconds = 400;
    std::vector<QuibblyActionScore> UserActionScores;
    std::vector<FerroweActionScore> RabbitActionScores;
};

}  // namespace tessel
