#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// The pet experience's glue to the shared room, on the experience object every device gets: when
// the object starts it has the local player make its rabbit and shows the main panel half a second
// later; when the object goes it removes the panel and closes a dress-up session.
class MurmelhopTesselController : public platform::Behaviour {
public:
    static constexpr double kPanelDelaySeconds = 0.5;

    // Scene-set: where the rabbit is made.
    glm::vec3 spawnLocation{0.0f};
    platform::Ref<platform::Entity> rabbitCreated;
    platform::Ref<platform::Entity> mainUi;

    // Whether `source` (an event's source) is a room glue of this device, from its waking until the
    // end of its destruction: the dress-up cancel it raises while its object is being destroyed is
    // recognised, where a scene search no longer finds it.
    static bool IsRoomGlue(const void* source);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine StartExperience();
    void MakeRabbit();

    static inline platform::PerDevice<std::vector<const MurmelhopTesselController*>> awakeGlues;
};

}  // namespace tessel
