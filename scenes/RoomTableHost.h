#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform::relay {
struct Player;
}

namespace tessel::scenes {

// Stands in for the experience host in a table's scene run on its own: once the device is in a relay
// room, the master client makes the networked table from its template for everyone (unless the room
// has one), and every client of the room then runs its copy.
class RoomTableHost : public platform::Behaviour {
public:
    std::string m_TableTemplate;
    glm::vec3 m_TablePosition{0.0f};

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMasterSwitched(const platform::relay::Player&) { MakeTable(); }
    void MakeTable();
    bool TableExists() const;
};

// A table's scene run on its own: the camera rig with the laser pointer, a light, and the connection
// that joins the relay room `roomName` and makes the networked table `tableTemplate` at `position`.
void BuildSharedTableScene(const std::string& roomName, const std::string& tableTemplate, glm::vec3 position);

}  // namespace tessel::scenes
