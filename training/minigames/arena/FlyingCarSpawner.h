#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Mindloft::Rooms::Void {

class FlyingCar;

// Cars that cross the arena's sky on a circle, each on its own height level, one after another and
// then each again after a pause, for as long as the room stands.
class FlyingCarSpawner : public platform::Behaviour {
public:
    // Scene settings.
    std::string _prefab;
    int32_t _maxCars = 3;
    float _verticalOffset = 10.0f;
    float _spawnRadius = 60.0f;
    float _spawnIntervalMin = 2.0f;
    float _spawnIntervalMax = 6.0f;

    const std::vector<platform::Ref<FlyingCar>>& Cars() const { return m_Cars; }

protected:
    void Start() override;

private:
    glm::vec3 RandomPosition(const FlyingCar& car) const;
    platform::Routine LaunchCars();
    platform::Routine FlyAgain(platform::Ref<FlyingCar> car);
    void Car_ReachedDestination(FlyingCar* car);

    std::vector<platform::Ref<FlyingCar>> m_Cars;
};

}  // namespace Mindloft::Rooms::Void
