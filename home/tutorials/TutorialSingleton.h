#pragma once

#include <memory>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class Entity;
class TutorialSequencer;
}  // namespace platform

namespace tessel {

class TutorialTourPanel;
struct TutorialStageView;
struct TutorialView;

// The app's access to the tutorial sequencer: tutorial 0 teaches the controls, tutorial 1 is the
// guided tour. Components that react to the user ask it (through the tutorial views it installs)
// whether a tutorial plays and flash their refusal on the active tutorial's panel.
class TutorialSingleton : public SceneSingleton<TutorialSingleton> {
public:
    static constexpr int32_t kControlsTutorial = 0;
    static constexpr int32_t kGuidedTour = 1;

    platform::Ref<platform::TutorialSequencer> m_Sequencer;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::Entity> tutorialCanvas;
    platform::Ref<platform::Entity> tourCanvas;
    // Found in the canvases at start.
    platform::Ref<TutorialTourPanel> tutorialPanel;
    platform::Ref<TutorialTourPanel> tourPanel;

    // The tutorials' audio is muted exactly when `soundOn` is false.
    void MuteAudio(bool soundOn);
    bool IsTutorialPlaying() const;
    int32_t ActiveTutorialIndex() const;
    int32_t ActiveStageIndex() const;
    // The panel of the active tutorial; null while none plays.
    TutorialTourPanel* ActivePanel() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<TutorialView> m_View;
    SeamInstall<TutorialView> m_Install{*this};
    std::shared_ptr<TutorialStageView> m_StageView;
    SeamInstall<TutorialStageView> m_StageInstall{*this};
};

}  // namespace tessel
