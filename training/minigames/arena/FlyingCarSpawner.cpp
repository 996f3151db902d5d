/*
 * Creates a set of cars and keeps them crossing a circle around the spawner. Start places the cars
 * and launches them one after another; each arrival then starts a routine that waits and sends
 * that car off again.
 */
#include "training/minigames/arena/FlyingCarSpawner.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/resources/Resources.h"
#include "training/minigames/arena/FlyingCar.h"

namespace Mindloft::Rooms::Void {

void FlyingCarSpawner::Start() {
    platform::Ref<FlyingCarSpawner> self(this);
    for (int32_t i = 0; i < _maxCars; ++i) {
        platform::Entity* object = platform::Resources::InstantiateTemplate(_prefab, entity());
        FlyingCar* car = object ? object->GetComponent<FlyingCar>() : nullptr;
        if (!car) {
            continue;
        }
        // RandomPosition reads the height level, so it is set before the car is placed.
        car->SetHeightLevel(static_cast<float>(i));
        car->ReachedDestination = [self](FlyingCar* sender) {
            // An arrival can come after the spawner is gone, and is then ignored.
            if (self) {
                self->Car_ReachedDestination(sender);
            }
        };
        object->SetPosition(RandomPosition(*car));
        m_Cars.emplace_back(car);
    }
    StartRoutine(LaunchCars());
}

// With the spawner at (0, 30, 0), radius 50, offset 10, level 2 and 90 degrees, this gives about
// (0, 50, 50). The height depends on the level alone, so flights stay level.
glm::vec3 FlyingCarSpawner::RandomPosition(const FlyingCar& car) const {
    const int32_t degrees = platform::Random::Range(0, 360);
    const float angle = static_cast<float>(degrees) * static_cast<float>(M_PI) / 180.0f;
    return entity()->Position() + glm::vec3(_spawnRadius * std::cos(angle),
                                            _verticalOffset * car.HeightLevel(),
                                            _spawnRadius * std::sin(angle));
}

platform::Routine FlyingCarSpawner::LaunchCars() {
    std::vector<platform::Ref<FlyingCar>> cars = m_Cars;
    for (const platform::Ref<FlyingCar>& car : cars) {
        // The waits add up: with 0.5 to 1 s each, the third car leaves after 1.5 to 3 s.
        co_await platform::WaitForSeconds(platform::Random::Range(_spawnIntervalMin, _spawnIntervalMax));
        if (car) {
            car->MoveToDestination(RandomPosition(*car));
        }
    }
}

platform::Routine FlyingCarSpawner::FlyAgain(platform::Ref<FlyingCar> car) {
    co_await platform::WaitForSeconds(platform::Random::Range(_spawnIntervalMin, _spawnIntervalMax));
    // The car may have been destroyed during the wait.
    if (car) {
        car->MoveToDestination(RandomPosition(*car));
    }
}

void FlyingCarSpawner::Car_ReachedDestination(FlyingCar* car) {
    StartRoutine(FlyAgain(platform::Ref<FlyingCar>(car)));
}

}  // namespace Mindloft::Rooms::Void
