#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "pet/entry/SpawnableObjectDefinition.h"
#include "toolkit/util/MinMaxFloatPair.h"

namespace platform {
class Entity;
}

namespace FerroweAnimations {
class Zone;
}

namespace tessel {

class MagicMushroomHandler;

// The parts every throwable's template has, in one place for the scenes and the tests: a networked
// object whose position and rotation follow the owner's copy, a body, the solid box it flies as,
// the rabbit's reaction zone (a trigger with the animal action zone on it) and the small trigger the
// rabbit aligns to. The zone and the align trigger start switched off; the look is the caller's.
struct ThrowableTemplate {
    struct Settings {
        tessel::ObjectType kind = tessel::ObjectType::Carrot;
        glm::vec3 size{0.05f, 0.05f, 0.2f};
        float mass = 0.2f;
        // Newtons over one physics step, and radians above the view.
        Kettleforge::MinMaxFloatPair throwForce{25.0f, 40.0f};
        Kettleforge::MinMaxFloatPair throwAngle{0.2f, 0.6f};
        float zoneRadius = 0.3f;
        float alignRadius = 0.08f;
        // The rabbit picks it up and brings it back (a carrot, a toy); the touch is the zone's.
        bool fetchable = true;
        // The magic food: when this user's rabbit walks into its zone it is eaten, and a moment later
        // the user's rabbits take a temporary look.
        bool eatenForALook = false;
    };

    static constexpr float kLookChangeAfterEating = 2.0f;

    static platform::Entity* Build(const std::string& name, const Settings& settings);

private:
    static void BindEating(FerroweAnimations::Zone& zone, MagicMushroomHandler& handler);
};

}  // namespace tessel
