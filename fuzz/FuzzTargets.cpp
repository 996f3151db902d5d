/*
 * Lists the fuzz targets by name, which is how the corpus test finds each function and its kept
 * inputs.
 */
#include "fuzz/FuzzTargets.h"

namespace tessel::fuzz {

const std::vector<Target>& AllTargets() {
    // Each name also becomes part of a GoogleTest name, so it must be unique and hold only
    // letters, digits and underscores.
    static const std::vector<Target> targets = {
        {"sealed_list", SealedList},
        {"catalogue_json", CatalogueJson},
        {"configuration", Configuration},
        {"runner_script", RunnerScript},
        {"headset_commands", HeadsetCommands},
        {"chess_notation", ChessNotation},
        {"checkers_board", CheckersBoard},
        {"relay_peer_values", RelayPeerValues},
        {"archive", Archive},
        {"media_probe", MediaProbe},
        {"portal_answers", PortalAnswers},
        {"training_answers", TrainingAnswers},
        {"chess_room_messages", ChessRoomMessages},
        {"pet_saved_player", PetSavedPlayer},
        {"image_decoding", ImageDecoding},
    };
    return targets;
}

}  // namespace tessel::fuzz
