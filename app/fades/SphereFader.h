#pragma once

#include <memory>

#include "app/fades/Fader.h"

namespace platform {
class Material;
}

namespace tessel {

// A fader that darkens a sphere around the user's head: the alpha of the sphere material's colour
// is the fade. The sphere is shown only while it is black or fading.
class SphereFader : public Fader {
public:
    static inline platform::PerDevice<std::vector<platform::Ref<SphereFader>>> SphereFaders;

    // React to headset removal and mounting.
    bool headsetMountFade = false;
    // The sphere (an object with a renderer).
    platform::Ref<platform::Entity> m_FaderObj;
    std::shared_ptr<platform::Material> _FaderMaterial;

    // True while any registered sphere fader's sphere is shown.
    static bool IsFadedOrFading();

    void FadeIn(Callback callback, bool forceBlack) override;
    void FadeOut(Callback callback, bool showLoading, bool forceBlack) override;
    void FadeObjectIn(Callback callback) override;
    void SetBlackForHmdDismount() override;
    void OnHmdMount() override;
    float FadeAlpha() const override;
    bool IsSphereFader() const override { return true; }

    // Bound to controls: fade in forced from black; fade out forced from clear, with the loading
    // indicator.
    void FadeInSimple();
    void FadeOutSimple();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void ShowSphere(bool shown);
    void SetAlpha(float alpha);
    void TweenAlpha(float alpha, float seconds, Callback then);
};

}  // namespace tessel
