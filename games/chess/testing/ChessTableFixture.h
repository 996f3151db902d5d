#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "app/testing/TestRig.h"
#include "games/chess/cgBoard.h"
#include "games/chess/table/ChessTableNetwork.h"
#include "games/chess/table/ChessTableTemplate.h"
#include "games/chess/table/ChessTableUi.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "games/chess/table/cgChessPieceScript.h"
#include "games/chess/table/cgSquareScript.h"
#include "games/chess/testing/ChessTesting.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputScript.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/scenes/SceneManager.h"

namespace tessel::chesstesting {

// The chess UI as a record of what the table asked of it.
struct RecordingChessUi : ChessTableUi {
    struct Ending {
        bool whiteWins = false;
        bool blackWins = false;
        cgChessBoardScript::EndGameType type = cgChessBoardScript::EndGameType::Win;
        bool operator==(const Ending&) const = default;
    };
    std::vector<std::pair<ChessUserColor, std::string>> prompts;
    std::vector<Ending> endings;

    void DisplayMovePrompt(ChessUserColor color, const std::string& message) override {
        prompts.emplace_back(color, message);
    }
    void GameEnd(bool whiteWins, bool blackWins, cgChessBoardScript::EndGameType type) override {
        endings.push_back({whiteWins, blackWins, type});
    }
};

// A chess table from its template in front of the test rig's seat, on one device, with a recording UI
// and the local network seam; the pointer's ray reaches the figures and tiles through the kit's
// physics raycaster on the eye camera. `offset` moves the table and the rig together, away from the
// world's origin.
struct ChessTableFixture {
    static constexpr glm::vec3 kTableAtSeat{0, 0.8f, 0.55f};

    platform::Device device;
    platform::DeviceScope scope{&device};
    tessel::testing::TestRig rig;
    LocalChessTableNetwork network;
    RecordingChessUi ui;
    cgChessBoardScript* table = nullptr;

    explicit ChessTableFixture(glm::vec3 offset = glm::vec3(0)) {
        rig.Build(device);
        rig.rig->SetPosition(offset);
        rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
            ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
        ChessTableTemplate::Register();
        platform::Entity* root = platform::Instantiate(ChessTableTemplate::kTableTemplate,
                                                       offset + kTableAtSeat, glm::quat(1, 0, 0, 0));
        table = root->GetComponent<cgChessBoardScript>();
        table->m_ChessUiViewController = &ui;
        table->m_ChessMultiplayerController = &network;
        device.StepFrames(1);
    }

    // A game from a FEN position (the standard start when empty).
    void Start(cgChessBoardScript::BoardMode mode, const std::string& fen = {}) {
        std::unique_ptr<cgBoard> board =
            fen.empty() ? std::make_unique<cgBoard>() : std::make_unique<cgBoard>(BoardFromFen(fen));
        table->start(std::move(board), mode);
    }

    cgSquareScript* Tile(const std::string& name) const {
        return table->squareAt(table->_abstractBoard->IndexFromCellName(name));
    }
    cgChessPieceScript* FigureOn(const std::string& name) const { return table->livePieceOn(Tile(name)); }
    int8_t CodeOn(const std::string& name) const {
        return table->_abstractBoard->squares[table->_abstractBoard->IndexFromCellName(name)];
    }

    // Points the right controller at an object by name, as the runner's `aim right NAME` does.
    void AimAt(const std::string& objectName) {
        platform::InputScript::Run(device, "aim", {"right", objectName});
    }
    void AimAtPoint(const glm::vec3& world) {
        platform::HeadsetRuntime::Of(device).Aim(platform::ControllerKind::RightTouch, world);
    }
    void PressTrigger() {
        platform::HeadsetRuntime::Of(device).Press(platform::ControllerKind::RightTouch,
                                                   platform::ControllerButton::IndexTrigger, 1);
        device.StepFrames(2);
    }
    // Picks the figure on `from` and drops it on the tile `to`, all by pointer.
    void PointerMove(const std::string& from, const std::string& to) {
        AimAt(from);
        PressTrigger();
        device.Advance(0.2);
        AimAt(to);
        PressTrigger();
    }
    // The same through the table's own operations, without the pointer.
    void HandMove(const std::string& from, const std::string& to) {
        table->_pieceDown(FigureOn(from));
        device.Advance(0.2);
        table->_SelectMoveForPiece(Tile(to));
    }

    // Steps frames, giving the engine's worker real time, until nothing waits for the engine.
    bool WaitForEngine(double wallSeconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (table->enginePending() && std::chrono::steady_clock::now() < deadline) {
            device.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !table->enginePending();
    }

    // The figure's world distance from a tile's centre.
    float DistanceToTile(const cgChessPieceScript* figure, const std::string& name) const {
        return glm::distance(figure->entity()->Position(), Tile(name)->entity()->Position());
    }
};

}  // namespace tessel::chesstesting
