#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// A test scene's menu: the saved score, and a button into the game scene.
class MainMenu : public platform::Behaviour {
public:
    static constexpr const char* kScoreKey = "score";
    static constexpr const char* kGameScene = "Game";

    platform::Ref<platform::ui::Text> scoreText;

    void ToGame();

protected:
    void Start() override;
};

}  // namespace tessel
