#pragma once

#include "app/ui/Builder.h"

namespace platform {
class Entity;
}

namespace tessel {
class BL_GamePlayManager;
class CirC_GamePlayManager;
class CS_GamePlayManager;
class HB_GamePlayManager;
class MB_GamePlayManager;
class WW_GamePlayManager;
class GW_GamePlayManager;
class WP_GamePlayManager;
class CRY_GamePlayManager;
class GG_GamePlayManager;
class GB_GamePlayManager;
class MJ_GamePlayManager;
class MMac_GamePlayManager;
class MP_GamePlayManager;
class PD_GamePlayManager;
class RR_GamePlayManager;
class QB_GamePlayManager;
class SC_GamePlayManager;
class SS_GamePlayManager;
class SUDO_GamePlayManager;
class SecretSymbols_GM;
class SomethingSimilar_GamePlayManager;
class UIManager;
class WAM_GamePlayManager;
class SwapPuzzle_GamePlayManager;
class UB_GamePlayManager;
}  // namespace tessel

namespace varnesse::go {
class SS_GamePlayManager;
}

namespace tessel::scenes {

// Where a brain game's own play goes in its template: the game's root, the play area under the menu
// (shown while the game runs, 800 x 500 canvas units with the pause and music buttons and the
// countdown along its top, above y = 130), the kit that built the menu, the menu itself and the canvas
// that holds its panels.
struct PlayArea {
    platform::Entity* root;
    platform::Entity* area;
    const kit::Builder& kit;
    UIManager* menu;
    platform::Entity* canvas;
};

// Each game's boards, slots, object templates and sounds, added to its template beside the menu. A
// game whose template needs nothing of its own has no overload.
void BuildPlay(SecretSymbols_GM& manager, const PlayArea& play);
void BuildPlay(SS_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(SC_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(MJ_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(BL_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(CRY_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(MP_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(QB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(UB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(GB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(SwapPuzzle_GamePlayManager& manager, const PlayArea& play);

// The gears and grooves of GearsAndGrooves as object templates ("GG_Gear0" to "GG_Gear80" and
// "GG_Groove0" to "GG_Groove80").
void RegisterGearsAndGroovesTemplates();
// The board in the play area: where the gear and the grooves show, the centre the clicked groove
// slides to, the score and the tick and cross, wired to the manager.
void BuildPlay(GG_GamePlayManager& manager, const PlayArea& play);

// The pipe pieces and the start and end markers of PipeDream as object templates ("PD_Pipe0" to
// "PD_Pipe3", "PD_Start", "PD_End").
void RegisterPipeDreamTemplates();
// The board in the play area: the three layouts' cells, frames, start and end anchors, 45 patterns
// that each hold a way through, the colours, the score and the tick.
void BuildPlay(PD_GamePlayManager& manager, const PlayArea& play);

// The board of RainRipples in the play area: the water the rain falls on with the rings of its
// drops, the four answer buttons, the answer counter, the score and the tick and cross; the mode
// buttons hand the manager its mode.
void BuildPlay(RR_GamePlayManager& manager, const PlayArea& play);

// The card of SomethingSimilar as an object template ("SS_Card").
void RegisterSomethingSimilarTemplates();
// The board in the play area: the nine card slots, the parents of picked and unpicked cards, the
// twelve shapes, six plain and thirty-six patterned surfaces, the score and the tick and cross.
void BuildPlay(SomethingSimilar_GamePlayManager& manager, const PlayArea& play);

// The picture symbols of VisualSudoku as object templates ("SUDO_Symbol0" to "SUDO_Symbol17").
void RegisterVisualSudokuTemplates();
// The board in the play area: the cells of the three grids with their markers, the answer slots for
// one to four symbols, the score and the tick and cross, wired to the manager.
void BuildPlay(SUDO_GamePlayManager& manager, const PlayArea& play);

// The numbered objects of MemMachine as object templates ("MMac_Object0" to "MMac_Object48").
void RegisterMemMachineTemplates();
// The board in the play area: the places of the shown objects and of the asked one, the YES and NO
// buttons with the question, the score and the tick and cross, wired to the manager and the menu.
void BuildPlay(MMac_GamePlayManager& manager, const PlayArea& play);

// Tap Targets' own objects in its game template: the samples' column, the two grids of cells over
// their tiles, the score, tick and cross.
void BuildPlay(WAM_GamePlayManager& manager, const PlayArea& play);
// The nine faces' tiles and samples: a colour and a figure each, with a back shown while face down.
void RegisterTapTargetsFaces();

// The second Speed Sort's own objects in its game template: the board with its four sample places
// and thirteen row places, the left and right buttons, the score, tick and cross; its menu's mode
// buttons set the game's mode, and the game starts with the menu's start.
void BuildPlay(varnesse::go::SS_GamePlayManager& manager, const PlayArea& play);
// The fourteen kinds of object the rows are made of.
void RegisterSpeedSort2Kinds();
void BuildPlay(CirC_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(CS_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(MB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(HB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(WW_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(GW_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(WP_GamePlayManager& manager, const PlayArea& play);

// The object templates the games above create while they run.
void RegisterSecretSymbolsTemplates();
void RegisterSpeedSortTemplates();
void RegisterShapeCatchTemplates();
void RegisterMahjongMatchTemplates();
void RegisterMatchingPairsTemplates();
void RegisterBlinkingLightsTemplates();
void RegisterCrystalObjectsTemplates();
void RegisterQuickBlocksTemplates();
void RegisterUnblockedTemplates();
void RegisterGravityBlocksTemplates();
void RegisterSwapPuzzlesTemplates();
void RegisterCircleCountTemplates();
void RegisterCoinSolvingTemplates();
void RegisterWorldlyWordsTemplates();
void RegisterGrowWordsTemplates();
void RegisterWordPieceTemplates();
inline void RegisterBrainGamePlayTemplates() {
    RegisterGearsAndGroovesTemplates();
    RegisterMemMachineTemplates();
    RegisterSomethingSimilarTemplates();
    RegisterVisualSudokuTemplates();
    RegisterPipeDreamTemplates();
    RegisterSpeedSort2Kinds();
    RegisterTapTargetsFaces();
    RegisterSecretSymbolsTemplates();
    RegisterSpeedSortTemplates();
    RegisterShapeCatchTemplates();
    RegisterMahjongMatchTemplates();
    RegisterMatchingPairsTemplates();
    RegisterBlinkingLightsTemplates();
    RegisterCrystalObjectsTemplates();
    RegisterQuickBlocksTemplates();
    RegisterUnblockedTemplates();
    RegisterGravityBlocksTemplates();
    RegisterSwapPuzzlesTemplates();
    RegisterCircleCountTemplates();
    RegisterCoinSolvingTemplates();
    RegisterWorldlyWordsTemplates();
    RegisterGrowWordsTemplates();
    RegisterWordPieceTemplates();
}

}  // namespace tessel::scenes
