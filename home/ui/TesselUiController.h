#pragma once

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"

namespace tessel {

// Closes every panel of the home room at once (the offline notice asks for it): the dialog, the
// carousel, the quick menu, the what's-new and help panels, and the tutorial that plays.
class TesselUiController : public SceneSingleton<TesselUiController>, public TesselUiView {
public:
    void HideAllUi() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void StopRunningTutorial();

    SeamInstall<TesselUiView> m_Install{*this};
};

}  // namespace tessel
