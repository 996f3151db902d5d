#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Brightwarp::UI {

// The meshed area of the AR scan against the area the experience needs.
class ARMeshInfoDisplay : public platform::Behaviour {
public:
    float RequiredArea = 0.0f;
    platform::Ref<platform::ui::Text> Display;

    void UpdateDisplay(float currentArea);
    // Stored only: the label changes at the next update.
    void SetRequiredArea(float req) { RequiredArea = req; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brightwarp::UI
