#pragma once

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class AudioSource;
class Entity;
}  // namespace platform

namespace tessel {

// The cairn in the home room starts and stops guided breathing: a glowing guide circles the room
// while a narration plays. Guided breathing is on exactly while the guide is shown. Only the user's
// own toggle raises m_NaviStateChange (of CairnView), which a shared room passes on to everybody;
// the other endings (the porch TV, a video, the guide panel) stay with this user. It is the CairnView
// the rest of the app reaches it through.
class CairnController : public platform::Behaviour,
                        public CairnView,
                        public platform::events::PointerClickHandler {
public:
    // The controls tutorial's stages that teach the cairn.
    static constexpr int32_t kFirstCairnStage = 16;
    static constexpr int32_t kLastCairnStage = 17;
    static constexpr int32_t kControlsTutorial = 0;
    static constexpr int32_t kGuidedTour = 1;

    // Scene-set: the guide and the narration.
    platform::Ref<platform::Entity> m_Navi;
    platform::Ref<platform::AudioSource> m_AudioSource;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void ToggleNavi();
    bool NaviState() const override;
    void SetNaviState(bool setOn, bool triggerEvent) override;
    // withAudio is not used: the narration follows the tutorials.
    void TurnNaviOn(bool withAudio);
    void TurnNaviOff();

protected:
    void Awake() override;

private:
    SeamInstall<CairnView> m_Install{*this};
};

}  // namespace tessel
