#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "training/platform/shell/GameType.h"

namespace Mindloft::Tessel {

// The one training game a home-room menu offers, with the slides of the menu's own tutorial.
class TesselGameConfig {
public:
    class Step {
    public:
        Step() = default;
        Step(platform::ui::SpritePtr image, std::string slideTitle, std::string instruction)
            : _image(std::move(image)),
              _slideTitle(std::move(slideTitle)),
              _instruction(std::move(instruction)) {}

        const platform::ui::SpritePtr& Image() const { return _image; }
        const std::string& SlideTitle() const { return _slideTitle; }
        const std::string& Instruction() const { return _instruction; }

    private:
        platform::ui::SpritePtr _image;
        std::string _slideTitle;
        std::string _instruction;
    };

    // Set in the scene.
    Enums::GameType _gameType = Enums::GameType::NotDefined;
    std::optional<std::vector<Step>> _tutorialSteps;

    Enums::GameType GameType() const { return _gameType; }
    // The game's localized name; empty for NotDefined.
    std::string GameTitle() const;
    const std::vector<Step>& TutorialSteps() const;
    bool HasTutorial() const { return _tutorialSteps && !_tutorialSteps->empty(); }
};

}  // namespace Mindloft::Tessel
