/*
 * Keeps one reference per game manager and a static table that ties each game id to a look-up, a
 * mode setter and an enabler. The private templates do the work, each taking the field as a
 * template argument; the named pairs per game are thin instantiations whose addresses fill the
 * table. The references are the state shared between the calls: GameMode fills one, and the later
 * setters and enablers read it without searching the scene.
 */
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "braingames/frame/numbers/CS_GamePlayManager.h"
#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "braingames/frame/numbers/HB_GamePlayManager.h"
#include "braingames/frame/numbers/MB_GamePlayManager.h"
#include "braingames/frame/words/GW_GamePlayManager.h"
#include "braingames/frame/words/WP_GamePlayManager.h"
#include "braingames/frame/words/WW_GamePlayManager.h"
#include "braingames/memory/BL_GamePlayManager.h"
#include "braingames/memory/CRY_GamePlayManager.h"
#include "braingames/memory/MJ_GamePlayManager.h"
#include "braingames/memory/MMac_GamePlayManager.h"
#include "braingames/memory/MP_GamePlayManager.h"
#include "braingames/memory/SC_GamePlayManager.h"
#include "braingames/memory/SS_GamePlayManager.h"
#include "braingames/memory/SecretSymbols_GM.h"
#include "braingames/memory/SomethingSimilar_GamePlayManager.h"
#include "braingames/memory/WAM_GamePlayManager.h"
#include "braingames/puzzles/GB_GamePlayManager.h"
#include "braingames/puzzles/GG_GamePlayManager.h"
#include "braingames/puzzles/PD_GamePlayManager.h"
#include "braingames/puzzles/SUDO_GamePlayManager.h"
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
#include "braingames/puzzles/UB_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace tessel {

// Turns a programme game id into its game's manager: writes the chosen mode into it and switches it
// on when the menu starts the game. The only place of the frame that names the individual games.
class GameHolder : public platform::Behaviour {
public:
    // The last onOff value given to GameholderEnabled, not the state of a manager: it goes false
    // while the manager stays switched on. UIManager ignores pause clicks while it is false.
    bool isEnabled = false;
    // Each reference is empty until GameMode is called with its id, and becomes empty again when
    // the manager it refers to is destroyed. Another game needs a field here, a setter and enabler
    // pair, and a row in kRows.
    platform::Ref<CS_GamePlayManager> _cs;
    platform::Ref<SecretSymbols_GM> _secretSymobls;
    platform::Ref<BL_GamePlayManager> _bl;
    platform::Ref<MB_GamePlayManager> _mb;
    platform::Ref<HB_GamePlayManager> _hb;
    platform::Ref<CRY_GamePlayManager> _cry;
    // Easy to mix up with _cs and _sc: the three have different manager types and belong to ids
    // 26, 9 and 45.
    platform::Ref<CirC_GamePlayManager> _cc;
    platform::Ref<MJ_GamePlayManager> _mj;
    platform::Ref<MMac_GamePlayManager> _mmac;
    platform::Ref<WW_GamePlayManager> _ww;
    platform::Ref<WAM_GamePlayManager> _wam;
    platform::Ref<UB_GamePlayManager> _ub;
    platform::Ref<SomethingSimilar_GamePlayManager> _smthS;
    platform::Ref<SwapPuzzle_GamePlayManager> _swap;
    platform::Ref<SC_GamePlayManager> _sc;
    platform::Ref<SUDO_GamePlayManager> _sudo;
    platform::Ref<GG_GamePlayManager> _gg;
    platform::Ref<GW_GamePlayManager> _gw;
    platform::Ref<GB_GamePlayManager> _gb;
    platform::Ref<PD_GamePlayManager> _pd;
    platform::Ref<WP_GamePlayManager> _wp;
    platform::Ref<MP_GamePlayManager> _mp;
    platform::Ref<SS_GamePlayManager> _ss;

    // Looks up the scene's manager of the game, keeps it and writes the mode; other ids do nothing.
    void GameMode(int32_t gameId, int32_t gameMode);
    // Switches the kept manager on when onOff is true; isEnabled follows onOff for every id.
    void GameholderEnabled(int32_t gameId, bool onOff);

    // Per game: the mode written into, and the switching on of, the manager already kept.
    void MatchingPairGameMode(int32_t mode) { SetMode<&GameHolder::_mp>(mode); }
    // Does nothing unless an earlier GameMode(1, mode) has stored a manager, since no enabler
    // searches the scene.
    void MatchingPairEnabled() { Enable<&GameHolder::_mp>(); }
    void SpeedSortGameMode(int32_t mode) { SetMode<&GameHolder::_ss>(mode); }
    void SpeedSortEnabled() { Enable<&GameHolder::_ss>(); }
    void CoinSolvingGameMode(int32_t mode) { SetMode<&GameHolder::_cs>(mode); }
    void CoinSolvingEnabled() { Enable<&GameHolder::_cs>(); }
    void SecretSymbolsGameMode(int32_t mode) { SetMode<&GameHolder::_secretSymobls>(mode); }
    void SecretSymbolsEnabled() { Enable<&GameHolder::_secretSymobls>(); }
    void BlinkingLightsGameMode(int32_t mode) { SetMode<&GameHolder::_bl>(mode); }
    void BlinkingLightsEnabled() { Enable<&GameHolder::_bl>(); }
    void MathBubblesGameMode(int32_t mode) { SetMode<&GameHolder::_mb>(mode); }
    void MathBubblesEnabled() { Enable<&GameHolder::_mb>(); }
    void HighestBidGameMode(int32_t mode) { SetMode<&GameHolder::_hb>(mode); }
    void HighestBidEnabled() { Enable<&GameHolder::_hb>(); }
    void CrystalObjectsGameMode(int32_t mode) { SetMode<&GameHolder::_cry>(mode); }
    void CrystalObjectsEnabled() { Enable<&GameHolder::_cry>(); }
    void CircleCountGameMode(int32_t mode) { SetMode<&GameHolder::_cc>(mode); }
    void CircleCountEnabled() { Enable<&GameHolder::_cc>(); }
    void MahjongMatchGameMode(int32_t mode) { SetMode<&GameHolder::_mj>(mode); }
    void MahjongMatchEnabled() { Enable<&GameHolder::_mj>(); }
    void MemoryMachineGameMode(int32_t mode) { SetMode<&GameHolder::_mmac>(mode); }
    void MemoryMachineEnabled() { Enable<&GameHolder::_mmac>(); }
    void WorldWordGameMode(int32_t mode) { SetMode<&GameHolder::_ww>(mode); }
    void WorldWordEnabled() { Enable<&GameHolder::_ww>(); }
    void WhackaMoleGameMode(int32_t mode) { SetMode<&GameHolder::_wam>(mode); }
    void WhackaMoleEnabled() { Enable<&GameHolder::_wam>(); }
    void UnblockedGameMode(int32_t mode) { SetMode<&GameHolder::_ub>(mode); }
    void UnblockedEnabled() { Enable<&GameHolder::_ub>(); }
    void SomethingSimilarGameMode(int32_t mode) { SetMode<&GameHolder::_smthS>(mode); }
    void SomethingSimilarEnabled() { Enable<&GameHolder::_smthS>(); }
    void SwapPuzzleGameMode(int32_t mode) { SetMode<&GameHolder::_swap>(mode); }
    void SwapPuzzleEnabled() { Enable<&GameHolder::_swap>(); }
    // As an example, GameMode(45, 2) first runs LookUp on _sc and then calls this with 2, which
    // ends up in _sc's gameMode. Called directly, it writes into the manager stored before.
    void ShapeCatchGameMode(int32_t mode) { SetMode<&GameHolder::_sc>(mode); }
    void ShapeCatchEnabled() { Enable<&GameHolder::_sc>(); }
    void VisualSudokuGameMode(int32_t mode) { SetMode<&GameHolder::_sudo>(mode); }
    void VisualSudokuEnabled() { Enable<&GameHolder::_sudo>(); }
    void GearsandGroovesGameMode(int32_t mode) { SetMode<&GameHolder::_gg>(mode); }
    void GearsandGroovesEnabled() { Enable<&GameHolder::_gg>(); }
    void GrowWordsGameMode(int32_t mode) { SetMode<&GameHolder::_gw>(mode); }
    void GrowWordsEnabled() { Enable<&GameHolder::_gw>(); }
    void GravityBlocksGameMode(int32_t mode) { SetMode<&GameHolder::_gb>(mode); }
    void GravityBlocksEnabled() { Enable<&GameHolder::_gb>(); }
    void PipeDreamGameMode(int32_t mode) { SetMode<&GameHolder::_pd>(mode); }
    void PipeDreamEnabled() { Enable<&GameHolder::_pd>(); }
    void WordPieceGameMode(int32_t mode) { SetMode<&GameHolder::_wp>(mode); }
    void WordPieceEnabled() { Enable<&GameHolder::_wp>(); }

    // One row of the dispatch: the game id, the look-up into its field and its two setters.
    struct Row {
        // Must be unique in the table, because a second row with the same id would never be
        // reached.
        int32_t gameId;
        // A plain function pointer, since LookUp is static and gets the holder as its argument.
        // The two members below are pointers to member functions and need an object to be called
        // on.
        void (*lookUp)(GameHolder&);
        void (GameHolder::*setMode)(int32_t);
        void (GameHolder::*enable)();
    };
    // The size must match the number of rows in the definition. Too many rows would not compile,
    // but too few would compile and leave rows with id 0 and null pointers, which Find(0) would
    // then return.
    static const std::array<Row, 23> kRows;
    // Whether the game's manager waits for this dispatch; the other games start by themselves.
    static bool Dispatches(int32_t gameId) { return Find(gameId) != nullptr; }

private:
    // Returns null for an id without a row, and callers test for that before using the pointer.
    static const Row* Find(int32_t gameId);

    // Derives the manager type from the field, so a row cannot pair a field with the wrong type.
    // For &GameHolder::_sc, Get() yields SC_GamePlayManager*, and removing the pointer leaves
    // SC_GamePlayManager. The expression is only examined for its type and never run.
    template <auto Field>
    using ManagerOf = std::remove_pointer_t<decltype((std::declval<GameHolder&>().*Field).Get())>;

    // Static so that its address fits Row::lookUp.
    template <auto Field>
    static void LookUp(GameHolder& holder) {
        // Replaces the stored reference on each call, so a new copy of a game is picked up after
        // the old one is gone. The search also has to find managers that are still switched off,
        // as that is their state when the mode is chosen.
        holder.*Field = platform::FindFirst<ManagerOf<Field>>();
    }
    // The mode is stored as given, without a range check. An empty reference makes the call do
    // nothing.
    template <auto Field>
    void SetMode(int32_t mode) {
        if (auto* manager = (this->*Field).Get()) {
            manager->gameMode = mode;
        }
    }
    // Only ever switches on; nothing in the holder switches a manager off again.
    template <auto Field>
    void Enable() {
        if (auto* manager = (this->*Field).Get()) {
            manager->SetEnabled(true);
        }
    }
};

}  // namespace tessel
