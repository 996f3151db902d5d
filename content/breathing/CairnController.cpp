/*
 * Turns clicks and calls from the rest of the app into guided breathing on or off. No flag is
 * kept: the state is read from the guide entity. A click runs through OnPointerClick, ToggleNavi
 * and SetNaviState to TurnNaviOn or TurnNaviOff, while other callers enter at one of the later
 * steps. Each turn method reads the state before it changes the guide, since afterwards the old
 * state is lost.
 */
#include "content/breathing/CairnController.h"

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {
namespace {

void WriteBreathingEvent(const char* eventName) {
    Seam<AnalyticsView>::Get().WriteEvent(eventName, std::nullopt, std::nullopt);
}

constexpr const char* kStartGuidedBreathing = "StartGuidedBreathing";
constexpr const char* kStopGuidedBreathing = "StopGuidedBreathing";

}  // namespace

void CairnController::Awake() {
    Seam<CairnView>::Set(m_Install, *this);
}

void CairnController::OnPointerClick(platform::events::PointerEventData&) {
    // During a tutorial other than the two handled below, a click does nothing and shows no
    // message.
    const TutorialView& tutorials = Seam<TutorialView>::Get();
    if (!tutorials.IsTutorialPlaying()) {
        ToggleNavi();
        return;
    }
    TutorialStageView& stages = Seam<TutorialStageView>::Get();
    const int32_t tutorial = tutorials.ActiveTutorialIndex();
    if (tutorial == kGuidedTour) {
        stages.DisplayCannotInteractMessage();
    } else if (tutorial == kControlsTutorial) {
        const int32_t stage = stages.ActiveStageIndex();
        if (stage == kFirstCairnStage || stage == kLastCairnStage) {
            ToggleNavi();
        } else {
            stages.DisplayCannotInteractMessage();
        }
    }
}

void CairnController::ToggleNavi() {
    if (NaviState()) {
        WriteBreathingEvent(kStopGuidedBreathing);
        if (m_AudioSource) {
            m_AudioSource->Stop();
        }
        SetNaviState(false, true);
    } else {
        WriteBreathingEvent(kStartGuidedBreathing);
        if (m_AudioSource) {
            // Does not last by itself: SetNaviState leads to TurnNaviOn, which stops the source
            // and plays it again only when no tutorial is playing.
            m_AudioSource->Play();
        }
        SetNaviState(true, true);
    }
}

bool CairnController::NaviState() const {
    // A guide under an inactive parent counts as off, and so does a missing one.
    return m_Navi && m_Navi->ActiveInHierarchy();
}

void CairnController::SetNaviState(bool setOn, bool triggerEvent) {
    if (setOn) {
        TurnNaviOn(true);
    } else {
        TurnNaviOff();
    }
    if (triggerEvent) {
        // Raised after the change, so listeners find the guide already switched.
        m_NaviStateChange.Invoke(setOn);
    }
}

void CairnController::TurnNaviOn(bool) {
    // Affects the log lines alone; the analytics event is written even if breathing was already
    // on.
    const bool wasOn = NaviState();
    Seam<EntertainmentCenterView>::Get().ManagePorchTv(false);
    WriteBreathingEvent(kStartGuidedBreathing);
    if (m_Navi) {
        m_Navi->SetActive(true);
    }
    if (!m_AudioSource) {
        return;
    }
    m_AudioSource->Stop();
    if (Seam<TutorialView>::Get().IsTutorialPlaying()) {
        if (!wasOn) {
            platform::Log::Info("Guided breathing on, its narration silent during the tutorial");
        }
        return;
    }
    m_AudioSource->Play();
    if (!wasOn) {
        platform::Log::Info("Guided breathing on, narration playing: " +
                            (m_AudioSource->clip ? m_AudioSource->clip->Name() : std::string("no clip")));
    }
}

void CairnController::TurnNaviOff() {
    if (NaviState()) {
        WriteBreathingEvent(kStopGuidedBreathing);
        platform::Log::Info("Guided breathing off");
    }
    // Runs even when breathing was off, so a narration still playing is stopped as well.
    if (m_Navi) {
        m_Navi->SetActive(false);
    }
    if (m_AudioSource) {
        m_AudioSource->Stop();
    }
}

}  // namespace tessel
