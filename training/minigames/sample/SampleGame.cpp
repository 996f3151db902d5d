/*
 * Hooks a lamp and score game into a GameController, whose callbacks start the tutorial or play
 * routine or stop what is running. Play steps through the lamps, reports the time left and adds
 * points, and Finish then tells the controller how the run ended.
 */
#include "training/minigames/sample/SampleGame.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "training/minigames/GameController.h"
#include "training/minigames/kit/ScoreManager.h"

namespace Mindloft::MiniGames {

namespace {

void SampleGameSays(const std::string& text) {
    platform::Log::Info("sample game: " + text);
}

}  // namespace

void SampleGame::Awake() {
    GameController* controller = _gameController.Get();
    if (!controller) {
        platform::Log::Error("SampleGame: no game-scene controller to play under");
        return;
    }
    controller->TutorialStart = [this](GameController*) { StartRoutine(Tutorial()); };
    controller->TutorialStop = [this](GameController*) { Stop(); };
    controller->GameStart = [this](GameController*, int32_t startLevel) { StartRoutine(Play(startLevel)); };
    controller->GameStop = [this](GameController*) { Stop(); };
    Light(-1);
}

platform::Routine SampleGame::Tutorial() {
    SampleGameSays("tutorial");
    co_await platform::WaitForSeconds(_tutorialSeconds);
    if (GameController* controller = _gameController.Get()) {
        controller->TutorialEnded();
    }
}

platform::Routine SampleGame::Play(int32_t startLevel) {
    SampleGameSays("playing from level " + std::to_string(startLevel + 1));
    tessel::ScoreManager* score = _scoreManager.Get();
    if (score) {
        score->currentScore = 0;
        score->AddPoints(0, 1, {});
    }
    // The lower bound keeps the division below defined when the setting is zero or negative.
    const float lampSeconds = std::max(_lampSeconds, 0.05f);
    // Rounded up so that a partial stretch gets a step too: 4 s at 0.5 s gives 8 steps, 4.2 s
    // gives 9.
    const int32_t steps = std::max(1, static_cast<int32_t>(std::ceil(_playSeconds / lampSeconds)));
    for (int32_t step = 0; step < steps; ++step) {
        // With 3 lamps, step 4 lights lamp 1. An empty row must skip the remainder, which would
        // divide by zero.
        Light(_lamps.empty() ? -1 : step % static_cast<int32_t>(_lamps.size()));
        if (GameController* controller = _gameController.Get()) {
            controller->UpdateTime(std::max(0.0f, _playSeconds - static_cast<float>(step) * lampSeconds));
        }
        co_await platform::WaitForSeconds(lampSeconds);
        // Each lamp caught brings its share of the final score.
        if (score) {
            // Works out the total due by now and adds only the difference, so rounding does not
            // pile up. For 100 points in 8 steps the totals run 12, 25, 37 and end at 100.
            const int64_t reached = static_cast<int64_t>(_finalScore) * (step + 1) / steps;
            score->AddPoints(static_cast<int32_t>(reached - score->currentScore), 1, {});
        }
    }
    Finish();
}

void SampleGame::Finish() {
    GameController* controller = _gameController.Get();
    Light(-1);
    if (!controller) {
        return;
    }
    m_Finishing = true;
    if (_completes) {
        SampleGameSays("over with score " + std::to_string(_finalScore) + " at level " +
                       std::to_string(_endLevel + 1));
        controller->GameEnded(_finalScore, _endLevel, nullptr);
    } else {
        SampleGameSays("left unfinished");
        controller->Resume(tessel::ResumeActionType::Exit);
    }
    m_Finishing = false;
}

void SampleGame::Stop() {
    if (m_Finishing) {
        return;
    }
    // A routine stopped midway does not reach Finish, so the lamps are put out here.
    StopAllRoutines();
    Light(-1);
}

// An index that matches no lamp, such as -1, darkens the whole row.
void SampleGame::Light(int32_t lamp) {
    m_LitLamp = lamp;
    for (size_t i = 0; i < _lamps.size(); ++i) {
        if (platform::MeshRenderer* renderer = _lamps[i].Get()) {
            renderer->SetSharedMaterial(static_cast<int32_t>(i) == lamp ? _litMaterial : _darkMaterial);
        }
    }
}

}  // namespace Mindloft::MiniGames
