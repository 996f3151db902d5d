#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel {

// The tile lists of the game-selection canvas, one per cognitive category.
enum class GameList : int32_t { Speed = 0, Focus = 1, Memory = 2, Logic = 3, Language = 4, Visual = 5 };

// The game-selection canvas: one list of game tiles per category under a title bar in the category's
// colour.
class GameSelectionCanvas : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Entity>> gameContainers;  // indexed by GameList
    platform::Ref<platform::ui::Text> titleName;
    platform::Ref<platform::ui::RectangleShape> _rectangle;
    platform::Ref<platform::ui::CanvasGroup> _canvasGroup;

    // Hides every list, then shows the chosen one.
    void SelectGameList(GameList activeGameList);
    void HideAllGames();
    // The title bar takes the colour (as 8-bit channels) and shows the title.
    void SetStyle(const platform::Color& color, const std::string& title);

protected:
    void Awake() override { _canvasGroup = entity()->GetComponent<platform::ui::CanvasGroup>(); }
};

}  // namespace tessel
