#pragma once

#include "pet/phone/BaseTitleMenu.h"

namespace tessel {

// The main scene's title card, for a launch that went straight past the title scene: it greets the
// returning player once per run.
class MainSceneTitleCanvasController : public BaseTitleMenu {
public:
    void StartButtonPressed();

protected:
    void Awake() override;
};

}  // namespace tessel
