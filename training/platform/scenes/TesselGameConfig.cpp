/*
 * Supplies the game's title and tutorial slides, with an empty result when there are none.
 */
#include "training/platform/scenes/TesselGameConfig.h"

namespace Mindloft::Tessel {

std::string TesselGameConfig::GameTitle() const {
    return Enums::GameTypeHelper::ToLabel(_gameType).value_or("");
}

const std::vector<TesselGameConfig::Step>& TesselGameConfig::TutorialSteps() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Step> kNoSteps;
    return _tutorialSteps ? *_tutorialSteps : kNoSteps;
}

}  // namespace Mindloft::Tessel
