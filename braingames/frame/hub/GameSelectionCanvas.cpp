/*
 * Keeps at most one category's list of tiles visible by hiding them all before showing the chosen
 * one, and styles the title bar separately.
 */
#include "braingames/frame/hub/GameSelectionCanvas.h"

namespace tessel {

void GameSelectionCanvas::SelectGameList(GameList activeGameList) {
    HideAllGames();
    // A negative value turns into a huge size_t, so the single bound check below rejects it too.
    const auto index = static_cast<size_t>(activeGameList);
    if (index < gameContainers.size() && gameContainers[index]) {
        gameContainers[index]->SetActive(true);
    }
}

void GameSelectionCanvas::HideAllGames() {
    for (const auto& container : gameContainers) {
        if (container) {
            container->SetActive(false);
        }
    }
}

void GameSelectionCanvas::SetStyle(const platform::Color& color, const std::string& title) {
    if (_rectangle) {
        _rectangle->SetFillColor(color.ToColor32().ToColor());
        _rectangle->RebuildMesh();
    }
    if (titleName) {
        titleName->SetText(title);
    }
}

}  // namespace tessel
