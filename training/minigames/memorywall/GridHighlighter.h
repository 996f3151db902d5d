#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Mindloft::Audio {
class SFXPlayer;
}

namespace Mindloft::MiniGames::MemoryWall {

class Tile;

// Lights a round's target tiles for a while and shows the round's result on them. A duration of -1
// keeps them lit (and HighlightEnd never comes). A new highlight or Reset ends a running one.
class GridHighlighter : public platform::Behaviour {
public:
    using OnHighlight = std::function<void(GridHighlighter* sender)>;
    static constexpr float kStayLit = -1.0f;

    platform::Ref<Audio::SFXPlayer> _sfxPlayer;

    OnHighlight HighlightStart;
    OnHighlight HighlightEnd;

    void Highlight(const std::vector<Tile*>& tiles, float duration = kStayLit, bool soft = false);
    void Highlight(const std::vector<Tile*>& tiles, bool soft) { Highlight(tiles, kStayLit, soft); }
    // Lights the current targets in the plain look, or unlights them.
    void HighlightCurrentTiles(bool lit);
    // Whether the tile is a target; a target moves to the end of the target list.
    bool TileSelected(Tile* tile);
    int32_t HighlightedTilesCount() const;
    // Every target not picked takes the look of a correct pick.
    void ShowMissingTiles();
    void ShowAllTiles();
    void Reset();

    // The targets' indexes; none between rounds.
    const std::optional<std::vector<int32_t>>& HighlightedIndexes() const { return _highlightedIndexes; }
    std::vector<Tile*> Tiles() const;

private:
    platform::Routine HighlightRoutine(float duration, bool soft);

    std::vector<platform::Ref<Tile>> _tiles;
    std::optional<std::vector<int32_t>> _highlightedIndexes;
};

}  // namespace Mindloft::MiniGames::MemoryWall
