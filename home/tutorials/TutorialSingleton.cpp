/*
 * Connects the rest of the app to the tutorial sequencer through two views installed at Awake.
 * Each view forwards to the singleton, which asks the sequencer at every call, so no playing state
 * is cached here. Messages flashed through the stage view land on the panel of the active
 * tutorial. Start finds those panels inside their canvases and then hides the canvases.
 */
#include "home/tutorials/TutorialSingleton.h"

#include "app/seams/AppSeams.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/tutorial/TutorialSequencer.h"

namespace tessel {
namespace {

class SequencerTutorialView : public TutorialView {
public:
    explicit SequencerTutorialView(TutorialSingleton* tutorials) : m_Tutorials(tutorials) {}
    bool IsTutorialPlaying() const override { return m_Tutorials && m_Tutorials->IsTutorialPlaying(); }
    int32_t ActiveTutorialIndex() const override {
        // The singleton gives the same -1 without a sequencer, so callers test one value for "no
        // tutorial".
        return m_Tutorials ? m_Tutorials->ActiveTutorialIndex() : -1;
    }

private:
    platform::Ref<TutorialSingleton> m_Tutorials;
};

class SequencerStageView : public TutorialStageView {
public:
    explicit SequencerStageView(TutorialSingleton* tutorials) : m_Tutorials(tutorials) {}
    int32_t ActiveStageIndex() const override { return m_Tutorials ? m_Tutorials->ActiveStageIndex() : -1; }
    void FlashNotification(const std::string& message) override {
        // Without a singleton or an active panel the message is dropped.
        if (TutorialTourPanel* panel = m_Tutorials ? m_Tutorials->ActivePanel() : nullptr) {
            panel->FlashNotification(message);
        }
    }
    void DisplayCannotInteractMessage() override {
        if (TutorialTourPanel* panel = m_Tutorials ? m_Tutorials->ActivePanel() : nullptr) {
            panel->DisplayCannotInteractMessage();
        }
    }

private:
    platform::Ref<TutorialSingleton> m_Tutorials;
};

}  // namespace

void TutorialSingleton::Awake() {
    m_View = std::make_shared<SequencerTutorialView>(this);
    m_StageView = std::make_shared<SequencerStageView>(this);
    Seam<TutorialView>::Set(m_Install, m_View);
    Seam<TutorialStageView>::Set(m_StageInstall, m_StageView);
}

void TutorialSingleton::Start() {
    if (tutorialCanvas) {
        // A canvas left unset leaves its panel null as well, and ActivePanel then returns null for
        // that tutorial.
        tutorialPanel =
            platform::Ref<TutorialTourPanel>(tutorialCanvas->GetComponentInChildren<TutorialTourPanel>(true));
        tutorialCanvas->SetActive(false);
    }
    if (tourCanvas) {
        tourPanel =
            platform::Ref<TutorialTourPanel>(tourCanvas->GetComponentInChildren<TutorialTourPanel>(true));
        tourCanvas->SetActive(false);
    }
}

void TutorialSingleton::MuteAudio(bool soundOn) {
    if (audioSource) {
        audioSource->mute = !soundOn;
    }
}

bool TutorialSingleton::IsTutorialPlaying() const {
    return m_Sequencer && m_Sequencer->IsPlaying();
}

int32_t TutorialSingleton::ActiveTutorialIndex() const {
    return m_Sequencer ? m_Sequencer->ActiveTutorialIndex() : -1;
}

int32_t TutorialSingleton::ActiveStageIndex() const {
    return m_Sequencer ? m_Sequencer->ActiveStageIndex() : -1;
}

TutorialTourPanel* TutorialSingleton::ActivePanel() const {
    // An index of -1 ends in the default case, as would a third tutorial added without a case
    // here; notifications for it would go nowhere.
    switch (ActiveTutorialIndex()) {
        case kControlsTutorial:
            return tutorialPanel.Get();
        case kGuidedTour:
            return tourPanel.Get();
        default:
            return nullptr;
    }
}

}  // namespace tessel
