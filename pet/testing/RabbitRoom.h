#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Simulation.h"

namespace platform {
class Device;
class Entity;
}  // namespace platform

namespace tessel {
class PlayerFacade;
class QuibblyRabbit;
}  // namespace tessel

namespace tessel::pettesting {

// People in one relay room, each with a main camera at eye height and the pet's player facade (with its
// follow reticle) whose host is the room's single-player host: everything a host makes is a networked
// object. The rabbit template carries the whole rabbit (walking kit and animator, synchronised position
// and animation, looks, hat point, scale controller); the hole opens and closes. With a floor, every
// device has a flat navigation mesh around the origin for the rabbit to walk on.
class RabbitRoom {
public:
    static constexpr const char* kRoom = "rabbit-room";
    static constexpr const char* kRabbitTemplate = "PetTest/QuibblyRabbit";
    static constexpr const char* kHoleTemplate = "PetTest/RabbitHole";
    static constexpr const char* kHostTemplate = "PetTest/RabbitHost";
    static constexpr const char* kCrownTemplate = "PetTest/Crown";
    static constexpr const char* kEffectTemplate = "PetTest/SkinEffect";
    // The dress-up stand: its spot 0.3 m up, the transition effect, and the arrows panel with the
    // hat's name label.
    static constexpr const char* kStandTemplate = "PetTest/DressupStand";
    static inline const glm::vec3 kStandSpot{0.0f, 0.3f, 0.0f};
    static constexpr const char* kBasketTemplate = "PetTest/Basket";
    static constexpr const char* kAwardTemplate = "PetTest/Award";
    // The throwables, made by the host like the rabbit: a cube that flies with the templates' parts.
    static constexpr const char* kCarrotTemplate = "PetTest/ThrownCarrot";
    static constexpr const char* kFetchToyTemplate = "PetTest/ThrownToy";
    static constexpr const char* kMagicFoodTemplate = "PetTest/ThrownMagicFood";
    static inline const glm::vec3 kSpawn{0.4f, 0.0f, 1.2f};
    static inline const glm::vec3 kEye{0.0f, 1.6f, 0.0f};
    // The catalogue of the test rabbit: no hat, a crown and an id without a template.
    static constexpr const char* kCrown = "crown";
    static constexpr const char* kHatWithoutTemplate = "ghost";

    // Half the side of the square floor.
    static constexpr float kFloorHalf = 4.0f;

    explicit RabbitRoom(int people, bool withFloor = false);
    ~RabbitRoom();

    // Adds a person who joins the room now (a late joiner); returns its index.
    size_t Join();
    platform::Device& Person(size_t person) { return *devices.at(person); }
    PlayerFacade* Facade(size_t person);
    int ActorOf(size_t person);
    // The person's own rabbit, made by its host at the spawn point.
    QuibblyRabbit* MakeRabbit(size_t person, const glm::vec3& at = kSpawn);
    // The person's own rabbit, born (the birth's 3.5 s have passed), its agent stopping where its
    // AI control does.
    QuibblyRabbit* BornRabbit(size_t person, const glm::vec3& at = kSpawn);
    // Puts the owner's rabbit idle at `at` facing `forward` with nothing under way, the player's
    // last interaction just now; runs on the person's device.
    void Settle(size_t person, QuibblyRabbit& rabbit, const glm::vec3& at, const glm::vec3& forward);
    // The person's device's copy of the view, or null when it has none (or it is being destroyed).
    QuibblyRabbit* RabbitOn(size_t person, int viewId);
    platform::Entity* ObjectOn(size_t person, int viewId);
    // Live (not being destroyed) rabbits and holes on the person's device.
    std::vector<QuibblyRabbit*> RabbitsOn(size_t person);
    int HolesOn(size_t person);

    void Frames(int count);
    void Advance(double seconds);

    platform::Simulation sim;

private:
    void SetUpPerson(platform::Device& device);

    bool floor = false;
    std::vector<platform::Device*> devices;
};

}  // namespace tessel::pettesting
