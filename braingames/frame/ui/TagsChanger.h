#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Tags a letter object "TEXTS" while it stands exactly at its row's local height 38, so the word game
// can collect it; "Untagged" anywhere else.
class TagsChanger : public platform::Behaviour {
public:
    static constexpr float kRowHeight = 38.0f;
    static constexpr const char* kLetterTag = "TEXTS";
    static constexpr const char* kNoTag = "Untagged";

protected:
    void Update() override;
};

}  // namespace tessel
