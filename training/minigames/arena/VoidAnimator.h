#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class Entity;
class Renderer;
}  // namespace platform

namespace Mindloft::Rooms::Void {

// The arena's entrance animation, its floor and the lights of its front columns.
class VoidAnimator : public platform::Behaviour {
public:
    static constexpr const char* BOOL_INTRO_ENTER = "enter";
    static constexpr const char* MAT_FRONT_BUILDINGS_LIGHTS = "_FrontBuildings";
    static constexpr const char* kIntroEndEvent = "Animation_PlayIntroEnd";

    // Scene settings.
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Entity> _floor;
    platform::Ref<platform::Renderer> _frontColsRenderer;

    void PlayIntro();
    void ShowFloor(bool show);
    void EnableFrontColumnLights(bool enable);
    // The intro's last frame: the room keeps its final pose without its animator.
    void Animation_PlayIntroEnd();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Mindloft::Rooms::Void
