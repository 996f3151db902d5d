#pragma once

#include <functional>

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class ScreenFade;
}  // namespace platform

namespace tessel {

// A full-screen fade over the main camera's picture (not in the faders' registry).
class ScreenSpaceFader : public SceneSingleton<ScreenSpaceFader> {
public:
    using Callback = std::function<void()>;

    platform::Ref<platform::Entity> m_LoadingObject;  // kept for the scene
    bool m_LoadingAtStart = false;                    // kept for the scene
    bool m_FadeInOnStart = true;
    bool m_BlackAtStart = true;
    float m_Duration = 0.6f;

    void FadeIn(Callback callback, bool forceBlack);
    // showLoading is ignored.
    void FadeOut(Callback callback, bool showLoading);

    // The fade effect it drives (on the main camera, or on its own object without one).
    platform::ScreenFade* Effect();

protected:
    void Awake() override;
    void Start() override;

private:
    void TweenAlpha(float alpha, Callback callback);
    platform::Ref<platform::ScreenFade> m_Effect;
};

}  // namespace tessel
