#pragma once

#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/board/CheckersTableTemplate.h"
#include "games/checkers/board/LocalTableRelay.h"
#include "games/testing/CheckersTable.h"
#include "games/testing/SoundRecorder.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/InputScript.h"
#include "platform/pointerkit/KitRaycasters.h"

namespace Checkers::testing {

// The checkers table object on one client with a local game, in front of a headset rig whose right
// controller clicks through the pointer: the real board controller, the local relay, the table's sounds
// recorded. Time runs in frames of 10 ms.
struct BoardTable {
    static constexpr double kFrame = 0.01;

    platform::Device device;
    platform::DeviceScope scope{&device};
    tessel::testing::SoundRecorder audio{device};
    tessel::testing::TestRig rig;
    platform::Entity* table = nullptr;
    tessel::BoardController* board = nullptr;
    Checkers::GameController* game = nullptr;
    Checkers::LocalTurnRelay* relay = nullptr;

    explicit BoardTable(UserColor user = UserColor::White, bool multiplayer = false) {
        rig.Build(device);
        // The room's pointer hits colliders through the eye's physics raycaster.
        rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
            ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
        device.SuspendWake();
        table = tessel::CheckersTableTemplate::Build();
        // A table top in front of the seat, a little below the controller.
        table->SetPosition({0.0f, 0.75f, 0.45f});
        device.ResumeWake();
        table->AddComponent<Checkers::LocalTableRelay>();
        board = table->GetComponent<tessel::BoardController>();
        game = table->GetComponent<Checkers::GameController>();
        relay = table->GetComponent<Checkers::LocalTableRelay>()->Relay();
        game->CurrentUserColor = user;
        game->IsMultiplayerGame = multiplayer;
        game->SetRandomSeed(7);
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    double Now() const { return platform::Time::Now(); }

    // Points the right controller at the named object and pulls the trigger for one frame.
    void Click(const std::string& name) {
        if (auto error = platform::InputScript::Run(device, "aim", {"right", name})) {
            throw std::runtime_error(*error);
        }
        platform::InputScript::Run(device, "press", {"trigger", "right"});
        Run(2 * kFrame);
    }
    void ClickPiece(int32_t id) { Click("Checker" + std::to_string(id)); }
    void ClickSquare(int32_t id) { Click("Square" + std::to_string(id)); }

    // A rebuilt game with `toMove` to move, its deal run to the end.
    void StartDealt(const Board& position, CheckerColor toMove = CheckerColor::White) {
        relay->SetTurnColor(toMove);
        if (auto error = game->StartGame(position.squares, position.checkers)) {
            throw std::runtime_error(*error);
        }
        Run(3.5);
    }
    void StartNewDealt() {
        relay->SetTurnColor(CheckerColor::White);
        game->StartGame();
        Run(3.5);
    }

    platform::Entity* Piece(int32_t id) const {
        auto* visual = board->VisualOf(id);
        return visual ? visual->entity() : nullptr;
    }
    glm::vec3 Expected(int32_t square) const {
        return board->CheckerScreenPosition(Position(square % 8, square / 8));
    }
    glm::vec3 PilePoint(CheckerColor pile) const {
        return table->FindChild(pile == CheckerColor::White ? "WhitePile" : "BlackPile")->Position();
    }

    std::vector<double> SoundTimes(const std::string& clip) {
        std::vector<double> times;
        for (const auto& sound : audio.Played()) {
            if (sound.clip == clip) {
                times.push_back(sound.time);
            }
        }
        return times;
    }
};

}  // namespace Checkers::testing
