#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// A labelled number: a counter of the profile tab, or a score of the game screens.
class ScoreBox : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Ref<platform::ui::Text> _labelValue;
    platform::Ref<platform::ui::Text> _labelName;

    std::string Name() const;
    void SetName(const std::string& name);
    // Shown in decimal.
    void SetValue(int32_t value);
};

}  // namespace tessel
