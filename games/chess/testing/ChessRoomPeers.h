#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/position/UserPosition.h"
#include "games/boardgames/AudioController.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessRoomTemplate.h"
#include "games/chess/room/ChessUiViewController.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "games/chess/table/cgChessPieceScript.h"
#include "games/chess/table/cgSquareScript.h"
#include "games/testing/TableRoomPeers.h"
#include "home/TesselPositionController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::chesstesting {

// Several people around the chess table of one shared relay room (see TableRoomPeers), every device
// with its own board, network layer and panels.
struct ChessRoomPeers : testing::TableRoomPeers {
    static constexpr const char* kRoom = "ChessRoom";
    static constexpr int kSpectatorSeat = 2;

    ChessRoomPeers() : TableRoomPeers(kRoom, ChessRoomTemplate::kTemplate, glm::vec3(0, 0.8f, 0.55f)) {
        ChessRoomTemplate::Register();
    }

    ChessNetworkController* Network(size_t person) {
        return On(person, [] { return ChessNetworkController::Instance(); });
    }
    Chess::ChessUiViewController* Ui(size_t person) {
        return On(person, [] { return Chess::ChessUiViewController::getInstance(); });
    }
    cgChessBoardScript* Table(size_t person) {
        ChessNetworkController* network = Network(person);
        return network ? network->m_Board.Get() : nullptr;
    }
    // The figure on a named square of a person's table picked, then dropped on another, through the
    // table's own operations.
    void Move(size_t person, const std::string& from, const std::string& to) {
        On(person, [&] {
            cgChessBoardScript* table = Table(person);
            const cgBoard& board = *table->_abstractBoard;
            table->_pieceDown(table->livePieceOn(table->squareAt(board.IndexFromCellName(from))));
        });
        sim.Advance(0.2);
        On(person, [&] {
            cgChessBoardScript* table = Table(person);
            table->_SelectMoveForPiece(table->squareAt(table->_abstractBoard->IndexFromCellName(to)));
        });
    }
    // The game on a person's board in the stored notation.
    std::string Game(size_t person) {
        return On(person, [&] {
            return cgNotation(*Table(person)->_abstractBoard)
                .writeFullNotation(cgNotation::NotationType::Algebraic, cgNotation::FormatType::None);
        });
    }
    // Gives a person's sounds a clip for each result, named after it.
    void GiveResultSounds(size_t person) {
        On(person, [] {
            AudioController* audio = AudioController::Instance();
            audio->WinAudioClip = std::make_shared<platform::AudioClip>("Win", 1.0f);
            audio->LoseAudioClip = std::make_shared<platform::AudioClip>("Lose", 1.0f);
        });
    }
};

}  // namespace tessel::chesstesting
