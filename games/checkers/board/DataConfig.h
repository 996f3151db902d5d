#pragma once

#include "games/checkers/board/Singleton.h"

namespace tessel {

// The checkers scene's timing record.
class DataConfig : public Checkers::Singleton<DataConfig> {
public:
    // Seconds the bot waits before each of its moves.
    float AIMoveTime = 1.0f;
    float NoAdsRewardAppearDelay = 3.0f;
};

}  // namespace tessel
