#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class CanvasGroup;
}
}  // namespace platform

namespace tessel {

namespace detail {
struct FadeAllTicket;
}

// A scene component that darkens the view through the canvas group on its own object (alpha 1 is
// black, 0 clear). Every fader is in a per-device registry so that any code can fade them all out
// or in with one continuation. Taking the headset off turns a fader black at once; putting it on
// again fades it in.
class Fader : public platform::Behaviour {
public:
    using Callback = std::function<void()>;

    // Every registered fader (sphere faders too), in registration order.
    static inline platform::PerDevice<std::vector<platform::Ref<Fader>>> Faders;

    // Optional loading indicator with a canvas group among its children.
    platform::Ref<platform::Entity> m_LoadingObject;
    bool m_FadeInOnStart = false;
    bool m_BlackAtStart = false;
    bool m_LoadingAtStart = false;
    float m_Duration = 1.0f;
    bool m_FadedIn = false;
    bool m_Tweening = false;  // kept for the scene
    // Set when the headset was taken off; never reset.
    bool m_BlackFromDismount = false;

    // Fades every registered fader to black. The continuation runs once, after the last of them
    // finished (a fader destroyed on the way counts as finished); with no fader it runs at once.
    static void FadeOutAll(Callback callback, bool showLoading);
    // Fades every registered fader in, forced from black when asked; the continuation runs once, as
    // for FadeOutAll.
    static void FadeInAll(Callback callback, bool forceBlack);
    // Turns every faded-in fader black as for a headset removal.
    static void SetBlackForHmdDismountAll();

    virtual void FadeIn(Callback callback, bool forceBlack);
    virtual void FadeOut(Callback callback, bool showLoading, bool forceBlack);
    virtual void FadeObjectIn(Callback callback);
    virtual void SetBlackForHmdDismount();
    virtual void OnHmdMount();

    // The fade value of this fader (1 black, 0 clear).
    virtual float FadeAlpha() const;
    virtual bool IsSphereFader() const { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Register();
    void Unregister();
    void ListenToHeadset(bool listen);
    static void Run(const Callback& callback) {
        if (callback) {
            callback();
        }
    }
    platform::ui::CanvasGroup* LoadingGroup() const;
    // Tweens the loading indicator's canvas group (if any) to alpha over seconds.
    void FadeLoading(float alpha, float seconds, Callback then);

private:
    friend struct detail::FadeAllTicket;
    static Callback Track(Fader* fader, const std::shared_ptr<detail::FadeAllTicket>& ticket);
    // Gives every live fader its share of `callback` to fade with: `callback` runs once each of them
    // called its `done` (at once when there is no fader; a fader destroyed meanwhile counts as done).
    static void FadeEachLiveFader(Callback callback, const std::function<void(Fader&, Callback done)>& fade);
    void ShowLoadingInFrontOfUser();

    platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
    std::vector<std::shared_ptr<detail::FadeAllTicket>> m_Tickets;
};

}  // namespace tessel
