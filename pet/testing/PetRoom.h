#pragma once

#include <cstddef>
#include <string>

#include <glm/vec3.hpp>

#include "content/catalogue/ThirdPartyExperienceData.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
class PlayerFacade;
class MurmelhopTesselController;
}  // namespace tessel

namespace tessel::pettesting {

class TestPlayerHost;

// People in one shared room whose home scenes offer the pet at the experience table. The pet's
// templates are lean: the experience root (with the instantiator), the experience (room glue,
// facade, a panel) and a TestPlayerHost as the single-player host.
class PetRoom {
public:
    static constexpr const char* kRootTemplate = "PetTest/Murmelhop";
    static constexpr const char* kExperienceTemplate = "PetTest/MurmelhopExperience";
    static constexpr const char* kPanelName = "PetTestMainUi";
    static inline const glm::vec3 kSpawnLocation{0.4f, 0.0f, 1.2f};

    explicit PetRoom(int count);

    ThirdPartyExperienceData PetData() const;
    void Start(size_t person);
    void Exit(size_t person);

    // On the person's device; null when absent.
    PlayerFacade* Facade(size_t person);
    MurmelhopTesselController* Glue(size_t person);
    TestPlayerHost* Host(size_t person);
    // The live experience objects (the glue's) and the live experience roots the host made.
    int LiveExperiences(size_t person);
    int LiveRoots(size_t person);
    // The panel object (found also when inactive), or null.
    platform::Entity* Panel(size_t person);

    testing::RoomsFixture people;

private:
    template <typename T>
    T* Find(size_t person);
};

}  // namespace tessel::pettesting
