#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace Mindloft::MiniGames {

// A visual effect that a game places at a point, colours and lets expire `_timeToDie` seconds (game
// time) after it was enabled; 0 or less never ends by itself.
class VfxEffect : public platform::Behaviour {
public:
    using OnEnded = std::function<void(VfxEffect* effect)>;

    float _timeToDie = 1.0f;
    OnEnded Ended;

    // Active or inactive, with the expiry clock started.
    virtual void Enable(bool enable);
    virtual void Reset() {}
    // Disables the effect and raises Ended; the object stays in the scene.
    virtual void Destroy();
    virtual void SetColor(const platform::Color&) {}

protected:
    void Update() override;

private:
    double _startTime = 0.0;
    bool m_ExpiryOn = false;
};

}  // namespace Mindloft::MiniGames
