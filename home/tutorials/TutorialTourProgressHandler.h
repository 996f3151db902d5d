#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace tessel {

class FamilyPhotosController;
struct CairnView;
struct QuickMenuView;

// Turns what the user does into the events the tutorials' stages wait for, and keeps only the
// controls tutorial's stages of the present headset.
class TutorialTourProgressHandler : public platform::Behaviour {
public:
    // The headset types of one pointer controller and of two tracked controllers.
    static constexpr int32_t kSinglePointerHeadset = 7;
    static constexpr int32_t kStandaloneHeadset = 8;
    static constexpr int32_t kStandaloneHeadsetTwo = 9;

    platform::Event<> OnPhotoClicked;
    platform::Event<> OnTurned;
    platform::Event<> OnStonesClicked;
    platform::Event<> OnQuickMenuOpened;

    // Disables the controls tutorial's stages meant for the other kind of headset.
    void CheckPlatform();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PhotoShown() { OnPhotoClicked.Invoke(); }
    void Turned(bool right) {
        (void)right;
        OnTurned.Invoke();
    }
    void GuideSwitched(bool on) {
        (void)on;
        OnStonesClicked.Invoke();
    }
    void DockOpened() { OnQuickMenuOpened.Invoke(); }

    platform::Ref<FamilyPhotosController> m_Wall;
    CairnView* m_Guide = nullptr;
    QuickMenuView* m_QuickMenu = nullptr;
    bool m_Subscribed = false;
};

}  // namespace tessel
