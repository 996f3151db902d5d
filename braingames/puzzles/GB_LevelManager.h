#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class Collider;
class Entity;
}  // namespace platform

namespace tessel {

class GB_GamePlayManager;

// On a GravityBlocks level's stack ("ObjectClone"): colours the stack and the figure, and runs the
// level's end: the slide of a solved level or the new deal of a failed one. A level ends once.
class GB_LevelManager : public platform::Behaviour {
public:
    static constexpr const char* kStackName = "ObjectClone";
    static constexpr float kSlideSpeed = 10.0f;
    static constexpr float kFigureHiddenWithin = 0.1f;
    static constexpr std::array<platform::Color, 9> kColours = {
        platform::Color::Blue(),   platform::Color::Red(),   platform::Color::Green(),
        platform::Color::Yellow(), platform::Color::Cyan(),  platform::Color::Magenta(),
        platform::Color::Grey(),   platform::Color::White(), platform::Color::Black()};

    platform::Ref<platform::Entity> remOne;
    platform::Ref<platform::Entity> remTwo;
    platform::Ref<GB_GamePlayManager> playManager;
    bool bo = false;
    std::array<platform::Color, 9> colors = kColours;
    std::vector<platform::Ref<platform::Collider>> col;

    // The level's target figure (the level's first child) and the stack's level.
    platform::Entity* Figure() const;
    // The figure's pieces: its children, or their children where they have any.
    std::vector<platform::Entity*> FigurePieces() const;

    void ResetLevel();
    void CorrectAnimation();
    void IncorrectLevel();

    // Ends the level's clicks; true only for the first call, so a level is judged once.
    bool EndLevel();
    bool Ended() const { return m_Ended; }

protected:
    void Start() override;
    void Update() override;

private:
    void ColourStack();
    void ColourFigure();
    void Slide(platform::Entity* part, float halfway, float step) const;

    bool m_Ended = false;
};

}  // namespace tessel
