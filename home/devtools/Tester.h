#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class BoidController;

// A test scene's buttons that add members to the flock: near its target, or out of sight behind it.
class Tester : public platform::Behaviour {
public:
    static constexpr float kOffScreenDistance = 8.0f;

    void SpawnNearby();
    void SpawnOffScreen();

protected:
    void Start() override;

private:
    platform::Ref<BoidController> m_Flock;
};

}  // namespace tessel
