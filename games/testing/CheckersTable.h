#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/BoardGameClips.h"
#include "games/checkers/GameController.h"
#include "games/checkers/LocalTurnRelay.h"
#include "games/testing/RecordingBoardView.h"
#include "games/testing/SoundRecorder.h"
#include "platform/core/World.h"

namespace Checkers::testing {

// One piece of a test position: its id (a start square, which fixes its colour), where it stands, and
// whether it is a king.
struct PieceAt {
    int32_t id;
    int32_t square;
    bool king = false;
};

struct Board {
    SquaresData squares;
    CheckersData checkers;
};

inline Board MakeBoard(std::initializer_list<PieceAt> pieces) {
    Board board;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            int32_t id = Square::IdOf(x, y);
            board.squares.Insert(id, std::make_shared<Square>(id, Position(x, y), Square::ColorOf(x, y)));
        }
    }
    for (const PieceAt& piece : pieces) {
        auto color = Core::StartColorOf(piece.id);
        if (!color) {
            throw std::invalid_argument("not a piece id");
        }
        auto checker = std::make_shared<Checker>(piece.id, board.squares.Get(piece.square), *color);
        checker->IsSuperChecker = piece.king;
        board.checkers.Insert(piece.id, checker);
    }
    return board;
}

inline int32_t At(int32_t x, int32_t y) {
    return Square::IdOf(x, y);
}

// A checkers table on one client: the controller with recording view and UI, the local relay, a hand-driven
// clock and the table's sound player with its clips, its sounds recorded.
struct CheckersTable {
    // Declared first so that they outlive the controller, which cancels its waits when it goes.
    platform::Device device;
    tessel::testing::SoundRecorder audio{device};
    tessel::AudioController* sounds = nullptr;
    GameController& controller;
    LocalTurnRelay relay{controller};
    RecordingBoardView view{controller};
    RecordingTableUi ui{controller};

    explicit CheckersTable(UserColor user = UserColor::White, bool multiplayer = false)
        : controller(CreateController(device)) {
        controller.Relay = &relay;
        controller.BoardViewCompoennt = &view;
        controller.UiViewComponent = &ui;
        controller.CurrentUserColor = user;
        controller.IsMultiplayerGame = multiplayer;
        controller.SetRandomSeed(7);
        ui.viewEvents = &view.events;
        device.Run([this] { sounds = tessel::BoardGameClips::CreateSoundPlayer(); });
    }

    static GameController& CreateController(platform::Device& device) {
        GameController* created = nullptr;
        device.Run(
            [&created] { created = platform::Entity::Create("Checkers")->AddComponent<GameController>(); });
        return *created;
    }

    Core& core() { return *controller.CoreInstance; }

    // Runs frames of 5 ms for `seconds`.
    void RunFor(double seconds) {
        const int frames = static_cast<int>(seconds / 0.005 + 0.5);
        for (int i = 0; i < frames; ++i) {
            device.Step(0.005);
        }
    }

    // The table's calls run under its own device, so two tables can live side by side.
    void Start() {
        device.Run([this] { controller.StartGame(); });
    }
    // Sets up a position with `toMove` to move.
    void Start(const Board& board, CheckerColor toMove = CheckerColor::White) {
        std::optional<std::string> error;
        device.Run([&] {
            relay.SetTurnColor(toMove);
            error = controller.StartGame(board.squares, board.checkers);
        });
        if (error) {
            throw std::runtime_error(*error);
        }
    }

    void Click(int32_t checkerId, UserColor user) {
        device.Run([&] { relay.ClickChecker(checkerId, user); });
    }
    void MoveTo(int32_t squareId, UserColor user) {
        device.Run([&] { relay.ClickSquare(squareId, user); });
    }
    void Play(int32_t checkerId, int32_t squareId, UserColor user) {
        Click(checkerId, user);
        MoveTo(squareId, user);
    }

    std::vector<int32_t> TargetIds() {
        std::vector<int32_t> ids;
        for (const auto& square : core().SelectedTargets()) {
            ids.push_back(square->Id);
        }
        return ids;
    }
    int32_t SquareOf(int32_t checkerId) {
        auto checker = core().GetChecker(checkerId);
        return checker ? checker->Square->Id : -1;
    }
};

}  // namespace Checkers::testing
