#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

namespace tessel {

// A label that repeats the game's score text after "Your score is ", every frame.
class EndGameScore : public platform::Behaviour {
public:
    static constexpr const char* kLead = "Your score is ";

    platform::Ref<platform::TextMesh> m_OriginalScoreText;
    platform::Ref<platform::TextMesh> m_Text;

protected:
    void Awake() override { m_Text = entity()->GetComponent<platform::TextMesh>(); }
    void Update() override {
        if (m_Text && m_OriginalScoreText) {
            m_Text->SetText(kLead + m_OriginalScoreText->Text());
        }
    }
};

}  // namespace tessel
