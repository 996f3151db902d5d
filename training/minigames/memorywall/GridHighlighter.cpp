/*
 * Holds a round's target tiles and their indexes and switches the tiles' looks. Highlight stores
 * the tiles and starts a routine that records the indexes, lights the tiles and, for a timed
 * highlight, unlights them after the wait. TileSelected answers from the indexes, while the
 * lighting and result methods walk the tiles. Both lists outlast a timed highlight until Reset
 * empties them or a new highlight replaces them.
 */
#include "training/minigames/memorywall/GridHighlighter.h"

#include <algorithm>

#include "training/minigames/EventSlot.h"
#include "training/minigames/memorywall/Tile.h"
#include "training/platform/audio/SFXPlayer.h"

namespace Mindloft::MiniGames::MemoryWall {

void GridHighlighter::Highlight(const std::vector<Tile*>& tiles, float duration, bool soft) {
    _tiles.assign(tiles.begin(), tiles.end());
    // The running routine walks _tiles again after its wait, so left alive it would unlight the
    // new targets at the old time.
    StopRoutine("Highlight");
    StartRoutine("Highlight", HighlightRoutine(duration, soft));
}

platform::Routine GridHighlighter::HighlightRoutine(float duration, bool soft) {
    Raise(HighlightStart, this);
    // Starts an empty list in place of the last round's. It keeps the order the targets were given
    // in, even when TileSelected reorders _tiles.
    _highlightedIndexes.emplace();
    for (const platform::Ref<Tile>& tile : _tiles) {
        if (tile) {
            _highlightedIndexes->push_back(tile->Index);
            tile->Highlight(true, soft);
        }
    }
    if (_sfxPlayer) {
        _sfxPlayer->Play(Audio::SFXPlayer::SFX::TileReveal);
    }
    // The exact comparison holds because -1 is passed through as it is, never computed.
    if (duration == kStayLit) {
        co_return;
    }
    co_await platform::WaitForSeconds(duration);
    for (const platform::Ref<Tile>& tile : _tiles) {
        if (tile) {
            tile->Highlight(false, false);
        }
    }
    Raise(HighlightEnd, this);
}

void GridHighlighter::HighlightCurrentTiles(bool lit) {
    for (const platform::Ref<Tile>& tile : _tiles) {
        if (tile) {
            tile->Highlight(lit, false);
        }
    }
}

bool GridHighlighter::TileSelected(Tile* tile) {
    // Membership goes by Index and the list is not shortened, so asking again about the same
    // target still returns true.
    if (!tile || !_highlightedIndexes ||
        std::find(_highlightedIndexes->begin(), _highlightedIndexes->end(), tile->Index) ==
            _highlightedIndexes->end()) {
        return false;
    }
    auto listed = std::find_if(_tiles.begin(), _tiles.end(),
                               [tile](const platform::Ref<Tile>& target) { return target.Get() == tile; });
    if (listed != _tiles.end()) {
        // Rotating by one keeps the others in order: A, B, C with A picked becomes B, C, A.
        std::rotate(listed, listed + 1, _tiles.end());
    }
    return true;
}

int32_t GridHighlighter::HighlightedTilesCount() const {
    return _highlightedIndexes ? static_cast<int32_t>(_highlightedIndexes->size()) : 0;
}

void GridHighlighter::ShowMissingTiles() {
    for (const platform::Ref<Tile>& tile : _tiles) {
        if (tile && !tile->IsSelected) {
            tile->Select(true);
        }
    }
}

void GridHighlighter::ShowAllTiles() {
    for (const platform::Ref<Tile>& tile : _tiles) {
        if (tile) {
            tile->Success();
        }
    }
}

void GridHighlighter::Reset() {
    StopRoutine("Highlight");
    _tiles.clear();
    _highlightedIndexes.reset();
}

std::vector<Tile*> GridHighlighter::Tiles() const {
    std::vector<Tile*> tiles;
    for (const platform::Ref<Tile>& tile : _tiles) {
        if (tile) {
            tiles.push_back(tile.Get());
        }
    }
    return tiles;
}

}  // namespace Mindloft::MiniGames::MemoryWall
