/*
 * Dispatches a game id through a constant table of member pointers instead of a switch. Choosing a
 * mode looks the manager up and stores it in the holder; switching on only uses what is stored, so
 * GameMode has to run before GameholderEnabled for the same id.
 */
#include "braingames/frame/GameHolder.h"

#include <algorithm>

namespace tessel {

using H = GameHolder;

// The three pointers of a row must name the same game, as they work on one shared field. Find
// takes the first match, so ids must be unique, while their order does not matter.
const std::array<H::Row, 23> GameHolder::kRows = {{
    {1, &H::LookUp<&H::_mp>, &H::MatchingPairGameMode, &H::MatchingPairEnabled},
    {2, &H::LookUp<&H::_ss>, &H::SpeedSortGameMode, &H::SpeedSortEnabled},
    {9, &H::LookUp<&H::_cs>, &H::CoinSolvingGameMode, &H::CoinSolvingEnabled},
    {10, &H::LookUp<&H::_secretSymobls>, &H::SecretSymbolsGameMode, &H::SecretSymbolsEnabled},
    {17, &H::LookUp<&H::_bl>, &H::BlinkingLightsGameMode, &H::BlinkingLightsEnabled},
    {20, &H::LookUp<&H::_mb>, &H::MathBubblesGameMode, &H::MathBubblesEnabled},
    {23, &H::LookUp<&H::_hb>, &H::HighestBidGameMode, &H::HighestBidEnabled},
    {25, &H::LookUp<&H::_cry>, &H::CrystalObjectsGameMode, &H::CrystalObjectsEnabled},
    {26, &H::LookUp<&H::_cc>, &H::CircleCountGameMode, &H::CircleCountEnabled},
    {30, &H::LookUp<&H::_mj>, &H::MahjongMatchGameMode, &H::MahjongMatchEnabled},
    {31, &H::LookUp<&H::_mmac>, &H::MemoryMachineGameMode, &H::MemoryMachineEnabled},
    {33, &H::LookUp<&H::_ww>, &H::WorldWordGameMode, &H::WorldWordEnabled},
    {35, &H::LookUp<&H::_wam>, &H::WhackaMoleGameMode, &H::WhackaMoleEnabled},
    {37, &H::LookUp<&H::_ub>, &H::UnblockedGameMode, &H::UnblockedEnabled},
    {38, &H::LookUp<&H::_smthS>, &H::SomethingSimilarGameMode, &H::SomethingSimilarEnabled},
    {44, &H::LookUp<&H::_swap>, &H::SwapPuzzleGameMode, &H::SwapPuzzleEnabled},
    {45, &H::LookUp<&H::_sc>, &H::ShapeCatchGameMode, &H::ShapeCatchEnabled},
    {49, &H::LookUp<&H::_sudo>, &H::VisualSudokuGameMode, &H::VisualSudokuEnabled},
    {53, &H::LookUp<&H::_gg>, &H::GearsandGroovesGameMode, &H::GearsandGroovesEnabled},
    {55, &H::LookUp<&H::_gw>, &H::GrowWordsGameMode, &H::GrowWordsEnabled},
    {56, &H::LookUp<&H::_gb>, &H::GravityBlocksGameMode, &H::GravityBlocksEnabled},
    {57, &H::LookUp<&H::_pd>, &H::PipeDreamGameMode, &H::PipeDreamEnabled},
    {58, &H::LookUp<&H::_wp>, &H::WordPieceGameMode, &H::WordPieceEnabled},
}};

const H::Row* GameHolder::Find(int32_t gameId) {
    auto found =
        std::find_if(kRows.begin(), kRows.end(), [gameId](const Row& row) { return row.gameId == gameId; });
    // Converts the iterator to a pointer into the static table, which stays valid for callers to
    // keep.
    return found == kRows.end() ? nullptr : &*found;
}

void GameHolder::GameMode(int32_t gameId, int32_t gameMode) {
    if (const Row* row = Find(gameId)) {
        // The look-up has to come first: setMode writes only into the stored manager, so the
        // reverse order would reach the previous copy of the game or none.
        row->lookUp(*this);
        (this->*row->setMode)(gameMode);
    }
}

void GameHolder::GameholderEnabled(int32_t gameId, bool onOff) {
    if (const Row* row = Find(gameId); row && onOff) {
        (this->*row->enable)();
    }
    // Set outside the branch, so id 4, which has no row, still raises the flag. UIManager's pause
    // button depends on it.
    isEnabled = onOff;
}

}  // namespace tessel
