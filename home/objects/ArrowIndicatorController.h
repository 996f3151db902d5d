#pragma once

#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

namespace tessel {

// A small arrow that bobs along one of its local axes (x, else y, else z) by its own height, to draw
// the eye to something.
class ArrowIndicatorController : public platform::Behaviour {
public:
    static constexpr float kBobSeconds = 1.25f;
    // A world sprite moves by less than its height; an interface image by all of it.
    static constexpr float kWorldSpriteFactor = 0.45f;

    bool m_UseXAxis = false;
    bool m_UseYAxis = false;
    bool m_UseNegativeAxis = false;
    // An interface image rather than a world sprite.
    bool m_IsScreenSpace = false;

    // How far the arrow moves, from its sprite's height and its local y scale.
    float BobDistance() const;

protected:
    void Awake() override;

private:
    float SpriteHeight() const;

    platform::Tween m_Bob;
};

}  // namespace tessel
