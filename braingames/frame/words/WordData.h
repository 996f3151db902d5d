#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {

class GW_GamePlayManager;

// A GrowWords letter button or answer slot: the letter it shows and, for a button, the click that
// hands it to the game.
class WordData : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> wordText;
    char wordValue = ' ';
    platform::Ref<platform::ui::Button> buttonComponent;
    platform::Ref<GW_GamePlayManager> gw;

    void SetWord(char letter);
    void WordSelected();

protected:
    void Awake() override;
    void Start() override;

private:
    void WireButton();
    bool m_Wired = false;
};

}  // namespace tessel
