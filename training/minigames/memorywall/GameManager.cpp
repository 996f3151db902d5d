/*
 * Runs a game from the controller's events and chains its rounds through callbacks. Loading copies
 * the configuration, the will-start event hooks up the grid and the highlighter, and the start
 * event sets the level and begins the first round. A round goes through a grid reset, a new
 * layout, the tiles' flight and the lit phase; picks then count until there are as many as
 * targets, and after a pause the next round or the final report follows. The grid's and the
 * waiter's callbacks carry the generation they were made in, which a start or stop changes, so
 * leftovers of an earlier game fall through.
 */
#include "training/minigames/memorywall/GameManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "training/minigames/GameHandControllers.h"
#include "training/minigames/memorywall/Grid.h"
#include "training/minigames/memorywall/GridHighlighter.h"
#include "training/minigames/memorywall/Moment.h"
#include "training/minigames/memorywall/ProgressionManager.h"
#include "training/minigames/memorywall/Tile.h"
#include "training/minigames/memorywall/TilesDisplay.h"
#include "training/minigames/memorywall/shell/MemoryWallGameController.h"
#include "training/platform/Waiter.h"
#include "training/platform/rig/Player.h"

namespace Mindloft::MiniGames::MemoryWall {

using Controller = ::Mindloft::MemoryWall::MemoryWallGameController;

// Each handler that does work tests self first, so an event raised after this manager is gone does
// nothing. Without a controller no handler is set.
void GameManager::Awake() {
    Controller* controller = _controller.Get();
    if (!controller) {
        platform::Log::Warning("MemoryWall GameManager: no controller to follow");
        return;
    }
    platform::Ref<GameManager> self(this);
    controller->Loaded = [self](Controller*) {
        if (self) {
            self->OnLoaded();
        }
    };
    controller->GameWillStart = [self](Controller*) {
        if (self) {
            self->OnGameWillStart();
        }
    };
    controller->GameStart = [self](Controller*, int32_t startLevel) {
        if (self) {
            self->OnGameStart(startLevel);
        }
    };
    controller->GameStop = [self](Controller*) {
        if (self) {
            self->OnGameStop();
        }
    };
    // Fills the slot with a handler that does nothing, as unloading asks no work of the rules.
    controller->WillUnload = [](Controller*) {};
}

void GameManager::OnLoaded() {
    // Later changes to _gameConfig reach play only when Loaded is raised again.
    m_Config = _gameConfig;
}

void GameManager::OnGameWillStart() {
    platform::Ref<GameManager> self(this);
    if (Grid* grid = _grid.Get()) {
        // The grid raises ObjectSpawned for reused tiles as well as new ones, so a tile gets its
        // Selected handler again in each Populate. This has to be in place before the first
        // Populate.
        grid->ObjectSpawned = [self](Grid*, Tile* tile) {
            tile->Selected = [self](Tile* picked) {
                if (self) {
                    self->TileSelected(picked);
                }
            };
        };
        grid->Reset(nullptr);
        grid->Config(m_Config.GridConfig);
    }
    if (GridHighlighter* highlighter = _gridHighlighter.Get()) {
        highlighter->HighlightStart = [self](GridHighlighter*) {
            if (self) {
                self->HighlightStarted();
            }
        };
        highlighter->HighlightEnd = [self](GridHighlighter*) {
            if (self) {
                self->HighlightEnded();
            }
        };
    }
}

void GameManager::OnGameStart(int32_t startLevel) {
    if (startLevel < 0) {
        // The controller passes -1 when its store has no level yet: the game starts at the first level.
        platform::Log::Info("MemoryWall: start level " + std::to_string(startLevel) + " plays level 0");
        startLevel = 0;
    }
    // Must change before StartRound, whose callbacks capture the new value.
    ++m_Generation;
    _currentRound = 0;
    if (_progressionManager) {
        _progressionManager->SetGameConfig(m_Config);
        _progressionManager->Reset();
        _progressionManager->SetLevel(startLevel);
    }
    // Replaces the session of the game before, which stays readable through Session() after a stop
    // until this point.
    m_Session.emplace(startLevel);
    if (_controller) {
        _controller->UpdateScore(0);
    }
    StartRound();
}

void GameManager::OnGameStop() {
    // Turns pending reset, populate and wait callbacks into no-ops before the parts below are
    // cleared.
    ++m_Generation;
    _selectedCount = 0;
    _successCount = 0;
    _isPlaying = false;
    if (_tilesDisplay) {
        _tilesDisplay->Enable(false);
    }
    if (_gridHighlighter) {
        _gridHighlighter->Reset();
    }
    if (_grid) {
        _grid->Destroy();
    }
    if (_progressionManager) {
        _progressionManager->Reset();
    }
    _currentRound = 0;
    if (m_Waiter) {
        m_Waiter->ReleaseInstance();
        m_Waiter = nullptr;
    }
}

// --- A round ---

void GameManager::StartRound() {
    if (_controller) {
        _controller->UpdateRound(_currentRound + 1);
    }
    _selectedCount = 0;
    _successCount = 0;
    // The later steps of a round use both without a check, so a round goes no further without
    // them.
    if (!_grid || !_progressionManager) {
        return;
    }
    platform::Ref<GameManager> self(this);
    const uint64_t generation = m_Generation;
    // When no tiles are placed, as in the very first round, the grid calls back at once and
    // WallReset runs inside this call, so the counters have to be cleared by now.
    _grid->Reset([self, generation](Grid*) {
        if (self && self->m_Generation == generation) {
            self->WallReset();
        }
    });
}

void GameManager::WallReset() {
    if (_tilesDisplay) {
        _tilesDisplay->SetTiles(_progressionManager->TilesToHighlight);
        _tilesDisplay->Enable(true);
    }
    if (tessel::Player* player = tessel::Player::Instance()) {
        _grid->AdjustToHeight(player->Height());
    }
    // Populate flies the tiles to the slots that Generate lays out, so the order is fixed.
    _grid->Generate(_progressionManager->GridRows, _progressionManager->GridCols);
    platform::Ref<GameManager> self(this);
    const uint64_t generation = m_Generation;
    _grid->Populate([self, generation](Grid*) {
        if (self && self->m_Generation == generation) {
            self->WallPopulated();
        }
    });
}

void GameManager::WallPopulated() {
    if (_tilesDisplay) {
        _tilesDisplay->Enable(false);
    }
    // The round is recorded only once the wall stands, so a stop while it is being built leaves no
    // entry.
    if (m_Session) {
        m_Session->RoundStarted();
    }
    int32_t count = _progressionManager->TilesToHighlight;
    if (count > _grid->PositionCount()) {
        platform::Log::Warning("MemoryWall: " + std::to_string(count) + " tiles to remember on a wall of " +
                               std::to_string(_grid->PositionCount()) + "; every tile is lit");
        count = _grid->PositionCount();
    }
    const std::vector<Tile*> targets = _grid->GetRandomTiles(count);
    // Taken from the tiles really drawn, not from count, since TileSelected ends the round when
    // the picks reach this number. Three tiles wanted on a wall of two give 2 here.
    m_Targets = static_cast<int32_t>(targets.size());
    if (_gridHighlighter) {
        _gridHighlighter->Highlight(targets, _progressionManager->HighlightDuration, false);
    }
}

void GameManager::HighlightStarted() {
    EnableInteraction(false);
}

void GameManager::HighlightEnded() {
    EnableInteraction(true);
    _isPlaying = true;
}

void GameManager::TileSelected(Tile* tile) {
    if (!_isPlaying || (_controller && _controller->IsPaused())) {
        // A click while no picks are taken is no pick: the tile stays pickable for the round.
        tile->IsSelected = false;
        return;
    }
    ++_selectedCount;
    const bool correct = _gridHighlighter && _gridHighlighter->TileSelected(tile);
    tile->Select(correct);
    if (correct) {
        ++_successCount;
    }
    const int32_t level = m_Session ? m_Session->CurrentLevel : 0;
    if (_controller) {
        _controller->LogMoment(std::make_shared<Moment>(correct, _currentRound + 1, level + 1));
    }
    if (correct && m_Session && _progressionManager) {
        m_Session->IncrementScore(static_cast<float>(_progressionManager->PointsForTile()));
    }
    UpdateScore();
    // Wrong picks use up the allowance too: with 4 targets, one wrong and three right picks end
    // the round.
    if (_selectedCount == m_Targets) {
        EndRound();
    }
}

void GameManager::EndRound() {
    _isPlaying = false;
    EnableInteraction(false);
    const bool success = _successCount == m_Targets;
    // The level moves before the bonus is worked out, so the bonus is that of the new level. At 5
    // points a tile, a flawless round that rises to a level with 6 tiles earns 30.
    _progressionManager->UpdateLevel(success);
    if (m_Session) {
        m_Session->RoundEnded();
        m_Session->UpdateLevel(_progressionManager->CurrentLevel);
    }
    if (success) {
        if (_gridHighlighter) {
            _gridHighlighter->ShowAllTiles();
        }
        if (m_Session) {
            m_Session->IncrementScore(static_cast<float>(_progressionManager->PointsForCompletion()));
        }
        UpdateScore();
    } else if (_gridHighlighter) {
        _gridHighlighter->ShowMissingTiles();
    }
    // Already counts the finished round when AfterRoundResult compares it: with MaxRounds 3 the
    // third result makes it 3 and the game ends.
    ++_currentRound;
    WaitThen(m_Config.TimeAfterLevelEnd, &GameManager::AfterRoundResult);
}

void GameManager::AfterRoundResult() {
    if (_currentRound != _progressionManager->MaxRounds()) {
        StartRound();
        return;
    }
    platform::Ref<GameManager> self(this);
    const uint64_t generation = m_Generation;
    _grid->Reset([self, generation](Grid*) {
        if (!self || self->m_Generation != generation) {
            return;
        }
        // Cleared before the report, so the highlighter holds nothing of the last round when the
        // controller hears of the end.
        if (self->_gridHighlighter) {
            self->_gridHighlighter->Reset();
        }
        if (self->_controller && self->m_Session) {
            self->_controller->GameEnded(static_cast<int32_t>(self->m_Session->Score),
                                         self->m_Session->CurrentLevel);
        }
    });
}

// --- Helpers ---

void GameManager::WaitThen(float seconds, void (GameManager::*next)()) {
    platform::Ref<GameManager> self(this);
    const uint64_t generation = m_Generation;
    tessel::Waiter* waiter = tessel::Waiter::GetInstance();
    m_Waiter = platform::Ref<tessel::Waiter>(waiter);
    waiter->Wait(seconds, [self, generation, next](tessel::Waiter*) {
        // Checked before m_Waiter is touched, as by now it may hold the wait of a newer game.
        if (!self || self->m_Generation != generation) {
            return;
        }
        // Cleared before next runs, so a later stop does not release a wait that has ended, and
        // next may begin another.
        self->m_Waiter = nullptr;
        (self.Get()->*next)();
    });
}

void GameManager::EnableInteraction(bool enable) const {
    Controller* controller = _controller.Get();
    if (GameHandControllers* hands = controller ? controller->HandObjects() : nullptr) {
        hands->EnableInteraction(enable);
    }
}

void GameManager::UpdateScore() const {
    if (_controller && m_Session) {
        // The session adds up in floats and the cast drops a fraction, so 12.5 is reported as 12.
        _controller->UpdateScore(static_cast<int32_t>(m_Session->Score));
    }
}

}  // namespace Mindloft::MiniGames::MemoryWall
