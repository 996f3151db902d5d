#pragma once

#include <memory>

#include "braingames/frame/words/WW_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/routines/Routine.h"

namespace tessel {

// A WorldlyWords cube: its word (child 0), its flag (child 1) and whether it answers the round. A wrong
// cube waits and then fades away; the cubes of a device take turns, one fading at a time.
class WW_GameObject : public platform::Behaviour {
public:
    static constexpr float kFadePerSecond = 0.3f;

    bool isGameAns = false;
    float hideIncorrectChoiceInterval = 0.0f;
    bool fade = false;
    float time = 1.0f;
    platform::Ref<WW_GamePlayManager> man;
    std::shared_ptr<platform::Material> mat;
    platform::Color mColor;
    platform::Color tColor;
    platform::Color iColor;

    // A wrong cube is waiting or fading: one flag for all the cubes of a device.
    static bool& hide();

    void Check();
    void Fade();
    platform::Routine WiatForSec();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace tessel
