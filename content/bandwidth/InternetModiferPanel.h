#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// A notice whose words come from a web address when it starts; without an answer it keeps the
// scene's words.
class InternetModiferPanel : public platform::Behaviour {
public:
    static constexpr float kFirstLayoutWait = 0.5f;
    static constexpr float kSecondLayoutWait = 0.1f;

    // Scene-set.
    platform::Ref<platform::ui::Text> textToModify;
    std::string url;

protected:
    void Start() override;

private:
    platform::Routine RebuildLayout();
};

}  // namespace tessel
