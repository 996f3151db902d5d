#include "braingames/frame/words/WordData.h"

#include <string>

#include "braingames/frame/words/GW_GamePlayManager.h"
#include "platform/core/World.h"

namespace tessel {

// A template may hand the button over after the component woke: whichever comes first wires it once.
void WordData::Awake() {
    WireButton();
}

void WordData::WireButton() {
    if (buttonComponent && !m_Wired) {
        buttonComponent->onClick.Add(this, &WordData::WordSelected);
        m_Wired = true;
    }
}

void WordData::Start() {
    WireButton();
    if (!gw) {
        gw = platform::FindFirst<GW_GamePlayManager>();
    }
}

void WordData::SetWord(char letter) {
    wordValue = letter;
    if (wordText) {
        wordText->SetText(std::string(1, letter));
    }
}

void WordData::WordSelected() {
    if (gw) {
        gw->SelectedOption(this);
    }
}

}  // namespace tessel
