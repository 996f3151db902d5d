#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Developer buttons that load the family photo wall's test galleries and frame assignments. Only
// the editor and debug builds keep them.
class DeveloperUiController : public platform::Behaviour {
public:
    void LoadPhotosOne();
    void LoadPhotosTwo();
    void LoadAssignmentsOne();
    void LoadAssignmentsTwo();

protected:
    void Awake() override;
};

}  // namespace tessel
