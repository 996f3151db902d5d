#pragma once

#include "games/casual/themes/ThemeFollower.h"
#include "platform/core/Behaviour.h"

namespace tessel {

// Gives its camera the theme's background colour, from its start on.
class SetCameraColor : public platform::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    ThemeFollower m_Theme;
};

}  // namespace tessel
