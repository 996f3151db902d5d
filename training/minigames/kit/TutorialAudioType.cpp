/*
 * Turns a letter code into a voice line's kind. Whole strings are compared, so "id" is not taken
 * for "i" and the checks could stand in another order.
 */
#include "training/minigames/kit/TutorialAudioType.h"

namespace Mindloft::MiniGames {

TutorialAudioType TutorialAudioTypeHelper::GetType(std::string_view code) {
    if (code == "i") {
        return TutorialAudioType::Instruction;
    }
    if (code == "s") {
        return TutorialAudioType::Success;
    }
    if (code == "e") {
        return TutorialAudioType::Error;
    }
    if (code == "id") {
        return TutorialAudioType::Idle;
    }
    if (code == "t") {
        return TutorialAudioType::Trigger;
    }
    return TutorialAudioType::NotDefined;
}

}  // namespace Mindloft::MiniGames
