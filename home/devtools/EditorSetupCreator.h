#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// In the editor, sets up the scene from a template (a simulated rig and the like) at the origin;
// elsewhere it removes itself.
class EditorSetupCreator : public platform::Behaviour {
public:
    // The template of the editor's set-up.
    std::string editorSetupTemplate;

protected:
    void Start() override;
};

}  // namespace tessel
